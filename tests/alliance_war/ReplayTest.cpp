// The replay's record as answers and sample tables give it, the bars of its fighters, and the troop tables.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <tuple>

#include "alliance_war/replay/ReplayData.h"
#include "alliance_war/replay/ReplayView.h"
#include "alliance_war/replay/TroopsController.h"
#include "engine/panes/PaneLayout.h"
#include "engine/text/Markup.h"
#include "gamedata/Strings.h"
#include "tests/support/GivenStrings.h"
#include "tests/support/Sandbox.h"

namespace vellgard {
namespace {

using namespace Models::AllianceWar::BattleReplay;
using Views::AllianceWar::Replay::CenterTableElementsAlgorithm;
using Views::AllianceWar::Replay::EntityWidget;
using Views::AllianceWar::Replay::FillEmptyAlgorithm;
using Views::AllianceWar::Replay::ReplayView;
using Views::AllianceWar::Replay::TroopsController;
using Views::AllianceWar::Replay::TroopWidget;

// The fighters deliberately mix forms: the side comes as a number, a bool and a text, the type as
// a number or a name. All of them must end in the same two fields, `attack` and `type`, since the
// rest of the replay reads only those.
TEST(ReplayDataTest, AnAnswerReadsItsFightersAndRoundsWhateverFormItsTypesAndSidesTake) {
  const auto response = ReplayData::ParseResponse(R"({"ok":true,"data":{
      "infolist":[{"id":"m1","side":1,"type":1,"name":"Ann","race":2,"ctype":1,"kname":1005,"klv":7,"kstar":1,"maxhp":50},
                  {"id":"w","side":false,"type":"Wall","maxhp":900},
                  {"id":"t","side":"0","type":4,"maxhp":5}],
      "roundsdata":[[{"id":"m1","hp":40},{"id":"w","hp":700}],[{"id":"w","hp":600}]]}})");
  ASSERT_TRUE(response.ok);
  ASSERT_TRUE(response.data);
  const ReplayData& record = *response.data;
  ASSERT_EQ(record.entityInfoData.size(), 3u);
  EXPECT_TRUE(record.entityInfoData[0].attack);
  // The answer's short keys land in fields of other names: "kname" becomes protoId and "kstar"
  // cityOrder.
  EXPECT_EQ(record.entityInfoData[0].protoId, 1005);
  EXPECT_EQ(record.entityInfoData[0].cityOrder, 1);
  EXPECT_EQ(record.entityInfoData[1].type, EntityType::Wall);
  EXPECT_FALSE(record.entityInfoData[1].attack);
  EXPECT_EQ(record.entityInfoData[2].type, EntityType::Tower);
  // Rounds are counted from 0 here, so GetRoundData(1) is the second round.
  ASSERT_EQ(record.GetRoundCount(), 2);
  EXPECT_EQ(record.GetRoundData(1).size(), 1u) << "the troop that the second round leaves out has fallen";
  EXPECT_EQ(record.GetRoundData(0)[1].ToString(), "id=w\thp=700");
}

TEST(ReplayDataTest, OnlyAnAnswerThatIsOkWithDataGivesTheModelARecord) {
  // The four texts fail at different points: a refusal, an answer without data, text that is no
  // JSON, and JSON that is a list and not an object. Each gets a fresh model, so that a record
  // left from an earlier text could not hide a failure.
  for (const char* text : {R"({"ok":false,"data":{"infolist":[]}})", R"({"ok":true,"data":null})", "{oops", "[1]"}) {
    Node& node = Node::create("model");
    auto& model = node.add<ReplayBaseModel>();
    EXPECT_FALSE(model.InitWithJson(text)) << text;
    EXPECT_EQ(model.GetReplayData(), nullptr) << text;
    engine::destroy(&node);
  }
  // The least that is accepted: no fighters and a single empty round still make a record.
  Node& node = Node::create("model");
  EXPECT_TRUE(node.add<ReplayBaseModel>().InitWithJson(R"({"ok":true,"data":{"infolist":[],"roundsdata":[[]]}})"));
  engine::destroy(&node);
}

// Each column from round1 on becomes one round, and a fighter is entered in it only while its
// figure is above 0. Ann's 20, 0, 0 puts her in the first round alone; the wall's 90, 80, 10 puts
// it in all three.
TEST(ReplayDataTest, ASampleTableMakesARoundOfEachColumnFromRoundOneOn) {
  const ReplayData record = ReplayEditorCSVModel::FromTable(
      "id,side,type,name,maxhp,round1,round2,round3\n"
      "a,1,1,Ann,30,20,0,0\n"
      "w,0,2,Wall,100,90,80,10\n");
  ASSERT_EQ(record.entityInfoData.size(), 2u);
  // The starting hit points come from the maxhp column, 100, and not from the 90 of the first
  // round.
  EXPECT_EQ(record.entityInfoData[1].hp, 100);
  ASSERT_EQ(record.GetRoundCount(), 3);
  EXPECT_EQ(record.GetRoundData(0).size(), 2u);
  ASSERT_EQ(record.GetRoundData(1).size(), 1u) << "only figures above nothing are written";
  // The wall is entry 0 here although it is the table's second row, because Ann is left out. A
  // place in a round says nothing about the place in entityInfoData; entries are matched by id.
  EXPECT_EQ(record.GetRoundData(2)[0].resultHp, 10);
}

/// The sides that still have troops after the last round of a sample battle, and whether its wall still stands.
template <class Model>
std::tuple<bool, bool, bool> sampleOutcome(bool attackWin) {
  Node& node = Node::create("sample");
  auto& model = node.add<Model>();
  // The side is chosen before the first GetReplayData, because the sample is read once and kept; a
  // later change would not reach a record already read.
  model.attackWin = attackWin;
  const ReplayData* record = model.GetReplayData();
  EXPECT_NE(record, nullptr) << "the built-in sample " << (attackWin ? "attackWin" : "defendWin");
  bool attackers = false, defenders = false, wall = false;
  if (record && record->GetRoundCount() > 0) {
    EXPECT_EQ(model.GetReplayData(), record) << "the sample is read once";
    // To stand means to be named in the last round. Each entry is matched by id to its fighter,
    // and kinds other than walls and troops do not count for either side.
    for (const EntityRoundData& entry : record->GetRoundData(record->GetRoundCount() - 1))
      for (const EntityInfoData& entity : record->entityInfoData)
        if (entity.id == entry.id) {
          if (entity.type == EntityType::Wall) wall = true;
          // The conditional yields one of the two flags itself, not a copy, so the assignment sets
          // the flag of the side the troop fights for.
          if (entity.type == EntityType::Troop) (entity.attack ? attackers : defenders) = true;
        }
  }
  engine::destroy(&node);
  return {attackers, defenders, wall};
}

// When the attackers win, the defenders' troops and the wall are both gone; when the castle holds,
// its wall stands too. Both kinds of sample model must tell the same story.
TEST(ReplayDataTest, TheBuiltInSamplesLetTheBattlefieldBeLaidOutWithEitherSideWinning) {
  using Outcome = std::tuple<bool, bool, bool>;
  EXPECT_EQ(sampleOutcome<ReplayEditorModel>(true), Outcome(true, false, false));
  EXPECT_EQ(sampleOutcome<ReplayEditorModel>(false), Outcome(false, true, true));
  EXPECT_EQ(sampleOutcome<ReplayEditorCSVModel>(true), Outcome(true, false, false));
  EXPECT_EQ(sampleOutcome<ReplayEditorCSVModel>(false), Outcome(false, true, true));
}

TEST(ReplayViewTest, ABarSlidesToItsTargetInItsTimeAndStopsThere) {
  Node& node = Node::create("wall");
  auto& bar = node.add<EntityWidget>();
  // The time is set before InitWithData, so that the speed can be worked out from it: 100 points
  // over 2 seconds are 50 a second.
  bar.maxHpDropTime = 2;
  bar.InitWithData({.id = "w", .type = EntityType::Wall, .hp = 100});
  EXPECT_FLOAT_EQ(bar.hpDropSpeed(), 50);
  bar.setTargetHp(0);
  // Update is called by hand, without the scene's frames. After 39 calls the two seconds must not
  // yet be used up, so the bar cannot be empty.
  for (int frame = 0; frame < 39; ++frame) bar.Update();
  EXPECT_GT(bar.currentHp(), 0) << "a full bar takes its whole time to empty";
  bar.setMaxHp(100);
  // Taken literally, 80 points in 0.0005 seconds would be 160,000 a second. So short a time is
  // replaced by one second, which gives a speed equal to the maximum and keeps a time near zero
  // out of the division.
  bar.maxHpDropTime = 0.0005f;
  bar.setMaxHp(80);
  EXPECT_FLOAT_EQ(bar.hpDropSpeed(), 80) << "a time too short to measure empties the bar in a second";
  engine::destroy(&node);
}

// With a limit of 6, six letters stay whole, but of eight only five are kept before the dots. Wide
// characters weigh double: two accented letters and one Chinese character make 4, and a second
// Chinese one would already reach 6.
TEST(ReplayViewTest, LongNamesAreCutToTheirLengthWithDots) {
  EXPECT_EQ(TroopWidget::shortName("Abcdefgh", 6), "Abcde...");
  EXPECT_EQ(TroopWidget::shortName("Abcdef", 6), "Abcdef");
  EXPECT_EQ(TroopWidget::shortName("\u00e9\u00e9\u4e2d\u4e2d\u4e2d", 6), "\u00e9\u00e9\u4e2d...");
  // A dragon is two halves in the text's units: the cut takes it whole or not at all.
  EXPECT_EQ(TroopWidget::shortName("Ser Bran\U0001F409\U0001F409\U0001F409", 14), "Ser Bran\U0001F409...");
}

// The last troop goes to the first hole until no hole lies before a troop. In 1, 0, 2, 0, 3 the 3
// moves to the second cell; the next hole then lies behind the 2, so the work stops. The troops'
// order is not kept, but as few as possible move.
TEST(TroopsControllerTest, FillingTheFrontMovesTheLastTroopsIntoTheFirstHoles) {
  struct Case {
    std::vector<int> cells, expected;
  };
  for (const Case& test :
       {Case{{1, 0, 2, 0, 3}, {1, 3, 2, 0, 0}}, Case{{1, 2, 0, 0}, {1, 2, 0, 0}}, Case{{0, 0, 0, 4}, {4, 0, 0, 0}}}) {
    std::vector<int> cells = test.cells;
    // The algorithm is given places, not troops, and learns of the cells only through isEmpty and
    // move. The places could thus be listed in any order that says which cells count as the front.
    std::vector<int> indices(cells.size());
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = int(i);
    FillEmptyAlgorithm<int> fill(indices);
    fill.isEmpty = [&](const int& index) { return cells[index] == 0; };
    fill.move = [&](int from, int to) { std::swap(cells[from], cells[to]); };
    fill.Apply();
    EXPECT_EQ(cells, test.expected);
  }
}

// Two troops in five cells leave three spare: one goes before them and two behind, so an odd spare
// cell ends up at the end. The troops keep their order, 1 before 2.
TEST(TroopsControllerTest, CentringARowGathersItsCellsAboutTheMiddle) {
  std::vector<std::vector<int>> table{{1, 2, 0, 0, 0}};
  CenterTableElementsAlgorithm centre(1, 5, true);
  centre.isCellEmpty = [&](int row, int col) { return table[row][col] == 0; };
  centre.moveCell = [&](int fromRow, int fromCol, int toRow, int toCol) {
    std::swap(table[fromRow][fromCol], table[toRow][toCol]);
  };
  centre.Apply();
  EXPECT_EQ(table[0], (std::vector<int>{0, 1, 2, 0, 0}));
}

class ReplayFieldTest : public Sandbox {
 protected:
  /// The hit points that the first round sets each fighter's bar to.
  static std::map<std::string, int> firstRoundOf(const char* battle) {
    auto& field = engine::templates::instantiate<ReplayView>("Prefabs/Vista/AllianceWar/Replay/Battlefield");
    EXPECT_TRUE(field.node().get<ReplayBaseModel>()->InitWithJson(battle));
    frames(20);
    std::map<std::string, int> bars;
    // The target is read, not the current figure, because the bar may still be sliding after these
    // frames. Fighters without a widget, such as towers, are passed over.
    for (const auto& [id, widget] : field.entities())
      if (widget) bars[id] = widget->targetHp();
    // The figures are copied out before the field goes. It is destroyed here so that the next
    // battle gets a field of its own, and only state shared between fields could carry over.
    engine::destroy(&field.node());
    return bars;
  }
};

// The bars of a round are shared by all fighters of the field; a battle of one round must not leave its figures to
// the next battle's first round.
TEST_F(ReplayFieldTest, ABattleAfterAOneRoundBattleTakesItsOwnFigures) {
  const auto first = firstRoundOf(R"({"ok":true,"data":{
      "infolist":[{"id":"a","side":1,"type":1,"maxhp":50},{"id":"d","side":0,"type":1,"maxhp":40}],
      "roundsdata":[[{"id":"a","hp":30},{"id":"d","hp":0}]]}})");
  EXPECT_EQ(first.at("a"), 30);
  const auto second = firstRoundOf(R"({"ok":true,"data":{
      "infolist":[{"id":"x","side":1,"type":1,"maxhp":50},{"id":"y","side":0,"type":1,"maxhp":40}],
      "roundsdata":[[{"id":"x","hp":20},{"id":"y","hp":10}]]}})");
  EXPECT_EQ(second.at("x"), 20);
  EXPECT_EQ(second.at("y"), 10) << "not the last battle's figures, which name neither";
}

// Each fighter that falls is told in the log once, by its kind, when its bar has run out.
TEST_F(ReplayFieldTest, TheLogTellsOfEachFallOnce) {
  const GivenStrings strings(
      1, "Battlerecord.round:Round {0}\nBattlerecord.defeated:{0} fell\nBattlerecord.citywallcrush:Wall fell\n");
  auto& field = engine::templates::instantiate<ReplayView>("Prefabs/Vista/AllianceWar/Replay/Battlefield");
  // Bert and the wall are named in neither round, so they count as fallen from the first on and
  // are still missing in the second. Each must be told once, not once for each round that leaves
  // them out.
  ASSERT_TRUE(field.node().get<ReplayBaseModel>()->InitWithJson(R"({"ok":true,"data":{
      "infolist":[{"id":"a","side":1,"type":1,"name":"Ann","maxhp":50},{"id":"d","side":0,"type":1,"name":"Bert","maxhp":40},
                  {"id":"w","side":0,"type":2,"maxhp":900},{"id":"t","side":0,"type":4,"maxhp":9}],
      "roundsdata":[[{"id":"a","hp":30}],[{"id":"a","hp":20}]]}})"));
  // A fall is told only when the bar has run out, so enough frames must pass for the bars to
  // empty.
  frames(200);
  EXPECT_EQ(field.GetEntityWidget("t"), nullptr) << "a tower has no widget";
  const auto& log = field.logText();
  // Read as they show, the names in them isolated.
  const auto count = [&](const std::string& line) {
    return std::ranges::count_if(log,
                                 [&](const std::string& shown) { return engine::Markup::parse(shown).text == line; });
  };
  EXPECT_EQ(count("Bert fell"), 1);
  EXPECT_EQ(count("Wall fell"), 1);
  EXPECT_EQ(count("Ann fell"), 0) << "the attacker keeps some of her troops to the end";
  EXPECT_EQ(count("Round 1"), 1);
  engine::destroy(&field.node());
}

// The battle ends with the side that still has troops, or, when both stand after the last round or none has any, with
// the wall: the castle has fallen when its wall has.
TEST_F(ReplayFieldTest, TheBattleEndsWithTheSideThatStillStands) {
  // Only the two results are given a text. The line of a round has none, so its key shows in the
  // log, and the count of played rounds below relies on that: giving "Battlerecord.round" a text
  // here would break it.
  const GivenStrings strings(1, "Battlerecord.attackwin:attackers\nBattlerecord.defendwin:castle\n");
  // This is a piece of an answer without its outer braces; the loop below adds those and the
  // rounds of the case.
  constexpr char kFighters[] =
      R"("infolist":[{"id":"a","side":1,"type":1,"maxhp":50},{"id":"d","side":0,"type":1,"maxhp":40},
      {"id":"w","side":0,"type":2,"maxhp":900}])";
  const struct {
    const char* rounds;
    const char* winner;
    int roundsPlayed;
  } cases[]{
      // Both stand to the end: the wall tells.
      {R"([[{"id":"a","hp":40},{"id":"d","hp":30},{"id":"w","hp":500}],[{"id":"a","hp":30},{"id":"d","hp":20},{"id":"w","hp":1}]])",
       "castle", 2},
      {R"([[{"id":"a","hp":40},{"id":"d","hp":30},{"id":"w","hp":500}],[{"id":"a","hp":30},{"id":"d","hp":20}]])",
       "attackers", 2},
      // A side that has no troops left loses at once, whatever the wall.
      {R"([[{"id":"d","hp":30},{"id":"w","hp":500}],[{"id":"d","hp":20},{"id":"w","hp":400}]])", "castle", 1},
      {R"([[{"id":"a","hp":30},{"id":"w","hp":900}],[{"id":"a","hp":20},{"id":"w","hp":900}]])", "attackers", 1},
      // A troop named with no hit points left still stands for its side in that round.
      {R"([[{"id":"a","hp":0},{"id":"d","hp":30},{"id":"w","hp":500}],[{"id":"d","hp":20},{"id":"w","hp":400}]])",
       "castle", 2},
      // Both fall in one round: the wall tells.
      {R"([[{"id":"w","hp":0}]])", "attackers", 1},
  };
  // Each case gets its own field, destroyed at the end, so that neither the log nor the result of
  // one battle is counted for the next.
  for (const auto& one : cases) {
    auto& field = engine::templates::instantiate<ReplayView>("Prefabs/Vista/AllianceWar/Replay/Battlefield");
    ASSERT_TRUE(field.node().get<ReplayBaseModel>()->InitWithJson(std::string(R"({"ok":true,"data":{)") + kFighters +
                                                                  R"(,"roundsdata":)" + one.rounds + "}}"));
    frames(400);
    EXPECT_TRUE(field.resultGo->active()) << one.rounds;
    EXPECT_EQ(field.resultLabel->text, one.winner) << one.rounds;
    const auto& log = field.logText();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) { return line.starts_with("Battlerecord.round"); }),
              one.roundsPlayed)
        << one.rounds;
    engine::destroy(&field.node());
  }
  // Without a troop on one side the battle is over before its first round.
  auto& field = engine::templates::instantiate<ReplayView>("Prefabs/Vista/AllianceWar/Replay/Battlefield");
  // The defenders have a wall at full strength but no troop in the fighters' list, so the
  // attackers win although a round is there to be played.
  ASSERT_TRUE(field.node().get<ReplayBaseModel>()->InitWithJson(R"({"ok":true,"data":{
      "infolist":[{"id":"a","side":1,"type":1,"maxhp":50},{"id":"w","side":0,"type":2,"maxhp":900}],
      "roundsdata":[[{"id":"a","hp":50},{"id":"w","hp":900}]]}})"));
  frames(400);
  EXPECT_EQ(field.resultLabel->text, "attackers");
  EXPECT_TRUE(field.logText().empty()) << "no round is played";
  engine::destroy(&field.node());
}

class TroopTableTest : public Sandbox {
 protected:
  /// A side of `troops` troops on a table of `columns`, laid out; each troop is named after its place in the side.
  TroopsController& table(bool attacker, int columns, int troops) {
    // The troops start as children of the side's node, t0 first; laying out the table moves them
    // from there into the cells.
    Node& side = Node::create("side");
    for (int i = 0; i < troops; ++i) Node::create("t" + std::to_string(i), &side).add<EntityWidget>();
    auto& grid =
        *build(fmt::format("{{type: PaneGrid, rect: [0, 0, 560, 228], columns: {}, cell: [112, 114]}}", columns))
             .get<engine::PaneGrid>();
    auto& made = Node::create("table").add<TroopsController>();
    made.isAttacker = attacker;
    made.parent = &side;
    made.uiTable = &grid;
    // InitUITable comes last because it works from the side, the parent and the grid set just
    // above.
    made.InitUITable();
    return made;
  }
  // Names the cells in the order in which they are filled, not as they lie in the grid; a name is
  // the row, then the column.
  static std::vector<std::string> cells(const TroopsController& made) {
    std::vector<std::string> names;
    for (const auto& cell : made.placement()) names.push_back(cell->name);
    return names;
  }
  // Follows the same order as cells(), with an empty text for a cell without a troop, so a place
  // in one list is the same place in the other.
  static std::vector<std::string> held(const TroopsController& made) {
    std::vector<std::string> names;
    for (const auto& cell : made.placement())
      names.push_back(cell->children().empty() ? "" : cell->children().front()->name);
    return names;
  }
};

// Attackers fill row 0 first and defenders row 1, so the two fronts differ. Five columns start at
// the middle, 2, and go on to 1, 3, 0, 4; four have no middle one and start left of it, at 1, then
// 2, 0, 3.
TEST_F(TroopTableTest, EachSideFillsTheRowNearestTheEnemyFromTheMiddleOutwards) {
  auto& attackers = table(true, 5, 12);
  EXPECT_EQ(cells(attackers),
            (std::vector<std::string>{"0_2", "0_1", "0_3", "0_0", "0_4", "1_2", "1_1", "1_3", "1_0", "1_4"}));
  EXPECT_EQ(held(attackers).front(), "t11") << "the side's last troop is placed first";
  EXPECT_EQ(attackers.parent->children().size(), 2u) << "the troops beyond the table's ten cells stay outside it";
  auto& defenders = table(false, 4, 3);
  EXPECT_EQ(cells(defenders), (std::vector<std::string>{"1_1", "1_2", "1_0", "1_3", "0_1", "0_2", "0_0", "0_3"}));
  EXPECT_EQ(held(defenders), (std::vector<std::string>{"t2", "t1", "t0", "", "", "", "", ""}));
}

// Six troops fill the eight places as t5, t4, t3, t2, t1, t0. With t4 and t2 gone, the holes at
// places 1 and 3 are closed by t1 and t0 from the back row, in that order, while t5 and t3 stay
// where they are.
TEST_F(TroopTableTest, AfterLossesTheLastTroopsCloseRanksIntoTheFrontCells) {
  auto& attackers = table(true, 4, 6);
  Node& fallen = Node::create("fallen");
  // A troop falls here by leaving its cell for another node: a cell without a child is what the
  // table sees as a hole.
  for (const int place : {1, 3}) attackers.placement()[std::size_t(place)]->children().front()->setParent(&fallen);
  attackers.TeleportTroops();
  EXPECT_EQ(held(attackers), (std::vector<std::string>{"t5", "t1", "t3", "t0", "", "", "", ""}));
  attackers.TeleportTroops();
  EXPECT_EQ(held(attackers), (std::vector<std::string>{"t5", "t1", "t3", "t0", "", "", "", ""}))
      << "a table without holes in front stays as it is";
}

}  // namespace
}  // namespace vellgard
