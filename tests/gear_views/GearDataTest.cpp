/*
 * Drives the knight and arm selection that GearData holds, and checks both where it lands and what
 * its listeners hear. The knight cases load a small city through city(), which fills the general
 * and the gear manager from one seed and then builds the knight sequence. A case then picks a
 * starting place, registers its listener and makes its moves, in that order where the starting
 * choice must stay out of the record. The arm cases need no city: they hand GearData a list of
 * arms directly. A last case, apart from the selection, compares picture sheets.
 */
#include "gear_views/GearData.h"

#include <gtest/gtest.h>

#include "core/JSONParse.h"
#include "core/RestartEventTrigger.h"
#include "engine/render/Picture.h"
#include "gear/GearManager.h"
#include "knights/General.h"

namespace vellgard {
namespace {

// Writes a change down as a pair of knight ids, old then new, with 0 for no knight, so a test can
// compare the whole history in one go.
struct Watcher : GearKnightListener, engine::Tracked {
  void OnCurrentKnightChanged(const Shared<Knight>& oldKnight, const Shared<Knight>& newKnight) override {
    heard.emplace_back(oldKnight ? oldKnight->KnightID() : 0, newKnight ? newKnight->KnightID() : 0);
  }
  std::vector<std::pair<int, int>> heard;
};

/// Knights of the current city (number 0 without a running game), in the order of the knight list: by level.
class KnightSelection : public testing::Test {
 protected:
  // The members below are already built when this body runs, so the locator is handed a live
  // General before a test calls city().
  KnightSelection() { ServiceLocator::RegisterGeneral(general); }
  void TearDown() override {
    // The watcher dies with the fixture, but the GearData it registers with is only borrowed
    // through Instance(), so the listeners are dropped first.
    data.ClearKnightListener();
    RestartEventTrigger::OnRestart();
  }

  void city(std::initializer_list<std::pair<int, bool>> knights) {
    const Hash seed = JSONParse::Parse(R"({"knights": {"city0": {}}})");
    // Levels fall by one from 90 in the order given, so a knight's place in the braces is also his
    // place in the sequence: three knights get 90, 89 and 88 and stand at 0, 1 and 2.
    int level = 90;
    for (const auto& [id, locked] : knights)
      seed["knights"]["city0"].set(fmt::format("knt{}", id), Hash{{"knightId", id},
                                                                  {"knightName", id},
                                                                  {"knightLevel", level--},
                                                                  {"knightStatus", 1},
                                                                  {"isLock", int{locked}},
                                                                  {"cityId", 0}});
    // Both holders of knights are filled before the sequence is built, and a second call replaces
    // the city, which the table-driven tests rely on.
    general->init(seed);
    GearManager::Instance().GearKnights().Parse(seed);
    data.SetKnightSequence();
  }
  int current() {
    const auto knight = data.CurrentKnight();
    return knight ? knight->KnightID() : 0;
  }

  std::shared_ptr<General> general = std::make_shared<General>();
  GearData& data = GearData::Instance();
  Watcher watcher;
};

TEST_F(KnightSelection, ACityWithoutKnightsSelectsNobody) {
  city({});
  EXPECT_FALSE(data.HasKnightSequence());
  EXPECT_EQ(data.CurrentKnight(), nullptr);
  EXPECT_FALSE(data.SetCurrentIndex(0));
  data.AddKnightListener(&watcher);
  // An unknown id falls back to the first knight, but here there is no first one, so nothing
  // changes and nothing is told.
  data.SetCurrentKnightID(5);
  EXPECT_TRUE(watcher.heard.empty());
}

TEST_F(KnightSelection, AnUnknownIdSelectsTheFirstAndEveryChoiceIsHeardOnce) {
  city({{1, false}, {2, false}, {3, false}});
  data.AddKnightListener(&watcher);
  // Registering the same listener twice must not double its news: the three choices below leave
  // three pairs, not six.
  data.AddKnightListener(&watcher);
  data.SetCurrentKnightID(2);
  EXPECT_EQ(current(), 2);
  data.SetCurrentKnightID(77);
  EXPECT_EQ(current(), 1);
  data.SetCurrentIndex(0);  // the same knight again is still news
  EXPECT_EQ(watcher.heard, (std::vector<std::pair<int, int>>{{1, 2}, {2, 1}, {1, 1}}));
  EXPECT_EQ(data.PreviousKnight(), nullptr);
  EXPECT_EQ(data.NextKnight()->KnightID(), 2);
}

TEST_F(KnightSelection, ShiftingStopsAtTheEndsWithoutNews) {
  city({{1, false}, {2, false}});
  data.SetCurrentIndex(1);
  // Added only after the starting place is set, so the single piece of news counted below is the
  // move back to index 0; the two refused shifts add none.
  data.AddKnightListener(&watcher);
  EXPECT_FALSE(data.ShiftNextKnight());
  data.SetCurrentIndex(0);
  EXPECT_FALSE(data.ShiftPreviousKnight());
  EXPECT_EQ(watcher.heard.size(), 1u);
  data.RemoveKnightListener(&watcher);
  EXPECT_TRUE(data.ShiftNextKnight());
  EXPECT_EQ(watcher.heard.size(), 1u);
}

TEST_F(KnightSelection, TheSwitchPassesLockedKnightsAndNeverRunsRound) {
  const struct {
    std::initializer_list<std::pair<int, bool>> knights;
    // `start` is a place counted from 0, while `lands` is a knight id; `side` is 1 towards the end
    // of the sequence and -1 towards its beginning.
    int start, side, lands;
  } cases[] = {
      {{{1, false}, {2, true}, {3, true}, {4, false}}, 0, 1, 4},  // over two locked ones
      {{{1, false}, {2, true}, {3, true}}, 0, 1, 1},              // nothing free on: back to the start
      {{{1, true}, {2, false}, {3, true}}, 1, -1, 2},             // nothing free behind: back again
      {{{1, true}, {2, true}, {3, true}}, 0, 1, 1},               // all locked, even the start: it stays
      {{{1, true}, {2, true}, {3, true}}, 2, -1, 3},
      {{{1, false}, {2, false}}, 1, -1, 1},
      {{{1, false}, {2, true}, {3, true}}, 1, 1, 1},  // a locked start, nothing free on: back past it
  };
  for (const auto& c : cases) {
    city(c.knights);
    data.SetCurrentIndex(c.start);
    const int from = current();
    watcher.heard.clear();
    data.AddKnightListener(&watcher);
    // One notice comes even when the switch ends where it began. In the first case it is {1, 4};
    // in the second, with nobody free ahead, it is {1, 1}; in the last, the locked knight 2 finds
    // nobody ahead and gives way to knight 1, so it is {2, 1}.
    data.SwitchKnight(c.side);
    EXPECT_EQ(current(), c.lands) << "from " << c.start << " towards " << c.side;
    // The knights it passes over are never shown, not even for a moment.
    EXPECT_EQ(watcher.heard, (std::vector<std::pair<int, int>>{{from, c.lands}})) << "from " << c.start;
    data.RemoveKnightListener(&watcher);
  }
}

TEST_F(KnightSelection, TheNeighbourOnEachSideIsTheKnightTheSwitchLandsOn) {
  const struct {
    std::initializer_list<std::pair<int, bool>> knights;
    // Ids again, with 0 for nobody. FreeKnight does not turn back as the switch does: with knight
    // 3 locked, knight 2 has 1 before him and 0 after him.
    int start, before, after;
  } cases[] = {
      {{{1, true}, {2, false}, {3, false}}, 1, 0, 3},             // a locked champion first: nobody behind
      {{{1, false}, {2, true}, {3, true}, {4, false}}, 0, 0, 4},  // past two locked ones
      {{{1, false}, {2, false}, {3, true}}, 1, 1, 0},
      {{{1, false}}, 0, 0, 0},
  };
  for (const auto& c : cases) {
    city(c.knights);
    data.SetCurrentIndex(c.start);
    const auto id = [](const Shared<Knight>& knight) { return knight ? knight->KnightID() : 0; };
    EXPECT_EQ(id(data.FreeKnight(-1)), c.before) << "from " << c.start;
    EXPECT_EQ(id(data.FreeKnight(1)), c.after) << "from " << c.start;
    for (const int side : {-1, 1}) {
      // A side with no free knight is left out, since the switch would then stay or turn back and
      // there is no neighbour to compare it with.
      if (!data.FreeKnight(side)) continue;
      // Read before the switch, because afterwards the neighbour would be counted from the new
      // place; the index is put back below so that the other side starts from the same knight.
      const int expected = id(data.FreeKnight(side));
      data.SwitchKnight(side);
      EXPECT_EQ(current(), expected);
      data.SetCurrentIndex(c.start);
    }
  }
}

TEST_F(KnightSelection, ArmsStepAndTheExperienceIsHeardBeforeItChanges) {
  std::vector<Shared<Arm>> arms;
  for (int uid : {1, 2, 3}) {
    arms.push_back(makeShared<Arm>());
    arms.back()->SetPlayerID(uid);
  }
  data.Arms({});
  // False here means that there is no arm to step through. At the end of a filled list the answer
  // is true although nothing moves, so true does not prove a step.
  EXPECT_FALSE(data.ShiftNextArm());
  data.Arms(arms);
  data.CurrentArmIndex(2);
  EXPECT_TRUE(data.ShiftNextArm());  // at the end: true, and nothing moves
  EXPECT_EQ(data.CurrentArm(), arms[2]);
  data.Arms({});
  EXPECT_EQ(data.CurrentArm(), arms[2]) << "an empty list keeps the old one and its place";
  EXPECT_EQ(data.Find(arms[1]), 1);
  EXPECT_EQ(data.Find(makeShared<Arm>()), -1);

  // Starts at -1, so the 0 expected below shows both that the listener ran and that the arm still
  // held its old experience when it did.
  int seen = -1;
  data.AddExperenceListener([&](int before, int after) {
    EXPECT_EQ(before, 0);
    EXPECT_EQ(after, 70);
    seen = data.CurrentArm()->Experence();
  });
  data.Experence(70);
  EXPECT_EQ(seen, 0);
  EXPECT_EQ(data.Experence(), 70);
}

TEST_F(KnightSelection, AnArmSoldFromTheSequenceLeavesTheArmInFrontWhereItIs) {
  std::vector<Shared<Arm>> arms;
  for (int uid : {1, 2, 3, 4}) {
    arms.push_back(makeShared<Arm>());
    arms.back()->SetPlayerID(uid);
  }
  data.Arms(arms);
  data.CurrentArmIndex(2);
  std::vector<std::pair<int, int>> heard;
  // The callback reads both arms without a null check, so the news in this test must carry an arm
  // on each side.
  const int id = data.AddArmListener([&](const Shared<Arm>& before, const Shared<Arm>& after) {
    heard.emplace_back(before->PlayerID(), after->PlayerID());
  });

  data.RemoveArm(arms[2]);  // the one in front stays
  data.RemoveArm(makeShared<Arm>());
  data.RemoveArm(nullptr);
  EXPECT_EQ(data.Arms().size(), 4u);
  EXPECT_TRUE(heard.empty());

  data.RemoveArm(arms[0]);
  EXPECT_EQ(data.CurrentArm(), arms[2]);
  // The arm in front stood at 2; with the arm at 0 gone, its index slides to 1 so that it still
  // names the same arm.
  EXPECT_EQ(data.CurrentArmIndex(), 1);
  EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{3, 3}})) << "the screens redraw the same arm";

  // With false the removal is silent. This arm stood behind the one in front, so the index needs
  // no shift, and arms 2 and 3 are left.
  data.RemoveArm(arms[3], false);
  EXPECT_EQ(data.GetArmArray()->size(), 2u);
  EXPECT_EQ(data.CurrentArm(), arms[2]);
  EXPECT_EQ(heard.size(), 1u);
  // The callback holds a reference to the local `heard`, so it must be unregistered before that
  // vector goes.
  data.RemoveArmListener(id);
}

TEST(GearPictures, TheMarkOfAWornArmLiesOnASheetOfItsOwnScreensNotOnTheReports) {
  // The screens of arms show it on every worn arm, and would otherwise hold all the reports' scenes for it.
  const engine::Picture worn = engine::Picture::find("Textures/UI/gear/DressPrompt_icon");
  ASSERT_TRUE(worn);
  // Pictures cut from one sheet share its texture, so comparing textures tells whether two of them
  // lie on the same sheet.
  EXPECT_NE(worn.texture(), engine::Picture::find("Atlas/report/attack_win_1").texture());
  EXPECT_EQ(engine::Picture::find("Atlas/report/dress_prompt").texture(),
            engine::Picture::find("Atlas/report/attack_win_1").texture());
}

}  // namespace
}  // namespace vellgard
