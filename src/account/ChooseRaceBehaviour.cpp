/*
 * Moves the area with the two race figures and shows which race is chosen. The machine's states
 * drive it: `InitTouchData` and `UpdateTouchData` follow a drag, `MoveToType` turns its end into a
 * race, and `choose` slides the area and switches the figures' parts. It answers through callbacks
 * that the states set anew, and the confirm button hands the last choice to `ChooseRaceAction`.
 */
#include "account/ChooseRaceBehaviour.h"

#include "engine/content/PictureIndex.h"
#include "engine/gui/Codecs.h"
#include "engine/input/Input.h"
#include "engine/panes/PaneCamera.h"
#include "engine/panes/PaneControls.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"

namespace vellgard {
namespace {

/// Through a copy, as the action may replace itself.
void run(std::function<void()> action) {
  if (action) action();
}

Vec3 withX(Vec3 position, float x) { return {x, position.y, position.z}; }

}  // namespace

VG_DESCRIBE(RoleActiveRelatedParts) {
  VG_FIELDS(RoleAnimation, ParticleStageObject, FrameStageObject, ArrowHighlightStageObject, PaperEdges);
}

VG_DESCRIBE(ChooseRaceBehaviour) {
  VG_FIELDS(UnloadObjectsWhenDestroy, DwarfParts, WizardParts, DwarfBoxColliderListener, WizardBoxColliderListener,
            ConfirmButton);
  VG_FIELDS(RaceAreaStageObject, ConfirmButtonRelatedStageObject, EdgeGrayColor, EdgeWhiteColor);
  VG_FIELDS(ChooseFactionMessage, ChooseFactionElves, ChooseFactionDwarves, MoveAreaTime, MoveDistance, MinValideMoveX);
}

void ChooseRaceBehaviour::OnCreate() {
  // The member is read at the tap and not here, since each state that is entered replaces it.
  DwarfBoxColliderListener->onClick.add(guard([this] { onFigureTapped(SelectDwarfAction); }));
  WizardBoxColliderListener->onClick.add(guard([this] { onFigureTapped(SelectWizardAction); }));
  ConfirmButton->onClick.set(guard([this] {
    // Called through a copy, so the action may replace `ChooseRaceAction` while it runs. The
    // choice itself stays as it is.
    if (const auto report = ChooseRaceAction) report(_chooseRaceType);
  }));
  // Neither race looks chosen at first: both animations are off and both papers' edges are grey.
  SetRolePartsActive(DwarfParts, false);
  SetRolePartsActive(WizardParts, false);
}

void ChooseRaceBehaviour::OnDestroy() {
  for (const engine::Picture& art : UnloadObjectsWhenDestroy) engine::PictureIndex::unload(art);
  // Emptied, so that the same art is not unloaded twice.
  UnloadObjectsWhenDestroy.clear();
}

// A figure follows the finger, so a drag also ends on it.
void ChooseRaceBehaviour::onFigureTapped(const std::function<void()>& select) const {
  if (!wasDragged()) run(select);
}

// `moveDistance` is the local x to end at, not a step from the present place. The flag can only
// show the confirm button; false leaves it as it is.
void ChooseRaceBehaviour::MoveToArea(float moveDistance, bool showConfirmButton) {
  Node& area = *RaceAreaStageObject;
  engine::tween::moveLocalTo(area, withX(area.localPosition(), moveDistance), MoveAreaTime, engine::Ease::OutExpo,
                             guard([this] { run(MoveCompleteAction); }));
  if (showConfirmButton) ConfirmButtonRelatedStageObject->setActive(true);
}

void ChooseRaceBehaviour::StopMoveToArea() { engine::tween::stop(*RaceAreaStageObject); }

void ChooseRaceBehaviour::choose(RaceType race) {
  // The area moves against the chosen side: with a `MoveDistance` of 300, Dwarf ends at x = -300
  // and Wizard at x = 300.
  MoveToArea(race == Dwarf ? -MoveDistance : MoveDistance, true);
  _chooseRaceType = race;
  SetRolePartsActive(DwarfParts, race == Dwarf);
  SetRolePartsActive(WizardParts, race == Wizard);
  ChooseFactionMessage->setActive(false);
  ChooseFactionDwarves->setActive(race == Dwarf);
  ChooseFactionElves->setActive(race == Wizard);
}

void ChooseRaceBehaviour::SetRolePartsActive(const RoleActiveRelatedParts& parts, bool isActive) const {
  // The node has to carry a tweener, as the result is used without a check.
  parts.RoleAnimation->get<engine::Tweener>()->setEnabled(isActive);
  for (const auto& part : {parts.FrameStageObject, parts.ParticleStageObject, parts.ArrowHighlightStageObject})
    part->setActive(isActive);
  for (const auto& edge : parts.PaperEdges) edge->tint = isActive ? EdgeWhiteColor : EdgeGrayColor;
}

void ChooseRaceBehaviour::InitTouchData() {
  // Both start equal, so the new drag begins with a distance of zero and nothing is left over from
  // the last one.
  _currentX = _startX = engine::Input::pointer().x;
  _startTransformX = RaceAreaStageObject->localPosition().x;
  // Taken at each drag, as the window may have changed its size since the screen opened. The camera keeps the
  // figures' shape, so on a screen wider than the design it shows more units across than the design has.
  const engine::PaneCamera* camera = engine::PaneCamera::of(*RaceAreaStageObject);
  // Without a camera, the design's width over the whole window stands in.
  const float shownWidth = camera ? camera->shownSize().x : engine::paneScreenSize.x;
  const float viewportWidth = camera ? camera->viewport.width : 1.f;
  // Pane units for each pixel: 1280 units shown over 1920 pixels at full viewport width give about
  // 0.67, so a finger that moves 300 pixels moves the area 200 units.
  _moveRate = shownWidth / (float(engine::Screen::width()) * viewportWidth);
}

void ChooseRaceBehaviour::UpdateTouchData() {
  _currentX = engine::Input::pointer().x;
  Node& area = *RaceAreaStageObject;
  // Worked out from the start of the drag and not added up frame by frame, so no error gathers.
  // From -300, a finger 150 pixels to the right at a rate of 2 gives 0.
  area.setLocalPosition(withX(area.localPosition(), _startTransformX + (_currentX - _startX) * _moveRate));
}

ChooseRaceBehaviour::RaceType ChooseRaceBehaviour::MoveToType() const {
  // Too short a move keeps the earlier choice, so the area slides back to where that choice
  // belongs.
  if (!wasDragged()) return _chooseRaceType;
  // Agrees with `choose`: a drag to the right picks Wizard, whose resting place is on the positive
  // side.
  return _currentX > _startX ? Wizard : Dwarf;
}

}  // namespace vellgard
