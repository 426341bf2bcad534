/*
 * Checks the scenery, the GUI particles, the sprite animation, the painters and the small material
 * and motion components, each apart from the others. Most tests build an object from template
 * text, let time pass with frames() or scene::update(), and then read positions, colours or child
 * nodes. Where a test passes a second argument to frames(), that is the length of each frame in
 * seconds, which lets the expected values be worked out by hand.
 */
#include "engine/render/DrawList.h"
#include "engine/world/Material.h"
#include "engine/world/Renderer.h"
#include "tests/support/Sandbox.h"
#include "ui/painters/PercentPainters.h"
#include "ui/painters/SpriteAni.h"
#include "ui/scenery/Ambience.h"
#include "ui/scenery/Flock.h"
#include "ui/scenery/GUIParRender.h"
#include "ui/scenery/RainMgr.h"

namespace vellgard {
namespace {

using SceneryTest = Sandbox;
using testing::ElementsAre;

TEST_F(SceneryTest, RainIsBuiltOnceFallsInItsAreaAndGoes) {
  RainMgr& rain = *build(R"({template: Prefabs/Rain, boxHorizontalXNum: 1, boxHorizontalYNum: 3, boxVerticalNum: 1,
                             fallingSpeed: 10, internalLighting: 60})")
                       .get<RainMgr>();
  rain.Init();
  rain.SetDisable(false);
  // The second call must not build another set of boxes; the three speeds expected below would
  // then be six.
  rain.SetDisable(false);
  std::vector<int> speeds;
  for (const auto& box : rain.boxes()) speeds.push_back(box->Speed());
  // The three boxes fall at 10 over 1, 2 and 3 in whole numbers, so the last has 3.
  EXPECT_THAT(speeds, ElementsAre(10, 5, 3));

  frames(1, 1);
  EXPECT_FLOAT_EQ(rain.boxes()[0]->node().position().z, float(rain.areaHeight - 10));
  // With the first frame this makes 59 seconds, one short of the 60 set as internalLighting. Two
  // more frames pass it.
  frames(58, 1);
  EXPECT_FALSE(rain.lighting->node().active());
  frames(2, 1);
  EXPECT_TRUE(rain.lighting->node().active());
  rain.SetDisable(true);
  EXPECT_TRUE(rain.rain->children().empty());
}

TEST_F(SceneryTest, BirdsSteerByTheirNeighboursAndTheBounds) {
  FlockGroup& flock = *build(R"({type: FlockGroup, bound: [0, 0, 10, 10], initDir: [0, 3], agentArray: [
    {position: [1, 1]}, {position: [1.25, 1]}, {position: [12, -3]}, {position: [5, 8]}, {position: [5, 8]}]})")
                           .get<FlockGroup>();
  const FlockBehaviour &paired = *flock.agentArray[0], &stray = *flock.agentArray[2];
  // The neighbour flies along initDir, and its length of 3 is taken out.
  EXPECT_EQ(flock.ComputeAlignmentForce(paired), Vec2(0, 1));
  // From (1, 1) to the neighbour at (1.25, 1).
  EXPECT_EQ(flock.ComputeCohesionForce(paired), Vec2(0.25, 0));
  // The push points away from the neighbour and grows with the inverse square of the distance: 1 /
  // 0.25² = 16.
  EXPECT_EQ(flock.ComputeSeparationForce(paired), Vec2(-16, 0));
  // Birds on one spot have no direction between them, so the force must be zero and not the result
  // of a division by zero.
  EXPECT_EQ(flock.ComputeSeparationForce(*flock.agentArray[3]), Vec2(0)) << "two birds on one spot";
  flock.UpdateForce();
  // The stray stands at x 12, beyond the bound of 10, and is pushed back toward lower x.
  EXPECT_EQ(stray.force, Vec2(-flock.backWeight, 0));
  frames(100);
  EXPECT_LT(stray.position().x, 12);
  EXPECT_LE(glm::length(stray.velocity), flock.flySpeed * 1.001f);
}

TEST_F(SceneryTest, GuiParticlesKeepTheirIdsAndTheRendererGoesWithTheLast) {
  constexpr char kEffect[] = "Prefabs/Partical/Sparkle";
  GUIParRender& renderer = GUIParRender::Instance();
  // A prefab that cannot be found gives -1 and uses up no id, so the next particle still gets 1.
  EXPECT_EQ(renderer.InstantiatePar("Prefabs/Partical/None", {}), -1);
  EXPECT_EQ(renderer.InstantiatePar(kEffect, {0, 0, 100, 60}), 1);
  // The rectangle's middle is (50, 30). Measured from the middle of a 640 by 960 screen with y
  // upward, that is 50 - 320 = -270 and 480 - 30 = 450.
  EXPECT_EQ(renderer.node().findDescendant("Sparkle(Clone)")->localPosition(), Vec3(-270, 450, 0));
  EXPECT_EQ(renderer.InstantiatePar(kEffect, {}), 2);
  renderer.DeletePar(1);
  // The id 1 is free again by now but is not handed out a second time, so an old id cannot reach a
  // newer particle.
  EXPECT_EQ(renderer.InstantiatePar(kEffect, {}), 3);
  renderer.DeletePar(2);
  renderer.DeletePar(3);
  EXPECT_FALSE(GUIParRender::HaveInstance());
  // The reference taken above went with the old renderer, so the instance is asked for anew; its
  // ids start from 1.
  EXPECT_EQ(GUIParRender::Instance().InstantiatePar(kEffect, {}), 1);
}

TEST_F(SceneryTest, ATwinkleWaitsFlaresAndRests) {
  const auto& twinkle =
      *build("{type: RandomTweenkle, idleTimeLengh: 1, flashTex: {type: SpriteRenderer}}").get<RandomTweenkle>();
  frames(15);
  EXPECT_FALSE(twinkle.flashTex->active());
  frames(15);
  EXPECT_TRUE(twinkle.flashTex->active());
  EXPECT_NEAR(twinkle.flashTex->get<engine::Renderer>()->material().color().a, 0.6, 0.05);
  int framesLeft = 0;
  // The limit of 100 makes a flash that never ends fail the test instead of hanging it.
  for (; twinkle.flashTex->active() && framesLeft < 100; ++framesLeft) frames(1);
  EXPECT_NEAR(framesLeft, 41, 2);
}

TEST_F(SceneryTest, AnAnimationThatDoesNotLoopEndsOnItsFirstFrame) {
  SpriteAni animation(nullptr, {"a", "b", "c", "d"}, {}, 4);
  // A second run plays from the start again, where the time already played would have ended it at once.
  for (int run = 0; run < 2; ++run) {
    animation.Play(false);
    std::vector<std::size_t> shown;
    // At four pictures a second, each 0.25 second frame moves on by one. The frame is noted before
    // time passes, so the closing return to frame 0 is seen while the animation still plays.
    while (animation.isPlaying() && shown.size() < 9) {
      shown.push_back(animation.currentFrame());
      frames(1, 0.25);
      animation.Update();
    }
    EXPECT_THAT(shown, ElementsAre(0, 1, 2, 3, 0)) << "run " << run;
  }
}

TEST_F(SceneryTest, PaintersShowTheirShare) {
  engine::DrawList& list = engine::DrawList::current();
  // Returns a copy of the commands, which outlasts the next reset. The clips stay in the list
  // itself and must be read before painting again.
  const auto paint = [&](const auto& painter) {
    list.reset({640, 960});
    Gui::runPass({engine::GuiEventType::Repaint}, [&] {
      Gui::runClient(0, [&] { painter.DrawTexture({0, 0, 100, 100}); });
    });
    return list.commands();
  };
  TwoPercentPainter bar(Color::white(), Color::black());
  bar.Tex = Picture::load("bar_green");
  bar.SetPercent(0.5f);
  // A change this small is ignored: the width stays exactly 50 and not 50.05.
  bar.SetPercent(0.5005f);
  // A share above 1 is held at 1, so the layer behind is 100 wide.
  bar.SetPrePercent(1.7f);
  std::vector<float> widths;
  for (const auto& command : paint(bar)) widths.push_back(list.clips()[command.clip].box.width);
  EXPECT_THAT(widths, ElementsAre(100, 50));
  bar.SetPercent(0);
  EXPECT_EQ(paint(bar).size(), 1U) << "the first layer is gone";

  RingPercentPainter ring;
  EXPECT_TRUE(paint(ring).empty());
  ring.SetPercent(0.25f);
  // A quarter turn clockwise from the top of the square ends at the middle of its right side,
  // (100, 50).
  const Vec2 end = std::get<engine::DrawList::MeshShape>(paint(ring).at(0).shape).vertices.back().position;
  EXPECT_LT(glm::distance(end, Vec2(100, 50)), 0.01f);
}

TEST_F(SceneryTest, AnObjectBobsAboutItsPlaceAndAnotherTurnsItsBack) {
  build("{name: sun, position: [-5, 0, 0]}");
  Node& boat = build("{type: WaveMotionAnimator, position: [3, 4, 5], waveMajor: 0.5, waveMinor: 0.5}");
  Node& vane = build("{type: RotateByLookAt, lookTargetName: sun, rotateY: true}");
  for (int frame = 0; frame < 10; ++frame) engine::scene::update(0.05);
  // With both half axes at 0.5 the path is a circle, so the distance is the same whenever it is
  // measured.
  EXPECT_NEAR(glm::distance(boat.position(), Vec3(3, 4, 5)), 0.5, 1e-4);
  // The sun lies toward -x, so a forward axis along +x has its back to it.
  EXPECT_NEAR(glm::distance(vane.rotation() * Vec3(0, 0, 1), Vec3(1, 0, 0)), 0, 1e-4);
}

TEST_F(SceneryTest, AMaterialScrollsUntilStoppedAndFadesOnItsOwnRendererOnly) {
  Node& node = build(R"({type: MeshRenderer, mesh: quad, material: {}, components: [
      {type: SyncShaderMainColor, Alpha: 0.25}, {type: RenderQueueSetter, renderQueue: 3100}, {type: UVAnimation}]})");
  auto& renderer = *node.get<engine::Renderer>();
  // Kept so that the scrolling and the fading can be told apart: the offset moves on this
  // material, while alpha and queue are read from the renderer's own.
  const auto shared = renderer.sharedMaterial();
  auto& scroller = *node.get<UVAnimation>();
  scroller.material = shared;
  scroller.Play();
  for (int frame = 0; frame < 10; ++frame) engine::scene::update(0.1);
  scroller.Stop();
  const Vec2 stoppedAt = shared->layer().offset;
  engine::scene::update(0.1);
  // Ten updates of 0.1 make one second; the tolerance leaves room for a step more or less.
  EXPECT_NEAR(stoppedAt.x, 0.1, 0.02);
  EXPECT_EQ(shared->layer().offset, stoppedAt);
  EXPECT_EQ(renderer.material().color().a, 0.25f);
  EXPECT_EQ(renderer.material().renderQueue, 3100);
  EXPECT_EQ(shared->color().a, 1);
}

}  // namespace
}  // namespace vellgard
