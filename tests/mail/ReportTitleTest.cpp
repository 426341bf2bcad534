#include <gmock/gmock.h>

#include "app/Datas.h"
#include "core/JSONParse.h"
#include "core/RestartEventTrigger.h"
#include "mail/Message.h"

namespace vellgard {
namespace {

// Without strings loaded, every text reads as its key, which shows which text a title took.
class ReportTitles : public testing::Test {
 protected:
  ReportTitles() {
    RestartEventTrigger::OnRestart();
    Datas::Instance().setTvuid(1001);
  }
  ~ReportTitles() override { RestartEventTrigger::OnRestart(); }

  std::string title(const std::string& fields) {
    return Message::getInstance().getMarchReportTitle(JSONParse::Parse(
        R"({"side0XCoord":3,"side0YCoord":4,"s0Name":"Bertrand the Long","s0CityName":"Oakhold","s1CityName":"Ash",)" +
        fields + "}"));
  }
};

TEST_F(ReportTitles, SayWhoDidWhatToWhomAndWhere) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"("side1PlayerId":1001,"s1Name":"Ann","marchType":4,"side0TileType":51,"side0TileLevel":5,"side0PlayerId":0)",
       "(Ann) Common.Attacked (3,4) - Common.BarbarianCamp Common.Lv5"},
      {R"("side1PlayerId":1001,"s1Name":"Ann","marchType":4,"side0TileType":51,"side0PlayerId":7)",
       "(Ann) Common.Attacked (3,4)"},
      {R"("side1PlayerId":1001,"s1Name":"Ann","marchType":4,"side0TileType":25,"side0TileLevel":2)",
       "(Ann) Common.Attacked (3,4) -  Common.Lv2"},
      {R"("side1PlayerId":1001,"s1Name":"Ann","marchType":4,"side0TileType":30,"side0TileLevel":2)",
       "(Ann) Common.Attacked (3,4) - Common.Hills Common.Lv2"},
      {R"("side1PlayerId":1001,"s1Name":"Ann","marchType":4,"side0TileType":12,"side0TileLevel":3)",
       "(Ann) Common.Attacked (3,4) - Common.River Common.Lv3"},
      {R"("side1PlayerId":1001,"s1Name":"Ann","marchType":1,"marchTypeState":102)",
       "(Ann) ModalMessagesViewReports.ReturnedFrom (3,4)"},
      {R"("side1PlayerId":1001,"s1Name":"Ann","marchType":5,"marchTypeState":101)",
       "(Ann) ModalMessagesViewReports.ReturnedFrom (3,4)"},
      {R"("side1PlayerId":1001,"s1Name":"Ann","marchType":3)", "(Ann) Common.Scouted (3,4)"},
      {R"("side1PlayerId":1001,"s1Name":"Ann","marchType":4,"side0TileType":60,"boxContent":{"minerals":{"r":1},"tileCate":2})",
       "(Ann) TileConquest.GainsFrom (3,4) - TileConquest.ExtraordinaryGoblinsCavern"},
      {R"("side1PlayerId":1001,"s1Name":"Ann","marchType":10)", "(Ann) Common.Attacked Chapter 3  Map 4 Level "},
      {R"("side1PlayerId":1001,"s1Name":"Ann","marchType":2)", "(Ann) Common.Reinforced (3,4)"},
      {R"("side1PlayerId":7,"s1Name":"Cuthbert","side0PlayerId":1001,"marchType":4)",
       "(Bertrand ... Oakhold) Common.AttackedBy Cuthbert (Ash)"},
      {R"("side1PlayerId":7,"s1Name":"Twelve Lette","side0PlayerId":1001,"marchType":3)",
       "(Bertrand ... Oakhold) Common.ScoutedBy Twelve Lette (Ash)"},
      {R"("side1PlayerId":7,"s1Name":"Cuthbert","side0PlayerId":1001,"marchType":2)",
       "(Bertrand ... Oakhold) Common.ReinforcedBy Cuthbert (Ash)"},
      {R"("side1PlayerId":7,"s1Name":"Cuthbert","side0PlayerId":1001,"marchType":14)",
       "(Bertrand ... Oakhold) Common.AttackedBy Cuthbert (Ash)"},
      {R"("side1PlayerId":7,"side0PlayerId":1001,"marchType":20)", ""},
  };
  for (const auto& [fields, expected] : cases) EXPECT_EQ(title(fields), expected) << fields;
}

// The mail names a tile kind as the world map does; a kind the map shows only by its picture has no name.
TEST_F(ReportTitles, NameTileKindsAsTheMapDoes) {
  const std::vector<std::pair<int, std::string>> kinds{{0, "Common.Bog"},
                                                       {12, "Common.River"},
                                                       {52, "Common.Ruins"},
                                                       {60, "TileConquest.GoblinsCavern"},
                                                       {53, ""},
                                                       {101, ""},
                                                       {204, ""},
                                                       {25, ""}};
  for (const auto& [kind, name] : kinds) EXPECT_EQ(Message::parseTileType(kind), name) << kind;
}

TEST_F(ReportTitles, NameNoCityOfTheGuardsOfACastle) {
  EXPECT_EQ(Message::getInstance().getMarchReportTitle(JSONParse::Parse(
                R"({"marchType":14,"side0PlayerId":1001,"s0Name":"Bert","side1PlayerId":7,"s1Name":"Cuthbert",)"
                R"("s1CityName":"Ash"})")),
            "(Bert) Common.AttackedBy Cuthbert (Ash)");
}

TEST(ReportOutcomes, CountFromThePlayersAlliance) {
  const Hash seed = JSONParse::Parse(R"({"allianceDiplomacies":{"allianceId":5}})");
  EXPECT_FALSE(Message::isWin("5", "0", seed));
  EXPECT_TRUE(Message::isWin("5", "1", seed));
  EXPECT_TRUE(Message::isWin("6", "0", seed));
  EXPECT_FALSE(Message::isWin("6", "0", JSONParse::Parse(R"({"a":1})")));
}

TEST(ReportOrder, TakesTheIdsOfTheKeysLargestFirst) {
  EXPECT_THAT(Message::changeOrderByKey({"r7", "r12", "r9"}), testing::ElementsAre(12, 9, 7));
}

}  // namespace
}  // namespace vellgard
