#include "Map/controller/MapGrid.h"
#include "Map/data/MapData.h"
#include "Map/scenery/MapEffectManager.h"
#include "Map/scenery/MapObjMgr.h"
#include "Map/scenery/TerrainMgr.h"
#include "core/Constant.h"
#include "engine/world/Camera.h"
#include "engine/world/Renderer.h"
#include "tests/support/Sandbox.h"

namespace vellgard {
namespace {

using MapScenery = Sandbox;

TEST_F(MapScenery, TheGroundHopsOnlyAfterALongWay) {
  auto& ground = *build("type: TerrainMgr").get<TerrainMgr>();
  ground.SetTerrain(50, 50, 5, 5, -10, 10, 0);
  const auto mesh = ground.node().getInTree<engine::MeshRenderer>()->mesh;
  EXPECT_EQ(mesh->vertices().back().position, Vec3(250, 0, 250));
  EXPECT_THAT(std::span(mesh->parts()[0]).first(6), testing::ElementsAre(0, 7, 1, 0, 6, 7));
  const std::pair<Vec3, Vec3> cases[]{{{160, 0, 40}, {-25, 0, -85}},
                                      {{200, 0, 40}, {75, 0, -85}},
                                      {{50, 0, 40}, {-75, 0, -85}},
                                      {{100, 0, -10}, {-25, 0, -135}}};
  for (const auto& [middle, corner] : cases) {
    ground.SetTerrainPositon({100, 7, 40});
    ground.MoveTerrainPos(middle);
    EXPECT_EQ(ground.GetTerrainPos(), corner);
  }
}

TEST_F(MapScenery, TheGridJumpsTwoStepsAtLeast) {
  auto& grid = *build("{type: MapGrid, gridLine: Prefabs/map/GridLine}").get<MapGrid>();
  grid.init(1.5f, 1.5f, 10, 14);
  EXPECT_FLOAT_EQ(grid.node().children().front()->position().x, -6.75f);
  grid.onCameraMoved(-1.9f * 1.5f, 0);
  EXPECT_EQ(grid.node().position().x, 0);
  grid.onCameraMoved(-0.2f * 1.5f, 0);
  EXPECT_EQ(grid.node().position().x, -3);
}

TEST_F(MapScenery, APooledCityShowsAgainAfterASkinThatHidIt) {
  auto& models = *build("type: MapObjMgr").get<MapObjMgr>();
  models.Init();
  const TileInfo city{.iType = 51, .iLevel = 6, .iUserId = 7};
  Node* skinned = models.BuildCityModel(city, Hash{{"r", 1}}, true, {12, 40}, 61);
  ASSERT_TRUE(skinned);
  EXPECT_EQ(skinned->name, "l_12_t_40_51_2_2");
  EXPECT_FALSE(skinned->get<engine::Renderer>()->enabled());
  models.RemoveModel(*skinned);

  EXPECT_EQ(models.BuildCityModel(city, Hash{{"r", 2}}, true, {1, 2}, 0), skinned);
  EXPECT_TRUE(skinned->get<engine::Renderer>()->enabled());
  EXPECT_FALSE(models.BuildCityModel(city, Hash{{"r", 3}}, true, {1, 2}, 0));
}

/// A map that the player has left holds none of its models: their templates go, and their meshes once nothing else
/// holds them, and the map builds them anew when it is shown again.
TEST_F(MapScenery, ModelsLetGoOfTheirTemplatesAndMeshesUntilTheMapShowsAgain) {
  auto& models = *build("type: MapObjMgr").get<MapObjMgr>();
  models.Init();
  const TileInfo barbarians{.iType = 51, .iLevel = 1};
  const auto meshOf = [](Node& model) { return model.getInTree<engine::MeshRenderer>()->mesh; };
  Node* model = models.BuildCityModel(barbarians, Hash{}, true, {3, 4}, 0);
  ASSERT_TRUE(model);
  const std::weak_ptr<const engine::Mesh> released = meshOf(*model);
  const Ref<Node> original = engine::templates::hold("Prefabs/Modle/Barbarian_1_1").get();
  // What the scene still shows of the map, a copy of its woods, say, keeps its mesh.
  Node* woods = models.BuildModel(Constant::TileType::WOODS, 1, {5, 6});
  ASSERT_TRUE(woods);
  const std::shared_ptr<const engine::Mesh> kept = meshOf(*woods);
  engine::Node& shown = engine::clone(*woods);
  models.RemoveModel(*model);
  models.RemoveModel(*woods);

  models.ReleaseModels();
  frames(20);
  EXPECT_TRUE(released.expired());
  EXPECT_EQ(meshOf(shown), kept);
  EXPECT_EQ(engine::Mesh::load("Prefabs/Modle/meshes/w_20_1_1"), kept) << "held, so not read again";

  models.Init();
  EXPECT_FALSE(original) << "the template went with the map's share";
  EXPECT_TRUE(engine::templates::hold("Prefabs/Modle/Barbarian_1_1"));
  model = models.BuildCityModel(barbarians, Hash{}, true, {3, 4}, 0);
  ASSERT_TRUE(model);
  ASSERT_TRUE(meshOf(*model));
  EXPECT_FALSE(meshOf(*model)->vertices().empty());
}

TEST_F(MapScenery, CloudsMoveByWholePixelsAsFastAsEver) {
  const auto& camera = *build(R"({type: Camera, orthographic: false, fieldOfView: 52, nearClip: 1, farClip: 90,
                                  position: [0, 32, -17], rotation: [62, 0, 0]})")
                            .get<engine::Camera>();
  auto& effects = *build("type: MapEffectManager").get<MapEffectManager>();
  effects.StartEffect();
  effects.SetCloudRect(-4, -8);  // under the camera
  const auto step = [&] {
    frames(1);
    effects.UpdateCloud();
  };
  while (effects.node().children().empty()) step();
  const auto& clouds = effects.node().children();
  ASSERT_EQ(clouds.size(), 3u);
  const auto pixel = [&](Vec3 place) { return Vec2(camera.worldToScreen(place)); };
  for (const auto& cloud : clouds) {
    const Vec3 start = cloud->position();
    Vec3 last = start;
    int moves = 0;
    float shortest = 1e9;
    for (int frame = 0; frame < 100; ++frame) {
      step();
      if (cloud->position() == last) continue;
      ++moves;
      shortest = std::min(shortest, glm::distance(pixel(last), pixel(cloud->position())));
      last = cloud->position();
    }
    EXPECT_GE(shortest, 1) << start.y;
    // Where the cloud lies decides how many pixels a second it crosses, so the map is drawn again at most once for
    // each whole pixel crossed, however near the camera the cloud was placed.
    EXPECT_GT(moves, 0) << start.y;
    EXPECT_LE(moves, glm::distance(pixel(start), pixel(last)) + 1) << start.y;
    // Over 5 s at its height's speed, give or take the pixel that it had not yet moved at the end: a cloud that was
    // just due its next pixel lags by one whole pixel, no more.
    const float speed = start.y == 10 ? 0.1f : start.y == 15 ? 0.12f : 0.15f;
    EXPECT_LE(glm::distance(pixel(last), pixel(start + Vec3(speed * 5, 0, 0))), 1.001f) << start.y;
  }
}

}  // namespace
}  // namespace vellgard
