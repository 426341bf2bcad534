// The alliance war's requests: five endpoints, each answer read into the war's records and handed to the controller.
#include "alliance_war/AllianceWarNetRequest.h"

#include <string>

#include "alliance/Alliance.h"
#include "alliance_war/AllianceWarController.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/QVRPlayer.h"
#include "core/Global.h"
#include "core/constants/World.h"
#include "items/MyItems.h"
#include "knights/General.h"
#include "march/March.h"
#include "net/http/LoomNet.h"
#include "troops/GDS_Troop.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

using namespace AlliWarDataClass;

// The action within an endpoint is chosen by a form field: "_ac" for four of them, "type" for
// allianceWarEvent.php.
constexpr char kCastle[] = "allianceCastle.php", kSiege[] = "allianceSiege.php", kWar[] = "allianceWar.php",
               kEvent[] = "allianceWarEvent.php", kHonor[] = "allianceHonor.php";
constexpr int kWarEventId = 5;
// Error codes arrive as text and are compared as text. The castle and honor reads do not show this
// one as an error: they hand the controller an empty record instead.
constexpr char kNoAlliance[] = "132";
constexpr char kClaimedAlready[] = "9411";

AllianceWarController& controller() { return AllianceWarController::Instance(); }
// A node that is present but has no entries counts as absent, so callers need only one test for
// "nothing there".
bool filled(const Hash& node) { return node && node.size() > 0; }
bool isOk(const Hash& answer) { return answer.child("ok").toBool(); }
int number(const Hash& node, const char* key) { return node.child(key).toInt(); }

// The request layer's own words for the code: a code without a text of its own, or one whose text names goods that the
// answer does not, gives a general text rather than the key or its blanks.
void showError(const std::string& code) { ErrorMgr::instance().PushError("", LoomNet::localError(code)); }

// City 0 stands for "no game running"; the requests are then still sent, with 0 as their city.
int currentCity() { return GameMain::exists() ? GameMain::instance().getCurCityId() : 0; }

/// The number after the first letter of a key such as "u7" or "t12"; 0 when there is none.
int idAfterPrefix(const std::string& key) {
  // A lone letter or an empty key has no number after it and must not reach the conversion. For
  // "t12" the first letter is cut off and "12" becomes 12.
  if (key.size() < 2) return 0;
  return Global::INT32(key.substr(1));
}

std::vector<ItemRewardData> rewardsOf(const Hash& list) {
  std::vector<ItemRewardData> rewards;
  for (const Hash& entry : list.values())
    rewards.push_back({.iconId = number(entry, "id"), .num = number(entry, "num")});
  return rewards;
}

// Reads the listed rows and the ruler's own row alike, so both must carry the same fields: rank,
// name, score and the two reward lists.
ItemAlliHonorRankData rankRow(const Hash& row) {
  return {.rank = number(row, "rank"),
          .allianceName = row.child("name").toText(),
          .score = number(row, "score"),
          .rewards = {.alliReward = rewardsOf(row.at("reward").child("alliance")),
                      .personalReward = rewardsOf(row.at("reward").child("user"))}};
}

}  // namespace

// Turns one siege row into a troop. It serves the server's siege answer and the seed's siege, so a
// change to a key here affects both.
SiegeTroopData AllianceWarNetRequest::troopOf(const Hash& row) {
  SiegeTroopData troop{.playerName = row.child("playerName").toText(),
                       .playerId = number(row, "fromPlayerId"),
                       .knightId = number(row, "knightId"),
                       .knightName = number(row, "knightName"),
                       .knigthLev = number(row, "knightLevel"),
                       .cityId = number(row, "fromCityId"),
                       .cityOrder = number(row, "fromCityOrder"),
                       .raceId = number(row, "fromRace"),
                       .starLev = number(row, "knightStar"),
                       .troopAmount = number(row, "unitCount")};
  // A total given in the row wins, and the counts by unit type are then not looked at.
  if (troop.troopAmount >= 1) return troop;
  // Without a usable total the sum starts from 0 again, so that a negative "unitCount" cannot
  // distort it. A row with unit3Count 200 and unit5Count 50 gives 250, provided the unit list has
  // types 3 and 5; a type the list lacks is not counted.
  troop.troopAmount = 0;
  for (const auto& unit : GDS_Troop::instance().GetUnitsList())
    if (const Hash count = row.child("unit" + std::to_string(unit->typeId) + "Count"); count.hasValue())
      troop.troopAmount += count.toInt();
  return troop;
}

// Flattens one incoming march into a record: plain fields first, then the castle's level, the
// research and the troops, which come as nested nodes.
CommingAttackData AllianceWarNetRequest::attackOf(const Hash& row) {
  CommingAttackData attack{.arrivalTime = row.child("arrivalTime").toLong(),
                           .marchType = number(row, "marchType"),
                           .attackerUserName = row.child("attackerUserName").toText(),
                           .attackerAllyName = row.child("attackerAllyName").toText(),
                           .attackerCityName = row.child("attackerCityName").toText(),
                           .troopSum = number(row, "troop_sum"),
                           .fromAllianceId = number(row, "fromAllianceId"),
                           .fromAllianceLev = number(row, "fromAllianceLv"),
                           .fromPlayerId = number(row, "fromPlayerId"),
                           .fromXCoord = number(row, "fromXCoord"),
                           .fromYCoord = number(row, "fromYCoord"),
                           .toAllianceId = number(row, "toAllianceId"),
                           .toXCoord = number(row, "toXCoord"),
                           .toYCoord = number(row, "toYCoord")};
  if (const Hash castle = row.child("castle"); filled(castle)) attack.fromAlliCastleLev = number(castle, "lv");
  // Research comes as a map from a prefixed key to a level: an entry "t12" with the value 3
  // becomes research 12 at level 3.
  for (const auto& [key, level] : row.child("tech"))
    attack.research.push_back({.researchId = idAfterPrefix(key), .researchLev = level.toInt()});
  // The race is given once for the march but kept with each troop entry, so it is read before the
  // loops and copied into every one.
  const int race = number(row, "fromRace");
  // Troops come as a list of groups, each a map from unit key to amount. The groups are joined
  // into one list without merging: "u7" in two groups gives two entries for troop 7.
  for (const Hash& group : row.child("troop").values())
    for (const auto& [key, amount] : group)
      attack.troops.push_back({.troopId = idAfterPrefix(key), .amount = amount.toInt(), .raceId = race});
  return attack;
}

// Reads the reward state from the top level of the answer, not from a "data" node as most of the
// other requests do.
Shared<RewardData> AllianceWarNetRequest::rewardOf(const Hash& answer) {
  auto reward = makeShared<RewardData>();
  // Below status 2 the result is not settled yet. The early return leaves honor and bonus at their
  // defaults, so nothing from an unfinished count reaches the screens.
  if (number(answer, "status") < 2) {
    reward->awardState = RewardData::AwardState::calculating;
    return reward;
  }
  // The server's number is taken as the enum's value without a table between them, so the values
  // of AwardState must keep matching what the server sends.
  reward->awardState = static_cast<RewardData::AwardState>(number(answer, "prize"));
  if (const Hash converted = answer.child("honor2ap")) {
    reward->totalHonor = number(converted, "hp");
    reward->convertedAP = number(converted, "ap");
  }
  // The keys here are bare item numbers without a leading letter, so they are converted whole and
  // not through idAfterPrefix.
  for (const auto& [key, count] : answer.child("rewards"))
    reward->allianceBonus.push_back({.iconId = Global::INT32(key), .num = count.toInt()});
  return reward;
}

Shared<AlliHonorRankData> AllianceWarNetRequest::rankingOf(const Hash& ranking) {
  auto ranks = makeShared<AlliHonorRankData>();
  ranks->curPage = number(ranking, "page");
  ranks->maxPage = number(ranking, "total");
  for (const Hash& row : ranking.child("ranks").values()) ranks->data.push_back(rankRow(row));
  // The ruler's own row is optional. When it is missing or empty, myData stays as the new record
  // made it, and no row of zeros is built in its place.
  if (const Hash mine = ranking.child("myScore"); filled(mine))
    ranks->myData = makeShared<ItemAlliHonorRankData>(rankRow(mine));
  return ranks;
}

void AllianceWarNetRequest::ReqCastleInfo() {
  LoomNet::reqWWW(
      kCastle, {{"_ac", "castleInfo"}},
      [](const Hash& answer) {
        if (!isOk(answer)) return;
        // An accepted answer already implies an alliance; the castle is a separate question,
        // settled by "currentInfo". An alliance without a castle therefore gives isHaveAlliance
        // true and leaves the castle fields at their defaults.
        CastleData castle{.isHaveAlliance = true};
        if (const Hash current = answer.at("data").child("currentInfo"); filled(current)) {
          castle.isHaveCastle = true;
          castle.castleXCoord = number(current, "xcoord");
          castle.castleYCoord = number(current, "ycoord");
        }
        controller().OnReqCastleInfo(castle);
      },
      // A read: the tab asks again when it is shown again.
      hearingLostAnswers([](const std::string&, const std::string& code) {
        // Having no alliance is a valid result of this read: the controller gets a default record,
        // and no error is shown.
        if (code == kNoAlliance) return controller().OnReqCastleInfo({});
        showError(code);
      }));
}

void AllianceWarNetRequest::ReqSiegeInfo() {
  LoomNet::reqWWW(
      kSiege, {{"_ac", "getSiege"}},
      [](const Hash& answer) {
        // A refusal must reach the controller as well, or its state machine would go on waiting
        // for this answer and not ask again.
        if (!isOk(answer)) return controller().OnReqSiegeInfoFailed();
        const Hash data = answer.child("data");
        // The record is handed over even when there is no siege: siegeIsValid is set only for a
        // filled row, so the controller also learns that a siege is gone.
        auto siege = makeShared<SiegeData>();
        if (const Hash row = data.child("siege"); filled(row)) {
          siege->siegeIsValid = true;
          siege->siegeFromXCoord = number(row, "fromXCoord");
          siege->siegeFromYCoord = number(row, "fromYCoord");
          siege->siegeAttackXCoord = number(row, "toXCoord");
          siege->siegeAttackYCoord = number(row, "toYCoord");
          siege->siegeAttackCityName = row.child("defendCityName").toText();
          siege->siegeStartTime = row.child("siegeBeginTS").toLong();
          siege->siegeEndTime = row.child("siegeEndTS").toLong();
          siege->siegeMarchEndTime = row.child("marchedEtaTS").toLong();
          siege->siegeSlot = number(row, "siegeSlot");
          siege->siegeCnt = number(row, "aVehicleNum");
          siege->siegeCntAddTime = row.child("aVehicleNextUT").toLong();
        }
        // The joined troops lie beside the siege row, not inside it, and use the same row format
        // as the seed's "detail".
        for (const Hash& row : data.child("detail").values()) siege->troops.push_back(troopOf(row));
        controller().OnReqSiegeInfo(siege);
      },
      // A read: the siege pane stops waiting and asks again when it is shown again.
      hearingLostAnswers([](const std::string&, const std::string& code) {
        controller().OnReqSiegeInfoFailed();
        showError(code);
      }));
}

void AllianceWarNetRequest::ReqStartSiege(int allianceId, const std::string& siegeToCityName, Done callback) {
  LoomNet::reqWWW(kSiege, {{"_ac", "start"}, {"toAllianceId", allianceId}},
                  [siegeToCityName, callback](const Hash& answer) {
                    if (!isOk(answer)) return;
                    controller().OnReqStartSiege(answer.child("data"), siegeToCityName);
                    // The caller hears of success only after the controller has taken the answer
                    // in. An empty callback is allowed.
                    if (callback) callback(true);
                  });
}

void AllianceWarNetRequest::ReqAttendSiege(int knightId, const std::vector<int>& troop) {
  // The city is read once and used for the form, the record and the knight's status, so switching
  // city while the request is under way cannot mix two cities.
  const int city = currentCity();
  FieldTable form{{"_ac", "siege"}, {"knightId", knightId}, {"cid", city}};
  const QVRPlayer& player = QVRPlayer::CurrentPlayer();
  // The record describes the player's own troop from what the client knows, since the controller
  // is given this record and not a row from the answer. Knight level and star are not filled in
  // here.
  SiegeTroopData record{.playerName = player.Name,
                        .playerId = static_cast<int>(player.Tvuid),
                        .knightId = knightId,
                        .knightName = Global::INT32(General::instance().getKnightName(knightId, city)),
                        .cityId = city,
                        .cityOrder = GameMain::exists() ? GameMain::instance().getCurCityOrder() : 0,
                        .raceId = Datas::Instance().getRaceId()};
  // The troop list is flat, with unit type and amount in turn: {7, 100, 9, 50} sends u7=100 and
  // u9=50 and counts 150 soldiers. The test on i + 1 skips a last type without an amount and copes
  // with an empty list. Each type should occur once, because a repeated one replaces the form's
  // amount but adds to the total.
  for (std::size_t i = 0; i + 1 < troop.size(); i += 2) {
    form["u" + std::to_string(troop[i])] = troop[i + 1];
    record.troopAmount += troop[i + 1];
  }
  // Both handlers close the march dialog, and they do it by name, so that the call is not aimed at
  // whatever menu happens to be on top when the answer arrives.
  const auto closeDialog = [] { MenuMgr::Instance().PopMenu("MarchMenu"); };
  LoomNet::reqWWW(
      kSiege, form,
      [record, city, closeDialog](const Hash& answer) {
        if (isOk(answer)) {
          controller().OnReqAttendSiege(true, record);
          // The knight is marked as marching only once the server has accepted the troop;
          // ReqRecallSiegeTroop sets him back to idle.
          General::instance().setGeneralStatus(city, record.knightId, Constant::GeneralStatus::MARCH);
        }
        closeDialog();
      },
      [record, closeDialog](const std::string&, const std::string& code) {
        showError(code);
        controller().OnReqAttendSiege(false, record);
        closeDialog();
      });
}

void AllianceWarNetRequest::ReqRecallSiegeTroop(const SiegeTroopData& troopData) {
  // The server finds the troop by its knight alone. The whole record is captured because the
  // controller and the clean-up below need its city too.
  LoomNet::reqWWW(kSiege, {{"_ac", "recall"}, {"knightId", troopData.knightId}}, [troopData](const Hash& answer) {
    if (!isOk(answer)) return;
    controller().OnReqRecallSiegeTroop(true, troopData);
    // The knight is at home in the city the troop set out from, which need not be the one in view.
    const int home = troopData.cityId != 0 ? troopData.cityId : currentCity();
    General::instance().setGeneralStatus(home, troopData.knightId, Constant::GeneralStatus::IDLE);
    // The realm has ended the troop's march: its bar goes now, and the refresh brings its soldiers back to the city.
    March& marches = March::instance();
    // Type, knight and home city must all match, so the knight's marches of other kinds and
    // marches from other cities keep their bars.
    for (const auto& march : marches.getMarchListByFilter([&](const MarchVO& march) {
           return march.marchType == Constant::MarchType::GUILD_JOIN_SIEGE && march.knightId == troopData.knightId &&
                  march.cityId == home;
         }))
      marches.finish(march);
    GameMain::instance().seedUpdateAfterQueue(true);
  });
}

void AllianceWarNetRequest::ReqEnforceTroops(int /*page*/) {
  LoomNet::reqWWW(
      kWar, {{"_ac", "getReinforceList"}, {"aid", Alliance::getInstance().MyAllianceId()}, {"cid", currentCity()}},
      [](const Hash& answer) {
        // A refused answer leaves the last list standing, while an accepted one without rows
        // passes on an empty list, which tells the screens that there are no reinforcements.
        if (!isOk(answer)) return;
        AllianceWarUIEvtManager::Troops troops;
        for (const Hash& row : answer.child("data").values())
          troops.push_back({.fromPlayerName = row.child("playerName").toText(),
                            .fromPlayerId = number(row, "playerId"),
                            .fromRace = number(row, "race"),
                            .fromXCoord = number(row, "x"),
                            .fromYCoord = number(row, "y")});
        controller().OnReqEnforceTroops(troops);
      });
}

// A purchase that fails is told to its caller too, so that the offer it made closes with gems and counts unchanged.
void AllianceWarNetRequest::ReqBuyAlliAttackCnt(Done callBack) {
  LoomNet::reqWWW(
      kWar, {{"_ac", "buyVehicle"}},
      [callBack](const Hash& answer) {
        const Hash info = answer.child("pVehicleInfo");
        // A purchase counts only when the answer is accepted and also brings the new counts;
        // otherwise the caller is told no and the controller's values stay as they are.
        if (!isOk(answer) || !filled(info)) {
          if (callBack) callBack(false);
          return;
        }
        // The controller gets a pointer to this local record, which is valid only during the call,
        // so it must take over the values before it returns.
        const BuyPAttackCntRetData bought{.curCnt = number(info, "num"),
                                          .maxCnt = number(info, "base"),
                                          .nextAutoAddTime = info.child("nextUT").toLong()};
        controller().OnReqBuyAlliAttackCnt(&bought);
        // The caller is told last, when the controller has already been given the new counts.
        if (callBack) callBack(true);
      },
      // A lost answer is retried rather than taken for a refusal: the realm may have sold the chance already.
      [callBack](const std::string&, const std::string& code) {
        showError(code);
        if (callBack) callBack(false);
      });
}

void AllianceWarNetRequest::ReqAttackers(int /*page*/) {
  LoomNet::reqWWW(
      kWar, {{"_ac", "getIncomingAttack"}, {"aid", Alliance::getInstance().MyAllianceId()}, {"cid", currentCity()}},
      [](const Hash& answer) {
        if (!isOk(answer)) return;
        AllianceWarUIEvtManager::Attacks attacks;
        // Rows are read one by one into a fresh list, so each answer is passed on whole and not
        // added to an earlier one.
        for (const Hash& row : answer.child("data").values()) attacks.push_back(attackOf(row));
        controller().OnReqAttackers(attacks);
      });
}

// The page is sent: without it every page button would bring the first page back.
void AllianceWarNetRequest::ReqAllianceHonorRank(int page) {
  LoomNet::reqWWW(kEvent, {{"type", "ranking"}, {"eventId", kWarEventId}, {"page", page}}, [](const Hash& answer) {
    if (!isOk(answer)) return;
    // The page shown comes from the answer itself, through rankingOf, and not from the page number
    // that was asked for.
    controller().OnReqAllianceHonorRank(rankingOf(answer.child("ranking")));
  });
}

void AllianceWarNetRequest::ReqPersonalHonor() {
  LoomNet::reqWWW(
      kHonor, {{"_ac", "privateStat"}},
      [](const Hash& answer) {
        if (!isOk(answer)) return;
        const Hash data = answer.child("data");
        // An accepted answer without figures is dropped, so it cannot be taken for an honor of
        // zero.
        if (!filled(data)) return;
        controller().OnReqPersonalHonor({.totalHonor = number(data, "p_htotal"),
                                         .honorFromAttack = number(data, "p_hattack"),
                                         .honorFromSiege = number(data, "p_hsiege")});
      },
      // A read: the tab asks again when it is shown again.
      hearingLostAnswers([](const std::string&, const std::string& code) {
        // As with the castle read, a ruler without an alliance gets an empty record and no error.
        if (code == kNoAlliance) return controller().OnReqPersonalHonor({});
        showError(code);
      }));
}

// Also called from ReqClaimReward when the reward turns out to be claimed already, so it must stay
// free of side effects on the reward itself.
void AllianceWarNetRequest::ReqAllianceWarRewardData() {
  LoomNet::reqWWW(kEvent, {{"type", "playerReward"}, {"eventId", kWarEventId}}, [](const Hash& answer) {
    if (!isOk(answer)) return;
    controller().OnReqAllianceWarRewardData(rewardOf(answer));
  });
}

void AllianceWarNetRequest::ReqClaimReward() {
  LoomNet::reqWWW(
      kEvent, {{"type", "claim"}, {"eventId", kWarEventId}},
      [](const Hash& answer) {
        if (!isOk(answer)) return;
        // The items go into the client's own bag at once, before the message and before the
        // controller is told, so whoever reacts to the claim finds them there. A refused answer
        // adds nothing.
        for (const Hash& item : answer.child("reward").values())
          MyItems::instance().AddItem(number(item, "itemId"), number(item, "quantity"));
        MenuMgr::Instance().PushMessage(Datas::getArString("Allw.BonusPop"));
        controller().OnReqClaimReward(true);
      },
      // Claimed meanwhile from another device: the dialog says so, and the pane asks again, to show the reward as
      // the ruler's rather than offer it once more.
      afterRefusalDialog([](const std::string&, const std::string& code) {
        if (code == kClaimedAlready) controller().ReqAllianceWarRewardData();
      }));
}

VG_DESCRIBE(AllianceWarNetRequest) {}

}  // namespace vellgard
