#include "Map/marchanim/MapMoveAnim.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Node.h"
#include "engine/window/Window.h"
#include "engine/world/Camera.h"
#include "engine/world/Renderer.h"
#include "tests/support/Sandbox.h"

namespace vellgard {
namespace {

constexpr int kSide = 100;

struct KnightsOnTheMap : Sandbox {
  KnightsOnTheMap() { engine::Screen::setSize(kSide, kSide); }
  ~KnightsOnTheMap() override { engine::Screen::setSize(int(screenBefore.x), int(screenBefore.y)); }

  /// 0xRRGGBB at a point from the top left of the frame drawn last.
  std::uint32_t colorAt(int x, int y) {
    frames(1);
    window.rasteriser().draw(engine::DrawList::current(), glm::ivec2(kSide));
    const std::vector<std::uint8_t> pixels = window.rasteriser().readPixels();
    const int at = (y * kSide + x) * 4;
    return pixels[at] << 16 | pixels[at + 1] << 8 | pixels[at + 2];
  }

  const engine::Vec2 screenBefore = engine::Screen::size();
  engine::Window window{{.size = {1, 1}, .offscreen = true}};
};

/// A knight who works a mine or guards a city stands at the middle of its tile, where the tile's model stands too: the
/// world map's cameras show him in front of the model rather than inside it. On the road he is one of the map's
/// objects, and a mountain nearer to the camera hides him.
TEST_F(KnightsOnTheMap, AKnightShowsInFrontOfTheModelOfHisTileAndBehindTheSceneryOnTheRoad) {
  engine::Node* found = nullptr;
  for (engine::Node* node : engine::templates::buildScene("Scenes/World3D"))
    node->name == "mapCamera" ? void(found = node) : engine::destroy(node);
  ASSERT_NE(found, nullptr);
  engine::Node& camera = *found;
  camera.setParent(nullptr);
  camera.setPosition({0, 0, -10});
  camera.setLocalRotation(engine::Quat(1, 0, 0, 0));
  build(
      "{type: MeshRenderer, mesh: quad, scale: [40, 40], position: [0, 0, 2], material: {blend: Opaque, _Color: "
      "'#ff0000'}}");
  engine::Node& knight = engine::templates::instantiate("Prefabs/march/TroopObj3D");
  knight.setPosition({0, 0, 5});
  for (engine::Renderer* part : knight.getAllInTree<engine::Renderer>()) {
    auto* sprite = dynamic_cast<engine::SpriteRenderer*>(part);
    if (!sprite) continue;
    sprite->picture = {};
    sprite->color = engine::Color::rgb(0x0000ff);
    sprite->node().setActive(true);
  }
  auto* march = knight.get<MapMoveAnim>();
  ASSERT_NE(march, nullptr);
  march->ShowOverModels(true);
  EXPECT_EQ(colorAt(50, 50), 0x0000ffu) << "the knight at his target, though the model lies nearer";
  EXPECT_EQ(colorAt(2, 2), 0xff0000u) << "the model, where no knight is";
  march->ShowOverModels(false);
  EXPECT_EQ(colorAt(50, 50), 0xff0000u) << "the knight on the road, behind the model";
  march->ShowOverModels(true);
  EXPECT_EQ(colorAt(50, 50), 0x0000ffu) << "at his target again";
}

}  // namespace
}  // namespace vellgard
