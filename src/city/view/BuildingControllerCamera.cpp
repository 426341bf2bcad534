// The city view's camera: drags, inertia, glides and the edges of the map.
#include "city/racemap/RQMap.h"
#include "city/view/BuildingControllerImpl.h"
#include "city/view/BuildingLogicFacadeBase.h"
#include "city/view/BuildingSlotManager.h"
#include "city/view/SlotBuilding.h"
#include "city/view/SlotMarks.h"
#include "core/Constant.h"
#include "engine/tween/Tween.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"

namespace vellgard::Map {
namespace {

// A share of the speed at the lift, not of the current speed, so the view slows evenly. From a
// speed of 1 it moves 0.9, 0.8 and so on down to 0.1, which is 4.5 in all.
constexpr float kSpeedLostPerFrame = 0.1f;
constexpr float kGlideSeconds = 1;
constexpr float kFullScreenZoom = 1.333f;

}  // namespace

void BuildingControllerImpl::Update() {
  Super::Update();
  hitSlotMan.Update();
  // Half a step of slack keeps rounding from adding a tenth frame.
  if (glm::length(moveSpeed) > 1.5f * glm::length(moveAcceleration)) {
    moveSpeed -= moveAcceleration;
    move(moveSpeed);
  }
  UpdateViewState();
}

void BuildingControllerImpl::UpdateViewState() {
  // During a glide the state stays as it was, so passing over the border does not switch it; the
  // first update after the glide sets it.
  if (!curCamera->enabled() || isGliding()) return;
  buildingLogic->SetViewState(IsCameraInField() ? ViewState::FIELD_STATE : ViewState::CITY_STATE);
}

// A view without a trigger counts as always in the city.
bool BuildingControllerImpl::IsCameraInField() const { return cityColliderTrigger && !cityColliderTrigger->collided(); }

bool BuildingControllerImpl::isGliding() const { return engine::tween::isRunning(curCamera->node()); }

Rect BuildingControllerImpl::viewRect() const {
  const Rect all = curCamera->pixelRect();
  // y runs upwards, so the lower bar shifts the origin and both bars shorten the height. With 1000
  // pixels, 0.2 covered below and 0.1 above, the rest starts at 200 and is 700 high.
  return {all.x, all.y + all.height * coveredBottom, all.width, all.height * (1 - coveredBottom - coveredTop)};
}

void BuildingControllerImpl::onMoveEnd(const engine::Touch& lift) {
  moveSpeed = getInputMoveWorldDis(lift.position);
  moveAcceleration = moveSpeed * kSpeedLostPerFrame;
}

// The camera moves against the finger, which makes the map follow it.
void BuildingControllerImpl::move(Vec3 touchTrans) { curCamera->node().translate(-edgeCheck(touchTrans)); }

Vec3 BuildingControllerImpl::getMoveWorldDis(Vec2 from, Vec2 to) const {
  return {Vec2(curCamera->screenToWorld({to, 0}) - curCamera->screenToWorld({from, 0})), 0};
}

// Trims a drag to what the edges allow. With the camera at x 5 and a limit of 6, a drag of -3 aims
// at 8, is held at 6 and comes back as -1.
Vec3 BuildingControllerImpl::edgeCheck(Vec3 trans) {
  const Vec3 position = curCamera->node().position();
  return position - MakeCameraWorldPosWithinEdge(position - Vec3(Vec2(trans), 0));
}

Vec3 BuildingControllerImpl::MakeCameraWorldPosWithinEdge(Vec3 position) const {
  if (!leftTop || !rightBottom) return position;
  // orthographicSize is half the view's height. The camera's centre must stay half a view inside
  // the corners: between -20 and 20 with a half width of 8, x runs from -12 to 12.
  const Vec2 half = curCamera->orthographicSize * Vec2(curCamera->aspect(), 1);
  const Vec2 lowest = Vec2(leftTop->position().x, rightBottom->position().y) + half;
  const Vec2 highest = Vec2(rightBottom->position().x, leftTop->position().y) - half;
  // The upper limit is applied last, so where the view is larger than the map it wins, and the
  // view lines up with the right or top edge.
  return {glm::min(glm::max(Vec2(position), lowest), highest), position.z};
}

std::optional<Vec3> BuildingControllerImpl::viewpointOf(int slot) const {
  const RQBuildingSlot* info = mapInstance ? mapInstance->data.buildingInfo.GetSlotInfo(slot) : nullptr;
  if (!info) return {};
  return MakeCameraWorldPosWithinEdge({mapInstance->PixelToMetre(info->slotPos), RQMapDepth::CAMERA_Z});
}

void BuildingControllerImpl::MoveToCityCenter() {
  // Held within the edges a second time, because the lift can carry the point past the top.
  if (const auto center = viewpointOf(Constant::LevelCenterSlot::CITY_CENTER_SLOT_ID))
    curCamera->node().setPosition(MakeCameraWorldPosWithinEdge(*center + Vec3(0, cityCenterLift, 0)));
}

void BuildingControllerImpl::MoveToFieldCenter(bool interpolate) {
  MoveCameraToSlot(Constant::LevelCenterSlot::FIELD_CENTER_SLOT_ID, interpolate);
}

// A move asked for during a glide, or to a slot that the map lacks, is dropped. The callback goes
// to the tween alone, so a dropped move or a jump does not call it.
void BuildingControllerImpl::MoveCameraToSlot(int slot, bool interpolate, std::function<void()> arrived) {
  const auto target = viewpointOf(slot);
  if (isGliding() || !target) return;
  // Without this, Update would go on coasting and push against the glide.
  moveSpeed = moveAcceleration = Vec3(0);
  if (!interpolate) {
    curCamera->node().setPosition(*target);
    // A jump is over at once, and what follows it in this frame asks which of the city and its fields is in view.
    return UpdateViewState();
  }
  engine::tween::moveTo(curCamera->node(), *target, kGlideSeconds, engine::Ease::OutQuart, std::move(arrived));
}

void BuildingControllerImpl::MoveCameraToSlot2(int slot, bool interpolate, std::function<void(Vec2)> arrived) {
  MoveCameraToSlot(slot, interpolate, guard([this, slot, arrived = std::move(arrived)] {
                     // Looked up on arrival, since the slot may have changed during the glide. If
                     // it has no building by then, the callback is not called.
                     const SlotBuilding* shown = slots().GetSlotBuilding(slot);
                     if (arrived && shown && shown->building()) arrived(screenPointOf(*shown->building()));
                   }));
}

Vec2 BuildingControllerImpl::screenPointOf(const Node& building) const {
  const auto* box = building.get<engine::BoxCollider>();
  return curCamera->worldToScreen(box ? box->bounds().center : building.position());
}

Vec2 BuildingControllerImpl::GetSlotScreenPosition(const std::string& slotPath) const {
  const Node* building = engine::scene::find(slotPath.starts_with('/') ? slotPath.substr(1) : slotPath);
  return building ? screenPointOf(*building) : Vec2(0);
}

void BuildingControllerImpl::SetFullScreen(bool fullScreen) {
  // The size is kept on the way in and put back on the way out. A size of 6 becomes 7.998, and the
  // viewport widens to the whole screen.
  if (fullScreen) cameraSize = curCamera->orthographicSize;
  curCamera->orthographicSize = fullScreen ? cameraSize * kFullScreenZoom : cameraSize;
  curCamera->viewport = fullScreen ? Rect(0, 0, 1, 1) : cameraRect;
}

}  // namespace vellgard::Map
