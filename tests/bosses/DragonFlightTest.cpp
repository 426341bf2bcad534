// The dragon that crosses the world map's sky before a new dragon boss lands.
#include <glm/geometric.hpp>

#include "bosses/DragonWorldBossFlyController.h"
#include "tests/support/Sandbox.h"

namespace vellgard {
namespace {

struct DragonFlightTest : Sandbox {
  Node& camera = []() -> Node& {
    Node& eye = Node::create("mapCamera");
    eye.setPosition({0, 32, -17});
    return eye;
  }();
  DragonWorldBossFlyController& flight = Node::create("flight", &camera).add<DragonWorldBossFlyController>();
  Node& dragon = Node::create("flyDragon", &flight.node());

  DragonFlightTest() {
    dragon.setActive(false);
    flight.flyStageObject = Ref<Node>(&dragon);
  }
};

// Shown a second before its first flight, the dragon waits where that flight begins, not at the camera, where the
// scene's template leaves it and where it would cover the whole map.
TEST_F(DragonFlightTest, BeforeItsFirstFlightTheDragonWaitsAtThePathsStartAwayFromTheCamera) {
  flight.SetAniStart();
  ASSERT_TRUE(dragon.active());
  EXPECT_GT(glm::distance(dragon.position(), camera.position()), 20.f);
  const Vec3 start = camera.position() + camera.rotation() * flight.from1;
  EXPECT_LT(glm::distance(dragon.position(), start), 0.01f);
  flight.SetAniStop();
  EXPECT_FALSE(dragon.active());
}

}  // namespace
}  // namespace vellgard
