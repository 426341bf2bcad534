#include "economy/SpeedUpMenu.h"

#include "app/Datas.h"
#include "app/Phrases.h"
#include "bosses/DragonWorldBossController.h"
#include "core/Global.h"
#include "economy/PriceLabel.h"
#include "items/ItemSupport.h"
#include "items/MyItems.h"
#include "items/Shop.h"
#include "march/MarchVO.h"
#include "purchases/Payment.h"
#include "tutorial/first_time/FTEMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

/// The tutorial's step whose keeper's words stand over this menu.
constexpr int kTutorialStep = 1002;

struct Terms {
  SpeedUp::Kind kind;
  std::string_view rateKey;
};
/// By `QueueType`.
constexpr std::array<Terms, TreatingQueue> kTerms{{
    {SpeedUp::PLAYER_ACTION_CONSTRUCT, "buy_upgrade_rate_building"},
    {SpeedUp::PLAYER_ACTION_RESEARCH, "buy_upgrade_rate_research"},
    {SpeedUp::PLAYER_ACTION_TRAIN, "buy_speedup_rate_training"},
    {SpeedUp::PLAYER_ACTION_MARCH, "buy_speedup_rate_march"},
    {SpeedUp::PLAYER_ACTION_SCOUT, "buy_speedup_rate_scout"},
    {SpeedUp::PLAYER_ACTION_SCAN, "buy_speedup_rate_scan"},
    {SpeedUp::PLAYER_ACTION_FORTIFY, "buy_speedup_rate_fortify"},
}};

bool isMarchOnLiveBoss(const QueueItem& item) {
  constexpr int kBossResting = 6;  // a dragon that rests between flights lends no speed-up
  const auto* march = dynamic_cast<const MarchVO*>(&item);
  if (!march) return false;
  const auto boss = DragonWorldBossController::instance().GetWorldBossInfo(march->toXCoord, march->toYCoord);
  return boss && boss->status != kBossResting;
}

bool isAvailable(int itemId) {
  return MyItems::instance().countForItem(itemId) > 0 || Shop::instance().IsItemExistInShop(itemId);
}

}  // namespace

VG_DESCRIBE(SpeedUpItem) { VG_FIELDS(cntLabel, sale, price); }

void SpeedUpItem::SetRowData(const Value& data) {
  contentData = data.as<Row>();
  icon->SetTileName(MyItems::GetItemTileName(contentData.itemId));
  icon->useTile = true;
  title->txt = items::nameOf(contentData.itemId);
  description->txt = items::descriptionOf(contentData.itemId);
  btnSelect->OnClick = guard([this] { use(); });
  UpdateData();
}

void SpeedUpItem::UpdateData() {
  const int itemId = contentData.itemId;
  const std::int64_t owned = MyItems::instance().countForItem(itemId);
  const GemPrice cost{Shop::instance().getPriceOfItem(itemId, true), Shop::instance().getPriceOfItem(itemId)};
  cntLabel->txt = captioned("Common.Own", Global::NumFormat(owned));
  cntLabel->SetVisible(owned > 0);
  price->setPrice(cost);
  price->SetVisible(owned < 1);
  sale->SetVisible(owned < 1 && cost.isDiscounted());
  btnSelect->txt = Datas::getArString(owned > 0 ? "Common.Use_button" : "Common.BuyAndUse_button");
  owned > 0 ? btnSelect->changeToBlue() : btnSelect->changeToGreen();
  if (!isAvailable(itemId) && handlerDelegate) handlerDelegate->HandleItemAction(ACTION_NOITEM, {});
}

void SpeedUpItem::use() {
  if (MyItems::instance().countForItem(contentData.itemId) > 0) return contentData.apply();
  Shop::instance().swiftBuy(contentData.itemId, contentData.apply);
}

VG_DESCRIBE(SpeedUpMenu) {
  VG_FIELDS(percentBar, timeIconLabel, listView, l_gem_label, l_gem, instantFinishBtn, instantPrice);
  VG_FIELDS(btn_allianeHelp, l_allianceHelpCount);
  VG_MESSAGES(SetListViewUpdateable, askForAllianceHelp);
}

void SpeedUpMenu::Init() {
  Super::Init();
  listView->itemDelegate = this;
  listView->Init();
  btn_allianeHelp->OnClick = guard([this] { askForAllianceHelp(); });
  instantFinishBtn->OnClick = guard([this] {
    if (getTimeLeft() >= 1) finishFor(totalGems);
  });
}

void SpeedUpMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  speedUpData = param.as<Shared<QueueItem>>();
  closing = finished = false;
  headsForBoss = isMarchOnLiveBoss(*speedUpData);
  instantFinishBtn->SetVisible(!headsForBoss);
  instantPrice->SetVisible(!headsForBoss);
  calculateGems();
  showTime();
  showGems();
  checkAllianceHelp();
  fetchItems();
}

void SpeedUpMenu::OnPop() {
  Super::OnPop();
  if (FTEMgr* tutorial = FTEMgr::GetInstance()) tutorial->hideFTE(kTutorialStep);
}

void SpeedUpMenu::OnPopOver() {
  listView->ClearData();
  listView->Clear();
  speedUpData = nullptr;
}

void SpeedUpMenu::Update() {
  constexpr int kPriceLifetime = 60;
  Super::Update();
  if (!speedUpData || closing) return;
  if (std::exchange(listIsStale, false)) fetchItems();
  listView->Update();
  listView->UpdateData();
  followClock();
  // A march that reached its place meanwhile, as the ruler's other device may have hastened it there, is on the road
  // no more: the realm would refuse to speed up its stay.
  const auto* march = dynamic_cast<const MarchVO*>(speedUpData.get());
  const bool arrived = march && !march->isOutbound() && !march->isReturning();
  if (getTimeLeft() < 1 || speedUpData->endTime < 1 || arrived || finished) {
    closing = true;
    // The tutorial's research may end by itself while the keeper still asks for the hourglass.
    if (FTEMgr* tutorial = FTEMgr::GetInstance()) tutorial->skipFTE(kTutorialStep);
    return close();
  }
  // The price follows the time left once a minute as it runs down, and at once when the realm lengthens it, as when
  // a march hastened elsewhere turns home: the realm takes no price below the time that is left.
  if (const std::int64_t left = getTimeLeft(); left > pricedSeconds || pricedSeconds - left > kPriceLifetime)
    calculateGems();
}

void SpeedUpMenu::handleNotification(const std::string& type, const Value&) {
  if (type == "gems_updated") showGems();
  if (type == "alliance_help_arrived") checkAllianceHelp();
}

void SpeedUpMenu::HandleItemAction(const std::string& action, const Value&) {
  // A boss march lists its two hourglasses even when they cannot be had, so a new list would change nothing.
  if (action == SpeedUpItem::ACTION_NOITEM && !headsForBoss) listIsStale = true;
}

void SpeedUpMenu::SetListViewUpdateable(bool updateable) { listView->updateable = updateable; }

void SpeedUpMenu::fetchItems() {
  Shop::instance().getShopData(guard([this] { SetItems(); }));
}

void SpeedUpMenu::SetItems() {
  if (!speedUpData) return;
  std::vector<SpeedUpItem::Row> rows;
  for (const int itemId : hourglasses())
    if (headsForBoss || isAvailable(itemId)) rows.push_back({itemId, useOf(itemId)});
  listView->SetData(rows);
  listView->ResetPos();
  listIsStale = false;
}

GemPrice SpeedUpMenu::priceOf(std::int64_t seconds) const {
  return SpeedUp::priceOf(seconds, 0, SpeedUp::rateOf(kTerms.at(speedUpData->classType).rateKey));
}

std::vector<int> SpeedUpMenu::hourglasses() const {
  auto items = SpeedUp::sortSpeedUpItems(getTimeLeft());
  const auto isFixed = [](int itemId) { return SpeedUp::GetItemIndex(itemId) < SpeedUp::kFixedHourglasses; };
  std::erase_if(items, [&](int itemId) { return isFixed(itemId) == headsForBoss; });
  return items;
}

std::function<void()> SpeedUpMenu::useOf(int itemId) const {
  return
      [itemId, target = speedUpData] { SpeedUp::instance().apply(kTerms.at(target->classType).kind, itemId, target); };
}

void SpeedUpMenu::finishFor(int gems) {
  SpeedUp::instance().useInstantSpeedUp(kTerms.at(speedUpData->classType).kind, gems,
                                        SpeedUp::getItemListString(getTimeLeft()), speedUpData,
                                        guard([this, item = speedUpData] { finishedForGems(item); }));
}

void SpeedUpMenu::finishedForGems(const Shared<QueueItem>& item) {
  // The timer is over once the realm answers, though a march then turns home on a new one. A late answer may find the
  // menu closed, or opened again for another timer, whose speed-up stays.
  if (item && speedUpData == item) finished = true;
}

void SpeedUpMenu::calculateGems() {
  pricedSeconds = getTimeLeft();
  const GemPrice price = priceOf(pricedSeconds);
  totalGems = price.charged;
  instantPrice->setPrice(price, Datas::getArString("SpeedUp.BuyInstantFinish"));
}

void SpeedUpMenu::followClock() {
  // No queue ticks a mine scan.
  if (speedUpData->classType == ScanTileQueue) speedUpData->calcRemainingTime();
  showTime();
}

void SpeedUpMenu::FollowClock() {
  // Under a pop-up, such as a new level's or the confirmation of a call for help, the time left runs on; the menu
  // closes or prices it anew once it is in front again.
  if (speedUpData && !closing) followClock();
}

void SpeedUpMenu::showTime() {
  const auto total = static_cast<double>(std::max<std::int64_t>(1, speedUpData->endTime - speedUpData->startTime));
  percentBar->maxValue = total;
  percentBar->update(total - static_cast<double>(getTimeLeft()));
  percentBar->txt = Global::timeFormatStrPlus(getTimeLeft());
}

void SpeedUpMenu::showGems() { l_gem->txt = Global::NumFormat(Payment::instance().ChromGems()); }

}  // namespace vellgard
