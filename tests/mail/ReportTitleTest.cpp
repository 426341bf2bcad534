/*
 * Checks the one-line titles that Message writes for march reports, along with its helpers for
 * tile names, alliance wins and the order of ids. A title test turns a JSON entry into a Hash,
 * asks the Message singleton for the title and compares the parsed plain text; the script test
 * lays out the raw title instead and compares glyph positions. The title tests share one piece of
 * global state, the reader's player id in Datas, which the fixture sets because the wording
 * depends on which side the reader is. The outcome and order tests pass in what they need and use
 * no fixture.
 */
#include <gmock/gmock.h>

#include "app/Datas.h"
#include "core/JSONParse.h"
#include "core/RestartEventTrigger.h"
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"
#include "mail/Message.h"

namespace vellgard {
namespace {

// Without strings loaded, every text reads as its key, which shows which text a title took.
class ReportTitles : public testing::Test {
 protected:
  // The id is set after the restart, so that the restart cannot undo it. An entry with 1001 as
  // side1PlayerId is then told as the reader's own march, and one with 1001 as side0PlayerId as
  // something done to him.
  ReportTitles() {
    RestartEventTrigger::OnRestart();
    Datas::Instance().setTvuid(1001);
  }
  ~ReportTitles() override { RestartEventTrigger::OnRestart(); }

  /// The title as its row shows it, without the marks that isolate its names.
  static std::string shown(const Hash& entry) {
    return engine::Markup::parse(Message::getInstance().getMarchReportTitle(entry), false).text;
  }

  // Takes bare JSON members, without outer braces or a trailing comma, and adds them to a fixed
  // place, defender and attacker's city. A case that needs one of those members absent has to call
  // shown() itself.
  std::string title(const std::string& fields) {
    return shown(JSONParse::Parse(
        R"({"side0XCoord":3,"side0YCoord":4,"s0Name":"Bertrand the Long","s0CityName":"Oakhold","s1CityName":"Ash",)" +
        fields + "}"));
  }
};

TEST_F(ReportTitles, SayWhoDidWhatToWhomAndWhere) {
  // Names fit twelve characters: "Twelve Lette" has exactly twelve and stays whole, while the
  // seventeen of "Bertrand the Long" become nine, counting the space, plus three dots. March type
  // 10 reads the coordinates 3 and 4 as chapter and map, and its level stays blank because the
  // entry gives none. The last case expects an empty title.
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
  // Kind 25 has no name, which agrees with the two spaces before the level in the title "(3,4) -
  // Common.Lv2" above.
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

// Two rulers and their cities named in Hebrew and Arabic: each name reads from right to left within itself, and the
// title keeps its words, brackets and names in the order it was written in, as the report's row lays it out.
TEST_F(ReportTitles, KeepEachNameInItsPlaceWhateverItsScript) {
  const std::string defender = "\u05E9\u05DC\u05D5\u05DD", defenderCity = "\u05E2\u05D5\u05DC\u05DD",
                    attacker = "\u0645\u0631\u062D\u0628\u0627", attackerCity = "\u0628\u0643\u0645";
  // The raw title is kept here rather than passed through shown(), since the marks that isolate
  // the names are what the layout needs to hold them in place.
  const std::string written = Message::getInstance().getMarchReportTitle(JSONParse::Parse(
      R"({"marchType":4,"side0PlayerId":1001,"s0Name":")" + defender + R"(","s0CityName":")" + defenderCity +
      R"(","side1PlayerId":7,"s1Name":")" + attacker + R"(","s1CityName":")" + attackerCity + R"("})"));
  // Without bounds the title stays on one line, so x positions alone tell the order of its pieces.
  const auto layout = engine::TextLayout::of(written, {.markup = false, .leftToRight = true},
                                             {engine::TextLayout::kUnbounded, engine::TextLayout::kUnbounded});
  const std::string& shown = layout->plainText;
  ASSERT_EQ(shown, "(" + defender + " " + defenderCity + ") Common.AttackedBy " + attacker + " (" + attackerCity + ")");
  // The left and right ends of the letters of bytes [begin, end) as drawn.
  const auto span = [&](std::size_t begin, std::size_t end) {
    // The ends start inverted, so the first glyph in the range replaces both.
    std::pair<float, float> ends{1e9f, -1e9f};
    for (const auto& glyph : layout->glyphs)
      if (glyph.cluster >= begin && glyph.cluster < end)
        ends = {std::min(ends.first, glyph.position.x), std::max(ends.second, glyph.position.x)};
    return ends;
  };
  // Pieces 1, 2, 5 and 7 are the names. Their letters take two bytes each in UTF-8, hence the
  // steps of 2 in the last loop: the defender's four letters fill bytes [1, 9), the first being
  // [1, 3) and the last [7, 9).
  std::vector<std::pair<std::size_t, std::size_t>> pieces;
  std::size_t from = 0;
  for (const std::string& piece :
       {std::string("("), defender, defenderCity, std::string(")"), std::string("Common.AttackedBy"), attacker,
        std::string("("), attackerCity, std::string(")")}) {
    // Searching on from the end of the last piece finds the second pair of brackets, not the first
    // again.
    from = shown.find(piece, from);
    ASSERT_NE(from, std::string::npos) << piece;
    pieces.emplace_back(from, from + piece.size());
    from += piece.size();
  }
  for (std::size_t i = 1; i < pieces.size(); ++i)
    EXPECT_LT(span(pieces[i - 1].first, pieces[i - 1].second).second, span(pieces[i].first, pieces[i].second).first)
        << "piece " << i << " of " << written;
  // Each name's first letter on its right.
  for (const std::size_t i : {1, 2, 5, 7})
    EXPECT_GT(span(pieces[i].first, pieces[i].first + 2).first, span(pieces[i].second - 2, pieces[i].second).second)
        << "name " << i;
}

// The expected title does show the attacker's city for march type 14. The defender stands without
// one only because the entry has no s0CityName, which title() would have added.
TEST_F(ReportTitles, NameNoCityOfTheGuardsOfACastle) {
  EXPECT_EQ(shown(JSONParse::Parse(
                R"({"marchType":14,"side0PlayerId":1001,"s0Name":"Bert","side1PlayerId":7,"s1Name":"Cuthbert",)"
                R"("s1CityName":"Ash"})")),
            "(Bert) Common.AttackedBy Cuthbert (Ash)");
}

// The first argument is weighed against the seed's alliance id, 5. For alliance 5 itself "1" is a
// win and "0" is not; for alliance 6 a "0" counts as the reader's win. Without an alliance in the
// seed that same call is no win.
TEST(ReportOutcomes, CountFromThePlayersAlliance) {
  const Hash seed = JSONParse::Parse(R"({"allianceDiplomacies":{"allianceId":5}})");
  EXPECT_FALSE(Message::isWin("5", "0", seed));
  EXPECT_TRUE(Message::isWin("5", "1", seed));
  EXPECT_TRUE(Message::isWin("6", "0", seed));
  EXPECT_FALSE(Message::isWin("6", "0", JSONParse::Parse(R"({"a":1})")));
}

// The ids compare as numbers once the leading letter is dropped. Sorted as text from the largest,
// the keys would give 9, 7, 12.
TEST(ReportOrder, TakesTheIdsOfTheKeysLargestFirst) {
  EXPECT_THAT(Message::changeOrderByKey({"r7", "r12", "r9"}), testing::ElementsAre(12, 9, 7));
}

}  // namespace
}  // namespace vellgard
