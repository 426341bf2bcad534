/*
 * Moves the chests, bow, arrow and effects of the shoot game. Each chest hands its Update to one
 * state object, which watches the chest's currentState and replaces itself when that value calls
 * for another state. ShootGameBow::Reset loads a fresh copy of the arrow, Aim turns the bow, and
 * Shoot passes the target to the arrow, which then flies, reports its hit and destroys its own
 * node. Effects are copies hung on anchor nodes, and those kept in a record can be stopped
 * together.
 */
#include "minigames/gamble/shoot/ShootGameActors.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Templates.h"
#include "minigames/gamble/shoot/ShootGameMenu.h"
#include "ui/scenery/RenderHelpers.h"
#include "ui/sound/SoundMgr.h"

namespace vellgard::ShootGame {
namespace {

using engine::Vec3;

// The paces multiply seconds inside a sine, so one hover takes about 2.6 seconds (6.28 / 2.4) and
// one shake about 0.16.
constexpr float kHoverLift = 6, kHoverPace = 2.4f, kShakeAngle = 7, kShakePace = 40;
constexpr float kHitAtLeast = 1.5f, kRewardWait = 1, kRewardSpeed = 180, kArrived = 0.5f;
constexpr float kHoverDelayMost = 0.8f;

class ChestState_Normal;
class ChestState_Hover;
class ChestState_Hit;
class ChestState_ShowReward;

class ChestState_Normal : public ShootGameChest::IChestState {
 public:
  using IChestState::IChestState;
  void OnEnter() override;
  void Update() override;
};

class ChestState_Hover : public ShootGameChest::IChestState {
 public:
  using IChestState::IChestState;
  void OnEnter() override;
  void Update() override;

 private:
  // Seconds left before the hover starts; a negative value set on entry means that it is not to
  // start at all.
  float delay = 0;
  bool started = false;
};

class ChestState_Hit : public ShootGameChest::IChestState {
 public:
  using IChestState::IChestState;
  void OnEnter() override {
    PlayShockAnimation();
    spanedTime = 0;
  }
  void Update() override;
  // Stops the shaking before the next state begins, since ShowReward gives the chest no animation
  // of its own.
  void OnExit() override { PlayIdleAnimation(); }

  const float minSpanedTime = kHitAtLeast;
  float spanedTime = 0;
};

class ChestState_ShowReward : public ShootGameChest::IChestState {
 public:
  using IChestState::IChestState;
  void OnEnter() override;
  void Update() override;
  void OnExit() override;

  Ref<engine::Node> finalTransForIcon;
  const float speed = kRewardSpeed, waitTime = kRewardWait;
  float spanedTime = 0;
  // Held in the space of the icon's parent, the same space as the icon's localPosition, so the two
  // can be subtracted directly.
  Vec3 targetPos{0};

 private:
  bool shown = false;
};

engine::Node* iconNode(ShootGameChest& chest) { return chest.reward ? &chest.reward->node() : nullptr; }

// Puts back what ShowReward turned on: the selection mark, the icon and the rotation. Each part
// may be absent and is then passed over.
void ChestState_Normal::OnEnter() {
  if (chest.sptSelected) chest.sptSelected->node().setActive(false);
  if (engine::Node* icon = iconNode(chest)) icon->setActive(false);
  if (RotateArroundZ* turning = chest.rotation()) {
    turning->StopRotate();
    turning->Reset();
  }
}

// SwitchToNextState destroys the state that calls it, so nothing in this object may be touched
// after the call. The same holds for the other states' Update.
void ChestState_Normal::Update() {
  if (chest.currentState == VO::Hit) return chest.SwitchToNextState(std::make_unique<ChestState_Hit>(chest));
  if (chest.currentState == VO::Actived) chest.SwitchToNextState(std::make_unique<ChestState_Hover>(chest));
}

// Without a chest sprite there is nothing to animate, and -1 keeps the countdown in Update from
// running.
void ChestState_Hover::OnEnter() { delay = chest.sptChest ? engine::random::between(0, kHoverDelayMost) : -1; }

void ChestState_Hover::Update() {
  // The chests start to hover at times of their own.
  if (delay >= 0 && !started && (delay -= engine::clock::deltaTime()) <= 0) {
    started = true;
    PlayHoverAnimation();
  }
  // A switch destroys this state, so its animation is started first.
  if (chest.currentState == VO::Closed) {
    // The normal state's OnEnter does not touch the animation, so without this the closed chest
    // would go on hovering.
    PlayIdleAnimation();
    return chest.SwitchToNextState(std::make_unique<ChestState_Normal>(chest));
  }
  if (chest.currentState == VO::Hit) {
    PlayShockAnimation();
    chest.SwitchToNextState(std::make_unique<ChestState_Hit>(chest));
  }
}

// The shake lasts at least 1.5 seconds. If currentState turns to ShowReward after 0.4 seconds, the
// switch still waits for the remaining 1.1; if it turns later than 1.5, the switch comes on the
// next Update.
void ChestState_Hit::Update() {
  if (spanedTime < minSpanedTime) spanedTime += engine::clock::deltaTime();
  if (chest.currentState == VO::ShowReward && spanedTime >= minSpanedTime)
    chest.SwitchToNextState(std::make_unique<ChestState_ShowReward>(chest));
}

void ChestState_ShowReward::OnEnter() {
  spanedTime = 0;
  if (engine::Node* icon = iconNode(chest)) icon->setActive(true);
  if (chest.sptSelected) chest.sptSelected->node().setActive(true);
  if (RotateArroundZ* turning = chest.rotation()) turning->StartRotate();
  finalTransForIcon = ShootGameMenu::s_trans_finalRewardIcon;
  // The final spot lies elsewhere in the scene, so its world position is converted into the space
  // of the icon's parent. If the spot or the icon is missing, targetPos stays at zero.
  if (finalTransForIcon && iconNode(chest))
    targetPos = iconNode(chest)->parent()->toLocal(finalTransForIcon->position());
  if (!chest.audio_dropItem.empty()) SoundMgr::instance().PlayEffect(chest.audio_dropItem);
}

// The icon rests for a second and then flies to the spot at 180 units a second. A chest without a
// reward icon stops at the check below and does not report a finish.
void ChestState_ShowReward::Update() {
  if (spanedTime < waitTime) {
    spanedTime += engine::clock::deltaTime();
    return;
  }
  engine::Node* icon = iconNode(chest);
  if (!icon || shown) return;
  const Vec3 at = icon->localPosition(), toward = targetPos - at;
  if (glm::length(toward) < kArrived) {
    // The icon rests on the spot in the chest's own space, and tells of it once.
    icon->setLocalPosition(targetPos);
    // Set before the callback, which may lead to a change of state; no member is touched after the
    // call.
    shown = true;
    return chest.InvokeShowRewardFinish();
  }
  // The step is capped by the distance left, so a long frame cannot carry the icon past its
  // target. At 60 frames a second it is 3 units. The length is at least 0.5 here, so normalize
  // does not divide by zero.
  const float step = std::min(glm::length(toward), speed * engine::clock::deltaTime());
  icon->setLocalPosition(at + glm::normalize(toward) * step);
}

void ChestState_ShowReward::OnExit() {
  if (engine::Node* icon = iconNode(chest)) {
    icon->setActive(false);
    // Back to its starting place in the chest, so that the next reward flies from there and not
    // from the final spot.
    icon->setLocalPosition(Vec3(0));
  }
}

}  // namespace

VG_DESCRIBE(ChestMotion) {}

// Clears the offset and tilt left by the former motion, which Update would not undo. A name other
// than the two that Update knows therefore leaves the chest at rest.
void ChestMotion::SetTrigger(std::string_view name) {
  playing = name;
  time = 0;
  node().setLocalPosition(Vec3(0));
  node().setLocalRotation(engine::fromEuler(Vec3(0)));
}

// The pose is computed from the time since the trigger and not added to the last one, so it cannot
// drift, and it starts from zero without a jump.
void ChestMotion::Update() {
  time += engine::clock::deltaTime();
  if (playing == "SwitchHover") node().setLocalPosition({0, kHoverLift * std::sin(time * kHoverPace), 0});
  if (playing == "SwitchShock")
    node().setLocalRotation(engine::fromEuler({0, 0, kShakeAngle * std::sin(time * kShakePace)}));
}

ShootGameChest::IChestState::IChestState(ShootGameChest& owner)
    : chest(owner), anim_chest(owner.sptChest ? owner.sptChest->node().get<ChestMotion>() : nullptr) {}

void ShootGameChest::IChestState::fire(const std::string& trigger) {
  if (anim_chest) anim_chest->SetTrigger(trigger);
}

VG_DESCRIBE(ShootGameChest) {
  VG_FIELDS(ID, reward, sptChest, sptShadow, sptSelected, tranForHit, audio_dropItem);
  VG_MESSAGES(OnChestClicked);
}

// The first state is put in place directly, so its OnEnter has to be called by hand; until this
// has run, Update does nothing.
void ShootGameChest::InitToDefault() {
  currentState = VO::Closed;
  chestState = std::make_unique<ChestState_Normal>(*this);
  chestState->OnEnter();
}

// The old state's OnExit runs while it still exists, the assignment then destroys it, and only
// after that does the new state enter, so the new state's settings are the ones that last.
void ShootGameChest::SwitchToNextState(std::unique_ptr<IChestState> next) {
  if (chestState) chestState->OnExit();
  chestState = std::move(next);
  chestState->OnEnter();
}

void ShootGameChest::Update() {
  if (chestState) chestState->Update();
}

void ShootGameChest::OnChestClicked() {
  engine::log::info("Clicked...  {}", ID);
  if (onSelect) onSelect(ID);
}

void ShootGameChest::InvokeShowRewardFinish() {
  engine::log::info("invoke ed ");
  if (onShowRewardFinished) onShowRewardFinished();
}

// Looks up through the parents and may find nothing, which is why callers test the result.
RotateArroundZ* ShootGameChest::rotation() const { return node().getInParents<RotateArroundZ>(); }

VG_DESCRIBE(ShootGameArrow) { VG_FIELDS(speed, scaleChange, scaleProtectedTime, audioClip_Shoot, audioClip_Hit); }

// Without a target the arrow keeps its state and makes no sound, so targetTrans must be set first.
void ShootGameArrow::Shoot() {
  if (!targetTrans) return;
  curState = Flying;
  if (!audioClip_Shoot.empty()) SoundMgr::instance().PlayEffect(audioClip_Shoot);
}

void ShootGameArrow::Fly() {
  if (curState != Flying || !targetTrans) return;
  const float dt = engine::clock::deltaTime();
  spanedTime += dt;
  const Vec3 at = node().position(), target = targetTrans->position(), toward = target - at;
  const float distance = glm::length(toward);
  // An arrow closer than one step lands exactly on the target instead of overshooting. This branch
  // also takes a distance of zero, which would otherwise be a divisor.
  node().setPosition(distance <= speed * dt ? target : at + toward / distance * speed * dt);
  // Shrinking starts after the protected time and stops once the y scale is 0.5 or less. With
  // scaleChange 0.5 and a frame of 0.02 seconds, each frame multiplies the scale by 0.99.
  if (node().localScale().y > 0.5f && spanedTime > scaleProtectedTime)
    node().setLocalScale(node().localScale() * (1 - scaleChange * dt));
  if (glm::length(target - node().position()) < 0.01f) HitTarget();
}

// The state changes first, so a further Fly returns at once and the hit is reported once. The node
// is destroyed last, after the callback and sound have used this object.
void ShootGameArrow::HitTarget() {
  curState = Hit;
  if (onHit) onHit();
  if (!audioClip_Hit.empty()) SoundMgr::instance().PlayEffect(audioClip_Hit);
  engine::destroyNodeOf(this);
}

VG_DESCRIBE(ShootGameBow) { VG_FIELDS(originArrow, transForArrow, targetForShooting, sptBowString, indexOfBowString); }

void ShootGameBow::Start() {
  myRoot = &node();
  while (myRoot->parent()) myRoot = myRoot->parent();
}

void ShootGameBow::Update() {
  // The string is drawn back while the bow holds an arrow, and springs forward as it shoots.
  const float dt = engine::clock::deltaTime();
  // The value runs between 1 and 3: drawing back takes about 0.67 seconds at 3 a second, the
  // release about 0.17 at 12. Rounding up gives the picture, so 1.2 already shows String0002.
  indexOfBowString = shooting ? std::max(1.f, indexOfBowString - 12 * dt) : std::min(3.f, indexOfBowString + 3 * dt);
  if (shooting && indexOfBowString <= 1) shooting = false;
  if (sptBowString) sptBowString->setPicture(fmt::format("String000{}", int(std::ceil(indexOfBowString))));
}

// Clears the target as well, so Aim does nothing until a new one is given. The template arrow is
// only copied, since a shot arrow destroys its node; the copy gets its own position, scale and
// rotation and is switched on here.
void ShootGameBow::Reset() {
  if (clonedArrow) engine::destroyNodeOf(clonedArrow.get());
  clonedArrow = {};
  targetForShooting = {};
  node().setLocalRotation(engine::fromEuler(Vec3(0)));
  if (originArrow && transForArrow) {
    engine::Node& arrow = engine::clone(*originArrow, transForArrow.get());
    arrow.setLocalPosition(Vec3(0));
    arrow.setLocalScale(Vec3(1));
    arrow.setLocalRotation(engine::fromEuler(Vec3(0)));
    arrow.setActive(true);
    clonedArrow = arrow.get<ShootGameArrow>();
  }
  PlayAnimation_Holding();
}

// Needs Start to have found the root. Both directions are taken in the root's space, and a zero
// length is refused because it cannot be normalized.
void ShootGameBow::Aim() {
  if (!targetForShooting || !myRoot) return;
  const Vec3 at = myRoot->toLocal(node().position());
  const Vec3 up = myRoot->localPosition() - at, toward = myRoot->toLocal(targetForShooting->position()) - at;
  if (glm::length(up) == 0 || glm::length(toward) == 0) return;
  node().setLocalRotation(glm::rotation(glm::normalize(up), glm::normalize(toward)));
  static_cast<void>(GetAngle(toward, up, {0, 0, 1}));
}

// Flattens both directions onto the plane of the normal, which must have length 1, and returns
// signed degrees. From (1,0,0) to (0,1,0) about (0,0,1) is 90, and the reverse is -90. The clamp
// keeps a rounding error just above 1 from making acos return NaN.
float ShootGameBow::GetAngle(Vec3 dir1, Vec3 dir2, Vec3 normal) {
  const Vec3 a = dir1 - normal * glm::dot(dir1, normal), b = dir2 - normal * glm::dot(dir2, normal);
  if (glm::length(a) == 0 || glm::length(b) == 0) return 0;
  const float angle = glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.f, 1.f)));
  return glm::dot(normal, glm::cross(a, b)) < 0 ? -angle : angle;
}

// The target is handed over before the arrow's Shoot, which returns at once without one. The
// string is released even when no arrow is loaded.
void ShootGameBow::Shoot() {
  if (clonedArrow) {
    clonedArrow->targetTrans = targetForShooting;
    clonedArrow->Shoot();
  }
  PlayAnimation_Shoot();
}

void ShootGameBow::PlayAnimation_Shoot() { shooting = true; }

void ShootGameBow::PlayAnimation_Holding() {
  shooting = false;
  indexOfBowString = 1;
}

VG_DESCRIBE(ShootGameEffect) { VG_FIELDS(oriEffect_hit, oriEffect_light, oriEffect_sceneMain); }

// Allows one effect per anchor: while the record still holds one, a further call does nothing.
void ShootGameEffect::PlayEffect(Records& records, engine::Node* anchor, const engine::Node* effect) {
  if (!anchor || !effect) return;
  if (const auto found = records.find(anchor); found != records.end() && found->second) return;
  engine::Node& made = engine::clone(*effect, anchor);
  made.setLocalPosition(Vec3(0));
  made.setActive(true);
  records[anchor] = &made;
}

void ShootGameEffect::PlayHitEffect(engine::Node* anchor, double seconds) {
  PlayEffect(managedHitEffects, anchor, oriEffect_hit.get());
  const auto found = managedHitEffects.find(anchor);
  if (found == managedHitEffects.end() || !found->second) return;
  // The task captures the effect itself and not its map entry, so it ends that effect even if the
  // anchor has been given another in the meantime.
  engine::tasks::schedule(*this, "hitEffect", seconds, 0, [made = found->second] {
    if (made) engine::destroy(made.get());
  });
}

// This copy is entered in no record, so ResetToDefault does not stop it, and each call adds
// another.
void ShootGameEffect::PlayMainSceneEffect(engine::Node* anchor) {
  if (!oriEffect_sceneMain || !anchor) return;
  // Like every effect, it stands on its anchor.
  engine::Node& made = engine::clone(*oriEffect_sceneMain, anchor);
  made.setLocalPosition(Vec3(0));
  made.setActive(true);
}

// The entries stay in the map after their effects are destroyed, so PlayEffect tests the stored
// value and not merely whether the anchor is present.
void ShootGameEffect::StopAllEffects(Records& records) {
  for (auto& [anchor, made] : records)
    if (made) engine::destroy(made.get());
}

void ShootGameEffect::ResetToDefault() {
  StopAllEffects(managedHitEffects);
  StopAllEffects(managedLightEffects);
}

}  // namespace vellgard::ShootGame
