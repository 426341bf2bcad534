/*
 * Checks the wheel screen's drawing layers and timed effects: mesh corners, the layer transform,
 * chest doors, the flying key, the wheel light and the rolling circles. The layer tests need no
 * frames and call ApplyMeshChanges before they read a mesh. The effect tests start an effect on
 * the panel or its wheel, step the Sandbox by 0.05 seconds a frame and read the layers on the way
 * and at the end. Frame counts add up within a test, so changing one shifts the moment that later
 * checks look at.
 */
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include "minigames/wheel/WheelUIBuilder.h"
#include "tests/support/Sandbox.h"

namespace vellgard {
namespace {

constexpr float kPi = glm::pi<float>();
constexpr double kStep = 0.05;

/// The wheel screen's renderers with a builder, and frames of a fixed length so that each effect's time is known.
class WheelEffects : public Sandbox {
 protected:
  WheelEffects() {
    panel.Init(&builder);
    frames(1, kStep);
  }

  // Declared before the panel, which is given its address in the constructor, so the builder is
  // made first and destroyed last.
  WheelUIBuilder builder{{430, 280}};
  WheelPanelRenderer panel;
};

TEST(WheelLayerMesh, EachMirrorTurnsThePictureItsOwnWay) {
  // The uv of the bottom-left and the top-right corner as the screen shows them, counted in rows from the top.
  struct Case {
    UVMirrorDirection mirror;
    Vec2 bottomLeft, topRight;
  };
  // Vertical swaps only v and Horizontal only u. The bottom-left corner, (0, 1) unmirrored,
  // becomes (0, 0) and (1, 1) in turn.
  for (const Case& c :
       {Case{UVMirrorDirection::None, {0, 1}, {1, 0}}, Case{UVMirrorDirection::Vertical, {0, 0}, {1, 1}},
        Case{UVMirrorDirection::Horizontal, {1, 1}, {0, 0}}}) {
    WheelRenderLayer layer;
    layer.AddFace({.rect = {0, 0, 10, 20}, .uv = {0, 0, 1, 1}, .uvMirrorDirection = c.mirror});
    layer.ApplyMeshChanges();
    ASSERT_EQ(layer.Mesh().size(), 6u);
    EXPECT_EQ(layer.Mesh()[0].uv, c.bottomLeft) << int(c.mirror);
    // Vertex 4 of the six is the top-right corner; y grows downwards, so the top edge lies at 0.
    EXPECT_EQ(layer.Mesh()[4].position, Vec2(10, 0));
    EXPECT_EQ(layer.Mesh()[4].uv, c.topRight) << int(c.mirror);
  }
}

TEST(WheelLayerMesh, TheTransformScalesThenTurnsClockwiseThenMoves) {
  WheelRenderLayer layer;
  layer.SetLocation({10, 20});
  layer.SetRotationAngle(kPi / 2);
  layer.SetScale(2);
  layer.ApplyMeshChanges();
  // The point (1, 0) is scaled to (2, 0), turned to (0, 2) and moved to (10, 22). Any other order
  // would scale or turn the location as well.
  const engine::Vec4 moved = layer.matrix() * engine::Vec4(1, 0, 0, 1);
  EXPECT_NEAR(moved.x, 10, 1e-4);
  EXPECT_NEAR(moved.y, 22, 1e-4);  // a point to the right turns downwards on the screen
}

TEST_F(WheelEffects, ChestDoorsSlideApartAndTheJackpotFadesInAfterThem) {
  EXPECT_FALSE(panel.LayerJackpot().Enabled());
  ASSERT_TRUE(panel.OpenChestDoor(true));
  // A tenth of a second in, the doors are on their way: the upper one has a negative y and the
  // lower one mirrors it.
  frames(2, kStep);
  const float upper = panel.LayerChestUp().Location().y;
  EXPECT_LT(upper, 0);
  EXPECT_GT(upper, -WheelPanelRenderer::kDoorTravel);
  EXPECT_FLOAT_EQ(panel.LayerChestDown().Location().y, -upper);
  EXPECT_TRUE(panel.LayerJackpot().Enabled());
  EXPECT_FALSE(panel.IsChestDoorOpen()) << "the door counts as open only once it stands open";
  EXPECT_TRUE(panel.OpenChestDoor(true)) << "so a second opening may start on the way";

  frames(6, kStep);
  EXPECT_TRUE(panel.IsChestDoorOpen());
  EXPECT_NEAR(panel.LayerChestUp().Location().y, -WheelPanelRenderer::kDoorTravel, 0.05);
  EXPECT_NEAR(panel.LayerChestDown().Location().y, WheelPanelRenderer::kDoorTravel, 0.05);
  // The fade outlasts the slide, so the alpha lies strictly between 0 and 1 while the doors
  // already stand open.
  const float fading = panel.LayerJackpot().MulColor().a;
  EXPECT_GT(fading, 0);
  EXPECT_LT(fading, 1) << "the jackpot is still fading in after the doors stop";
  EXPECT_FALSE(panel.OpenChestDoor(true));

  frames(24, kStep);
  EXPECT_FLOAT_EQ(panel.LayerJackpot().MulColor().a, 1);

  ASSERT_TRUE(panel.OpenChestDoor(false));
  frames(3, kStep);
  // The open flag holds until the doors have fully closed, just as it was set only after they had
  // fully opened.
  EXPECT_TRUE(panel.IsChestDoorOpen());
  EXPECT_GT(panel.LayerChestUp().Location().y, -WheelPanelRenderer::kDoorTravel);
  frames(6, kStep);
  EXPECT_FALSE(panel.IsChestDoorOpen());
  EXPECT_FLOAT_EQ(panel.LayerChestUp().Location().y, 0);
  EXPECT_FLOAT_EQ(panel.LayerChestDown().Location().y, 0);
  EXPECT_FALSE(panel.LayerJackpot().Enabled());
  EXPECT_FALSE(panel.OpenChestDoor(false));
}

TEST_F(WheelEffects, TheKeyRisesWaitsThenFliesShrinkingIntoItsHoleAndGoes) {
  // y grows downwards, so the flight begins 85 above the wheel's centre.
  const Vec2 from = builder.WheelCenter() - Vec2(0, 85), to = builder.GetKeyHolePos(2);
  WheelRenderLayer& key = panel.LayerFlyKey();
  EXPECT_FALSE(key.Enabled());
  key.SetScale(0.5f);  // as an earlier flight left it
  panel.FlyKeyToKeyHole(2);
  frames(1, kStep);
  EXPECT_TRUE(key.Enabled());
  EXPECT_EQ(key.Location(), from);
  EXPECT_FLOAT_EQ(key.Scale(), 0.5f) << "the pause before the flight keeps the scale it had";

  // Nine frames after the start, 0.45 seconds, the key is between both ends, and its scale is on
  // the way back down to 0.5.
  frames(8, kStep);
  const Vec2 at = key.Location();
  EXPECT_GT(glm::distance(at, from), 1);
  EXPECT_GT(glm::distance(at, to), 1);
  EXPECT_GT(key.Scale(), 0.5f);
  EXPECT_LT(key.Scale(), 1);

  // At 1.05 seconds the key has landed exactly on the hole; the next twelve frames bring the time
  // to 1.65 seconds, when its rest is over.
  frames(12, kStep);
  EXPECT_EQ(key.Location(), to);
  EXPECT_FLOAT_EQ(key.Scale(), 0.5f);
  EXPECT_TRUE(key.Enabled()) << "the key rests in its hole a moment";
  frames(12, kStep);
  EXPECT_FALSE(key.Enabled());
}

TEST_F(WheelEffects, TheLightFadesOnceAndEveryLayerTakesItsColour) {
  WheelRenderer& wheel = panel.Wheel();
  const int layer = wheel.AddLayer(nullptr);
  // A layer takes the wheel's present colour when it is added, which is the darkest one while the
  // light is off.
  EXPECT_EQ(wheel.GetLayer(layer)->MulColor(), WheelRenderer::DARKEST_COLOR);
  EXPECT_FALSE(wheel.TurnOnWheelLight(false)) << "it is already off";
  ASSERT_TRUE(wheel.TurnOnWheelLight(true));
  frames(6, kStep);
  const Color halfway = wheel.MulColor();
  EXPECT_GT(halfway.r, WheelRenderer::DARKEST_COLOR.r);
  EXPECT_LT(halfway.r, 1);
  // IsOn turns true only when the fade has ended, not when it starts.
  EXPECT_FALSE(wheel.IsOn());
  wheel.ApplyChanges();
  EXPECT_EQ(wheel.GetLayer(layer)->MulColor(), halfway);

  // An item for a layer that no builder made gets a plain one, white until the wheel's colour is applied again.
  wheel.AddItem(wheel.LayerCount(), {0, 0, 1, 1}, {10, 10}, 0, 50);
  // No frame passes between the two ApplyChanges calls. This one bakes the waiting item into its
  // quad, yet the new layer stays white.
  wheel.ApplyChanges();
  ASSERT_EQ(wheel.LayerCount(), layer + 2);
  EXPECT_EQ(wheel.GetLayer(layer + 1)->MulColor(), Color::white());
  EXPECT_EQ(wheel.GetLayer(layer + 1)->QuadCount(), 1u);

  frames(10, kStep);
  EXPECT_TRUE(wheel.IsOn());
  EXPECT_NEAR(wheel.MulColor().r, 1, 1e-5);
  EXPECT_FALSE(wheel.TurnOnWheelLight(true));
  ASSERT_TRUE(wheel.ToggleWheelLight());
  // The way back to dark is given the same 16 frames, 0.8 seconds, as the way up.
  frames(16, kStep);
  EXPECT_FALSE(wheel.IsOn());
  EXPECT_NEAR(wheel.MulColor().r, WheelRenderer::DARKEST_COLOR.r, 1e-5);
}

TEST_F(WheelEffects, TheRollingCirclesPulseAndTurnWithTheWheelUntilTheFlashStops) {
  WheelRenderLayer &small = panel.LayerSmallRollingCircle(), &big = panel.LayerBigRollingCircle();
  EXPECT_FALSE(small.Enabled());
  EXPECT_FALSE(panel.LayerArrowLight().Enabled());
  panel.Wheel().SetRotation(1);
  panel.StartFlashArrowLight();
  frames(9, kStep);  // half a second into the two-second pulse
  for (WheelRenderLayer* layer : {&small, &big, &panel.LayerArrowLight()}) {
    EXPECT_TRUE(layer->Enabled());
    EXPECT_EQ(layer->BlendMode(), ColorBlendMode::Add);
    // The layers are added to the picture, so the pulse lives in the colour while alpha stays 1. A
    // quarter of the way through the pulse, the value is half of the 0.3 peak.
    EXPECT_NEAR(layer->MulColor().r, 0.15f, 0.02f);
    EXPECT_FLOAT_EQ(layer->MulColor().a, 1);
  }
  // The small circle follows the wheel's angle and the big one turns by the same amount the other
  // way.
  EXPECT_FLOAT_EQ(small.Rotation(), 1);
  EXPECT_FLOAT_EQ(big.Rotation(), -1);

  // 29 frames make about 1.45 seconds, which mirrors the first reading about the peak at one
  // second, so 0.15 is expected again.
  frames(20, kStep);  // past the brightest point, on the way back down
  EXPECT_LT(small.MulColor().r, 0.3f);
  EXPECT_NEAR(small.MulColor().r, 0.15f, 0.02f);

  panel.StopFlashArrowLight();
  frames(1, kStep);
  EXPECT_FALSE(small.Enabled());
  EXPECT_FALSE(big.Enabled());
  EXPECT_FALSE(panel.LayerArrowLight().Enabled());
}

}  // namespace
}  // namespace vellgard
