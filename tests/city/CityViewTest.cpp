/*
 * The city tests build a controller from a text description and drive it with posted fingers or
 * direct calls, advancing time by frames and reading the taps that BareCity notes. The rest check
 * the kingdom gate, the tile maps, the walkers and the tables of positions, mostly at the edges of
 * their ranges. Gesture handlers, input and the gate are shared state, and the city fixture clears
 * the first two when it ends.
 */
#include "city/KingdomGateLogic.h"
#include "city/PositionData.h"
#include "city/racemap/RQActor.h"
#include "city/racemap/RQMap.h"
#include "city/view/BuildingLogicFacadeBase.h"
#include "city/view/BuildingPrefabProviderBase.h"
#include "city/view/RaceCities.h"
#include "city/view/SlotBuilding.h"
#include "engine/input/Input.h"
#include "engine/world/Camera.h"
#include "engine/world/Renderer.h"
#include "tests/support/Sandbox.h"

namespace vellgard::Map {

/// A city with a palace of level 4 and nothing else, which notes the slots that are tapped.
class BareCity : public BuildingLogicFacadeBase {
  VG_CLASS(BareCity, BuildingLogicFacadeBase)
  int GetCityLockIndex() const override { return 41; }
  // Answers 4 for every type, so the palace starts at level 4 and the field slots open to match.
  int GetMaxLevelForType(int) const override { return 4; }
  void OnHitSlot(int slotId) override { taps.push_back(slotId); }
  std::vector<int> taps;
};
VG_DESCRIBE(BareCity) {}

class PlainTemplates : public BuildingPrefabProviderBase {
  VG_CLASS(PlainTemplates, BuildingPrefabProviderBase)
  std::string GetBuildingResourceName(int type, int) const override {
    return fmt::format("Building/city_building_1_{}_3", type);
  }
};
VG_DESCRIBE(PlainTemplates) {}

namespace {

using engine::Input;
using testing::ElementsAre;

class CityView : public Sandbox {
 protected:
  CityView() {
    // These hooks are static and serve all controllers. Here they let every touch through,
    // wherever it lands.
    GestureController::isAllowGestureInput = [] { return true; };
    GestureController::isInvalidGestureInput = [](Vec2) { return false; };
    view.ToFront();
  }
  ~CityView() override {
    GestureController::UnregisterAllEvents();
    Input::reset();
  }

  Vec2 eye() { return view.getCurCamera()->node().position(); }

  /// The finger is still moving when it lifts.
  void flick(Vec2 from, Vec2 step, int steps) {
    Input::postFingerDown(0, from);
    // One move is posted per frame, and the position is carried along in the parameter. The lift
    // then comes one step further on, so the finger still has speed when it leaves.
    for (int i = 0; i < steps; ++i) frames(1), Input::postFingerMove(0, from += step);
    frames(1);
    Input::postFingerUp(0, from + step);
    frames(1);
  }

  BuildingControllerImpl& view = *build(R"(
    type: BuildingControllerImpl
    leftTop: {position: [0, 24]}
    rightBottom: {position: [20.48, 0]}
    children: {ReedmereCamera: {type: Camera, orthographicSize: 5}}
    components:
      - {type: BareCity}
      - {type: BuildingSlotManager}
      - {type: PlainTemplates, resourceLocation: Prefabs/City/, mapName: city_map1,
         normalBuildingContainer: Prefabs/City/Common/slot, timeCounter: Prefabs/City/Common/timeCounter,
         prefabGroupList: [{citySlot: citySlot_1, fieldSlot: fieldSlot_1}]}
  )")
                                      .get<BuildingControllerImpl>();
  // Bound to the list inside the component, so this member must be declared after view, from whose
  // node it is taken.
  std::vector<int>& taps = view.node().get<BareCity>()->taps;
};

TEST_F(CityView, NoBuildingTakesTheTapsOfAnotherPlot) {
  std::vector<int> slots;
  // Each palace level opens three more fields: level 4 ends at slot 121 and level 5 at 124. Level
  // 10 therefore ends at 139, which is why the loop stops before 140.
  view.OnBuildingLevelChanged(Constant::Building::PALACE, 10);
  for (int slot = 0; slot < 140; ++slot) {
    if (!view.slots().GetSlotBuilding(slot)) continue;
    view.SetBuilding(slot, slot == 0 ? Constant::Building::PALACE : Constant::Building::WATCH_TOWER, 10);
    slots.push_back(slot);
  }
  ASSERT_EQ(slots.size(), 41 + 1 + 40);
  for (const int slot : slots) {
    view.HitByScreenCoord(view.getCurCamera()->worldToScreen(view.slots().GetSlotBuilding(slot)->node().position()));
    // Gives each tap half a second to finish its flash. A tap that came sooner would replace the
    // one still waiting.
    frames(2, 0.25);
  }
  EXPECT_EQ(taps, slots);
}

TEST_F(CityView, ATapCountsAfterItsFlashAndTheLatestWins) {
  view.HitSlot(5);
  frames(4);
  // Four frames in, the flash of slot 5 is still running, so its tap has not been reported and is
  // given up for slot 6.
  view.HitSlot(6);
  EXPECT_TRUE(taps.empty());
  frames(10);
  EXPECT_THAT(taps, ElementsAre(6));
  EXPECT_EQ(view.slots().GetSlotBuilding(5)->building()->get<engine::Renderer>()->sharedMaterial()->shader, "");
}

TEST_F(CityView, AFlickGlidesForNineFramesAndStopsAtTheEdge) {
  flick({300, 400}, {20, 0}, 4);
  // Starts at 1 because flick itself runs one frame after the finger lifts, and the view already
  // glides in it.
  int gliding = 1;
  // Runs a frame and then compares, so the first frame without movement ends the loop and is not
  // counted.
  for (Vec2 before = eye(); frames(1), eye() != before; before = eye()) ++gliding;
  EXPECT_EQ(gliding, 9);
  EXPECT_TRUE(taps.empty());

  flick({10, 10}, {120, 180}, 4);
  frames(12);
  // The middle of the view stops half a view from the edges. Half the height is 5, so y ends at 24
  // - 5 = 19 and x at 5 times the aspect.
  EXPECT_NEAR(eye().x, 5 * view.getCurCamera()->aspect(), 1e-3);
  EXPECT_NEAR(eye().y, 24 - 5, 1e-3);
}

TEST_F(CityView, APinchSpringsBackAndTapsNothing) {
  frames(1);
  Input::postPinch({320, 480}, 0.3f);
  float widest = 0;
  // Keeps the widest view seen on the way, since the scale has already sprung back by the end. It
  // may pass 6 but not 7, and must settle at exactly 6.
  for (int i = 0; i < 40; ++i) frames(1), widest = std::max(widest, view.getCurScaleFactor());
  EXPECT_GT(widest, 6);
  EXPECT_LE(widest, 7);
  EXPECT_EQ(view.getCurScaleFactor(), 6);
  EXPECT_TRUE(taps.empty());
}

TEST_F(CityView, ASecondGlideIsDropped) {
  std::vector<int> arrivals;
  // The second move is asked for while the first is under way, so it is dropped together with its
  // callback. The slot is captured by value because the loop variable is gone when the callback
  // runs.
  for (const int slot : {109, 0}) view.MoveCameraToSlot(slot, true, [&, slot] { arrivals.push_back(slot); });
  frames(50);
  EXPECT_THAT(arrivals, ElementsAre(109));
}

TEST_F(CityView, EachPalaceLevelAddsThreeFields) {
  EXPECT_TRUE(view.slots().GetSlotBuilding(121) && !view.slots().GetSlotBuilding(122));
  view.OnBuildingLevelChanged(Constant::Building::PALACE, 5);
  EXPECT_TRUE(view.slots().GetSlotBuilding(124) && !view.slots().GetSlotBuilding(125));
}

TEST_F(CityView, ACountdownFollowsAStartThatMoves) {
  SlotBuilding& slot = *view.slots().GetSlotBuilding(2);
  // A start that has passed leaves the counter hidden, and a later one on the same slot brings it
  // up again.
  slot.ShowTimeCounter(true, GameMain::unixtime() - 1);
  EXPECT_FALSE(slot.node().find("timeCounter")->active());
  slot.ShowTimeCounter(true, GameMain::unixtime() + 60);
  EXPECT_TRUE(slot.node().find("timeCounter")->active());
}

TEST_F(Sandbox, TheKingdomGateFollowsLevelAndEventTimes) {
  using enum KingdomGateLogic::BuildingState;
  using enum KingdomGateLogic::EventState;
  auto& gate = KingdomGateLogic::Instance();
  // The levels lie on both sides of each threshold: the gate is seen from 10 and opens from 15.
  for (const auto& [level, state] : {std::pair{9, CANT_SEE}, {10, LOCK}, {14, LOCK}, {15, UNLOCK}}) {
    gate.setPlayerLevel(level);
    EXPECT_EQ(gate.CurBuildState(), state) << level;
  }
  // The second event begins before the first and ends after it, so the gate has to look at both.
  // Start and end belong to the event: 100 and 300 are still valid, 99 and 301 are not.
  gate.UpdateEventSeed(
      Hash::array({Hash{{"startTime", 200}, {"endTime", 250}}, Hash{{"startTime", 100}, {"endTime", 300}}}));
  for (const auto& [time, state] :
       {std::pair{99, EVENT_COMING}, {100, EVENT_VALID}, {300, EVENT_VALID}, {301, EVENT_END}}) {
    gate.OnUpdateGameTime(time);
    EXPECT_EQ(gate.CurEventState(), state) << time;
  }
}

TEST_F(Sandbox, AMapPilesItsTilesBackToFrontAndSkipsBadOnes) {
  const auto& map = *build(R"(
    type: RQMap
    numberOfCol: 2
    numberOfRow: 3
    spriteCollectionList: [{sprites: [{picture: slot_lock}]}]
    data:
      tileMapLayers:
        - {name: ground, hash: 1}
        - {name: trees, hash: 2, z: 0.2,
           tiles: [[0, 0, 1500, 1500], [0, 16777216, 1500, 1900],
                   [0, 7, 1500, 1600], [3, 0, 1500, 1600], [0, -1, 1500, 1600]]}
  )")
                         .get<RQMap>();
  const Node* chunk = map.renderData->find("trees/Chunk2 1");
  ASSERT_TRUE(chunk);
  EXPECT_NEAR(chunk->position().z, -0.2, 1e-4);
  const auto& vertices = chunk->get<engine::MeshRenderer>()->mesh->vertices();
  // Four corners for each tile make two tiles out of five. The last three name a collection or a
  // sprite that the single entry does not have, and they are left out.
  ASSERT_EQ(vertices.size(), 8);
  // The far tile, at y 1900, comes first although it is second in the data, so nearer tiles are
  // drawn over it.
  EXPECT_GT(vertices[0].position.y, vertices[4].position.y);
  EXPECT_GT(vertices[0].position.x, vertices[1].position.x) << "the far tile is mirrored";
}

// The weight of y only tells how much more it counts than x: an order by y alone keeps to y whatever the weight.
TEST_F(Sandbox, AMapWeighsYAgainstXOnlyInTheOrdersThatUseBoth) {
  // The tiles are (10, 1900) and (20, 1500). Rising y puts the one at x 20 first and falling y the
  // one at x 10. With a weight of 0 the combined order has only x left, so 10 leads.
  for (const auto& [order, firstX] : {std::pair{"AscWithY", 20}, {"DscWithY", 10}, {"AscWithYAndX", 10}}) {
    const auto& map = *build(fmt::format(R"(
      type: RQMap
      yFactor: 0
      spriteCollectionList: [{{sprites: [{{picture: slot_lock}}]}}]
      data: {{tileMapLayers: [{{name: l, hash: 1, tilePileOrder: {}, tiles: [[0, 0, 10, 1900], [0, 0, 20, 1500]]}}]}}
    )",
                                         order))
                           .get<RQMap>();
    const auto& vertices = map.renderData->find("l/Chunk0 0")->get<engine::MeshRenderer>()->mesh->vertices();
    ASSERT_EQ(vertices.size(), 8);
    // The second tile's corners start at index 4, so comparing these two tells which tile was laid
    // first.
    EXPECT_EQ(vertices[0].position.x < vertices[4].position.x, firstX == 10) << order;
  }
}

TEST_F(Sandbox, AMapCoversItsPixelsFromItsCornerOrItsCentre) {
  for (const bool centred : {false, true}) {
    const auto& map = *build(fmt::format("{{type: RQMap, centerAtOrigin: {}}}", centred)).get<RQMap>();
    EXPECT_EQ(map.IsPosInside(10, 20), !centred);
    EXPECT_FALSE(map.IsPosInside(21, 1));
    EXPECT_EQ(map.IsPosInside(-10, -10), centred);
    // The fraction is cut towards zero for both signs. Rounding down would turn the negative
    // length into -2.
    EXPECT_EQ(map.MetreToPixel(0.019f), 1);
    EXPECT_EQ(map.MetreToPixel(-0.019f), -1);
  }
}

TEST_F(Sandbox, AWalkerTurnsBackAtTheEndOfItsRoute) {
  const Node& walker = build("{type: RQActor, route: {positions: [[0, 0], [1, 0], [1, 1]]}}");
  // The route is two units long with its end at (1, 1), so the walker should be near the end now
  // and back near the start after as many frames again.
  frames(40);
  EXPECT_NEAR(walker.position().y, 1, 0.11);
  frames(40);
  EXPECT_LT(glm::length(Vec2(walker.position())), 0.21);
}

TEST(RQActor, FacesAlongTheSlantedStreets) {
  using enum RQActorDir;
  // The four ways are not split evenly around the axes: (2, 1) is Right, but its mirror (-2, 1) is
  // Up. No movement at all gives Right.
  for (const auto& [direction, facing] :
       {std::pair{Vec2(2, 1), Right}, {{-2, 1}, Up}, {{-1, 0}, Left}, {{0, 1}, Up}, {{0, -1}, Down}, {{0, 0}, Right}})
    EXPECT_EQ(RQActor::CalcDirEnum(direction), facing) << direction.x << ' ' << direction.y;
}

TEST(RaceCities, TheFieldsLieBelowTheLine) {
  // At x 20 the line runs between y 14 and 15.05. Height alone does not decide, as (10, 14) is
  // town while (20, 14) is field.
  for (const Vec2 field : {Vec2(12, 7.5), Vec2(20, 14)}) EXPECT_TRUE(RaceCityController::isField(field));
  for (const Vec2 town : {Vec2(8, 10), Vec2(20, 15.05), Vec2(10, 14), Vec2(9.5, 8)})
    EXPECT_FALSE(RaceCityController::isField(town));
}

TEST(PositionData, ReadsUpToAnEmptyLineAndKeepsAllOnAFault) {
  // Doubled separators and the carriage return are passed over. The empty line ends the reading,
  // so b is never stored and later reads as zero.
  PositionData::InitCityPositions("a::1,,2.5,-3\r\n\nb:4,5,6");
  EXPECT_THROW(PositionData::InitCityPositions("a:7,8,9\nb:1,2"), std::runtime_error);
  EXPECT_THROW(PositionData::InitCityPositions("a:7,x,9"), std::runtime_error);
  // Both faulty texts began with a new line for a, the first of them well formed, yet the old
  // position stays: nothing is taken over unless the whole text can be read.
  EXPECT_EQ(PositionData::GetCityTilePosition("a"), Vec3(1, 2.5, -3));
  EXPECT_EQ(PositionData::GetCityTilePosition("b"), Vec3(0));
}

}  // namespace
}  // namespace vellgard::Map
