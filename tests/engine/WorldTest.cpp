/*
 * Checks the world without reading pixels: how a camera maps between screen and world, what a ray
 * hits, when triggers speak, how sprites batch, and how long meshes, clips and bursts live. The
 * tests build nodes from template text and run frames where a result needs time to pass. They
 * share the sandbox's camera, under which a world unit is ten pixels until a test changes the
 * view.
 */
#include "tests/engine/WorldSandbox.h"

namespace engine::worlds {
namespace {

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 0.01f; }

TEST_F(WorldTest, ScreenAndWorldPointsAgree) {
  camera.viewport = {0, 0.5, 1, 0.5};
  // The viewport is the upper half of the screen, 100 by 50 pixels, so 5 units up from the centre
  // go with 10 units across: the point lands on the top right corner, 12 in front of a camera at
  // -10.
  EXPECT_THAT(camera.worldToScreen({10, 5, 2}), IsNear(Vec3(100, 100, 12)));

  camera.orthographic = false;
  camera.node().setPosition({0, 32, -17});
  camera.node().lookAt(Vec3(0));
  EXPECT_THAT(Vec2(camera.worldToScreen(Vec3(0))), IsNear(Vec2(50, 75)));
  const Vec3 point(4, 0, 7), pixel = camera.worldToScreen(point);
  EXPECT_GT(pixel.x, 50);
  EXPECT_GT(pixel.y, 75);
  // The pixel keeps its depth in z, without which a screen point could not be turned back into one
  // world point.
  EXPECT_THAT(camera.screenToWorld(pixel), IsNear(point));
  const Ray ray = camera.screenToRay(pixel);
  EXPECT_THAT(ray.at(glm::distance(ray.origin, point)), IsNear(point));
}

TEST_F(WorldTest, ARayHitsTheNearestSolidBox) {
  build(R"(children:
    far: {type: BoxCollider, position: [2, 0, 9], scale: 2, layer: 3}
    near: {type: BoxCollider, position: [2, 0, 5], size: [1, 1, 0]}
    turned: {type: BoxCollider, position: [1.4, 0.6, 3], rotation: 45}
    trigger: {type: BoxCollider, position: [2, 0, 1], isTrigger: true}
    inactive: {type: BoxCollider, position: [2, 0, 2], active: false})");
  // Pixel 70 is 2 units right of the centre. There the ray passes 0.6 from the turned box's middle
  // on both axes: within its upright bounds, which reach 0.71, but outside the box itself.
  const Ray ray = camera.screenToRay({70, 50});
  EXPECT_EQ(raycast(ray).value().collider->node().name, "near");
  EXPECT_THAT(raycast(ray, 100, maskOf(3)).value().point, IsNear(Vec3(2, 0, 8)));
  // From z -10 a reach of 10 ends at z 0, short of every box.
  EXPECT_FALSE(raycast(ray, 10));
}

class Doorbell : public Component {
  VG_CLASS(Doorbell, Component)
  std::string heard;
  void OnTriggerEnter(Ref<BoxCollider> other) { heard += '+' + other->node().name; }
  void OnTriggerExit(Ref<BoxCollider> other) { heard += '-' + other->node().name; }
};
VG_DESCRIBE(Doorbell) { VG_MESSAGES(OnTriggerEnter, OnTriggerExit); }

TEST_F(WorldTest, ATriggerTellsOnceOfEachEntryAndExit) {
  const auto& bell = build("{type: BoxCollider, isTrigger: true}").add<Doorbell>();
  Node& visitor = build("{type: BoxCollider, name: a}");
  // Unit boxes overlap while their centres are less than 1 apart, so the steps are: apart, in,
  // still in, out, in. The visitor is then destroyed inside, and no exit is told for it.
  for (const float x : {5.f, 0.9f, 0.f, 1.1f, 0.f}) {
    visitor.setPosition({x, 0, 0});
    frames(2);
  }
  destroy(&visitor);
  frames(3);
  EXPECT_EQ(bell.heard, "+a-a+a");
}

TEST_F(WorldTest, SpritesOfOneSheetTakeOneCallWhateverTheirColours) {
  for (int i = 0; i < 200; ++i)
    build(
        fmt::format("{{type: SpriteRenderer, picture: {}, position: [0, 0, {}], material: {{_TintColor: [1, 1, {}]}}}}",
                    i % 2 ? "icon_gem" : "icon_gold", i, i / 200.0));
  // This sprite stands at x 20 while the view ends at 5, so it must not cost a second call.
  build("{type: SpriteRenderer, picture: ui_bg_wood, position: [20, 0, 50]}");
  frames(1);
  EXPECT_EQ(Shot::lastDrawCalls(), 1U);
}

TEST_F(WorldTest, AMeshHoldsNoMoreThanItsVerticesAndTriangles) {
  std::vector<MeshVertex> vertices;
  Mesh::Triangles triangles;
  for (std::uint32_t quad = 0; quad < 1100; ++quad) {
    for (int corner = 0; corner < 4; ++corner) vertices.push_back({Vec3(float(quad), float(corner), 0)});
    for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) triangles.push_back(quad * 4 + corner);
  }
  ASSERT_GT(vertices.capacity(), vertices.size());  // 4,400 in room for 8,192
  const Mesh mesh(std::move(vertices), {std::move(triangles)});
  EXPECT_EQ(mesh.vertices().capacity(), 4400u);
  EXPECT_EQ(mesh.parts()[0].capacity(), 6600u);
  EXPECT_EQ(mesh.parts().capacity(), 1u);
}

// The map's dome over a protected city is read for its template, and the template goes once the map has: the mesh
// goes with it, rather than staying for the run in the list of meshes read.
TEST_F(WorldTest, AMeshReadForATemplateGoesWithTheTemplate) {
  // Weak, so that the test itself does not keep the mesh alive.
  std::weak_ptr<const Mesh> dome;
  {
    const templates::Held original = templates::hold("Prefabs/Partical/AE-baohuzhao");
    ASSERT_TRUE(original);
    Node& copy = clone(*original);
    dome = copy.get<MeshRenderer>()->mesh;
    ASSERT_FALSE(dome.expired());
    EXPECT_EQ(Mesh::load("Meshes/protection_dome"), dome.lock()) << "read once while it is used";
    destroy(&copy);
  }
  for (int round = 0; round < 3; ++round) templates::forgetUnheld(), frames(1);
  EXPECT_TRUE(dome.expired());
  const Shared<const Mesh> again = Mesh::load("Meshes/protection_dome");
  ASSERT_TRUE(again) << "and read anew when wanted";
  EXPECT_FALSE(again->vertices().empty());
}

TEST_F(WorldTest, ClipsAndBurstsEnd) {
  // At 5 pictures a second the clip lasts 0.4 seconds, and as it does not loop it must rest on its
  // last picture and report its end once.
  Node& node = build(R"({type: SpriteRenderer, components: [
    {type: SpriteAnimator, startClip: once, clips: {once: {frames: [load_1, load_2], fps: 5, loop: false}}}]})");
  int endings = 0;
  node.get<SpriteAnimator>()->onFinished = [&](const std::string&) { ++endings; };
  const Ref<Node> burst = templates::instantiate("Prefabs/Partical/Sparkle");
  frames(2);
  EXPECT_EQ(node.get<SpriteRenderer>()->picture.name(), "load_1");
  EXPECT_GT(burst->get<ParticleEmitter>()->particleCount(), 0U);
  frames(30);
  EXPECT_EQ(node.get<SpriteRenderer>()->picture.name(), "load_2");
  EXPECT_EQ(endings, 1);
  EXPECT_FALSE(burst);
}

}  // namespace
}  // namespace engine::worlds
