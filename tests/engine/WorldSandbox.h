// A small world for the tests of the scene's cameras, colliders and renderers: a square screen and one camera, and
// for the tests of drawing, an offscreen window whose rasteriser they read.
#pragma once

#include "engine/render/Rasteriser.h"

#include <chrono>
#include <thread>

#include "engine/gui/Gui.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Codecs.h"
#include "engine/window/Window.h"
#include "engine/world/Backdrop.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/Mesh.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/Renderer.h"
#include "engine/world/Shot.h"
#include "engine/world/SpriteAnimator.h"
#include "tests/engine/RasteriserFixture.h"
#include "tests/support/Sandbox.h"

namespace engine::worlds {

constexpr int kSide = 100;
constexpr std::uint32_t kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff;

struct WorldTest : Sandbox {
  WorldTest() { Screen::setSize(kSide, kSide); }
  ~WorldTest() override { Screen::setSize(int(screenBefore.x), int(screenBefore.y)); }

  const Vec2 screenBefore = Screen::size();
  /// A unit of the world is ten pixels.
  Camera& camera = *build("{type: Camera, position: [0, 0, -10], layers: [0]}").get<Camera>();
};

struct WorldPixelsTest : WorldTest {
  bool redraws() {
    frames(1);
    return window.rasteriser().draw(DrawList::current(), glm::ivec2(kSide));
  }
  /// From the top left.
  std::uint32_t colorAt(int x, int y) {
    redraws();
    return colorOf(window.rasteriser().readPixels(), kSide, x, y);
  }
  /// Draws the frame made last with `drawn`, where it changed, a picture `side` square; it draws less than `share` of
  /// the picture again, and looks as if drawn whole.
  static void expectDrawnInParts(Rasteriser& drawn, int side, float share, const std::string& what) {
    ASSERT_TRUE(drawn.draw(DrawList::current(), glm::ivec2(side))) << what;
    EXPECT_LT(drawn.redrawnArea(), float(side * side) * share) << what;
    Rasteriser fresh;
    fresh.draw(DrawList::current(), glm::ivec2(side));
    EXPECT_TRUE(drawn.readPixels() == fresh.readPixels()) << what;
  }
  /// A walker that steps to `x`, and half as far up, draws a quarter of the picture again at most.
  static void walk(Node& walker, float x, Rasteriser& drawn, int side = kSide) {
    walker.setPosition({x, x / 2, 2});
    frames(1);
    expectDrawnInParts(drawn, side, 0.25f, fmt::format("the walker at {}, on {}", x, side));
  }

  Window window{{.size = {1, 1}, .offscreen = true}};
};

}  // namespace engine::worlds
