/*
 * Builds the two race cities on top of the ordinary city view: four extra slots, a museum that
 * unlocks some of them, a building that bobs, and the border of the fields. One RaceCityRules per
 * city holds what differs, and the slot manager and the controller of a city are given the same
 * one. The manager draws the locks and the controller turns taps away, both by museumLevelFor, so
 * a slot that shows a lock is also one that refuses the tap. What is left in the subclasses is
 * peculiar to one city: the altar marks and crowd noise of Hollowpeaks, and the unloading of
 * Reedmere.
 */
#include "city/view/RaceCities.h"

#include "app/Datas.h"
#include "app/LevelControllerManager.h"
#include "city/racemap/RQMap.h"
#include "city/view/BuildingLogicFacadeBase.h"
#include "city/view/BuildingPrefabProviderBase.h"
#include "city/view/SlotBuilding.h"
#include "core/CoHelper.h"
#include "engine/world/Camera.h"
#include "gamedata/assets/OTAManager.h"
#include "gamedata/assets/TextureMgr.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/scenery/Ambience.h"
#include "ui/sound/SoundMgr.h"

namespace vellgard::Map {
namespace {

// The border starts at (9, 7.5) and climbs by DY over DX, so it ends at x 20.24 and y 7.5 + 7.55 =
// 15.05, which is RIGHT_POS_Y. Change one of these and the others must follow.
constexpr float MID_POS_X = 9, MID_POS_Y = 7.5f, RIGHT_POS_Y = 15.05f, DX = 11.24f, DY = 7.55f;
constexpr Rect kCrowdedPlace{11, 17, 2, 0.38f};
constexpr float kWaveSpeed = 0.5f;

Task unloadReedmere() {
  co_await engine::seconds(0.1);
  // The player may have gone straight back.
  if (LevelControllerManager::Instance().currentCityIndex() == GameMain::REEDMERE_CITY_ORDER) co_return;
  OTA::OTAManager::Instance().UnloadAssetBundle(ReedmereControllerImpl::AB_NAME, true);
  TextureMgr::instance().ClearReedmereBuildingSpt();
}

// The name serves twice, as the template's file name and as the child's name, by which a later
// call finds the mark again.
void showHospitalMark(SlotBuilding* slot, bool show, const char* name, Vec3 place) {
  if (slot)
    slot->showOverlay(show, name, engine::templates::hold(fmt::format("Prefabs/City/Common/{}", name)).get(), place);
}

}  // namespace

VG_DESCRIBE(ReedmereBuildingSlotManager) {}
VG_DESCRIBE(HollowpeaksBuildingSlotManager) {}
VG_DESCRIBE(ReedmereControllerImpl) {}
VG_DESCRIBE(HollowpeaksControllerImpl) {}

// With firstExtraSlot 50, slots 50 and 51 need level 0, slot 52 needs 8 and slot 53 needs 10. The
// range test also keeps the index inside the table, so ordinary slots may be asked about too.
int RaceCityRules::museumLevelFor(int slotId) const {
  constexpr std::array<int, kExtraSlots> levels{0, 0, 8, 10};
  return slotId >= firstExtraSlot && slotId < firstExtraSlot + kExtraSlots ? levels[slotId - firstExtraSlot] : 0;
}

int RaceCitySlotManager::InitAllSlots() {
  const int inBuildingId = BuildingSlotManager::InitAllSlots();
  // The base class goes first because its result is the id that the extra slots are processed
  // with. The locks come last, since lockExtraSlots passes over a slot that has no SlotBuilding
  // yet.
  for (int i = 0; i < RaceCityRules::kExtraSlots; ++i) ProcessSlot(rules.firstExtraSlot + i, inBuildingId);
  lockExtraSlots(buildingLogic->GetMaxLevelForType(rules.museumType));
  return inBuildingId;
}

void RaceCitySlotManager::OnBuildingLevelChanged(int buildingTypeId, int newLevel) {
  if (buildingTypeId == rules.museumType) lockExtraSlots(newLevel);
  BuildingSlotManager::OnBuildingLevelChanged(buildingTypeId, newLevel);
}

// At museum level 8 the third extra slot opens, as 8 < 8 is false, while the fourth stays locked
// until 10.
void RaceCitySlotManager::lockExtraSlots(int museumLevel) {
  for (int id = rules.firstExtraSlot; id < rules.firstExtraSlot + RaceCityRules::kExtraSlots; ++id)
    if (SlotBuilding* slot = GetSlotBuilding(id)) slot->ShowLock(museumLevel < rules.museumLevelFor(id));
}

void RaceCitySlotManager::AddBuilding(SlotBuilding& slot, int buildingTypeId, int level) {
  BuildingSlotManager::AddBuilding(slot, buildingTypeId, level);
  const RQMap* pile = slot.GetSpritePile();
  // This must follow the base call, which puts up the building that the pile is read from.
  // getOrAdd keeps a pile that already has an animator from getting a second.
  if (buildingTypeId == rules.floatingType && pile && pile->renderData)
    pile->renderData->getOrAdd<WaveMotionAnimator>().waveSpeed = kWaveSpeed;
}

void HollowpeaksBuildingSlotManager::showAltarTreatMark(int slotId, bool show) {
  showHospitalMark(GetSlotBuilding(slotId), show, "altarPoint", {0, 0.7f, 0});
}

void HollowpeaksBuildingSlotManager::showAltarRed(int slotId, bool show) {
  showHospitalMark(GetSlotBuilding(slotId), show, "altarRed", {0.24f, 0.45f, 0});
}

bool RaceCityController::isField(Vec2 position) {
  if (position.y <= MID_POS_Y) return true;
  if (position.y >= RIGHT_POS_Y || position.x <= MID_POS_X) return false;
  // The slope is about 0.67. At x 14 and y 10 the quotient is 2.5 / 5 = 0.5, a field; at y 12 it
  // is 0.9, not a field. The line before has already turned away x up to 9, so the divisor is
  // positive here.
  return (position.y - MID_POS_Y) / (position.x - MID_POS_X) <= DY / DX;
}

bool RaceCityController::IsCameraInField() const { return isField(curCamera->node().position()); }

Node* RaceCityController::LoadPrefabs() { return buildingPrefabProvider()->LoadPrefabByName(rules.mapName); }

void RaceCityController::OnHitSlot(int slotId) {
  if (buildingLogic->GetMaxLevelForType(rules.museumType) >= rules.museumLevelFor(slotId))
    return BuildingControllerImpl::OnHitSlot(slotId);
  // Slots that need level 0 have returned above, so what arrives is the third or fourth extra
  // slot: 2 - 1 = 1 or 3 - 1 = 2, the ending of the text key.
  const int lockNumber = slotId - rules.firstExtraSlot - 1;
  ErrorMgr::instance().PushError("", Datas::getArString(fmt::format("{}{}", rules.lockedText, lockNumber)));
}

// CoHelper hosts the delayed unloading because this controller is itself being released and should
// not have to last until the delay is over.
void ReedmereControllerImpl::ReleaseAll() {
  // A restart unloads every bundle by itself.
  if (GameMain::exists()) CoHelper::Instance().StartCo(unloadReedmere());
  RaceCityController::ReleaseAll();
}

void HollowpeaksControllerImpl::move(Vec3 touchTrans) {
  hearCrowd(kCrowdedPlace.contains(curCamera->node().position()));
  RaceCityController::move(touchTrans);
}

void HollowpeaksControllerImpl::hearCrowd(bool isNear) {
  // A drag calls this again and again, so the music is touched only when the answer changes. It
  // also lets OnDisable pass false at any time.
  if (std::exchange(hearsCrowd, isNear) == isNear) return;
  if (isNear)
    SoundMgr::instance().PlayPeopleMusic();
  else
    SoundMgr::instance().StopPeopleMusic();
}

}  // namespace vellgard::Map
