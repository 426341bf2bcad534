// The texts that the wall and the alliance's calls for help build: which phrase a war entry takes, and the amounts of a
// call.
#include <gtest/gtest.h>

#include "alliance/AllianceRequest.h"
#include "alliance/AllianceWallData.h"
#include "app/Datas.h"
#include "core/Global.h"
#include "core/JSONParse.h"

namespace vellgard {
namespace {

// The expected texts are compared as whole strings, so these tags must match character for
// character what the entry wraps around names, honour and losses.
std::string red(const std::string& x) { return "<color=#ff0500>" + x + "</color>"; }
std::string amber(const std::string& x) { return "<color=#c6790c>" + x + "</color>"; }

TEST(AllianceWall, AWarEntryTellsLossesOnlyWhenThereWereAndTheWallsOnlyWhenTheyFell) {
  // The troops and walls arguments are pasted in as whole JSON members, so each must be a complete
  // key and value. The doubled braces are fmt's escape for single ones.
  const auto entry = [](int side, const char* troops, const char* walls) {
    return WarInfo(JSONParse::Parse(fmt::format(
        R"({{"side":{},"side0_ally_name":"Oak","side1_ally_name":"Elm","side0_ally_honor":7,"side1_ally_honor":9,{},{}}})",
        side, troops, walls)));
  };
  // An entry for side 1 names side 0's alliance and gives side 1's own honour, hence Oak with 9.
  // The loss is the troop count before minus the count after, 100 - 60 = 40.
  const std::string siege = Datas::getArString("Battlereport.SiegeReport", {red("Oak"), amber("9"), red("40")});
  const std::string brief = Datas::getArString("Battlereport.SiegeReportbrief", {red("Oak"), amber("9")});
  // For side 0 the roles swap: the name is Elm and the honour is side 0's own 7.
  const std::string held = Datas::getArString("Battlereport.ReinforceReport", {red("Elm"), amber("7"), red("40")});
  // Wall texts take the damage done, 100 - 0 = 100 here and 100 - 40 = 60 in the next one. They
  // are appended straight after the main phrase, without a separator.
  const std::string fell = Datas::getArString("Battlereport.ReinforceCitydestroyed", {"100"});
  const std::string dented = Datas::getArString("Battlereport.ReinforceCity", {"60"});
  const struct {
    int side;
    const char *troops, *walls;
    // In the first row the walls drop from 100 to 40, yet side 1 reads only the brief phrase,
    // while side 0 in the fourth row is told of its damaged walls. The key side9 in the last row
    // only fills the slot of the walls, so that the JSON stays valid while the entry has none.
    std::string shown;
  } cases[]{
      {1, R"("side1_troop":{"a0":100,"a1":100})", R"("side0_wall":{"a0":40,"a1":100})", brief},
      {1, R"("side1_troop":{"a0":100,"a1":60})", R"("side0_wall":{"a0":100,"a1":100})", siege},
      {1, R"("side1_troop":{"a0":100,"a1":60})", R"("side0_wall":{"a0":100,"a1":0})", siege + fell},
      {0, R"("side0_troop":{"a0":100,"a1":60})", R"("side0_wall":{"a0":100,"a1":40})", held + dented},
      {0, R"("side0_troop":{"a0":100,"a1":60})", R"("side9":0)", held},
  };
  for (const auto& one : cases) EXPECT_EQ(entry(one.side, one.troops, one.walls).ToString(), one.shown) << one.troops;
}

TEST(AllianceWall, AnEntryReadsItsMarksAndIdsAsTheRealmSendsThem) {
  // The id comes as a quoted string here and as a bare number in the war entry below, and both
  // forms must be read.
  const AllianceWallItemData notice = AllianceWallItemData::CreateFromHashObject(JSONParse::Parse(
      R"({"messageId":"12","type":2,"userId":5,"officerType":1,"displayName":"Ann","lastUpdatedTime":1800000000,)"
      R"("message":"Muster at dawn","delete":false,"modify":true,"lang":"en","extra":""})"));
  EXPECT_EQ(notice.Id, 12);
  EXPECT_EQ(notice.Type, 2);
  // The realm's modify mark decides whether editing is offered, and its delete mark whether
  // deleting is.
  EXPECT_TRUE(notice.EditVisible);
  EXPECT_FALSE(notice.DeleteVisible);
  EXPECT_EQ(notice.Message, "Muster at dawn") << "an empty extra is no war entry";
  EXPECT_EQ(notice.UserName, "Ann");
  EXPECT_FALSE(notice.Info);
  // Compare orders by ascending id: negative when the first id is the lower one.
  EXPECT_LT(AllianceWallItemData::Compare({.Id = 5}, {.Id = 9}), 0);
  EXPECT_GT(AllianceWallItemData::Compare({.Id = 9}, {.Id = 5}), 0);

  // With a filled extra, the sender's name and the message that were sent are replaced by the
  // announcement title and the text built from the war entry. The troops stay at 5, so there is no
  // loss to tell and the brief phrase is used.
  const AllianceWallItemData war = AllianceWallItemData::CreateFromHashObject(JSONParse::Parse(
      R"({"messageId":3,"type":3,"displayName":"Ann","message":"x","delete":true,)"
      R"("extra":{"side":1,"side0_ally_name":"Oak","side1_ally_honor":4,"side1_troop":{"a0":5,"a1":5}}})"));
  ASSERT_TRUE(war.Info);
  EXPECT_EQ(war.UserName, Datas::getArString("Battlereport.Guildanouance"));
  EXPECT_EQ(war.Message, Datas::getArString("Battlereport.SiegeReportbrief", {red("Oak"), amber("4")}));
  EXPECT_FALSE(war.Info->_side0Walls) << "the entry tells of no walls";
}

TEST(AllianceRequestText, AmountsAreListedShortAndInFull) {
  // The first two values are the coordinates shown in the text, and the list holds one amount for
  // each resource, in the order of the resource names a0, a1 and so on.
  const AllianceRequest gold{312, 95, 1, {500'000, 0, 0, 0, 0, 0, 0, 0, 0}};
  EXPECT_EQ(gold.ResValues(), "500000,0,0,0,0,0,0,0,0");
  EXPECT_EQ(gold.Sum(), 500'000);
  const std::vector<std::int64_t> two{500'000, 1'000'000, 0, 0, 0, 0, 0, 0, 0};
  // Zero amounts are skipped, the position in the list picks the resource's name, and the parts
  // are joined by a comma without a space.
  EXPECT_EQ(AllianceRequest::ResString(two), Global::NumSimlify(500'000) + " " + Datas::getArString("ResourceName.a0") +
                                                 "," + Global::NumSimlify(1'000'000) + " " +
                                                 Datas::getArString("ResourceName.a1"));
  EXPECT_EQ(AllianceRequest::ResString({0, 0, 0}), "");
  EXPECT_EQ((AllianceRequest{312, 95, 1, two}).ToString(),
            Datas::getArString("Alliance.iNeed", {AllianceRequest::ResString(two), "(312,95)"}));
  // With 0 as the third value and no amounts, the text asks for troops. The coordinates then
  // follow after a space instead of being an argument of the phrase.
  EXPECT_EQ((AllianceRequest{312, 95, 0, std::vector<std::int64_t>(9, 0)}).ToString(),
            Datas::getArString("Alliance.NeedReinforcement") + " (312,95)");
}

}  // namespace
}  // namespace vellgard
