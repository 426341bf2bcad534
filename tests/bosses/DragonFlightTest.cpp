// The dragon that crosses the world map's sky before a new dragon boss lands.
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "bosses/DragonAnimatorController.h"
#include "bosses/DragonWorldBossFlyController.h"
#include "bosses/ModelAnimator.h"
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

// The dragon on its tile moves its head and wings, which hang below its body in the model: a resting dragon folds
// its wings and bows its head.
TEST_F(Sandbox, ADragonThatRestsFoldsItsWingsAndBowsItsHead) {
  Node& dragon = build(R"(
name: dragon
components:
  - {type: ModelAnimator, lengths: {ground: 0.1, idle: 2, rest: 3}}
  - {type: DragonAnimatorController}
children:
  body:
    children:
      head: {}
      wingL: {}
      wingR: {}
)");
  Node& head = *dragon.find("body/head");
  Node& wing = *dragon.find("body/wingL");
  const auto tilt = [](const Node& part) { return glm::degrees(glm::angle(part.localRotation())); };
  dragon.get<DragonAnimatorController>()->PlayBossAnimation(1, 0);
  frames(10);
  EXPECT_LT(tilt(wing), 20.f) << "awake, the wings are spread";
  dragon.get<DragonAnimatorController>()->PlayBossAnimation(6, 0);
  frames(3);
  EXPECT_GT(tilt(wing), 45.f);
  EXPECT_GT(tilt(*dragon.find("body/wingR")), 45.f);
  EXPECT_GT(tilt(head), 20.f);
  EXPECT_LT(dragon.find("body")->localPosition().y, 0.f) << "it lies low";
}

}  // namespace
}  // namespace vellgard
