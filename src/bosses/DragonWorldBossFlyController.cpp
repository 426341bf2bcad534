#include "bosses/DragonWorldBossFlyController.h"

#include "bosses/DragonWorldBossController.h"
#include "engine/device/Preferences.h"
#include "engine/runtime/Random.h"
#include "engine/tween/Tween.h"

namespace vellgard {

VG_DESCRIBE(DragonWorldBossFlyController) {
  VG_FIELDS(from1, from2, from3, to1, to2, to3, r1, r2, flyStageObject, durationTime, delayTime);
}

void DragonWorldBossFlyController::Update() {
  if (!PerSession<DragonWorldBossController>::exists()) return;
  bossId = DragonWorldBossController::instance().GetCurBossId();
  if (bossId == 0) return SetAniStop();
  const std::string landed = DragonWorldBossController::flightKey(bossId);
  const std::string started = DragonWorldBossController::flightKey(bossId, "_fly_Start");
  namespace prefs = engine::preferences;
  if (prefs::getInt(landed) == 0 && prefs::getInt(started) == 0) {
    SetAniStart();
    prefs::setInt(started, 1);
    return;
  }
  if (prefs::getInt(landed) == 1) SetAniStop();
}

void DragonWorldBossFlyController::SetAniStart() {
  if (!flyStageObject) return;
  // Until its first flight the dragon waits where that flight begins, out of sight: left where the scene put it, at
  // the camera itself, it would fill the screen for a second.
  placeOnPath(from1, r2);
  flyStageObject->setActive(true);
  cancelCall(kFlight);
  callEvery(kFlight, 1, delayTime, [this] { PlayAni(); });
}

void DragonWorldBossFlyController::SetAniStop() {
  cancelCall(kFlight);
  if (flyStageObject) flyStageObject->setActive(false);
}

void DragonWorldBossFlyController::PlayAni() {
  if (!flyStageObject) return;
  const int path = engine::random::range(1, 4);
  const Vec3 start = path == 1 ? from1 : path == 2 ? from2 : from3;
  const Vec3 end = path == 1 ? to1 : path == 2 ? to2 : to3;
  placeOnPath(start, path == 1 ? r2 : r1);
  const Node& eye = node();
  engine::tween::moveTo(*flyStageObject, eye.position() + eye.rotation() * end, durationTime, engine::Ease::Linear);
}

// The paths are seen from the camera that this hangs under; the dragon flies through the world the camera shows.
void DragonWorldBossFlyController::placeOnPath(Vec3 start, Vec3 angles) {
  const Node& eye = node();
  flyStageObject->setParent(nullptr);
  flyStageObject->setPosition(eye.position() + eye.rotation() * start);
  flyStageObject->setRotation(eye.rotation() * engine::fromEuler(angles));
}

}  // namespace vellgard
