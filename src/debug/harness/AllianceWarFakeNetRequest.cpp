/*
 * Answers every request of the war by calling the controller's matching OnReq handler before the
 * request itself returns, so that handler runs nested inside whatever code made the request. The
 * class keeps no state: an answer is built from constants, the arguments, the clock or what the
 * controller already holds. Page numbers do not change which rows come back. The helpers above the
 * requests build the repeated reward and ranking rows.
 */
#include "debug/harness/AllianceWarFakeNetRequest.h"

#include "alliance_war/AllianceWarController.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "ui/widgets/GUICommon.h"

namespace vellgard::Controllers::AllianceWar {
namespace {

using namespace AlliWarDataClass;

AllianceWarController& controller() { return AllianceWarController::Instance(); }

// The arrival offset is in seconds and is added to the system's unix time, so the attacks lie
// about two and a half hours ahead.
constexpr int kAttackers = 23, kArrivesIn = 8980, kSiegeMarch = 13;
constexpr int kSampleItem = 111, kSampleCount = 45, kChestItem = 10011, kChests = 2;

// Gives count identical entries; a count of 0 gives an empty list, which rankRow uses for rows
// without rewards.
std::vector<ItemRewardData> samples(std::size_t count, int iconId, const char* desc, int num) {
  return std::vector<ItemRewardData>(count, ItemRewardData{.iconId = iconId, .desc = desc, .num = num});
}

// The last two arguments are lengths of reward lists, not amounts: 3 and 5 give three alliance
// rewards and five personal ones, each of 45 pieces.
ItemAlliHonorRankData rankRow(int rank, const char* name, int score, std::size_t alliance, std::size_t personal) {
  return {.rank = rank,
          .allianceName = name,
          .score = score,
          .rewards = {.alliReward = samples(alliance, kSampleItem, "dfeee", kSampleCount),
                      .personalReward = samples(personal, kSampleItem, "dfeee", kSampleCount)}};
}

}  // namespace

VG_DESCRIBE(AllianceWarFakeNetRequest) {}

void AllianceWarFakeNetRequest::ReqEnforceTroops(int /*page*/) {
  controller().OnReqEnforceTroops(
      {{.fromPlayerName = "defe", .fromPlayerId = 12, .fromRace = 2, .fromXCoord = 34, .fromYCoord = 4}});
}

// The loop index becomes the x coordinate of both ends, which is what tells the attacks apart:
// number 5 marches from (5, 34) to (5, 56), while names, ids and troops are the same in all of
// them.
void AllianceWarFakeNetRequest::ReqAttackers(int /*page*/) {
  AllianceWarUIEvtManager::Attacks attacks;
  for (int i = 0; i < kAttackers; ++i) {
    CommingAttackData attack{.arrivalTime = GameMain::unixTimeFromSystem() + kArrivesIn,
                             .marchType = kSiegeMarch,
                             .attackerUserName = "attackerUserName",
                             .attackerAllyName = "attackerAllyName",
                             .attackerCityName = "attackerCityName",
                             .troopSum = 90,
                             .fromAllianceId = 736,
                             .fromAllianceLev = 1,
                             .fromAlliCastleLev = 1,
                             .fromPlayerId = 2172,
                             .fromXCoord = i,
                             .fromYCoord = 34,
                             .toAllianceId = 730,
                             .toXCoord = i,
                             .toYCoord = 56};
    // Both lists repeat one entry, four times for research and three times for troops, so that
    // views of several lines have something to fill them.
    attack.research.assign(4, {.researchId = 15, .researchLev = 2});
    attack.troops.assign(3, {.troopType = "u", .troopId = 1, .amount = 68, .raceId = 1});
    attacks.push_back(std::move(attack));
  }
  controller().OnReqAttackers(attacks);
}

void AllianceWarFakeNetRequest::ReqCastleInfo() {
  controller().OnReqCastleInfo({.isHaveAlliance = true, .isHaveCastle = true, .castleXCoord = 10, .castleYCoord = 10});
}

// Hands the controller's own siege back to it. Place, city name and times are read from the
// controller, so a phase seeded beforehand shows through in the answer; just the valid flag and
// the slot are set here.
void AllianceWarFakeNetRequest::ReqSiegeInfo() {
  const AllianceWarController& war = controller();
  auto siege = makeShared<SiegeData>();
  siege->siegeIsValid = true;
  siege->siegeAttackXCoord = war.SiegeAttackXCoord();
  siege->siegeAttackYCoord = war.SiegeAttackYCoord();
  siege->siegeAttackCityName = war.SiegeAttackCityName();
  siege->siegeStartTime = war.SiegeStartTime();
  siege->siegeEndTime = war.SiegeEndTime();
  siege->siegeMarchEndTime = war.SiegeMarchEndTime();
  siege->siegeSlot = 2;
  controller().OnReqSiegeInfo(siege);
}

void AllianceWarFakeNetRequest::ReqStartSiege(int /*allianceId*/, const std::string& siegeToCityName,
                                              Done /*callback*/) {
  // Both times come from one reading of the clock, so the siege lasts exactly ten seconds: at 1000
  // it would start at 1010 and end at 1020. The result goes out through the controller, not
  // through the callback.
  const std::int64_t now = GameMain::unixtime();
  controller().OnReqStartSiege(Hash{{"startTime", now + 10}, {"endTime", now + 20}}, siegeToCityName);
}

void AllianceWarFakeNetRequest::ReqAttendSiege(int knightId, const std::vector<int>& /*troop*/) {
  // The knight's id is taken from the request and the player's from Datas; the chosen troops are
  // ignored and 34 is reported as the amount.
  const SiegeTroopData troop{.playerId = Datas::Instance().tvuid(),
                             .knightId = knightId,
                             .knightName = 3,
                             .knigthLev = 3,
                             .cityId = 1001,
                             .cityOrder = 1,
                             .raceId = 1,
                             .starLev = 1,
                             .troopAmount = 34};
  // The march menu is popped before the controller hears of the success, so its handler runs with
  // that menu already dismissed.
  GUICommon::Instance().PopMenu("MarchMenu");
  controller().OnReqAttendSiege(true, troop);
}

// The troop comes back unchanged, so the controller can tell from the answer which one was
// recalled.
void AllianceWarFakeNetRequest::ReqRecallSiegeTroop(const SiegeTroopData& troopData) {
  controller().OnReqRecallSiegeTroop(true, troopData);
}

void AllianceWarFakeNetRequest::ReqBuyAlliAttackCnt(Done callBack) {
  // An empty callback is allowed. A given one runs before the controller has received the new
  // counts.
  if (callBack) callBack(true);
  const BuyPAttackCntRetData bought{.curCnt = 3, .maxCnt = 5, .nextAutoAddTime = GameMain::unixtime() + 100};
  // The data is passed by address and lives on this stack frame, so the pointer is valid only
  // until the handler returns.
  controller().OnReqBuyAlliAttackCnt(&bought);
}

void AllianceWarFakeNetRequest::ReqAllianceHonorRank(int page) {
  auto ranks = makeShared<AlliHonorRankData>();
  // The asked page is echoed and the last page is fixed at 3, so paging can be tried although the
  // same three rows come back each time.
  ranks->curPage = page;
  ranks->maxPage = 3;
  ranks->myData = makeShared<ItemAlliHonorRankData>(rankRow(70, "myAllianceName", 3, 0, 0));
  ranks->data = {rankRow(1, "IamBest", 9003988, 3, 5), rankRow(2, "date", 900398, 1, 1),
                 rankRow(3, "edfees", 34445, 0, 0)};
  controller().OnReqAllianceHonorRank(ranks);
}

void AllianceWarFakeNetRequest::ReqPersonalHonor() {
  controller().OnReqPersonalHonor({.totalHonor = 100, .honorFromAttack = 100, .honorFromSiege = 100});
}

void AllianceWarFakeNetRequest::ReqAllianceWarRewardData() {
  auto reward = makeShared<RewardData>();
  reward->awardState = RewardData::AwardState::noAward;
  reward->totalHonor = 124443;
  reward->convertedAP = 234;
  reward->allianceBonus = samples(4, kChestItem, "sds's T3 chest", kChests);
  reward->additionalBonus = samples(3, kChestItem, "sds's T3 chest", kChests);
  controller().OnReqAllianceWarRewardData(reward);
}

void AllianceWarFakeNetRequest::ReqClaimReward() { controller().OnReqClaimReward(true); }

}  // namespace vellgard::Controllers::AllianceWar
