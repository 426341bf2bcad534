/*
 * Mirrors the seed's ladder-war record in plain fields and answers questions about the event and
 * the deployment from them. Reading goes through getDataFromSeed, which Init and updateData call,
 * while the deployment setters change the seed and the field together. A picked city and knight
 * are held apart from the confirmed ones until they are compared or used to choose troop rows.
 * Those rows are cached and shared, so a change to one is seen by each holder.
 */
#include "quests/LadderWar.h"

#include <algorithm>

#include "app/GameMain.h"
#include "quests/Leaderboard.h"
#include "troops/GDS_Troop.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/NuvexMenu.h"

namespace vellgard {
namespace {

namespace Reward = Constant::LadderWarRewardStatus;

constexpr char kMenu[] = "LeaderboardMenu";
constexpr int kPrizeNone = 0, kPrizeOpen = 1, kPrizeClaimed = 2;

Hash record() { return GameMain::getSeed().child("LadderWar"); }

}  // namespace

// Creates the record if the seed has none. Without a seed nothing is stored, though the setters
// below still change their own field.
void LadderWar::write(const char* key, int value) {
  if (const Hash seed = GameMain::getSeed()) seed.ensure("LadderWar").setLeaf(key, value);
}

void LadderWar::setCityId(int value) {
  write("cityId", value);
  cityId = value;
}

void LadderWar::setKnightId(int value) {
  write("knightId", value);
  knightId = value;
}

void LadderWar::setTroopNum(int value) {
  write("troopNum", value);
  troopNum = value;
}

void LadderWar::setTacticsTroopNum(int value) {
  write("tacticsTroopNum", value);
  tacticsTroopNum = value;
}

// An empty list counts as not yet built, so a city that yields no rows is asked again on each
// call. The returned list is a copy, but its rows are the cached ones.
std::vector<Shared<TroopInfo>> LadderWar::LadderWarTroopList() {
  if (ladderWarTroopList.empty()) InitLadderWarTroopList();
  return ladderWarTroopList;
}

void LadderWar::Init() {
  tempCityId = tempKnightId = 0;
  getDataFromSeed();
  InitLadderWarTroopList();
}

void LadderWar::getDataFromSeed() {
  const Hash war = record();
  if (!war) return;
  // City and knight are taken over as a pair, as are the two troop numbers below; a record with
  // just one of a pair leaves both fields as they were.
  if (war.has("cityId") && war.has("knightId")) {
    cityId = war.child("cityId").toInt();
    knightId = war.child("knightId").toInt();
  }
  if (war.has("tacticsTroopNum") && war.has("troopNum")) {
    tacticsTroopNum = war.child("tacticsTroopNum").toInt();
    troopNum = war.child("troopNum").toInt();
  }
  const Hash event = war.child("currentingoladderWar");
  // Without an event the times and prices go back to 0 and two rules to -1, so a past event's
  // values do not linger.
  if (!event) {
    attackInterval = eventId = scoutGems = resetAttackGems = 0;
    notifyStartTime = startTime = endTime = rewardTime = 0;
    isTroopLoss = isChangeDefTroop = -1;
    isChangeDeploy = 1;
    des2.clear();
    return;
  }
  eventId = event.child("eventId").toInt();
  notifyStartTime = event.child("notifyTime").toLong();
  startTime = event.child("startTime").toLong();
  endTime = event.child("endTime").toLong();
  rewardTime = event.child("rewardEndTime").toLong();
  isCrossWorld = event.child("isCrossWorld").toInt();
  isTroopLoss = event.child("isTroopLoss").toInt();
  isChangeDefTroop = event.child("isChangeDefTroop").toInt();
  isChangeDeploy = event.child("isChangeDeploy").toInt();
  des2 = event.child("des2").toText();
  const int state = event.child("rewardState").toInt();
  // An available reward is narrowed down by the prize code: open stays available, claimed and none
  // get their own states. Other reward states are taken as they are, and an unlisted prize code
  // keeps the previous state.
  if (state != Reward::REWARD_AVAILABLE) {
    rewardState = state;
  } else {
    switch (event.child("prize").toInt()) {
      case kPrizeClaimed:
        rewardState = Reward::REWARD_CLAIMED;
        break;
      case kPrizeOpen:
        rewardState = Reward::REWARD_AVAILABLE;
        break;
      case kPrizeNone:
        rewardState = Reward::REWARD_NOREWARD;
        break;
      default:
        break;
    }
  }
  // The realm writes a record that holds nothing as an empty list: that tells of no prices either.
  if (const Hash info = event.child("ladderinfo"); info && info.size() > 0) {
    scoutGems = info.child("scoutCost").toInt();
    resetAttackGems = info.child("resumeAttackCost").toInt();
    attackInterval = info.child("attackInterval").toInt();
  }
}

void LadderWar::updateData() {
  getDataFromSeed();
  if (!MenuMgr::exists() || tempKnightId != 0) return;
  const Ref<NuvexMenu> top = MenuMgr::Instance().Top();
  // Just the topmost menu is told, so a leaderboard lying under another menu gets no message from
  // here.
  if (top && top->menuName == kMenu) top->SendMenuMessage("ladderWarRefresh");
}

void LadderWar::buildTroopList(int city) { ladderWarTroopList = GDS_Troop::instance().GetUnitsList(city); }

void LadderWar::InitLadderWarTroopList() { buildTroopList(cityId >= 1 ? cityId : GameMain::instance().getCurCityId()); }

// With a pick of 4 and a deployment in 7 this lists city 4; with no pick it lists 7.
// InitLadderWarTroopList passes over the pick.
void LadderWar::refreshTroopList() {
  buildTroopList(tempCityId >= 1 ? tempCityId : cityId >= 1 ? cityId : GameMain::instance().getCurCityId());
}

// Also true when nothing is deployed yet: a pick of city 4 and knight 12 against 0 and 0 satisfies
// this and IsAppointmentKnight, so a caller that must tell them apart has to test the other as
// well.
bool LadderWar::IsReplaceKnight() const {
  return tempCityId >= 1 && tempKnightId >= 1 && (tempCityId != cityId || tempKnightId != knightId);
}

bool LadderWar::IsAppointmentKnight() const {
  return tempCityId >= 1 && tempKnightId >= 1 && cityId <= 0 && knightId <= 0;
}

// The three phase tests leave out their limits. With notice at 100 and start at 200, 101 to 199 is
// preparation and 201 is running, while 200 itself is neither.
bool LadderWar::IsEventPrepare() const {
  const std::int64_t now = GameMain::unixtime();
  return now < startTime && now > notifyStartTime;
}

bool LadderWar::IsEventStart() const {
  const std::int64_t now = GameMain::unixtime();
  return now > startTime && now < endTime;
}

bool LadderWar::IsEventReward() const {
  const std::int64_t now = GameMain::unixtime();
  return now > endTime && now < rewardTime;
}

// Rules still at -1 count as permission, since just 0 forbids. The answer is no when all three are
// 0 or the panel's flag is false.
bool LadderWar::mayChangeDeployment(bool changedFlag) const {
  return (isTroopLoss != 0 || isChangeDefTroop != 0 || isChangeDeploy != 0) && changedFlag;
}

std::vector<Shared<TroopInfo>> LadderWar::GetTroopList() {
  std::vector<Shared<TroopInfo>> rows;
  for (const Shared<TroopInfo>& row : LadderWarTroopList())
    if (row->owned > 0) rows.push_back(row);
  std::ranges::sort(rows, TroopInfo::CompareByLevelAndType);
  // Clears the selection on the shared rows themselves, so amounts chosen earlier through another
  // list of them are lost too.
  for (const Shared<TroopInfo>& row : rows) row->selectNum = 0;
  return rows;
}

void LadderWar::OpenMarchMenuForLadderWar(const LadderWarVO& row) const {
  MenuMgr::Instance().PushMenu("MarchMenu",
                               Hash{{"ladderWarId", eventId},
                                    {"type", Constant::MarchType::LADDERWAR},
                                    {"attackUserId", row.userId},
                                    {"attackServerId", row.serverId},
                                    {"rank", row.rank}},
                               "trans_pop");
}

// Passes the event as eventId, where the march menu gets it as ladderWarId, and adds the scouting
// price.
void LadderWar::OpenScoutMenuForLadderWar(const LadderWarVO& row) const {
  MenuMgr::Instance().PushMenu("LadderWarScoutMenu",
                               Hash{{"eventId", eventId},
                                    {"type", Constant::MarchType::LADDERWAR},
                                    {"attackUserId", row.userId},
                                    {"attackServerId", row.serverId},
                                    {"gems", scoutGems},
                                    {"rank", row.rank}},
                               "trans_pop");
}

}  // namespace vellgard
