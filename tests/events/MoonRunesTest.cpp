/*
 * Holds the moon event to fixed numbers at a game clock of 10'000, from the realm's records down
 * to the pixels of the drawn moon. The first fixture loads a small item table and inventory, and
 * its tests feed JSON to the timed task, the rune list and the claim, which share the session's
 * objects. Two tests then drive the light and the rings by setting their state by hand and
 * stepping frames. The last fixture draws the moon offscreen, to read its brightness and count how
 * often it is filmed.
 */
#include <gtest/gtest.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/JSONParse.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Screen.h"
#include "engine/window/Window.h"
#include "events/MoonDataPhase1.h"
#include "events/MoonDataPhase2.h"
#include "events/MoonModel.h"
#include "events/MoonRuneDataProvider.h"
#include "items/MyItems.h"
#include "tests/support/Sandbox.h"

namespace vellgard {
namespace {

class MoonRunes : public Sandbox {
 protected:
  MoonRunes() {
    GameMain::adjustUnixtime(10'000);
    // The table decides which runes are listed: 6601 has category 1 and passes, 6602 has category
    // 3 and 6603 has none, so both are left out.
    Datas::Instance().setData(R"({"ok":true,"data":{"itemlist":{"i6601":{"category":1},"i6602":{"category":3},
                                 "i6603":{},"i2101":{"category":1}}}})",
                              true);
    // The two pieces of 6601 are what a rune reports as its quantity, and what a claim takes one
    // from.
    MyItems::instance().init(JSONParse::Parse(R"({"items":{"i6601":2}})"));
  }
  // Both objects outlive a test unless dropped, so a task or item count would otherwise leak into
  // the next one.
  ~MoonRunes() override {
    PerSession<MoonDataPhase1>::drop();
    PerSession<MyItems>::drop();
  }

  // The second reward, a bare 7, is no id and count pair. Parsing must step over it and still
  // reach the third, which leaves ids 3 and 2101 with counts 2 and 1.
  static Hash task(int inProc, std::int64_t start, std::int64_t end) {
    return JSONParse::Parse(fmt::format(R"({{"inProc":{},"tierId":2,"taskId":5,"ptId":9,"bTS":{},"eTS":{},
        "reward":{{"a0":{{"3":2}},"a1":7,"a2":{{"2101":1}}}}}})",
                                        inProc, start, end));
  }

  // Refers to the session's one task object, the same that ApplyRewards updates, so the tests see
  // a claim's effect through it.
  MoonDataPhase1& moon = MoonDataPhase1::instance();
};

TEST_F(MoonRunes, ATaskCountsDownAndBecomesClaimableOnlyFromRunning) {
  moon.SyncData(task(1, 9'000, 12'000));
  EXPECT_EQ(moon.TimeRemaining, 2'000);
  EXPECT_EQ(moon.Reward, (std::vector<std::int64_t>{3, 2101}));
  EXPECT_EQ(moon.RewardCount, (std::vector<int>{2, 1}));
  // 1'000 of the 3'000 seconds between start and end have passed.
  EXPECT_NEAR(moon.GetCompleteProcess(), 1.0 / 3, 0.01);
  moon.CalcRemainingTime();
  EXPECT_EQ(moon.InProc, MoonDataPhase1::Running);

  // This task ended 1'000 seconds ago. SyncData stores the negative remainder as it is; only
  // CalcRemainingTime brings it to 0 and turns Running into Complete.
  moon.SyncData(task(1, 7'000, 9'000));
  EXPECT_LT(moon.TimeRemaining, 0);
  EXPECT_EQ(moon.GetCompleteProcess(), 1);
  moon.CalcRemainingTime();
  EXPECT_EQ(moon.TimeRemaining, 0);
  EXPECT_EQ(moon.InProc, MoonDataPhase1::Complete);

  // The same elapsed window moves none of the other states, however often the step is repeated.
  for (const int state : {0, 2, 3}) {
    moon.SyncData(task(state, 7'000, 9'000));
    for (int step = 0; step < 3; ++step) moon.CalcRemainingTime();
    EXPECT_EQ(moon.InProc, state);
  }
  moon.SyncData(task(1, 10'000, 10'000));
  EXPECT_EQ(moon.GetCompleteProcess(), 1);  // a task of no length is complete, not a division by zero
}

// The realm writes a record that holds nothing as an empty list: a task told so tells nothing, and the running one
// stays as it was, rather than turning into no task at all.
TEST_F(MoonRunes, AnEmptyTaskKeepsTheOneRunning) {
  moon.SyncData(task(1, 9'000, 12'000));
  for (const char* empty : {"[]", "{}"}) {
    moon.SyncData(JSONParse::Parse(empty));
    EXPECT_EQ(moon.InProc, MoonDataPhase1::Running) << empty;
    EXPECT_EQ(moon.TierId, 2) << empty;
    EXPECT_EQ(moon.TimeRemaining, 2'000) << empty;
  }
}

TEST_F(MoonRunes, RunesAreListedOnlyForItemsOfTheRuneKindAndTheLaterOneWins) {
  MoonDataPhase2 runes;
  // Records a0 and a4 share event id 1, so one entry remains, with the path and the start time of
  // a4.
  runes.SyncData(JSONParse::Parse(R"({"a0":{"eventId":1,"itemType":6601,"staTime":9000,"endTime":20000,
        "color":"aquamarine","path":"0,3,5,8","staDate":"2019-05-21 10:00:00","endDate":"2019","reward":{"a0":{"2101":1}}},
      "a1":{"eventId":2,"itemType":6602},"a2":{"eventId":3,"itemType":6603},"a3":{"eventId":4,"itemType":7777},
      "a4":{"eventId":1,"itemType":6601,"path":"1,2","staTime":11000,"endTime":20000}})"));
  ASSERT_EQ(runes.GetDataDic().size(), 1u);
  const auto rune = runes.GetItemList().front();
  EXPECT_EQ(rune->points, (std::vector<int>{1, 2}));
  EXPECT_EQ(rune->quant, 2);
  rune->CalculateTime();
  EXPECT_FALSE(rune->underTaking);
  EXPECT_FALSE(rune->active);
  // The time left counts to the end, 20'000 - 10'000, even though the rune starts only at 11'000.
  EXPECT_EQ(rune->timeRemaining, 10'000);
  // The start second itself already counts as within the window.
  GameMain::adjustUnixtime(11'000);
  rune->CalculateTime();
  EXPECT_TRUE(rune->active);
  // Within its window a rune is active only while the player holds its item; with none left it is
  // under taking instead.
  rune->quant = 0;
  rune->CalculateTime();
  EXPECT_TRUE(rune->underTaking);
  EXPECT_FALSE(rune->active);
}

TEST_F(MoonRunes, DatesAndPathsAreCutAsTheServerWritesThem) {
  // The year and the seconds are cut off; a text too short or without dashes gives an empty
  // string.
  EXPECT_EQ(MoonRuneItem::ParseDate("2019-05-21 10:00:00"), "05-21 10:00");
  EXPECT_EQ(MoonRuneItem::ParseDate("20190521"), "");
  EXPECT_EQ(MoonRuneItem::ParseDate("2019-"), "");
  MoonRuneItem rune;
  // Only the digits beside a comma count, so "12,34" gives 2 and 3, and a path without a comma
  // gives no points. One rune serves every case, so each call must also clear the points of the
  // one before.
  for (const auto& [path, points] : std::initializer_list<std::pair<const char*, std::vector<int>>>{
           {"0,3,5,8", {0, 3, 5, 8}}, {"12,34", {2, 3}}, {"7", {}}, {"", {}}}) {
    rune.SetPathString(path);
    EXPECT_EQ(rune.points, points) << path;
  }
}

TEST_F(MoonRunes, AClaimCreditsItsRewardsAndAnEmptyOneChangesNothing) {
  moon.SyncData(task(2, 7'000, 9'000));
  // With no reward in the answer, its task record is ignored too, and no rune is used up.
  EXPECT_FALSE(MoonRuneDataProvider::ApplyRewards(
      JSONParse::Parse(R"({"ok":true,"reward":{},"itemType":6601,"m1":{"inProc":1,"eTS":99999}})")));
  EXPECT_EQ(moon.InProc, 2);
  EXPECT_EQ(MyItems::instance().countForItem(6601), 2);

  // A paid claim does three things: it adds the rewards, takes one 6601 from the two held, and
  // adopts the next task from "m1".
  EXPECT_TRUE(MoonRuneDataProvider::ApplyRewards(JSONParse::Parse(
      R"({"ok":true,"reward":{"a0":{"2101":3}},"itemType":6601,"m1":{"inProc":1,"bTS":10000,"eTS":20000}})")));
  EXPECT_EQ(MyItems::instance().countForItem(2101), 3);
  EXPECT_EQ(MyItems::instance().countForItem(6601), 1);
  EXPECT_EQ(moon.InProc, 1);
  EXPECT_EQ(moon.EndTime, 20'000);
  EXPECT_EQ(MoonRuneDataProvider::PhaseOneParams(), (Params{"timedReward", 1, 0, 0, 0}));
  EXPECT_EQ(MoonRuneDataProvider::PhaseTwoParams(301, 6601), (Params{"itemdReward", 2, 301, 6601}));
}

TEST_F(MoonRunes, TheLightTurnsWithTheFractionAndTheRingsEndOnTheFullMoon) {
  Node& root = build("type: MoonMovement\nmainLight: {}\nchildren: {square: {type: MoonModelCtr, loopTimes: 1}}");
  auto& light = *root.get<MoonMovement>();
  light.Init();
  EXPECT_EQ(light.Angle(), 200);
  // Fractions are clamped to 0 to 1 and mapped onto 200 to 359 degrees, so a half gives 200 + 0.5
  // * 159 = 279.5. The angle follows from the fraction alone, not from the angle before.
  light.UpdateMove(-0.5f);
  EXPECT_EQ(light.Angle(), 200);
  light.UpdateMove(0.5f);
  EXPECT_FLOAT_EQ(light.Angle(), 279.5f);
  light.UpdateMove(1.7f);
  EXPECT_EQ(light.Angle(), 359);
  light.UpdateMove(0);
  EXPECT_EQ(light.Angle(), 200);

  auto& rings = *root.findDescendant("square")->get<MoonModelCtr>();
  frames(1);
  rings.SetMoonModelState(MoonModelCtr::loopEdge);
  // A faded second ring and a pause already served stand in for the waiting time, so a single
  // frame ends the only loop.
  rings.layer2alpha = 0;
  rings.curLoopInterval = rings.loopInterval;
  frames(1);
  EXPECT_EQ(rings.MoonModelState(), MoonModelCtr::idle);
  EXPECT_TRUE(rings.ShowFullMoonTex());
  EXPECT_EQ(rings.curFullMoonAlpha, 1);
}

TEST_F(MoonRunes, EveryPairOfRingsWaitsItsPauseBeforeTheNext) {
  Node& root = build("type: MoonMovement\nmainLight: {}\nchildren: {square: {type: MoonModelCtr, loopTimes: 2}}");
  auto& rings = *root.findDescendant("square")->get<MoonModelCtr>();
  frames(1);
  rings.SetMoonModelState(MoonModelCtr::loopEdge);
  for (int pair = 1; pair <= 2; ++pair) {
    // Fading alone must not end a pair: the first frame finds both rings gone but the pause
    // unserved, and only the filled interval lets the second frame go on.
    rings.layer1alpha = rings.layer2alpha = 0;
    frames(1);
    EXPECT_EQ(rings.MoonModelState(), MoonModelCtr::loopEdge) << "pair " << pair << " has faded and waits";
    rings.curLoopInterval = rings.loopInterval;
    frames(1);
  }
  EXPECT_EQ(rings.MoonModelState(), MoonModelCtr::idle);
}

/// Draws the HUD's moon in every GUI pass, as the HUD does.
struct MoonDrawer : Component {
  explicit MoonDrawer(Ref<MoonModelCtr> moon) : moon(std::move(moon)) {}
  void OnGuiPass() override {
    if (moon) moon->Draw();
  }
  Ref<MoonModelCtr> moon;
};

// Renders the moon prefab into a square of 120 pixels, so that tests can measure what is seen.
class LiveMoon : public MoonRunes {
 protected:
  LiveMoon() {
    engine::Screen::setSize(kSide, kSide);
    root = &engine::templates::instantiate("Prefabs/moon/MoonModel");
    movement = root->get<MoonMovement>();
    moon = root->getInTree<MoonModelCtr>();
    // The square in the corner, as many layout units a side as the screen has pixels.
    moon->posRate = {0, 0, 0, 0};
    // 120 / 640 gives a scale of 0.1875.
    moon->baseRate = float(kSide) / 640;
    Node::create("drawer").add<MoonDrawer>(moon);
    movement->Init();
    redraw();
  }
  ~LiveMoon() override { engine::Screen::setSize(int(screenBefore.x), int(screenBefore.y)); }

  // Stepping a frame only fills the draw list; the rasteriser then turns it into pixels. Calling
  // frames() alone therefore gives a frame that is never drawn.
  void redraw() {
    frames(1);
    window.rasteriser().draw(engine::DrawList::current(), glm::ivec2(kSide));
  }
  /// How bright the face is a fifth of its width left or right of its centre, 0 to 255.
  int brightness(float across) {
    const std::vector<std::uint8_t> pixels = window.rasteriser().readPixels();
    // On the middle row, -1 reads column 36 and 1 reads column 84 of 120. Each pixel takes four
    // bytes, of which the first three are averaged.
    const int x = int(float(kSide) / 2 * (1 + across * 0.4f)), at = (kSide / 2 * kSide + x) * 4;
    return (pixels[at] + pixels[at + 1] + pixels[at + 2]) / 3;
  }

  static constexpr int kSide = 120;
  // Declared ahead of the window and read before the constructor's body resizes the screen, so the
  // destructor can restore the former size.
  const Vec2 screenBefore = engine::Screen::size();
  engine::Window window{{.size = {1, 1}, .offscreen = true}};
  Node* root = nullptr;
  Ref<MoonMovement> movement;
  Ref<MoonModelCtr> moon;
};

TEST_F(LiveMoon, TheLightShowsThePhaseAndTheMoonIsFilmedOnlyWhenItTurns) {
  ASSERT_TRUE(moon && movement && moon->renderTexture);
  const struct {
    float fraction;
    bool leftLit, rightLit;
  } phases[] = {{0, false, false}, {0.5f, false, true}, {1, true, true}};
  // The light comes in from the right: at a half only that side is bright, at 1 both are.
  for (const auto& phase : phases) {
    movement->UpdateMove(phase.fraction);
    redraw();
    redraw();
    EXPECT_EQ(brightness(-1) > 120, phase.leftLit) << "left at " << phase.fraction << ": " << brightness(-1);
    EXPECT_EQ(brightness(1) > 120, phase.rightLit) << "right at " << phase.fraction << ": " << brightness(1);
    // The night side keeps a faint light: the ball is there, not a hole.
    EXPECT_GT(brightness(-1), 20);
  }

  const int takes = moon->Film().Takes();
  for (int frame = 0; frame < 5; ++frame) redraw();
  movement->UpdateMove(0.998f);  // a third of a degree
  redraw();
  EXPECT_EQ(moon->Film().Takes(), takes) << "a still moon, or one turned by less than a pixel, is not filmed again";
  // 0.9 puts the light at 343.1 degrees, almost 16 away from the full moon's 359, which is enough
  // for one new take.
  movement->UpdateMove(0.9f);
  redraw();
  EXPECT_EQ(moon->Film().Takes(), takes + 1);

  // A frame that is never rasterised, as in the background, leaves its film undeveloped: the next one films again.
  movement->UpdateMove(0.5f);
  frames(2);
  // One take for the turn to 0.9 and one for each of the two frames that were not rasterised.
  EXPECT_EQ(moon->Film().Takes(), takes + 3);
  redraw();
  redraw();
  // The first redraw films once more and develops it, so the second needs no further take.
  EXPECT_EQ(moon->Film().Takes(), takes + 4);
  EXPECT_GT(brightness(1), 120);
  EXPECT_LT(brightness(-1), 120);
}

}  // namespace
}  // namespace vellgard
