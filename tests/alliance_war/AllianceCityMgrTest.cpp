// The castles of the world map: read from tile answers, named by the answer's table, and repaired at their time.
#include <gtest/gtest.h>

#include "alliance_war/AllianceCityMgr.h"
#include "app/GameMain.h"
#include "core/JSONParse.h"

namespace vellgard {
namespace {

TEST(AllianceCityMgrTest, TheAnswersNamesWinAndTheirCastlesAreKept) {
  AllianceCityMgr cities;
  cities.UpdateAlliacneCities(
      JSONParse::Parse(R"({"c1":{"tid":5,"xc":5,"yc":1,"aid":7,"aName":"Old","currHp":0,"hp":5000}})"),
      JSONParse::Parse(R"({"a7":"New"})"));
  cities.UpdateAlliacneCities(JSONParse::Parse(R"({"c2":{"tid":9,"aid":8,"aName":"Other","currHp":10}})"), {});
  ASSERT_TRUE(cities.IsAllianceCity(5)) << "an answer about other blocks leaves this castle";
  EXPECT_EQ(cities.GetCityByTileId(5)->allianceName, "New");
  EXPECT_EQ(cities.GetCityByTileId(9)->allianceName, "Other");
  EXPECT_EQ(cities.GetCityByTileId(5)->status, AllianceCityData::CityStatus::Destroy);
  EXPECT_FALSE(cities.GetCityByTileId(6));
  cities.UpdateAlliacneCities({}, {});
  EXPECT_TRUE(cities.IsAllianceCity(9)) << "an answer without castles changes nothing";
}

TEST(AllianceCityMgrTest, ACastleThatTheAnswerForItsTileNoLongerListsIsGone) {
  AllianceCityMgr cities;
  cities.UpdateAlliacneCities(JSONParse::Parse(R"({"c1":{"tid":5,"aid":7},"c2":{"tid":9,"aid":8}})"), {});
  // The answer about tiles 5 and 6 lists no castle: the one on tile 5 was disbanded; tile 9 was not looked at.
  cities.UpdateAlliacneCities(JSONParse::Parse("{}"), {},
                              JSONParse::Parse(R"({"l_5_t_1":{"tileId":5},"l_6_t_1":{"tileId":6}})"));
  EXPECT_FALSE(cities.IsAllianceCity(5));
  EXPECT_TRUE(cities.IsAllianceCity(9));
  // A castle that the answer still lists stays, with the answer's record.
  cities.UpdateAlliacneCities(JSONParse::Parse(R"({"c2":{"tid":9,"aid":8,"lv":3}})"), {},
                              JSONParse::Parse(R"({"l_9_t_1":{"tileId":9}})"));
  ASSERT_TRUE(cities.IsAllianceCity(9));
  EXPECT_EQ(cities.GetCityByTileId(9)->cityLevel, 3);
}

TEST(AllianceCityMgrTest, AFallenCastleStandsAgainAtItsTime) {
  AllianceCityData castle = AllianceCityData::fromTile(JSONParse::Parse(R"({"currHp":0,"hp":5000,"rebuildTime":100})"));
  GameMain::adjustUnixtime(99);
  AllianceCityMgr::CheckCastleIsRepaired(castle);
  EXPECT_EQ(castle.cityHp, 0);
  GameMain::adjustUnixtime(100);
  AllianceCityMgr::CheckCastleIsRepaired(castle);
  EXPECT_EQ(castle.cityHp, 5000);
  EXPECT_EQ(castle.rebuildTime, -1);
  EXPECT_EQ(castle.status, AllianceCityData::CityStatus::Destroy) << "the status is the answer's";

  AllianceCityData never = AllianceCityData::fromTile(JSONParse::Parse(R"({"currHp":0,"hp":5000})"));
  GameMain::adjustUnixtime(1'000'000);
  AllianceCityMgr::CheckCastleIsRepaired(never);
  EXPECT_EQ(never.cityHp, 0);
}

}  // namespace
}  // namespace vellgard
