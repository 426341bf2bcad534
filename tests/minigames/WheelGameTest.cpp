/*
 * Checks the lucky wheel from its data to its motion: the provider that parses the seed node and
 * applies rolls, the builder that lays out prizes and key holes, and the controller that spins the
 * wheel onto a given slot. The model tests share a session-wide provider, which their fixture
 * drops before and after each test. The layout tests set up a panel, a builder and a UV store in
 * that dependence, then apply the mesh changes and read vertices. The spin tests call the
 * controller's Step themselves, so no frames are needed.
 */
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/JSONParse.h"
#include "engine/render/Texture.h"
#include "engine/world/Camera.h"
#include "items/MyItems.h"
#include "minigames/wheel/CameraCapturer.h"
#include "minigames/wheel/WheelController.h"
#include "minigames/wheel/WheelGameDataProvider.h"
#include "minigames/wheel/WheelUIBuilder.h"
#include "minigames/wheel/screens/WheelGameMenu.h"
#include "tests/support/Sandbox.h"

namespace vellgard {
namespace {

constexpr float kPi = glm::pi<float>();

// Parsed anew on each call, so a test may change its copy. Holes 1, 2 and 4 are filled, which
// makes three, and the segment named bad has no slot number in its key.
Hash wheelNode() {
  return JSONParse::Parse(R"({"wheelGameId":"7","endtime":1000,"keyid":2401,"hero":4,"spinTimes":12,
    "multiLuckyDrawLimit":10,"prizeinbox":10030,"keyslot":{"1":1,"2":1,"3":0,"4":1,"5":0},
    "segment":{"s0":{"type":4,"itemId":2401},"s1":{"type":3,"itemId":10005},"s7":{"type":0,"itemId":20001},
               "bad":{"type":1,"itemId":5}}})");
}

class WheelModel : public Sandbox {
 protected:
  WheelModel() {
    // The provider lives as long as the session, so a wheel parsed by an earlier test would
    // otherwise still be there.
    PerSession<WheelGameDataProvider>::drop();
    Datas::Instance().setData(R"({"ok":true,"data":{"itemlist":{"i10005":{"category":1},"i20001":{"category":1},
      "i10030":{"category":1},"i2401":{"category":1}}}})",
                              true);
    // The inventory starts from an empty seed, so item counts begin at 0 and show just what a roll
    // adds.
    seed = Hash::make();
    MyItems::instance().init(seed);
    // With the clock at 100, the node's end time of 1000 leaves 900 seconds.
    GameMain::adjustUnixtime(100);
  }
  ~WheelModel() override { PerSession<WheelGameDataProvider>::drop(); }

  WheelGameDataProvider& provider() { return WheelGameDataProvider::GetInstance(); }
  // Kept as a member so that a test can put the wheel's node into it and read back what a roll
  // wrote.
  Hash seed;
};

using WheelBackdrop = Sandbox;

TEST_F(WheelBackdrop, IsCapturedAtTheEndOfTheFrameAndLeavesTheCameraAsItWas) {
  Node& stand = Node::create("stand");
  stand.setPosition({4, 5, -10});
  auto& camera = stand.add<engine::Camera>();
  // An uneven viewport, so that a camera reset to the full screen instead of its own values would
  // show.
  camera.viewport = {0.25f, 0, 0.5f, 1};
  std::vector<engine::Picture> taken;
  CameraCapturer::CaptureImage(Ref(&camera), {10, 20, 64, 32}, {1, 2, 3}, [&](engine::Picture picture) {
    EXPECT_EQ(camera.target, nullptr) << "the camera draws on the screen again";
    taken.push_back(std::move(picture));
  });
  EXPECT_TRUE(taken.empty()) << "nothing is taken before the frame has been drawn";
  frames(1);
  ASSERT_EQ(taken.size(), 1u);
  ASSERT_TRUE(taken[0]);
  // The picture has the size of the requested rectangle, 64 by 32, not that of the screen.
  EXPECT_EQ(taken[0].texture()->width(), 64);
  EXPECT_EQ(taken[0].texture()->height(), 32);
  EXPECT_EQ(stand.position(), Vec3(4, 5, -10));
  EXPECT_EQ(camera.viewport, (Rect{0.25f, 0, 0.5f, 1}));
}

// The compact form shows the two largest units, even when the second is zero: 200 seconds is 3m20s
// and 3600 is 1h0m. The spaced form goes down to seconds and is red below one day; from 86400 on
// it changes colour and stops at minutes, so the 7 seconds of the last row vanish. Negative times
// read as 0.
TEST(WheelTimeLeft, ShortAndSpacedForms) {
  const struct {
    std::int64_t seconds;
    const char *compact, *spaced;
  } cases[] = {{0, "0s", "<color=\"red\">0s</color>"},
               {-5, "0s", "<color=\"red\">0s</color>"},
               {45, "45s", "<color=\"red\">45s</color>"},
               {200, "3m20s", "<color=\"red\">3m 20s</color>"},
               {3600, "1h0m", "<color=\"red\">1h 0m 0s</color>"},
               {86400, "1d0h", "<color=#ddf22bff>1d 0h 0m</color>"},
               {2 * 86400 + 5 * 3600 + 3 * 60 + 7, "2d5h", "<color=#ddf22bff>2d 5h 3m</color>"}};
  for (const auto& row : cases) {
    EXPECT_EQ(WheelGameDataProvider::TimeLeftStr(row.seconds, false), row.compact) << row.seconds;
    EXPECT_EQ(WheelGameDataProvider::TimeLeftStr(row.seconds, true), row.spaced) << row.seconds;
  }
}

TEST_F(WheelModel, ParsesTheSeedNodeOnFirstReadAndKeepsItAcrossUpdates) {
  provider().UpdateBySeed(wheelNode());
  EXPECT_TRUE(provider().IsWheelGameEnabled());
  EXPECT_EQ(provider().TimeLeft(), 900);
  // The first read parses the node given to UpdateBySeed; later reads return the same wheel with
  // any changes made to it.
  WheelGameData* wheel = provider().Data();
  ASSERT_NE(wheel, nullptr);
  EXPECT_EQ(wheel->prizes.size(), 3u);  // the key without a slot number is left out
  EXPECT_EQ(wheel->GetPrizeBySlot(0)->prizeType, WheelGamePrize::Key);
  // The frame's name is wi followed by the item id.
  EXPECT_EQ(wheel->GetPrizeBySlot(0)->uvName, "wi2401");
  EXPECT_EQ(wheel->GetPrizeBySlot(1)->prizeType, WheelGamePrize::Bronze);
  EXPECT_EQ(wheel->jackpot.itemId, 10030);
  EXPECT_EQ(wheel->jackpot.prizeType, WheelGamePrize::Jackpot);
  EXPECT_EQ(wheel->GetOpenedKeyHoleCount(), 3);
  // Stays -1 until a roll records how many holes were filled before it.
  EXPECT_EQ(wheel->keyStartSlot, -1);
  EXPECT_EQ(wheel->rewardSpinConfig, 0);  // absent, so left as made
  EXPECT_TRUE(wheel->showTokens);

  wheel->spinTimes = 4;
  const Hash refreshed = wheelNode();
  refreshed.set("spinTimes", 30);
  provider().UpdateBySeed(refreshed);
  EXPECT_EQ(provider().Data()->spinTimes, 4) << "a refresh keeps the parsed wheel";

  // This node has an end time still ahead of the clock but no wheel in it, so the game counts as
  // disabled: the parsed wheel is gone and the time left is 0, not 4900.
  provider().UpdateBySeed(JSONParse::Parse(R"({"endtime":5000})"));
  EXPECT_FALSE(provider().IsWheelGameEnabled());
  EXPECT_EQ(provider().Data(), nullptr);
  EXPECT_EQ(provider().TimeLeft(), 0);
}

TEST_F(WheelModel, ARollCountsKeysApartFromTheInventory) {
  // The provider gets the node inside the seed, so the checks further down can look for the roll's
  // values there.
  seed.set("wheelgame", wheelNode());
  provider().UpdateBySeed(seed.child("wheelgame"));
  const Hash answer = JSONParse::Parse(R"({"slot":0,"keynumber":5,"spinTime":9,"rewardProgress":3,
    "keyslot":{"1":1,"2":1,"3":1,"4":1,"5":1},
    "reward":{"a0":{"itemid":2401,"count":2},"a1":{"itemid":10005,"count":1}},"prize":{"a0":{"prizeid":10030,"count":1}}})");
  const WheelGameRollingResult result = provider().ApplyRoll(answer, 3);
  const WheelGameData& wheel = *provider().Data();
  // Item 2401 is the wheel's key, and the answer brings two of them.
  EXPECT_EQ(wheel.keyCount, 2);
  EXPECT_EQ(wheel.keyStartSlot, 3) << "the holes filled before the roll, whatever the answer says";
  EXPECT_EQ(wheel.spinTimes, 9);
  // Keys never reach the inventory, while the ordinary reward and the prize each add one item.
  EXPECT_EQ(MyItems::instance().countForItem(2401), 0);
  EXPECT_EQ(MyItems::instance().countForItem(10005), 1);
  EXPECT_EQ(MyItems::instance().countForItem(10030), 1);
  EXPECT_TRUE(result.isKey);
  EXPECT_FALSE(result.isOpenChest);
  // Holes count from 0 here but from 1 in the JSON: three were filled and two keys came, so the
  // last key goes into hole 4, the fifth.
  EXPECT_EQ(result.keyHoleSlot, 4);
  // Taken from the second argument of ApplyRoll, not from the answer.
  EXPECT_EQ(result.spinAmount, 3);
  EXPECT_EQ(seed.at("wheelgame.keyslot.5").toInt(), 1) << "the seed takes the realm's holes";
  EXPECT_EQ(seed.at("wheelgame.spinTimes").toInt(), 9);

  const Hash noKeys = JSONParse::Parse(R"({"slot":1,"spinTime":8,"reward":{"a0":{"itemid":10005,"count":1}}})");
  provider().ApplyRoll(noKeys, 1);
  EXPECT_EQ(provider().Data()->keyCount, 2) << "a roll without keys leaves the count";
}

TEST_F(WheelModel, TheLocalWheelWalksItsSlotsInTurn) {
  // Set before the update, because an empty node alone would leave no wheel to roll.
  provider().isLocalMode = true;
  provider().UpdateBySeed({});
  std::vector<int> slots;
  std::vector<bool> keys;
  for (int roll = 0; roll < 5; ++roll)
    provider().RollAndRetrieveRollingResult(1,
                                            [&](const WheelGameRollingResult& result) {
                                              slots.push_back(result.wheelSlot);
                                              keys.push_back(result.isKey);
                                            },
                                            {});
  // No frame runs in between, so in local mode the callback has been called by the time each roll
  // returns.
  EXPECT_EQ(slots, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(keys, (std::vector<bool>{true, false, true, false, true}));
  // Slots 0, 2 and 4 gave keys, and each key filled one hole.
  EXPECT_EQ(provider().Data()->GetOpenedKeyHoleCount(), 3);
}

TEST(WheelScreen, LogicSpaceKeepsTheWidthOfTallScreens) {
  // A tall screen gets the width 640 and a height cut to a whole number: 1920 * 640 / 1080 =
  // 1137.8 becomes 1137. The squarer 1536 by 2048 gets the height 960 instead, hence the width
  // 720. At 640 by 960 both rules agree.
  EXPECT_EQ(WheelGameScreenAdapter::LogicScreenSize(1080, 1920), Vec2(640, 1137));
  EXPECT_EQ(WheelGameScreenAdapter::LogicScreenSize(1536, 2048), Vec2(720, 960));
  EXPECT_EQ(WheelGameScreenAdapter::LogicScreenSize(1440, 3120), Vec2(640, 1386));
  EXPECT_EQ(WheelGameScreenAdapter::LogicScreenSize(640, 960), Vec2(640, 960));
}

TEST(WheelRotation, IsKeptWithinOneTurnAndIgnoresTinySteps) {
  WheelRenderer wheel;
  wheel.SetRotation(2 * kPi + 0.1f);
  EXPECT_NEAR(wheel.Rotation(), 0.1f, 1e-5);
  wheel.SetRotation(-0.1f);
  EXPECT_NEAR(wheel.Rotation(), 2 * kPi - 0.1f, 1e-5);
  // The step of 0.005 is far above the tolerance of 1e-5, so a dropped step would fail the check.
  wheel.SetRotation(2 * kPi - 0.1f + 0.005f);  // under half a degree: kept as given
  EXPECT_NEAR(wheel.Rotation(), 2 * kPi - 0.095f, 1e-5);
}

TEST(WheelLayers, QuadsKeepTheirCornersMirrorsAndItemsBakeOnce) {
  WheelRenderLayer layer;
  layer.AddFace({.rect = {0, 0, 10, 20}, .uv = {0, 0, 1, 1}, .uvMirrorDirection = UVMirrorDirection::Horizontal});
  layer.ApplyMeshChanges();
  ASSERT_EQ(layer.Mesh().size(), 6u);
  // Bottom left, then top left, then bottom right; uvs flipped left to right and counted from the top.
  EXPECT_EQ(layer.Mesh()[0].position, Vec2(0, 20));
  EXPECT_EQ(layer.Mesh()[1].position, Vec2(0, 0));
  EXPECT_EQ(layer.Mesh()[2].position, Vec2(10, 20));
  EXPECT_EQ(layer.Mesh()[0].uv, Vec2(1, 1));
  EXPECT_EQ(layer.Mesh()[2].uv, Vec2(0, 1));

  WheelUIBuilder builder({100, 100});
  WheelPanelRenderer panel;
  panel.Init(&builder);
  WheelUVStore store;
  // The builder needs the panel and the store from here on; the panel in turn was given the
  // builder just before.
  builder.Init(&panel, nullptr, &store);
  const int index = panel.Wheel().AddLayer(nullptr);
  panel.Wheel().AddItem(index, {0, 0, 1, 1}, {10, 10}, 0, 50);
  panel.Wheel().AddItem(index, {0, 0, 1, 1}, {10, 10}, 90, 50);
  panel.Wheel().ApplyChanges();
  EXPECT_EQ(panel.Wheel().GetLayer(index)->QuadCount(), 2u);
  // Baking empties the waiting list, so a further ApplyChanges would find nothing to add a second
  // time.
  EXPECT_EQ(panel.Wheel().PendingItems(), 0u);
}

TEST(WheelLayers, AFrameOnAnotherSheetIsDrawnFromThatSheet) {
  const auto wheelSheet = engine::Texture::fromPixels(1, 1, {0, 0, 0, 255});
  const auto interfaceSheet = engine::Texture::fromPixels(1, 1, {255, 255, 255, 255});
  WheelUVStore store;
  // Only frames named in the store get a sheet of their own. The chest's back is not named, so it
  // falls back to the sheet passed to the builder's Init.
  store.AddTexture(WheelUVStore::UV_TITLE_BAR, interfaceSheet);
  store.AddTexture(WheelUVStore::UV_ARROW, wheelSheet);
  WheelUIBuilder builder({430, 280});
  WheelPanelRenderer panel;
  panel.Init(&builder);
  builder.Init(&panel, wheelSheet, &store);
  builder.InitUI();
  // The title bar is shared with every menu; the rest of the fixed picture lies on the wheel's own sheet.
  EXPECT_EQ(panel.LayerBackGround().SourceImage(), interfaceSheet);
  EXPECT_EQ(panel.LayerArrow().SourceImage(), wheelSheet);
  EXPECT_EQ(panel.LayerChestBack().SourceImage(), wheelSheet);
}

TEST(WheelKeyHoles, RingTheChestClockwiseFromBelow) {
  const WheelUIBuilder builder({430, 280});
  EXPECT_EQ(builder.ChestCenter(), Vec2(150, 560));
  EXPECT_EQ(builder.ClaimChestCenter(), Vec2(60, 800));
  EXPECT_NEAR(builder.GetKeyHolePos(0).x, 150, 1e-3);
  // Hole 0 lies 100 straight below the chest's centre, as 660 - 560 shows with y growing
  // downwards.
  EXPECT_NEAR(builder.GetKeyHolePos(0).y, 660, 1e-3);
  // Eight slots make a full turn, so slot 8 stands where slot 0 does.
  EXPECT_EQ(WheelUIBuilder::GetWheelAngleFromSlot(8), WheelUIBuilder::GetWheelAngleFromSlot(0));
}

TEST(WheelBuilder, PrizesTakeTheirWidthFromTheirFrameAndEachKeyHoleShowsItsLock) {
  WheelUVStore store;
  // The two sizes differ by one unit of height, 81 against 80, and so fall on either side of the
  // rule that picks a prize's width.
  store.AddSize("tall", {100, 81});
  store.AddSize("wide", {100, 80});
  store.AddSize(WheelUVStore::UV_KEY, {40, 60});
  for (const char* name : {"tall", "wide", WheelUVStore::UV_KEY, WheelUVStore::UV_KEY_HOLE,
                           WheelUVStore::UV_KEY_HOLE_OPEN, WheelUVStore::UV_KEY_LOCK_LOCKED})
    store.AddUv(name, {0, 0, 0.5f, 0.5f});
  // The open lock gets a different part of the sheet, which lets the last check tell the two
  // pictures apart by their uvs.
  store.AddUv(WheelUVStore::UV_KEY_LOCK_UNLOCKED, {0.5f, 0.5f, 0.5f, 0.5f});
  WheelUIBuilder builder({320, 400});
  WheelPanelRenderer panel;
  panel.Init(&builder);
  builder.Init(&panel, engine::Texture::fromPixels(1, 1, {0, 0, 0, 255}), &store);
  WheelGameData data;
  data.AddChest(0, 10005, WheelGamePrize::Bronze, "tall");
  data.AddChest(8, 10006, WheelGamePrize::Gold, "wide");  // slot 8 is slot 0 again
  data.AddKey(3, 2401);
  // Given before InitWheel runs, since prizes are sorted into layers by their sheet.
  for (auto& [slot, prize] : data.prizes) prize.texture = engine::Texture::fromPixels(1, 1, {255, 255, 255, 255});
  builder.InitWheel(data);
  WheelRenderer& wheel = panel.Wheel();
  wheel.ApplyChanges();

  // Each prize has a sheet of its own, so a layer of its own after the table's and the highlight's.
  struct Expected {
    int slot;
    float width, height, distance;
  };
  // The width is chosen and the height follows the frame: 81 * 75 / 100 = 60.75, 80 * 90 / 100 =
  // 72, and for the key 60 * 50 / 40 = 75. The key also sits nearer the centre, at 135 rather than
  // 155.
  const Expected expected[] = {{0, 75, 60.75f, 155}, {3, 50, 75, 135}, {8, 90, 72, 155}};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    WheelRenderLayer* layer = wheel.GetLayer(2 + int(i));
    ASSERT_NE(layer, nullptr);
    layer->ApplyMeshChanges();
    ASSERT_EQ(layer->Mesh().size(), 6u);
    const auto& mesh = layer->Mesh();  // bottom left, top left, bottom right, top left, top right, bottom right
    // Prizes are turned to their place on the wheel, so sizes are measured as edge lengths rather
    // than as differences of x or y.
    EXPECT_NEAR(glm::length(mesh[2].position - mesh[0].position), expected[i].width, 1e-3) << expected[i].slot;
    EXPECT_NEAR(glm::length(mesh[1].position - mesh[0].position), expected[i].height, 1e-3) << expected[i].slot;
    // Vertices 0 and 4 are opposite corners, so their midpoint is the quad's centre, measured from
    // the wheel's own origin.
    const Vec2 centre = (mesh[0].position + mesh[4].position) / 2.f;
    EXPECT_NEAR(glm::length(centre), expected[i].distance, 1e-3) << expected[i].slot;
    const float angle = glm::degrees(std::atan2(centre.y, centre.x));
    EXPECT_NEAR(angle, WheelUIBuilder::GetWheelAngleFromSlot(expected[i].slot), 1e-2) << expected[i].slot;
  }

  panel.LayerKeyHoleOpen().ApplyMeshChanges();
  panel.LayerKeyLock().ApplyMeshChanges();
  // Before any status arrives, all five holes are drawn closed, each with a lock.
  EXPECT_EQ(panel.LayerKeyHole().QuadCount(), 5u);
  EXPECT_EQ(panel.LayerKeyHoleOpen().QuadCount(), 0u);
  EXPECT_EQ(panel.LayerKeyLock().QuadCount(), 5u);

  std::map<int, bool> status;
  for (int hole = 0; hole < WheelConstants::KEY_HOLE_COUNT; ++hole) status[hole] = hole == 2;
  // The update rebuilds the quads instead of adding to them: one hole is open, and there are still
  // five locks, not ten.
  builder.UpdateKeyHoleStatus(status);
  panel.LayerKeyHoleOpen().ApplyMeshChanges();
  panel.LayerKeyLock().ApplyMeshChanges();
  ASSERT_EQ(panel.LayerKeyHoleOpen().QuadCount(), 1u);
  const auto& open = panel.LayerKeyHoleOpen().Mesh();
  const Vec2 along = open[2].position - open[0].position;
  // The holes are 72 degrees apart, so hole 2 is turned by 2 * 72 = 144.
  EXPECT_NEAR(glm::degrees(std::atan2(along.y, along.x)), 144, 1e-2) << "the open hole turns with its place";
  ASSERT_EQ(panel.LayerKeyLock().QuadCount(), 5u);
  // Each lock takes six vertices, so 6 * hole is its bottom-left corner. Its v is one minus the y
  // of the stored rectangle: the locked frame at y 0 gives 1, the unlocked one at 0.5 gives 0.5.
  for (int hole = 0; hole < WheelConstants::KEY_HOLE_COUNT; ++hole)
    EXPECT_EQ(panel.LayerKeyLock().Mesh()[6 * hole].uv, hole == 2 ? Vec2(0.5f, 0.5f) : Vec2(0, 1)) << hole;
}

class WheelSpin : public Sandbox {
 protected:
  WheelSpin() : builder({320, 400}), controller(panel, builder) {
    panel.Init(&builder);
    builder.Init(&panel, nullptr, &store);
  }
  /// The slot under the pointer at the top.
  int slotAtTop() {
    // The pointer is at 270 degrees, which is upwards with y growing down. Taking off the rotation
    // gives the angle on the wheel itself, and normalising keeps it from being negative before the
    // cast cuts it to a slot. A rotation of pi / 8 leaves 1.375 pi, which is 5.5 slots, so slot 5.
    const float angle = WheelController::NormalizeAngle(1.5f * kPi - panel.Wheel().Rotation());
    return int(angle / (kPi / 4));
  }

  WheelUVStore store;
  WheelUIBuilder builder;
  WheelPanelRenderer panel;
  // Declared last because it is constructed with the panel and the builder.
  WheelController controller;
};

// The 24 spins share one wheel, so each starts from the angle at which the one before it stopped.
TEST_F(WheelSpin, LandsOnTheSlotThatTheRealmChoseAtAnyFrameRate) {
  for (const float dt : {0.016f, 0.02f, 0.05f})
    for (int slot = 0; slot < 8; ++slot) {
      int stopped = -1, started = 0;
      const int onStart = controller.OnRollingStart.subscribe([&] { ++started; });
      const int onStop = controller.OnRollingStop.subscribe([&](int at) { stopped = at; });
      // Without this, the slot of the previous spin would still be set and the wheel could stop
      // before a new one is chosen.
      controller.ClearSlotToStop();
      controller.AutoStartRolling();
      controller.AutoStartRolling();  // a second start while turning changes nothing
      for (int frame = 0; frame < 30; ++frame) controller.Step(dt, {});
      EXPECT_TRUE(controller.IsRolling()) << "without a slot the wheel keeps turning";
      controller.SetSlotToStop(slot);
      // The limit of 2000 steps, 32 seconds at the smallest step, ends the loop even if the wheel
      // never stops; the checks below then fail instead of the test hanging.
      for (int frame = 0; frame < 2000 && controller.IsRolling(); ++frame) controller.Step(dt, {});
      EXPECT_EQ(started, 1);
      EXPECT_EQ(stopped, slot) << "dt " << dt;
      EXPECT_EQ(slotAtTop(), slot) << "dt " << dt << " rotation " << panel.Wheel().Rotation();
      EXPECT_EQ(controller.CurrentState(), WheelController::State::Locked);
      // Both handlers refer to variables of this pass, so they have to go before the pass ends.
      controller.OnRollingStart.unsubscribe(onStart);
      controller.OnRollingStop.unsubscribe(onStop);
    }
}

TEST(WheelMotion, FrictionOpposesTheSpeedAndAnglesWrap) {
  EXPECT_LT(WheelController::CalcFricationToStop(4, 2), 0);
  EXPECT_GT(WheelController::CalcFricationToStop(-4, -2), 0);
  // The value is the constant deceleration that uses up the speed over the distance: 4 * 4 / (2 *
  // 2) = 4, with the sign opposite to the speed.
  EXPECT_FLOAT_EQ(WheelController::CalcFricationToStop(4, 2), -4);
  // Zero counts as positive, so it differs from -1 but not from 3.
  EXPECT_TRUE(WheelController::IsSignDiff(-1, 0));
  EXPECT_FALSE(WheelController::IsSignDiff(0, 3));
  EXPECT_NEAR(WheelController::NormalizeAngle(-0.5f), 2 * kPi - 0.5f, 1e-5);
  // The plain difference is returned, 359 degrees, not the short way round of 1 degree.
  EXPECT_NEAR(WheelController::AbsAngleDiff(359.5f * kPi / 180, 0.5f * kPi / 180), 359 * kPi / 180, 1e-4);
}

// The result is the smaller of the count and the holes left, 5 - start, and not below 0. From hole
// 3 with four keys that gives 2. With start 4 and the largest int, adding the two would overflow,
// whereas 5 - 4 = 1 stays in range.
TEST(WheelKeyFlight, PlaysOneKeyForEachHoleLeftAndNoMoreWhateverTheCount) {
  struct Case {
    int start, count, flown;
  } cases[] = {
      {0, 2, 2},                      // two keys into empty holes
      {3, 2, 2},                      // the last two holes
      {3, 4, 2},                      // keys past the fifth hole have nowhere to go
      {0, 2147483647, 5},             // a damaged count plays the five holes, not two billion flights
      {4, 2147483647, 1}, {5, 3, 0},  // a full wheel takes no key
      {0, -7, 0},                     // nor does a negative count
  };
  for (const Case& c : cases)
    EXPECT_EQ(WheelGameMenu::KeysToFly(c.start, c.count), c.flown) << "from hole " << c.start << ", " << c.count;
}

}  // namespace
}  // namespace vellgard
