/*
 * Turns the war hall's answers into plain records and keeps the state of both boss activities in
 * the preferences. The list converters each give listOf the vector to fill and a row filler, and
 * the fillers share fillBoss and fillMyBoss, which go by member names, so the row structs need no
 * common base. The rally team's converter reads nested records itself and is stricter, as a
 * missing required part throws instead of giving a partly filled team.
 */
#include "bosses/WarHallRecords.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/device/Preferences.h"

namespace vellgard {
namespace {

/// One record per child of the answer's "list", in the answer's order; an empty list without one.
template <class List, class Row, class Fill>
std::shared_ptr<List> listOf(const Hash& data, std::vector<Row> List::*rows, Fill fill) {
  // No answer gives a null pointer, while an answer with an empty list gives an empty record, so
  // callers can tell the two apart but must check for null.
  if (!data) return nullptr;
  auto list = std::make_shared<List>();
  // Each row is made in place with its defaults and then filled through the reference from
  // emplace_back. A filler must not keep that reference, because adding the next row may move the
  // vector's elements.
  for (const Hash& entry : data.child("list").values()) fill(((*list).*rows).emplace_back(), entry);
  return list;
}

int number(const Hash& row, std::string_view key) { return row.child(key).toInt(); }
std::int64_t wide(const Hash& row, std::string_view key) { return row.child(key).toLong(); }
std::string words(const Hash& row, std::string_view key) { return row.child(key).toText(); }

// Serves the personal and the rally list alike, because the rally row type is an alias of the
// personal one; a field added here appears in both.
void fillChallenge(PersonalBossVO::ChallengeList_PersonalBossItemData& row, const Hash& entry) {
  row.itemId = words(entry, "itemId");
  row.boss_name = words(entry, "boss_name");
  row.maxLevel = number(entry, "maxLevel");
}

/// A summoned boss as every list of them tells it: its level, where it stands, its experience and when it goes.
template <class Row>
void fillBoss(Row& row, const Hash& entry) {
  row.bossLevel = number(entry, "bossLevel");
  row.boss_LX = number(entry, "boss_LX");
  row.boss_LY = number(entry, "boss_LY");
  row.bossExp = number(entry, "bossExp");
  row.bossTotalExp = number(entry, "bossTotalExp");
  row.expirationTime = words(entry, "expirationTime");
}

/// The fields that both kinds of my-boss rows begin with.
template <class Row>
void fillMyBoss(Row& row, const Hash& entry, std::string_view kindId, int Row::*kindField) {
  row.id = number(entry, "id");
  row.userId = number(entry, "userId");
  // The caller passes the key and the member as a pair, "pbId" with pbId or "rbId" with rbId.
  // Nothing here compares the two, so a mismatched pair would fill the wrong field without an
  // error.
  row.*kindField = number(entry, kindId);
  fillBoss(row, entry);
}

/// A record that the answer must hold: without it the window cannot be shown, and the answer is reported as faulty.
Hash required(const Hash& parent, std::string_view key) {
  const Hash found = parent.child(key);
  // The exception leaves the converter at once and the half-built team is released with its shared
  // pointer. For a member without a mount the text reads: A rally team lacks "mount".
  if (!found) throw std::runtime_error(fmt::format("A rally team lacks \"{}\".", key));
  return found;
}

// A switch that was never stored reads as 0, the same as one stored as 0.
int activity(const char* key) { return engine::preferences::getInt(key, 0); }

}  // namespace

namespace PersonalBossVO {

std::shared_ptr<ChallengeList_PersonalBossData> ChallengeList_PersonalBossData::ConvertTo_ChallengeListPersonalBossData(
    const Hash& data) {
  return listOf(data, &ChallengeList_PersonalBossData::challengeList_PersonalBossItemDatas, fillChallenge);
}

std::shared_ptr<MyBoss_PersonalBossData> MyBoss_PersonalBossData::ConvertTo_MyBossPersonalBossData(const Hash& data) {
  return listOf(data, &MyBoss_PersonalBossData::myBoss_PersonalBossItemDatas,
                [](MyBoss_PersonalBossItemData& row, const Hash& entry) {
                  fillMyBoss(row, entry, "pbId", &MyBoss_PersonalBossItemData::pbId);
                  row.countdown = wide(entry, "countdown");
                });
}

int PersonalBossEventData::ActivityOpen() { return activity("PersonalBoss_ActivityOpen"); }
void PersonalBossEventData::SetActivityOpen(int open) {
  engine::preferences::setInt("PersonalBoss_ActivityOpen", open);
}

}  // namespace PersonalBossVO

namespace RallyBossVO {

std::shared_ptr<ChallengeList_RallyBossData> ChallengeList_RallyBossData::ConvertTo_ChallengeListRallyBossData(
    const Hash& data) {
  return listOf(data, &ChallengeList_RallyBossData::challengeList_RallyBossItemDatas, fillChallenge);
}

std::shared_ptr<MyBoss_RallyBossData> MyBoss_RallyBossData::ConvertTo_MyBossRallyBossData(const Hash& data) {
  return listOf(data, &MyBoss_RallyBossData::myBoss_RallyBossItemDatas,
                [](MyBoss_RallyBossItemData& row, const Hash& entry) {
                  fillMyBoss(row, entry, "rbId", &MyBoss_RallyBossItemData::rbId);
                  row.expirationCountdown = wide(entry, "expirationCountdown");
                  // The rally time is kept as text here, whereas the hall list reads the same key
                  // as a 64-bit number, so the two fields cannot be exchanged without a
                  // conversion.
                  row.rallyTime = words(entry, "rallyTime");
                  row.rallyCountdown = wide(entry, "rallyCountdown");
                  row.marchCountdown = wide(entry, "marchCountdown");
                  row.rallyStatus = number(entry, "rallyStatus");
                  row.teamNum = number(entry, "teamNum");
                  row.teamMaxNum = number(entry, "teamMaxNum");
                });
}

// These rows carry bossId instead of id, and the user's name as well, so fillMyBoss does not fit
// them and only the fields of fillBoss are shared.
std::shared_ptr<RallyHall_ListData> RallyHall_ListData::ConvertTo_RallyHallListData(const Hash& data) {
  return listOf(data, &RallyHall_ListData::rallyHall_ListItemDatas, [](RallyHall_ListItemData& row, const Hash& entry) {
    row.bossId = number(entry, "bossId");
    row.userId = number(entry, "userId");
    row.userName = words(entry, "userName");
    row.XCoord = number(entry, "XCoord");
    row.YCoord = number(entry, "YCoord");
    row.rbId = number(entry, "rbId");
    fillBoss(row, entry);
    row.expirationCountdown = wide(entry, "expirationCountdown");
    row.rallyTime = wide(entry, "rallyTime");
    row.rallyCountdown = wide(entry, "rallyCountdown");
    row.teamNum = number(entry, "teamNum");
    row.teamMaxNum = number(entry, "teamMaxNum");
    row.joined = number(entry, "joined");
  });
}

// Has a key of its own, so a change to the rally activity leaves the personal one as it was. The
// getter and the setter must spell that key alike.
int RallyBossEventData::ActivityOpen() { return activity("RallyBoss_ActivityOpen"); }
void RallyBossEventData::SetActivityOpen(int open) { engine::preferences::setInt("RallyBoss_ActivityOpen", open); }

std::shared_ptr<RallyBossManagerWindowData> RallyBossManagerWindowData::ConvertTo_RallyBossManagerWindowData(
    const Hash& info) {
  if (!info) return nullptr;
  auto data = std::make_shared<RallyBossManagerWindowData>();
  data->leader = words(info, "leader");
  data->teamNum = number(info, "teamNum");
  data->teamMaxNum = number(info, "teamMaxNum");
  data->boss_LX = number(info, "boss_LX");
  data->boss_LY = number(info, "boss_LY");
  data->rallyCountdown = wide(info, "rallyCountdown");
  const Hash bonus = required(info, "teamBonus");
  data->teamBonus_buffType = number(bonus, "buffType");
  data->teamBonus_teamNum = number(bonus, "teamNum");
  // The bonus value may be left out although the bonus record may not; the field then keeps its
  // default of 0.
  if (bonus.has("bonusValue")) data->teamBonus_bonusValue = bonus["bonusValue"].toFloat();
  data->join = number(info, "join");
  for (const Hash& entry : info.child("teamList").values()) {
    RallyBossManagerItemData& member = data->rallyBossManagerItemDatas.emplace_back();
    member.displayName = words(entry, "displayName");
    member.raceId = number(entry, "race");
    member.marchId = number(entry, "marchId");
    member.destinationCountdown = wide(entry, "destinationCountdown");
    // One member without a knight or a mount fails the conversion of the whole team, not just that
    // member's row.
    const Hash knight = required(entry, "knightInfo");
    member.knightInfo_userId = number(knight, "userId");
    member.knightInfo_name = number(knight, "name");
    member.knightInfo_level = number(knight, "level");
    member.knightInfo_star = number(knight, "star");
    member.knightInfo_cityId = number(knight, "cityId");
    member.knightInfo_cityOrder = number(knight, "cityOrder");
    const Hash mount = required(entry, "mount");
    member.mount_typeId = number(mount, "typeId");
    member.mount_star = number(mount, "star");
    member.mount_level = number(mount, "level");
    member.troopNum = number(entry, "troopNum");
    member.action = number(entry, "action");
    member.isLeader = number(entry, "isLeader");
    member.joinNumber = number(entry, "joinNumber");
    // The braces fill RallyBossTroopItemData in the order of its declaration, so a troop with id 3
    // and count 200 becomes {3, 200}. Swapping the struct's two fields would swap the values
    // without an error.
    for (const Hash& troop : entry.child("troop").values())
      member.rallyBossTroopItemDatas.push_back({number(troop, "id"), number(troop, "count")});
  }
  return data;
}

}  // namespace RallyBossVO

}  // namespace vellgard
