// The city view's life cycle and its slots.
#include "city/view/BuildingControllerImpl.h"

#include "city/racemap/RQMap.h"
#include "city/view/BuildingDecMgr.h"
#include "city/view/BuildingLogicFacadeBase.h"
#include "city/view/BuildingPrefabProviderBase.h"
#include "city/view/BuildingSlotManager.h"
#include "city/view/SlotBuilding.h"
#include "city/view/SlotMarks.h"
#include "core/CoHelper.h"
#include "engine/content/PictureIndex.h"
#include "engine/tween/Tween.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"

namespace vellgard::Map {
namespace {

constexpr float kOutOfSight = 10000;

// Also drops entries whose owner has been destroyed, so dead listeners do not pile up.
void forget(auto& listeners, const engine::Tracked& owner) {
  std::erase_if(listeners, [&](const auto& entry) { return !entry.first || entry.first.get() == &owner; });
}

/// Takes a copy, since a listener may unregister.
void tell(auto listeners, Node& subject) {
  // The owner is tested just before its call, as an earlier listener may have destroyed it. One
  // that is unregistered during the round is still called, from the copy.
  for (const auto& [owner, listener] : listeners)
    if (owner) listener(subject);
}

/// Waits until the town's templates, and a bundle that they came in, have gone.
Task releaseTownSheets() {
  co_await engine::seconds(0.5);
  engine::PictureIndex::builtIn().releaseUnused();
}

}  // namespace

VG_DESCRIBE(BuildingControllerImpl) {
  VG_FIELDS(cityColliderTrigger, zoomInTransientBound, zoomInBound, zoomOutBound, zoomOutTransientBound, leftTop,
            rightBottom, coveredTop, coveredBottom, cityCenterLift);
}

// The order matters: LoadPrefabs asks buildingLogic for the race, showView needs the camera, and
// the slots are set up on the cloned map. The view stays hidden until ToFront.
void BuildingControllerImpl::OnCreate() {
  buildingLogic = node().get<BuildingLogicFacadeBase>();
  buildingSlotManager = node().get<BuildingSlotManager>();
  curCamera = Ref(node().find("ReedmereCamera"))->get<engine::Camera>();
  // SetFullScreen(false) returns to this viewport and size.
  cameraRect = curCamera->viewport;
  curScaleFactor = cameraSize = curCamera->orthographicSize;
  hitSlotMan.OnHitSlot = [this](int slotId) { OnHitSlot(slotId); };
  // Without a template mapInstance stays null, which showView and viewpointOf test for.
  if (const Node* mapPrefab = LoadPrefabs()) mapInstance = engine::clone(*mapPrefab, &node()).get<RQMap>();
  showView(false);
  slots().Init(mapInstance);
  OnLevelLoaded(GameMain::CITY_SCENCE_LEVEL);
}

Node* BuildingControllerImpl::LoadPrefabs() { return buildingPrefabProvider()->LoadCity(buildingLogic->GetRace()); }

BuildingPrefabProviderBase* BuildingControllerImpl::buildingPrefabProvider() const {
  return node().get<BuildingPrefabProviderBase>();
}

void BuildingControllerImpl::showView(bool shown) {
  curCamera->setEnabled(shown);
  if (mapInstance) mapInstance->node().setActive(shown);
}

// Shows the city afresh. ToBack clears the slots, so they are filled again each time, and the
// listeners for initialized slots hear of it on every return, not just the first.
void BuildingControllerImpl::ToFront() {
  node().setActive(true);
  showView(true);
  // A glide left running would carry the camera away from the centre again, and leftover speed
  // would make it coast.
  engine::tween::stop(curCamera->node());
  moveSpeed = moveAcceleration = Vec3(0);
  MoveToCityCenter();
  slots().InitAllSlots();
  tell(onBuildingSlotInitialized, node());
}

// Undoes ToFront, with the node switched off last.
void BuildingControllerImpl::ToBack() {
  showView(false);
  slots().Clear();
  node().setActive(false);
}

void BuildingControllerImpl::Hide() {
  // Moves x to 10000 whatever it was, so a second call changes nothing. It goes past the edge
  // check on purpose; MoveToCityCenter sets the position anew in ToFront.
  if (curCamera) curCamera->node().translate({kOutOfSight - curCamera->node().position().x, 0, 0});
}

void BuildingControllerImpl::ReleaseAll() {
  // The handler captures this controller, so it is removed before anything is taken down.
  hitSlotMan.OnHitSlot = nullptr;
  ToBack();
  engine::destroy(&node());
  // CoHelper runs the wait, because this controller's own node has just been destroyed. When the
  // game itself is gone, nothing is started.
  if (GameMain::exists()) CoHelper::Instance().StartCo(releaseTownSheets());
}

// The collider may sit on a child, so the slot is looked for among its parents. hitSlotMan reports
// the slot through the handler set in OnCreate, which calls the virtual OnHitSlot and so reaches
// buildingLogic.
void BuildingControllerImpl::HitSlot(const engine::RayHit& hit) {
  hitSlotMan.HitSlot(hit.collider->node().getInParents<SlotBuilding>());
}

void BuildingControllerImpl::HitSlot(int slot) { hitSlotMan.HitSlot(slots().GetSlotBuilding(slot)); }

void BuildingControllerImpl::OnHitSlot(int slotId) { buildingLogic->OnHitSlot(slotId); }

// Listeners are told only if the manager returns a building, and they receive that building's
// node. Removing one or changing a level through this class does not call them.
void BuildingControllerImpl::SetBuilding(int slot, int buildingTypeId, int level) {
  if (auto* shown = slots().SetBuilding(slot, buildingTypeId, level)) tell(onBuildingModified, shown->node());
}

void BuildingControllerImpl::SetBuildingAnimation(int slot, int buildingTypeId) {
  if (auto* shown = slots().SetBuildingAnimation(slot, buildingTypeId)) tell(onBuildingModified, shown->node());
}

void BuildingControllerImpl::RemoveBuilding(int slot) { slots().RemoveBuilding(slot); }

void BuildingControllerImpl::OnBuildingLevelChanged(int buildingTypeId, int level) {
  slots().OnBuildingLevelChanged(buildingTypeId, level);
}

void BuildingControllerImpl::RefreshBuildingState(int buildingType) { slots().RefreshBuildingState(buildingType); }
void BuildingControllerImpl::PlayPrestigeEffect(int slot) { slots().PlayPrestigeEffect(slot); }
void BuildingControllerImpl::SetStarEffect(int slot, bool active) { slots().SetStarEffect(slot, active); }
void BuildingControllerImpl::AddAltarTreatMark(int slot) { slots().showAltarTreatMark(slot, true); }
void BuildingControllerImpl::DestroyAltarTreatMark(int slot) { slots().showAltarTreatMark(slot, false); }
void BuildingControllerImpl::AddAltarRed(int slot) { slots().showAltarRed(slot, true); }
void BuildingControllerImpl::DestroyAltarRed(int slot) { slots().showAltarRed(slot, false); }

// A mark for a slot that the manager does not know is ignored.
void BuildingControllerImpl::ShowDecration(const BuildingDecorationInfo& mark) {
  if (auto* slot = slots().GetSlotBuilding(mark.slotId)) slot->ShowDecration(mark);
}

void BuildingControllerImpl::HideDecration(const BuildingDecorationInfo& mark) {
  // Only the slot's number counts here; the rest of the mark is not compared with what is shown.
  if (auto* slot = slots().GetSlotBuilding(mark.slotId)) slot->HideDecration();
}

void BuildingControllerImpl::RegisterOnBuildingModified(Tracked& owner, NodeListener listener) {
  // Forgetting first keeps one listener for each owner: registering again replaces the earlier one
  // and moves it to the end of the order.
  forget(onBuildingModified, owner);
  onBuildingModified.emplace_back(&owner, std::move(listener));
}

// A listener added after ToFront is not told about the slots already filled; it waits for the next
// ToFront.
void BuildingControllerImpl::RegisterOnAllSlotsInitialized(Tracked& owner, NodeListener listener) {
  forget(onBuildingSlotInitialized, owner);
  onBuildingSlotInitialized.emplace_back(&owner, std::move(listener));
}

void BuildingControllerImpl::UnregisterOnBuildingModified(const Tracked& owner) { forget(onBuildingModified, owner); }

void BuildingControllerImpl::UnregisterOnAllSlotsInitialized(const Tracked& owner) {
  forget(onBuildingSlotInitialized, owner);
}

}  // namespace vellgard::Map
