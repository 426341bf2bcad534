/*
 * Turns a march's data node into a queue item that the HUD can time and label. Merging copies the
 * node's values, updates the mine registry and then recalculates. Recalculating picks the current
 * leg from three stored timestamps, lets a mining end replace it, has the base class count the
 * seconds left and settles the button last. Start and end are thus derived, and a lasting change
 * has to go into the timestamps.
 */
#include "march/MarchVO.h"

#include "Map/mines/MineMgr.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "bosses/RallyBossSocketController.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "march/March.h"

namespace vellgard {
namespace {

namespace Status = Constant::MarchStatus;
namespace Type = Constant::MarchType;

/// The amounts under the keys that have a number between `prefix` and `suffix`.
Amounts amountsOf(const Hash& march, std::string_view prefix, std::string_view suffix) {
  Amounts amounts;
  for (const auto& [key, amount] : march) {
    // With "unit" and "Count", the key "unit12Count" yields type 12. The length test demands at
    // least one character in between, so a bare "unitCount" is skipped.
    if (key.size() <= prefix.size() + suffix.size() || !key.starts_with(prefix) || !key.ends_with(suffix)) continue;
    const auto id = Global::INT64(key.substr(prefix.size(), key.size() - prefix.size() - suffix.size()));
    if (id > 0) amounts[int(id)] = std::max<std::int64_t>(0, amount.toLong());
  }
  return amounts;
}

/// Kept within a range in which no sum or difference of times overflows.
std::int64_t timeOf(const Hash& node) { return std::clamp<std::int64_t>(node.toLong(), 0, std::int64_t(1) << 40); }

}  // namespace

std::int64_t totalOf(const Amounts& amounts) {
  std::uint64_t total = 0;
  // Added as unsigned numbers, because signed overflow would be undefined behaviour while this
  // merely wraps.
  for (const auto& [type, amount] : amounts) total += std::uint64_t(amount);
  return std::int64_t(total);
}

void MarchVO::mergeDataFrom(const Hash& march) {
  static constexpr std::pair<const char*, int MarchVO::*> kNumbers[]{
      {"marchId", &MarchVO::marchId},
      {"marchType", &MarchVO::marchType},
      {"marchStatus", &MarchVO::marchStatus},
      {"fromCityId", &MarchVO::fromCityId},
      {"fromXCoord", &MarchVO::fromXCoord},
      {"fromYCoord", &MarchVO::fromYCoord},
      {"toCityId", &MarchVO::toCityId},
      {"toXCoord", &MarchVO::toXCoord},
      {"toYCoord", &MarchVO::toYCoord},
      {"toTileId", &MarchVO::toTileId},
      {"toTileType", &MarchVO::toTileType},
      {"toTileLevel", &MarchVO::toTileLevel},
      {"knightId", &MarchVO::knightId},
      {"Fx_ID", &MarchVO::Fx_ID},
      {"marchSkinTypeId", &MarchVO::marchSkinType},
      {"rallyBossId", &MarchVO::rallyBossId},
      {"dragonWorldBossId", &MarchVO::dragonWorldBossId}};
  for (const auto& [key, field] : kNumbers) this->*field = march[key].toInt();
  for (int* coordinate : {&fromXCoord, &fromYCoord, &toXCoord, &toYCoord})
    *coordinate = std::clamp<int>(*coordinate, 0, Constant::Map::WIDTH);
  id = marchId;
  itemType = marchType;
  cityId = fromCityId;
  knightName = march["knightName"].toText();
  levelId = march["levelId"].toLong();
  marchUnixTime = timeOf(march["marchUnixTime"]);
  destinationUnixTime = timeOf(march["destinationUnixTime"]);
  returnUnixTime = timeOf(march["returnUnixTime"]);
  unitCounts = amountsOf(march, "unit", "Count");
  unitReturns = amountsOf(march, "unit", "Return");
  cargo = amountsOf(march, "resource", "");
  // Gold has a key of its own, which the "resource" prefix doesn't match, so it joins the cargo
  // here.
  cargo[Constant::ResourceType::GOLD] = march["gold"].toLong();

  // Relies on the status, tile and march id read above. A march that heads home or is over loses
  // its entry on the next line.
  if (marchStatus == Status::MINING) MineMgr::Instance().AddMarchId(toTileId, marchId);
  if (isReturning() || isOver()) MineMgr::Instance().RmMarchId(marchId);
  if (marchStatus == Status::RALLYBOSS_ATTACK) RallyBossSocketController::instance().leaderMarchStatus = marchStatus;
  calcRemainingTime();
}

bool MarchVO::isOutbound() const {
  return marchStatus == Status::OUTBOUND || marchStatus == Status::DRAGONBOSS_OUTBOUND ||
         marchStatus == Status::PERSONALBOSS_OUTBOUND || marchStatus == Status::RALLYBOSS_ATTACK;
}

bool MarchVO::isReturning() const {
  return marchStatus == Status::RETURNING || marchStatus == Status::SITUATION_CHANGED;
}

bool MarchVO::isEncamped() const { return marchStatus == Status::DEFENDING || marchStatus == Status::MINING; }

bool MarchVO::isOver() const { return marchStatus == Status::INACTIVE || marchStatus == Status::DELETED; }

bool MarchVO::isCampaign() const {
  return marchType == Type::CAMPAIGN || marchType == Type::CAMPAIGN_ELITE || marchType == Type::CAMPAIGN_EPIC;
}

void MarchVO::calcRemainingTime() {
  // With timestamps 1000, 1600 and 2200, the way out runs from 1000 to 1600 and the way home from
  // 1600 to 2200. A march in any other status is first given the outward leg.
  startTime = isReturning() ? destinationUnixTime : marchUnixTime;
  endTime = isReturning() ? returnUnixTime : destinationUnixTime;
  // One who joined a rally goes with its leader and fights when he gets there: only the leader's march has a way of
  // its own to shorten.
  const bool goesAlong = marchType == Type::RALLYBOSSJOINTEAM && marchStatus == Status::RALLYBOSS_ATTACK;
  showSpeedUp = (isOutbound() && !goesAlong) || isReturning();
  showTime = !isEncamped() && marchStatus != Status::WAITING_FOR_REPORT;
  itemName = March::getMarchTypeString(marchType);
  const bool namesKind = isOutbound() && !itemName.empty();
  titleStr =
      fmt::format("{} ({},{})", namesKind ? itemName : March::getMarchStatusString(marchStatus), toXCoord, toYCoord);
  // The HUD adds the place to the bar of a march that has joined a rally, and the time to its leader's.
  if (marchStatus == Status::RALLYBOSSCHANGE || marchStatus == Status::RALLYBOSS_RALLY)
    titleStr = Datas::getArString("March.Rallying");
  if (marchStatus == Status::MINING) timeMining();
  // Must follow the final choice of leg, from which the base class computes the figures. Its
  // remainder turns negative once the end has passed, hence the floor of 0.
  QueueItem::calcRemainingTime();
  timeRemaining = std::max<std::int64_t>(0, timeRemaining);
  chooseButton();
}

void MarchVO::timeMining() {
  const std::int64_t end = MineMgr::Instance().miningEndOf(toTileId);
  // Without an end later than the arrival, the time stays hidden. Otherwise an arrival at 1600 and
  // an end at 5200 give a bar of 3600 seconds.
  if (end <= destinationUnixTime) return;
  startTime = destinationUnixTime;
  endTime = end;
  showTime = true;
}

void MarchVO::chooseButton() {
  // Runs after showSpeedUp was set for the leg, since an offered action turns it on even for an
  // encamped march.
  const auto offer = [this](const char* action, const char* caption) {
    showSpeedUp = true;
    btnAction = action;
    btnStr = Datas::getArString(caption);
  };
  if (isEncamped()) return offer("RECALL", "Common.Recall");
  if (marchType == Type::RALLYBOSS && marchStatus == Status::RALLYBOSS_RALLY)
    return offer("MANAGE", "WarHall.button_Text2");
  if (marchType == Type::RALLYBOSSJOINTEAM && marchStatus == Status::RALLYBOSSCHANGE)
    return offer("RETURN", "WarHall.button_Text6");
  // The march may still carry the button of an earlier status.
  btnAction.clear();
  btnStr.clear();
}

void MarchVO::speed2EndTime(std::int64_t newEndTime) {
  // On the way out with timestamps 1000, 1600 and 2200, a new end of 1300 shifts all three by
  // -300, to 700, 1300 and 1900. Setting endTime alone would be undone by the recalculation.
  const std::int64_t shift = newEndTime - endTime;
  for (std::int64_t* time : {&marchUnixTime, &destinationUnixTime, &returnUnixTime}) *time += shift;
  calcRemainingTime();
}

}  // namespace vellgard
