/*
 * Draws the level sign, the countdown and the glitter of a slot, and tests whether a node is
 * inside a box. The level sign changes when it is told to, the countdown on each tick of game
 * time, and the glitter on each frame. The last two switch off their own node when they are no
 * longer wanted; SetEndTime can bring the countdown back.
 */
#include "city/view/SlotMarks.h"

#include "app/GameMain.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "core/ServiceLocator.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/TextRenderer.h"
#include "knights/GeneralSkillManager.h"
#include "tutorial/feature/NewFteMgr.h"

namespace vellgard::Map {
namespace {

using engine::Picture;

constexpr float kUnitsBesideTens = 0.06875069f;
constexpr int kAcademyTutorial = 10, kKnightSkillTutorial = 11;

// False as well while the skill system is closed or no tutorial manager is at hand, so the glitter
// then goes out.
bool awaitsSkillTutorial(int tutorialId) {
  NewFteMgr* tutorials = ServiceLocator::GetNewFteMgr();
  return GeneralSkillManager::SysOpen() && tutorials && tutorials->IsNotFTEComplete(tutorialId);
}

}  // namespace

VG_DESCRIBE(BuildingLevel) { VG_FIELDS(h, l, star, shield); }
VG_DESCRIBE(TimeCounter) { VG_FIELDS(textMesh); }
VG_DESCRIBE(StarEffect) { VG_MESSAGES(SetBuildingType); }
VG_DESCRIBE(ColliderTrigger) { VG_FIELDS(targetObject); }

void BuildingLevel::SetLevel(int newLevel, int newStars, int race) {
  level = newLevel;
  stars = newStars;
  raceId = race;
  UpdateSprites();
}

void BuildingLevel::UpdateSprites() {
  // Level 27 shows lv2 and lv7, with the units moved aside. Level 7 hides the tens and puts the
  // units at x 0, which also undoes the shift of an earlier, higher level.
  const bool hasTens = level > 9;
  l->picture = Picture::load(fmt::format("Atlas/city/lv{}", level % 10));
  h->picture = Picture::load(fmt::format("Atlas/city/lv{}", level / 10 % 10));
  Vec3 unitsPlace = l->node().localPosition();
  unitsPlace.x = hasTens ? kUnitsBesideTens : 0;
  l->node().setLocalPosition(unitsPlace);
  h->node().setActive(hasTens);
  star->node().setActive(stars > 0);
  if (stars > 0) star->picture = Picture::load(fmt::format("Atlas/city/Star{}", stars));
  // The shield's picture depends on the race too, so it is loaded again with the light as it was.
  SetLight(highLight);
}

void BuildingLevel::SetLight(bool on) {
  highLight = on;
  shield->picture = Picture::load(fmt::format("Atlas/city/Shield_{}{}", on ? "light_" : "", raceId));
}

void TimeCounter::SetEndTime(std::int64_t endTime) {
  mEndTime = endTime;
  // Activation comes before the update, which may hide the node again at once if the end has
  // passed. The other way round, an expired counter would be shown. The direct call also fills in
  // the text without waiting for a tick.
  node().setActive(true);
  OnUpdateGameTime(GameMain::unixtime());
}

void TimeCounter::OnUpdateGameTime(std::int64_t gameTime) {
  // The test is strict: at the end time itself the counter still shows zero time left, and it
  // hides on a later tick.
  if (mEndTime < gameTime) return node().setActive(false);
  textMesh->text = Global::timeFormatStr(mEndTime - gameTime);
}

void TimeCounter::OnDisable() {
  // Asking first matters during shutdown, when the controller may be gone before this counter.
  if (GameTimeUpdateController::HaveInstance()) GameTimeUpdateController::Instance().UnRegistUpdate(this);
}

// A type left at its initial -1 matches no case, so SetBuildingType has to be called before the
// first Update.
bool StarEffect::isWanted() const {
  if (BType == Constant::Building::GENERALS_QUARTERS) return awaitsSkillTutorial(kKnightSkillTutorial);
  if (BType == Constant::Building::ACADEMY) return awaitsSkillTutorial(kAcademyTutorial);
  return BType == Constant::Building::TEMPLE;
}

void StarEffect::Update() {
  if (GameMain::exists()) node().setActive(isWanted());
}

void ColliderTrigger::OnCreate() {
  auto* box = node().get<engine::BoxCollider>();
  if (!box) return setEnabled(false);
  box->isTrigger = true;
}

/// Measured when asked, so that the answer is right in the very frame in which the camera jumps.
bool ColliderTrigger::collided() const {
  const auto* box = node().get<engine::BoxCollider>();
  // The target counts as a point, a box of size 0 around its position, so its own extent plays no
  // part. Without a box or a target the answer is false.
  return box && targetObject && box->bounds().overlaps({targetObject->position(), Vec3(0)});
}

}  // namespace vellgard::Map
