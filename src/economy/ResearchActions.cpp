// Starting a research, and buying one outright.
#include <cmath>

#include "app/CurrentCity.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "core/Constant.h"
#include "economy/Bounded.h"
#include "economy/Research.h"
#include "economy/Resource.h"
#include "economy/SpeedUp.h"
#include "engine/device/Preferences.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"
#include "quests/Quests.h"
#include "ui/menus/CheckboxDialog.h"
#include "ui/menus/MenuMgr.h"
#include "ui/sound/SoundMgr.h"

namespace vellgard {
namespace {

constexpr float kRefreshDelay = 3;

void applyUpdate(const Hash& answer) {
  if (const Hash update = answer["updateSeed"]) UpdateSeed::instance().update_seed(update);
}

}  // namespace

void Research::pay(int tid, int level, int cityId) {
  const Hash costs = Datas::Instance().researchData().at(fmt::format("t{}.c", tid));
  Resource& resources = Resource::instance();
  for (int type = Constant::ResourceType::GOLD; type <= Constant::ResourceType::IRON; ++type) {
    // The cost doubles with each level reached: a base of 100 is 100 for level 1 and 400 for level
    // 3.
    const float cost = std::ldexp(float(costs.child(Hash::arrayKey(type)).toInt()), level - 1);
    resources.addToSeed(type, Value(-cost).toInt64(), cityId);
  }
  resources.UpdateRecInfo();
}

void Research::upgrade(int tid, int level) {
  const int cityId = GameMain::instance().getCurCityId();
  // A city runs one research at a time, so nothing is asked of the server while one is queued.
  if (isQueueFull(cityId)) return;
  // Resources are paid and the queue is filled only once the answer is here, so a request without
  // one takes nothing from the city.
  const auto onStarted = guard([=, this](const Hash& answer) {
    pay(tid, level, cityId);
    const std::int64_t now = GameMain::unixtime(), duration = bounded(answer["timeNeeded"].toLong());
    // Same positions as mergeDataFrom reads: technology, level, start, end, progress, needed time,
    // an unread slot, then the help counts.
    const Hash node = Hash::array(
        {tid, level, now, now + duration, 0, duration, 0, answer["help_cur"].toInt(), answer["help_max"].toInt()});
    UpdateSeed::noteOwnQueueWrite();
    seed.ensure("queue_tch").ensure(keyOfCity(cityId)).set("a0", node);
    applyUpdate(answer);
    addSeedResearch2Mgr(cityId, node);
    SoundMgr::instance().PlayEffect("start_research");
  });
  LoomNet::reqUpgradeResearch({cityId, level, tid}, onStarted);
}

void Research::instantResearch(int tid, int level, Action done, int resourceGems, int price) {
  // Asks only if the seed's flag and the player's preference are both 1; a preference never set
  // counts as 1.
  if (seed["popInstantPurchase"].toInt() != 1 || engine::preferences::getInt(CheckboxDialog::kPreference, 1) != 1)
    return purchaseResearch(tid, level, std::move(done), resourceGems, price);

  const auto question = makeShared<CheckboxDialogVo>();
  question->type = CheckboxDialogVo::INSTANT_RESEARCH;
  question->price = price;
  question->buildingTypeId = tid;
  question->currentLevel = level;
  question->callBackFunction = std::move(done);
  question->resourceToGems = resourceGems;
  question->okFunction2 = [](auto... order) { instance().purchaseResearch(order...); };
  question->reprice = [tid](CheckboxDialogVo& order) {
    const TechVO now = instance().evaluated(tid);
    // The level has changed since the question was asked, so the record now describes another step
    // and the old price stays.
    if (now.level + 1 != order.currentLevel) return;
    order.price = instantPrice(now).charged;
    order.resourceToGems = resourceGemsOf(now);
  };
  MenuMgr::Instance().PushMenu("CheckboxDialog", question, "trans_pop");
}

// Passes by the queue, so it works while another research runs. queueItemRemoved is therefore not
// called for it, and the answer's handler stores the level, refreshes the record and tells quests
// and listeners itself.
void Research::purchaseResearch(int tid, int level, Action done, int resourceGems, int price) {
  const int cityId = GameMain::instance().getCurCityId();
  // For level 4, the time counted is the one from level 3, on top of the gems for goods.
  if (price == 0) price = resourceGems + getInstantResearchGoldDiscount(tid, level - 1);
  if (!Payment::instance().CheckGems(price)) return;

  const auto onBought = guard([=, this](const Hash& answer) {
    // Gems that bought the resources too leave the city's own where they are.
    if (resourceGems == 0) pay(tid, level, cityId);
    SoundMgr::instance().PlayEffect("start_research");
    Payment::instance().SubtractGems(price, !answer["isWorldGem"].toBool());
    storeLevel(tid, level);
    applyUpdate(answer);
    // Follows the stored level and the answer's update, so that the record is evaluated from both.
    updateTVO(tid);
    MenuMgr::Instance().sendNotification(Constant::Notice::RESEARCH_COMPLETE);
    GameMain::instance().seedUpdateAfterQueueInTime(true, kRefreshDelay);
    if (done) done();
    Quests::instance().checkForTechnology();
  });
  const std::string hourglasses = SpeedUp::getItemListString(getResearchAloneTime(tid, level - 1));
  LoomNet::reqInstantResearch({cityId, level, tid, price, hourglasses}, onBought);
}

GemPrice Research::instantPrice(const TechVO& technology) {
  // Goods count only while a requirement is unmet; with all met, the price is for the time alone.
  return SpeedUp::priceOf(technology.need_time,
                          technology.req_ok ? 0 : Utility::totalResourceNeed(technology.requirements), gemRate());
}

int Research::resourceGemsOf(const TechVO& technology) {
  // A result of 0 matters to purchaseResearch, which then takes the resources from the city.
  return technology.req_ok ? 0
                           : Utility::CalResourceToGems(Utility::totalResourceNeed(technology.requirements), gemRate());
}

TechVO Research::evaluated(int tid) const {
  // A fresh record leaves the cached one alone; its name, description and texture stay empty.
  TechVO technology;
  technology.tid = tid;
  evaluate(technology);
  return technology;
}

float Research::gemRate() { return SpeedUp::rateOf("buy_upgrade_rate_research"); }

int Research::getInstantResearchGold(int tid, int lv) {
  return SpeedUp::getTotalGemCost(getResearchAloneTime(tid, lv));
}

int Research::getInstantResearchGoldDiscount(int tid, int lv) {
  return SpeedUp::getTotalGemDiscount(getResearchAloneTime(tid, lv), gemRate());
}

}  // namespace vellgard
