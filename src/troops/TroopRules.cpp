#include "troops/TroopRules.h"

#include <charconv>

#include "app/CurrentCity.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/QVRPlayer.h"
#include "app/UpdateSeed.h"
#include "core/Global.h"
#include "economy/GodBuffData.h"
#include "economy/Resource.h"
#include "engine/Geometry.h"
#include "gamedata/assets/TextureMgr.h"
#include "gamedata/assets/TextureType.h"
#include "troops/GDS_Troop.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard::troops {

using namespace Constant::ResourceType;

int numberAfter(std::string_view prefix, std::string_view key) {
  int number = 0;
  if (key.starts_with(prefix)) std::from_chars(key.data() + prefix.size(), key.data() + key.size(), number);
  return number;
}

std::string nameOf(std::string_view kind, int id) {
  return Datas::getArString(fmt::format("{}{}", kind == "u" ? "unitName.u" : "fortName.f", id));
}

std::string pictureOf(int id) {
  return TextureMgr::instance().LoadTileNameFromSetting(fmt::format("ui_{}", id), TextureType::ICON_UNIT);
}

std::int64_t duration(std::int64_t work, float speed) {
  constexpr double kLongest = 1e15;
  if (speed <= 0) return 0;
  return engine::saturate<std::int64_t>(std::clamp<double>(std::ceil(static_cast<float>(work) / speed), 0, kLongest));
}

float guardianBonus() {
  constexpr std::size_t kTrainingRow = 2;
  const auto buffs = GodBuffData::getInstance().getBufferList(currentCity());
  return buffs.size() > kTrainingRow ? static_cast<float>(buffs[kTrainingRow]->bufferPer) / 100 : 0;
}

float skinBonus(std::string_view activity) {
  const auto share = [&](std::string_view skin) {
    const auto path = fmt::format("{}Skin{}SpeedBuff.{}.totalSkinBuffPercent", skin, activity, currentCity());
    return static_cast<float>(GameMain::getSeed().at(path).toInt()) / 100;
  };
  return share("city") + share("march");
}

std::int64_t limitedBy(std::int64_t most, std::int64_t need, std::int64_t held) {
  return need > 0 ? std::min(most, std::max<std::int64_t>(held, 0) / need) : most;
}

std::int64_t affordable(std::string_view kind, int id) {
  const auto& table = GDS_Troop::instance();
  if (!table.GetTrainCostData(kind, id)) return 0;
  const auto& stock = Resource::instance();
  const int city = currentCity();
  auto most = limitedBy(kLargestOrder, table.GetTrainCostResource(kind, id, POPULATION), stock.populationIdle(city));
  // The realm charges every resource of the cost, so a limit that left one out would offer refused orders.
  for (const int type : {GOLD, FOOD, LUMBER, STONE, IRON, PEARL, AURALITE})
    most = limitedBy(most, table.GetTrainCostResource(kind, id, type), stock.getCountForTypeInSeed(type, city));
  return most;
}

// The head shows the stores as paid at once, as it does after a building's or a research's price, whatever the
// answer brings: the tutorial answers its order without the realm's figures.
void payForOrder(std::string_view kind, int id, std::int64_t count, int cityId) {
  for (const int type : {GOLD, FOOD, LUMBER, STONE, IRON, POPULATION})
    Resource::instance().addToSeed(type, -GDS_Troop::instance().GetTrainCostResource(kind, id, type) * count, cityId);
  Resource::instance().UpdateRecInfo();
}

void refundOrder(std::string_view kind, int id, std::int64_t count, int cityId) {
  for (const int type : {GOLD, FOOD, LUMBER, STONE, IRON}) {
    const auto paid = GDS_Troop::instance().GetTrainCostResource(kind, id, type) * count;
    Resource::instance().addToSeed(type, paid / 2, cityId);
  }
  Resource::instance().UpdateRecInfo();
}

std::int64_t refundedTroops(std::int64_t consumed) {
  const int numerator = GameMain::instance().getTrainRefundTroopRate_Numerator();
  const int denominator = GameMain::instance().getTrainRefundTroopRate_Denominator();
  return denominator == 0 || denominator < numerator ? 0 : consumed * numerator / denominator;
}

void setMight(std::int64_t might) {
  // A refresh asked for before would give back the might of troops dismissed or lost here, and one that came before
  // this older answer counts them gone already.
  if (!UpdateSeed::instance().noteChangedHere("might")) return;
  GameMain::getSeed()["player"].setLeaf("might", might);
  QVRPlayer::CurrentPlayer().Might = might;
}

Hash slotOfAnswer(const Hash& answer) {
  // The order starts by the realm's clock. Ours may have fallen behind since the last refresh, and a start that lies
  // in our future would be taken for a gap in the queue and moved forward.
  GameMain::takeServerTime(answer["resmicrotime"]);
  return {{"eta", Global::parseTime(answer["initTS"]) + Global::parseTime(answer["timeNeeded"])},
          {"needed", answer["timeNeeded"]},
          {"progress", 0},
          {"status", answer["status"]},
          {"ticker", answer["initTS"]},
          {"canCancel", answer["canCancel"]}};
}

FailureFunc offeredAgainAfterShortage() {
  static constexpr std::string_view kShortage = "4";
  return afterRefusalDialog([](const std::string&, const std::string& code) {
    if (code == kShortage && MenuMgr::exists()) MenuMgr::Instance().UpdateData();
  });
}

void offerFromFreshFigures() {
  UpdateSeed::instance().update_seed_ajax(false, [] {
    if (MenuMgr::exists()) MenuMgr::Instance().UpdateData();
  });
}

}  // namespace vellgard::troops
