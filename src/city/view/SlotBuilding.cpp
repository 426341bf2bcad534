/*
 * Swaps the building on a slot and hangs signs over it as child nodes. Nearly all of them go
 * through showOverlay, where a child's name is the record of whether it is there, so showing a
 * sign twice leaves one child. Init has to come first, because the templates are fetched from the
 * provider it stores. A reset clears the children except those named in survivesReset, then makes
 * the new building; the level sign, star and plain lock go with the old one and must be added
 * again afterwards.
 */
#include "city/view/SlotBuilding.h"

#include "app/GameMain.h"
#include "city/racemap/RQMap.h"
#include "city/view/BuildingDecMgr.h"
#include "city/view/BuildingPrefabProviderBase.h"
#include "city/view/SlotMarks.h"
#include "core/Constant.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Renderer.h"
#include "ui/sound/SoundMgr.h"

namespace vellgard::Map {
namespace {

// These names are the keys by which later calls find the children, so each must match the name
// that the node bears. BuildingLevel, for one, names its own node "level" when it is created.
constexpr char decorationName[] = "decration", buildLockName[] = "buildLock", timeCounterName[] = "timeCounter",
               kingdomGateEffName[] = "kingdomGateEvtOn", starName[] = "StarEffect", levelName[] = "level";

// A new sign that should outlast a change of building has to be listed here, or the next reset
// removes it.
bool survivesReset(const std::string& name) {
  return name == decorationName || name == buildLockName || name == kingdomGateEffName || name == timeCounterName;
}

}  // namespace

VG_DESCRIBE(SlotBuilding) {}

void SlotBuilding::Init(int slot, int raceId, int cityOrder, BuildingPrefabProviderBase& provider) {
  slotId_ = slot;
  race = raceId;
  isInReedmere = cityOrder == GameMain::REEDMERE_CITY_ORDER;
  buildingPrefabProvider = provider;
}

// The pile belongs to the building and not to the slot, so a pointer to it should not be kept
// across a reset.
RQMap* SlotBuilding::GetSpritePile() const { return building_ ? building_->get<RQMap>() : nullptr; }

// The reference is dropped first, so that nobody reaches a building about to go. If no template is
// found for the next one, it stays null.
void SlotBuilding::ClearAllChildren() {
  building_ = nullptr;
  for (Node* child : node().children()) {
    if (survivesReset(child->name)) continue;
    // Destruction waits for the end of the frame; until then it must neither show nor take a tap.
    child->setActive(false);
    // As the child is only marked here, the list being walked does not change under the loop.
    engine::destroy(child);
  }
}

void SlotBuilding::UpdateBuildingObject(const Node* prefab) {
  building_ = showOverlay(true, std::to_string(slotId_).c_str(), prefab, Vec3(0));
}

void SlotBuilding::ResetWithBuilding(int buildingTypeId, int level) {
  ClearAllChildren();
  // Bare ground is chosen by slot and race, and its level plays no part. Anything else is chosen
  // by type and level.
  UpdateBuildingObject(buildingTypeId == Constant::Building::GROUND
                           ? buildingPrefabProvider->LoadGroundSlot(slotId_, race)
                           : buildingPrefabProvider->LoadBuilding(buildingTypeId, level));
  if (!building_)
    engine::log::warning("this building has no sprite, buildingType : {} level : {}", buildingTypeId, level);
}

void SlotBuilding::ResetWithAnimation(int buildingType) {
  ClearAllChildren();
  // The scaffold is a child of its own in front of the half-finished building. Only the latter
  // becomes building_, so it is the one that taps are matched with.
  showOverlay(true, "construction", buildingPrefabProvider->LoadNormalBuildingAni(), {0, 0.5f, -1});
  UpdateBuildingObject(buildingPrefabProvider->LoadBuildingUnderConstruction(buildingType, race));
}

// An existing child is returned as it is: neither the template nor the place is applied again. A
// caller with changing content, such as a level or an end time, must therefore set it on the
// returned node each time.
Node* SlotBuilding::showOverlay(bool show, const char* name, const Node* prefab, Vec3 place) {
  Node* overlay = node().find(name);
  if (!show) {
    engine::destroy(overlay);
    return nullptr;
  }
  // A template that could not be loaded gives null here instead of a clone, which is why callers
  // test the result.
  if (overlay || !prefab) return overlay;
  return &engine::clone(*prefab, &node(), [&](Node& copy) {
    copy.name = name;
    copy.setLocalPosition(place);
  });
}

void SlotBuilding::AddLevelObj(int lvl, int prestige, int raceId) {
  // A building's template may say where its sign belongs.
  const Node* post = building_ ? building_->find("signPost") : nullptr;
  // Only x and y come from the post; the depth is fixed. For a sign that is already up the place
  // is ignored and only the level is renewed, so the building must stand before its sign is first
  // added.
  const Vec3 place(post ? Vec2(post->localPosition()) : Vec2(0), RQMapDepth::LEVEL_Z_OFFSET);
  if (Node* sign = showOverlay(true, levelName, buildingPrefabProvider->LoadBuildingLevel(), place))
    if (auto* level = sign->get<BuildingLevel>()) level->SetLevel(lvl, prestige, raceId);
}

Node* SlotBuilding::AddStarEffect() {
  return showOverlay(true, starName, buildingPrefabProvider->LoadStarEffect(), {0, 0.2f, -1});
}

void SlotBuilding::RemoveStarEffect() { engine::destroy(node().find(starName)); }

void SlotBuilding::ShowLock(bool show) { showOverlay(show, "lock", buildingPrefabProvider->LoadLock(), Vec3(0)); }

// Reedmere is tested before the race, so there the race makes no difference.
Vec3 SlotBuilding::byLook(Vec3 reedmere, Vec3 firstRace, Vec3 otherRace) const {
  return isInReedmere ? reedmere : race == 1 ? firstRace : otherRace;
}

void SlotBuilding::ShowBuildingLock(bool show, int buildingType) {
  const bool isGate = buildingType == Constant::Building::GATE_OF_KINGDOM;
  showOverlay(show, buildLockName, buildingPrefabProvider->LoadLock(),
              isGate ? byLook({0.05f, 0.2f, 0}, {0.05f, 0.24f, 0}, {0, 0.2f, 0}) : Vec3(0));
}

void SlotBuilding::ShowTimeCounter(bool show, std::int64_t endTime) {
  // Hiding yields null, so the end time is then left unused. Showing again while the counter
  // exists just moves its end.
  if (Node* overlay = showOverlay(show, timeCounterName, buildingPrefabProvider->LoadTimeCounter(), {0, -0.14f, 0}))
    if (auto* counter = overlay->get<TimeCounter>()) counter->SetEndTime(endTime);
}

void SlotBuilding::PlayKingdomGateEvtEffect(bool show) {
  showOverlay(show, kingdomGateEffName, buildingPrefabProvider->LoadKingdomGateEvtEffect(),
              byLook({0.065f, 0.08f, 0}, {0.045f, 0.12f, 0}, {0.015f, 0.15f, 0}));
}

void SlotBuilding::PlayGuardianStatueEffect(bool show) {
  showOverlay(show, "exclamationPoint", buildingPrefabProvider->LoadGuardianStatueEffect(),
              isInReedmere ? Vec3(0, 1.5f, 0) : Vec3(-0.08f, 1.25f, -1));
}

// This bypasses showOverlay, so the copy gets no name of its own and two calls in a row play two
// effects. Without a template the sound is left out as well.
void SlotBuilding::PlayPrestigeEffect(int raceId) {
  const Node* prefab = buildingPrefabProvider->LoadNormalBuildingPrestigeTransAni(raceId);
  if (!prefab) return;
  engine::clone(*prefab, &node(), [](Node& effect) { effect.setLocalPosition({0, 0, -1}); });
  SoundMgr::instance().PlayEffect("QvR_elevate", false);
}

// Two kinds of mark exclude each other here: ChangeShield hides the decoration's picture and
// lights the level sign, while Lighting shows a picture. The decoration node is looked up and
// never made, so a slot without one can still light its sign.
void SlotBuilding::ShowDecration(const BuildingDecorationInfo& mark) {
  Node* decoration = node().find(decorationName);
  auto* sprite = decoration ? decoration->get<engine::SpriteRenderer>() : nullptr;
  if (mark.Type == BuildingDecorationInfo::ChangeShield) {
    if (sprite) sprite->setEnabled(false);
    lightLevelSign(true);
  }
  if (mark.Type != BuildingDecorationInfo::Lighting || !sprite) return;
  sprite->picture = engine::Picture::load(mark.textureName);
  sprite->setEnabled(true);
  if (const auto* box = building_ ? building_->get<engine::BoxCollider>() : nullptr) {
    const Vec3 place = decoration->localPosition();
    // The picture goes to half the height of the top of the building's box. With a centre at 0.6
    // and a size of 0.8 the top is at 1.0 and the picture at 0.5. The building sits at the slot's
    // origin, so both heights count from the same point.
    decoration->setLocalPosition({place.x, (box->center.y + box->size.y / 2) / 2, place.z});
  }
}

// Only the renderer is switched off; the node stays, because ShowDecration needs to find it again.
void SlotBuilding::HideDecration() {
  if (Node* decoration = node().find(decorationName))
    if (auto* sprite = decoration->get<engine::Renderer>()) sprite->setEnabled(false);
  lightLevelSign(false);
}

void SlotBuilding::lightLevelSign(bool on) {
  if (Node* sign = node().find(levelName))
    if (auto* level = sign->get<BuildingLevel>()) level->SetLight(on);
}

}  // namespace vellgard::Map
