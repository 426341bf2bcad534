// The war hall's answers as records: rows in the answer's order with zeros for what is missing, a rally team that
// cannot be shown without its bonus, knight and mount, and the words and figures that its window prints.
#include <gtest/gtest.h>

#include "bosses/WarHallRecords.h"
#include "bosses/screens/RallyBossManagerWindow.h"
#include "core/JSONParse.h"

namespace vellgard {
namespace {

TEST(WarHallRecords, RowsComeInTheAnswersOrderAndMissingKeysReadAsZero) {
  // The keys are z and then a, so a parser or a conversion that sorted them would put the row
  // without a boss first.
  const Hash data = JSONParse::Parse(R"({"list": {"z": {"bossId": 7, "userName": "Ann", "rallyTime": 600},
                                                  "a": {"joined": 1}}})");
  const auto hall = RallyBossVO::RallyHall_ListData::ConvertTo_RallyHallListData(data);
  ASSERT_EQ(hall->rallyHall_ListItemDatas.size(), 2u);
  EXPECT_EQ(hall->rallyHall_ListItemDatas[0].bossId, 7);
  EXPECT_EQ(hall->rallyHall_ListItemDatas[0].userName, "Ann");
  EXPECT_EQ(hall->rallyHall_ListItemDatas[0].rallyTime, 600);
  EXPECT_EQ(hall->rallyHall_ListItemDatas[1].joined, 1);
  EXPECT_EQ(hall->rallyHall_ListItemDatas[1].teamMaxNum, 0);

  // No answer at all gives no record, while an empty answer gives a record without rows. A caller
  // has to check for null before it reads the rows.
  EXPECT_EQ(RallyBossVO::RallyHall_ListData::ConvertTo_RallyHallListData(Hash()), nullptr);
  const auto empty = PersonalBossVO::MyBoss_PersonalBossData::ConvertTo_MyBossPersonalBossData(Hash::make());
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->myBoss_PersonalBossItemDatas.empty());

  // The list is an array here and an object in the hall's answer above, and both turn into rows.
  // The time also differs: it is kept as the text 600 here and as a number in the hall.
  const auto mine = RallyBossVO::MyBoss_RallyBossData::ConvertTo_MyBossRallyBossData(
      JSONParse::Parse(R"({"list": [{"id": 3, "rbId": 2, "rallyTime": "600", "rallyStatus": 1, "teamNum": 2}]})"));
  // The row is a reference into the record, so the record is held in a variable for as long as the
  // row is read.
  const auto& row = mine->myBoss_RallyBossItemDatas.at(0);
  EXPECT_EQ(row.id, 3);
  EXPECT_EQ(row.rbId, 2);
  EXPECT_EQ(row.rallyTime, "600");
  EXPECT_EQ(row.rallyStatus, 1);
  EXPECT_EQ(row.teamNum, 2);
}

// Each list that names summoned bosses tells the boss alike.
TEST(WarHallRecords, EveryListOfBossesReadsTheBossAlike) {
  const Hash data = JSONParse::Parse(R"({"list": [{"bossLevel": 4, "boss_LX": 411, "boss_LY": 414, "bossExp": 30,
                                                   "bossTotalExp": 90, "expirationTime": "12:00"}]})");
  // The lambda is generic and is compiled for each of the three row types, so a field renamed in
  // just one of them stops the build.
  const auto expectBoss = [](const auto& row) {
    EXPECT_EQ(row.bossLevel, 4);
    EXPECT_EQ(row.boss_LX, 411);
    EXPECT_EQ(row.boss_LY, 414);
    EXPECT_EQ(row.bossExp, 30);
    EXPECT_EQ(row.bossTotalExp, 90);
    EXPECT_EQ(row.expirationTime, "12:00");
  };
  // The same answer goes through all three conversions, so a key that one of them reads
  // differently shows up as a failed value.
  expectBoss(RallyBossVO::RallyHall_ListData::ConvertTo_RallyHallListData(data)->rallyHall_ListItemDatas.at(0));
  expectBoss(RallyBossVO::MyBoss_RallyBossData::ConvertTo_MyBossRallyBossData(data)->myBoss_RallyBossItemDatas.at(0));
  expectBoss(
      PersonalBossVO::MyBoss_PersonalBossData::ConvertTo_MyBossPersonalBossData(data)->myBoss_PersonalBossItemDatas.at(
          0));
}

TEST(WarHallRecords, ARallyTeamNeedsItsBonusKnightAndMount) {
  // The mount is an empty object, which is enough: it has to be present, not filled in.
  const char* kMember = R"({"displayName": "Bert", "joinNumber": 2, "knightInfo": {"userId": 9, "name": 1012},
                            "mount": {}, "troop": [{"id": 305, "count": 10}, {"id": 2, "count": 5}]})";
  // Only the outer text is a format string, so its braces are doubled. The member is inserted as
  // an argument and keeps its single braces.
  const Hash info = JSONParse::Parse(fmt::format(R"({{"leader": "Ann", "teamNum": 2, "teamMaxNum": 5,
                                                     "teamBonus": {{"buffType": 7, "bonusValue": 0.125}},
                                                     "teamList": [{}]}})",
                                                 kMember));
  const auto team = RallyBossVO::RallyBossManagerWindowData::ConvertTo_RallyBossManagerWindowData(info);
  ASSERT_NE(team, nullptr);
  EXPECT_EQ(team->leader, "Ann");
  EXPECT_FLOAT_EQ(team->teamBonus_bonusValue, 0.125f);
  const auto& member = team->rallyBossManagerItemDatas.at(0);
  EXPECT_EQ(member.knightInfo_name, 1012);
  // Both troop entries become rows of the member, 305 and 2 alike.
  EXPECT_EQ(member.rallyBossTroopItemDatas.size(), 2u);

  const auto without = [](const char* json) {
    return RallyBossVO::RallyBossManagerWindowData::ConvertTo_RallyBossManagerWindowData(JSONParse::Parse(json));
  };
  // The bonus is required even when the team has no members.
  EXPECT_THROW(without(R"({"teamList": []})"), std::runtime_error) << "no bonus";
  // An empty bonus satisfies the first requirement, so what throws here is the member. Each of
  // these two lines leaves out one part and supplies the other, so that each is proved necessary
  // by itself.
  EXPECT_THROW(without(R"({"teamBonus": {}, "teamList": [{"mount": {}}]})"), std::runtime_error) << "no knight";
  EXPECT_THROW(without(R"({"teamBonus": {}, "teamList": [{"knightInfo": {}}]})"), std::runtime_error) << "no mount";
  // The team list may be missing altogether, and a bonus without its value reads as 0 instead of
  // throwing.
  EXPECT_FLOAT_EQ(without(R"({"teamBonus": {"buffType": 1}})")->teamBonus_bonusValue, 0) << "a bonus without a value";
  EXPECT_EQ(without(R"({"teamBonus": {}})")->rallyBossManagerItemDatas.size(), 0u);
}

TEST(WarHallRecords, TheTeamBonusIsNamedByItsKind) {
  // The kinds 1, 4 and 7 each have a text key. For 0 and 9 the key is empty, so a caller must be
  // ready for a bonus without a name.
  for (const auto& [kind, word] : std::vector<std::pair<int, std::string>>{{1, "Gear.EquipmentAttributeAttack"},
                                                                           {4, "Gear.EquipmentAttributeDeLife"},
                                                                           {7, "Gear.EquipmentAttributeTroopLimit"},
                                                                           {0, ""},
                                                                           {9, ""}})
    EXPECT_EQ(RallyBossManagerWindow::GetBuffNameKey(kind), word) << kind;
}

}  // namespace
}  // namespace vellgard
