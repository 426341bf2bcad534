/*
 * Each frame maps the state that PlayBossAnimation last stored onto the integers of the
 * ModelAnimator on the same node: 1 and 6 are passed on, and 7 destroys the node. A state that
 * comes before OnCreate has found the animator is dropped, and without an animator Update does
 * nothing.
 */
#include "bosses/DragonAnimatorController.h"

#include "engine/runtime/Random.h"

namespace vellgard {
namespace {
constexpr float kGroundDone = 0.88f;
constexpr char kKill[] = "reallyKill";
}  // namespace

VG_DESCRIBE(DragonAnimatorController) {}

void DragonAnimatorController::OnCreate() { ani = node().get<ModelAnimator>(); }

void DragonAnimatorController::PlayBossAnimation(int state, int /*direction*/) {
  if (ani) dragonState = state;
}

void DragonAnimatorController::SetBossRotation(float rotation_x, float rotation_y, float rotation_z) {
  node().setLocalRotation(engine::fromEuler({rotation_x, rotation_y, rotation_z}));
}

void DragonAnimatorController::Kill() {
  if (!isCallPending(kKill)) callAfter(kKill, 2.5, [this] { reallyKill(); });
}

void DragonAnimatorController::reallyKill() { engine::destroy(&node()); }

void DragonAnimatorController::Update() {
  if (!ani) return;
  switch (dragonState) {
    case 7:
      return reallyKill();
    case 6:
      return ani->SetInteger("dragonState", 6);
    case 1: {
      ani->SetInteger("dragonState", 1);
      const auto info = ani->GetCurrentAnimatorStateInfo(0);
      if (info.normalizedTime >= kGroundDone && info.name == "ground") {
        onePlayGround = true;
        ani->SetInteger("dragonActivity", 2);
      }
      if (!onePlayGround) return;
      const float r = engine::random::between(0, 100);
      // Drawn again on each update in state 1, but the animator reads it only when it chooses its
      // next state: 5 gives 1, a roar; 15 gives 3, the wings; 50 gives 2, idling.
      ani->SetInteger("dragonActivity", r < 10 ? 1 : r > 20 ? 2 : 3);
      return;
    }
    default:
      return;
  }
}

}  // namespace vellgard
