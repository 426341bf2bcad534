// What the world's cameras draw, and how little of it a frame draws again.
#include "tests/engine/WorldSandbox.h"

namespace engine::worlds {
namespace {

TEST_F(WorldPixelsTest, NearHidesFarAndOnlyAChangeIsRedrawn) {
  Node& scene = build(R"(children:
    glass: {type: SpriteRenderer, size: [4, 8], color: "#00ff00", position: [2, 0, 2]}
    behindGlass: {type: SpriteRenderer, size: [10, 10], color: "#0000ff", position: [0, 0, 3]}
    wall: {type: MeshRenderer, mesh: quad, scale: [10, 4], position: [0, 3, 1], material: {blend: Opaque, _Color: "#ff0000"}}
    otherLayer: {type: SpriteRenderer, size: [10, 10], layer: 1})");
  EXPECT_EQ(colorAt(70, 20), kRed);
  EXPECT_EQ(colorAt(70, 70), kGreen);
  EXPECT_EQ(colorAt(20, 70), kBlue);
  EXPECT_FALSE(redraws());

  Renderer& wall = *scene.find("wall")->get<Renderer>();
  Renderer& copy = clone(wall);
  copy.node().setPosition({0, -3, 1});
  copy.material().setColor("_Color", Color::rgb(kGreen));
  EXPECT_TRUE(redraws());
  EXPECT_EQ(colorAt(20, 20), kRed);
  EXPECT_EQ(colorAt(20, 80), kGreen);
}

/// The frame's image has no depth buffer while nothing drawn needs one, and gains it when an opaque wall comes, which
/// then hides what lies behind it whatever the order they are drawn in.
TEST_F(WorldPixelsTest, AWallThatComesLaterStillHidesWhatIsBehindIt) {
  build(R"(children:
    near: {type: SpriteRenderer, size: [4, 4], color: "#00ff00", position: [-3, 0, 2]}
    far: {type: SpriteRenderer, size: [10, 10], color: "#0000ff", position: [0, 0, 3]})");
  EXPECT_EQ(colorAt(50, 50), kBlue);
  build(
      "{type: MeshRenderer, mesh: quad, scale: [10, 4], position: [0, 3, 1], material: {blend: Opaque, _Color: "
      "'#ff0000'}}");
  build(
      "{type: MeshRenderer, mesh: quad, scale: [2, 2], position: [3, 0, 4], material: {blend: Opaque, _Color: "
      "'#ff0000'}}");
  EXPECT_EQ(colorAt(50, 20), kRed) << "the wall, before what is far";
  EXPECT_EQ(colorAt(80, 50), kBlue) << "behind what is far";
  EXPECT_EQ(colorAt(20, 50), kGreen);
}

/// Once no camera has drawn anything opaque for long, the image lets go of its depth buffer, and makes it again when
/// one does.
TEST_F(WorldPixelsTest, TheImageLetsGoOfDepthThatNoFrameNeeds) {
  Rasteriser drawn(0.05);
  Node& wall = build("{type: MeshRenderer, mesh: quad, scale: [10, 4], material: {blend: Opaque, _Color: '#ff0000'}}");
  build("{type: SpriteRenderer, size: [10, 10], color: '#0000ff', position: [0, 0, 3]}");
  const auto frame = [&] {
    frames(1);
    drawn.draw(DrawList::current(), glm::ivec2(kSide));
  };
  frame();
  EXPECT_TRUE(drawn.holdsDepth());
  wall.setActive(false);
  for (int drawing = 0; drawing < 2; ++drawing) {
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    frame();
  }
  EXPECT_FALSE(drawn.holdsDepth());
  wall.setActive(true);
  frame();
  EXPECT_TRUE(drawn.holdsDepth());
  const std::vector<std::uint8_t> pixels = drawn.readPixels();
  Rasteriser fresh;
  fresh.draw(DrawList::current(), glm::ivec2(kSide));
  EXPECT_TRUE(pixels == fresh.readPixels());
}

/// A walker that moves across a still town draws only its own corner again, and the town looks as if drawn whole.
TEST_F(WorldPixelsTest, AMovingSpriteRedrawsOnlyWhereItWasAndIs) {
  build(R"(children:
    ground: {type: SpriteRenderer, size: [10, 10], color: "#0000ff", position: [0, 0, 5]}
    house: {type: SpriteRenderer, picture: icon_gold, size: [4, 4], position: [2, 2, 3]}
    wall: {type: MeshRenderer, mesh: quad, scale: [10, 2], position: [0, -4, 1], material: {blend: Opaque, _Color: "#ff0000"}})");
  Node& walker = build("{type: SpriteRenderer, picture: icon_gem, size: [1, 1], position: [-3, 0, 2]}");
  redraws();
  for (const float x : {-2.5f, -2.f, 1.f, 3.f}) {
    walker.setPosition({x, 0, 2});
    frames(1);
    expectDrawnInParts(window.rasteriser(), kSide, 0.25f, fmt::format("the walker at {}", x));
  }
}

/// An interface that paints the whole screen opaquely, such as a full-screen menu over the city, hides what the cameras
/// see: from the frame after it first does, they film nothing; in the frame that it lifts, they film again, under it.
TEST_F(WorldPixelsTest, ACameraThatAnOpaqueInterfaceHidesFilmsNothing) {
  struct Cover : Component {
    void OnGuiPass() override {
      if (Gui::isRepaint()) DrawList::current().fill(shown, Color(0, 0, 1, opacity));
    }
    Rect shown;
    float opacity = 1;
  };
  build(R"({type: SpriteRenderer, size: [10, 10], color: "#ff0000", position: [0, 0, 5]})");
  Cover& cover = Node::create("cover").add<Cover>();
  const auto filmed = [] {
    const auto& commands = DrawList::current().commands();
    return std::count_if(commands.begin(), commands.end(), [](const DrawList::Command& command) {
      return std::holds_alternative<DrawList::CustomShape>(command.shape);
    });
  };
  EXPECT_EQ(colorAt(50, 50), kRed);
  struct Case {
    Rect shown;
    float opacity;
    bool hides;
  };
  for (const Case& next :
       {Case{{0, 0, kSide, kSide}, 1, true}, Case{{0, 0, kSide, kSide / 2}, 1, false},
        Case{{0, 0, kSide, kSide}, 0.5f, false}, Case{{0, 0, kSide, kSide}, 1, true}, Case{{}, 1, false}}) {
    const std::string what =
        fmt::format("a cover of {} by {} at {}", next.shown.width, next.shown.height, next.opacity);
    cover.shown = next.shown;
    cover.opacity = next.opacity;
    frames(1);
    EXPECT_EQ(filmed(), 1) << what << ", in the frame in which it comes";
    for (int frame = 0; frame < 2; ++frame) {
      const std::uint32_t seen = colorAt(50, 75);
      if (next.hides) EXPECT_EQ(seen, kBlue) << what;
      if (next.shown.height < kSide) EXPECT_EQ(seen, kRed) << what;  // below the cover, or with none
      if (next.opacity < 1) EXPECT_TRUE(seen != kRed && seen != kBlue) << what;
    }
    EXPECT_EQ(filmed(), next.hides ? 0 : 1) << what;
  }
  // Lifted, the cover leaves the scene filmed at once, and under where the interface draws.
  cover.shown = {0, 0, kSide, kSide};
  cover.opacity = 1;
  frames(2);
  ASSERT_EQ(filmed(), 0);
  cover.shown = {};
  frames(1);
  ASSERT_EQ(filmed(), 1);
  EXPECT_TRUE(std::holds_alternative<DrawList::CustomShape>(DrawList::current().commands()[0].shape));
  EXPECT_EQ(colorAt(50, 50), kRed);
}

/// The frame is cleared under a camera only where the camera does not clear it itself: a see-through square that moves
/// over the screen leaves no trail, whether the camera films all of it, a half of it or films without clearing, and
/// whether the town under it stands still or moves too.
TEST_F(WorldPixelsTest, WhatACameraLeavesUnclearedIsClearedUnderIt) {
  struct Square : Component {
    void OnGuiPass() override {
      if (Gui::isRepaint()) DrawList::current().fill({x, 40, 20, 20}, Color(1, 1, 1, 0.5f));
    }
    float x = 0;
  };
  Node& town = build(R"({type: SpriteRenderer, size: [3, 3], color: "#ff0000", position: [-2.5, 0, 5]})");
  Square& square = Node::create("square").add<Square>();
  for (const auto& [viewport, clears] :
       {std::pair(Rect(0, 0, 1, 1), true), std::pair(Rect(0, 0, 0.5f, 1), true), std::pair(Rect(0, 0, 1, 1), false)}) {
    camera.viewport = viewport;
    camera.clears = clears;
    town.setPosition({-2.5f, 0, 5});
    square.x = 0;
    redraws();
    for (const auto& [x, townX] :
         {std::pair(10.f, -2.5f), std::pair(35.f, -2.5f), std::pair(60.f, -2.5f), std::pair(75.f, -2.2f)}) {
      square.x = x;
      town.setPosition({townX, 0, 5});
      frames(1);
      expectDrawnInParts(window.rasteriser(), kSide, 0.25f,
                         fmt::format("at {}, the town at {}, under a camera of {} wide that clears: {}", x, townX,
                                     viewport.width, clears));
    }
  }
}

/// A house that stands still while a walker moves elsewhere is drawn by no part of the frame, yet it is shown, so its
/// picture keeps its place on the GPU.
TEST_F(WorldPixelsTest, AStillSpriteKeepsItsPictureOnTheGpu) {
  build("{type: SpriteRenderer, picture: bg_ui_second_layer, size: [3, 3], position: [3, 3, 3]}");
  Node& walker = build("{type: SpriteRenderer, picture: icon_gem, size: [1, 1], position: [-3, -3, 2]}");
  const std::shared_ptr<Texture> house = Picture::find("bg_ui_second_layer").texture();
  redraws();
  ASSERT_TRUE(house->onGpu());
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  for (const float x : {-2.5f, -2.f}) {
    walker.setPosition({x, -3, 2});
    ASSERT_TRUE(redraws());
    ASSERT_LT(window.rasteriser().redrawnArea(), kSide * kSide / 4) << x;
  }
  Texture::releaseIdle(0.2);
  EXPECT_TRUE(house->onGpu());
}

/// Smoke that gains a puff each frame, shown before a still town, leaves the town as it is.
TEST_F(WorldPixelsTest, AGrowingCrowdOfQuadsRedrawsOnlyItself) {
  build(R"({type: ParticleEmitter, picture: icon_gem, rate: 40, lifetime: [9, 9], speed: [0, 0], size: [0.5, 0.5],
    colors: ["#ffffff", "#ffffff"], position: [-4, -4, 2]})");
  build(R"(children:
    ground: {type: SpriteRenderer, size: [10, 10], color: "#0000ff", position: [0, 0, 5]}
    house: {type: SpriteRenderer, picture: icon_gold, size: [4, 4], position: [2, 2, 3]})");
  redraws();
  for (int frame = 0; frame < 3; ++frame) {
    frames(1);
    expectDrawnInParts(window.rasteriser(), kSide, 0.1f, fmt::format("frame {}", frame));
  }
}

/// A ground of many small tiles in one mesh, in rows as a town's ground is laid, checkered so that a missing run shows.
Shared<const Mesh> tiledGround(int tilesAcross) {
  std::vector<MeshVertex> vertices;
  Mesh::Triangles triangles;
  const float side = 10.f / float(tilesAcross);
  for (int row = 0; row < tilesAcross; ++row)
    for (int column = 0; column < tilesAcross; ++column) {
      const auto first = std::uint32_t(vertices.size());
      const Color color = Color::rgb((row + column) % 2 ? kRed : kGreen);
      for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)})
        vertices.push_back({.position = {(Vec2(column, row) + corner) * side - 5.f, 0}, .uv = corner, .color = color});
      triangles.insert(triangles.end(), {first, first + 2, first + 1, first + 1, first + 2, first + 3});
    }
  return makeShared<const Mesh>(std::move(vertices), std::vector<Mesh::Triangles>{std::move(triangles)});
}

/// A walker over a large ground draws again only the ground's runs around it, and at any size of the picture, the
/// frame looks as if drawn whole.
TEST_F(WorldPixelsTest, AWalkerOverALargeGroundRedrawsItExactly) {
  const Shared<const Mesh> ground = tiledGround(40);
  ASSERT_GT(ground->chunksOf(0).size(), 4U);
  build("{type: MeshRenderer, position: [0, 0, 4], material: {blend: Opaque}}").get<MeshRenderer>()->mesh = ground;
  Node& walker = build("{type: SpriteRenderer, picture: icon_gem, size: [1, 1], position: [-3, 0, 2]}");
  frames(1);
  for (const int side : {kSide, 150, 67}) {
    Rasteriser drawn;
    drawn.draw(DrawList::current(), glm::ivec2(side));
    for (const float x : {-2.5f, 0.f, 3.5f}) walk(walker, x, drawn, side);
  }
}

/// Under a walker, the town that stands still is copied from the image that the camera keeps of it, drawn once; a
/// change to the town draws that image again, and so does its loss once it has gone unused for long. Each frame looks
/// as if drawn whole.
TEST_F(WorldPixelsTest, AWalkerOverAStillTownCopiesTheTownUnderIt) {
  build("{type: SpriteRenderer, size: [10, 10], color: '#0000ff', position: [0, 0, 5]}");
  build("{type: SpriteRenderer, picture: icon_gold, size: [4, 4], position: [2, 2, 3]}");
  Node& walker = build("{type: SpriteRenderer, picture: icon_gem, size: [1, 1], position: [-3, 0, 2]}");
  Rasteriser drawn;
  const auto frame = [&](float x) {
    walk(walker, x, drawn);
    return Shot::lastBatchesCopied();
  };
  frames(1);
  drawn.draw(DrawList::current(), glm::ivec2(kSide));
  for (const float x : {-2.5f, -1.f, 0.5f}) EXPECT_EQ(frame(x), 1U) << "the ground, under the walker at " << x;

  Node& flower = build("{type: SpriteRenderer, size: [1, 1], color: '#ff0000', position: [-4, -4, 4]}");
  EXPECT_EQ(frame(1.f), 0U) << "the ground has changed";
  EXPECT_EQ(frame(1.5f), 1U) << "and stood still since";
  flower.setPosition({-4, 4, 4});
  EXPECT_EQ(frame(2.f), 0U);
  EXPECT_EQ(frame(2.5f), 1U);

  const std::shared_ptr<Texture> kept = camera.backdrop()->image();
  ASSERT_TRUE(kept && kept->onGpu());
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  Texture::releaseIdle(0.05);
  EXPECT_FALSE(kept->onGpu());
  EXPECT_EQ(frame(3.f), 1U);
  EXPECT_TRUE(kept->onGpu());
}

/// A square of `side` units with one picture laid over it, as a single quad or as a large mesh of many tiles.
Shared<const Mesh> square(float side, int tilesAcross) {
  std::vector<MeshVertex> vertices;
  Mesh::Triangles triangles;
  for (int row = 0; row < tilesAcross; ++row)
    for (int column = 0; column < tilesAcross; ++column) {
      const auto first = std::uint32_t(vertices.size());
      for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 share = (Vec2(column, row) + corner) / float(tilesAcross);
        vertices.push_back({.position = {(share - 0.5f) * side, 0}, .uv = share, .color = Color::white()});
      }
      triangles.insert(triangles.end(), {first, first + 2, first + 1, first + 1, first + 2, first + 3});
    }
  return makeShared<const Mesh>(std::move(vertices), std::vector<Mesh::Triangles>{std::move(triangles)});
}

/// A mesh drawn through the camera at no less than two thirds of its picture's size makes no mipmaps of it; drawn
/// smaller, it makes them. Either way, alone or merged with others, it looks as with mipmaps made at once.
TEST_F(WorldPixelsTest, AMeshMakesMipmapsOnlyWhenDrawnSmall) {
  MeshRenderer& renderer = *build("{type: MeshRenderer, position: [0, 0, 4]}").get<MeshRenderer>();
  // A unit is ten pixels, so a side of 6.4 shows the 64 texels at their size.
  for (const auto& [side, mipmaps] :
       std::vector<std::pair<float, bool>>{{9, false}, {6.4f, false}, {4.4f, false}, {4, true}, {2, true}})
    for (const int tiles : {1, 40}) {
      renderer.mesh = square(side, tiles);
      const auto lazy = chessboard(64), eager = chessboard(64);
      eager->bind();
      ASSERT_TRUE(eager->hasMipmaps());
      std::vector<std::vector<std::uint8_t>> shown;
      for (const auto& texture : {lazy, eager}) {
        renderer.material().setPicture(Picture(texture));
        frames(1);
        Rasteriser drawn;
        ASSERT_TRUE(drawn.draw(DrawList::current(), glm::ivec2(kSide)));
        shown.push_back(drawn.readPixels());
      }
      EXPECT_EQ(lazy->hasMipmaps(), mipmaps) << side << " in " << tiles << " tiles";
      EXPECT_TRUE(shown[0] == shown[1]) << side << " in " << tiles << " tiles";
    }
}

TEST_F(WorldPixelsTest, ACameraDrawsUprightIntoATexture) {
  Camera& painter = *build("{type: Camera, position: [0, 0, -10], layers: [1], background: '#0000ff'}").get<Camera>();
  painter.target = Texture::renderTarget(32, 32);
  build("{type: SpriteRenderer, layer: 1, size: [10, 5], pivot: [0.5, 0], color: '#ff0000'}");
  build("{type: SpriteRenderer, size: [10, 10]}").get<SpriteRenderer>()->picture = Picture(painter.target);
  EXPECT_EQ(colorAt(50, 20), kRed);
  EXPECT_EQ(colorAt(50, 80), kBlue);
}

}  // namespace
}  // namespace engine::worlds
