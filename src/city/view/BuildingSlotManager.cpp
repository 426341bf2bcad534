/*
 * Builds the slot objects of the current city and brings each into line with its building, its
 * level sign, its star and its mark. Init must come first, since it finds the facade and the
 * provider that the rest uses; InitAllSlots then fills the city from the records. Later changes
 * come through SetBuilding, SetBuildingAnimation and RemoveBuilding, which share ProcessSlot with
 * the first filling. The map of slots makes these calls repeatable: a slot object is made once and
 * reused until Clear.
 */
#include "city/view/BuildingSlotManager.h"

#include "city/GuardianStatueLogic.h"
#include "city/KingdomGateLogic.h"
#include "city/racemap/RQMap.h"
#include "city/view/BuildingLogicFacadeBase.h"
#include "city/view/BuildingPrefabProviderBase.h"
#include "city/view/SlotBuilding.h"
#include "core/Constant.h"
#include "engine/device/Preferences.h"

namespace vellgard::Map {
namespace {

namespace Type = Constant::Building;
namespace Fixed = Constant::FixedBuildingSlot;
namespace Range = Constant::BuildingSlotRange;

// Buildings of these types get their star whenever they are placed, unless they are under
// construction.
constexpr std::array autoStarredBuildingType{Type::ACADEMY, Type::WATCH_TOWER, Type::BLACKSMITH};

// Ten field slots to begin with and three more for each palace level up to 10: level 0 gives 10,
// level 4 gives 22, and level 10 or above gives 40.
int fieldSlotsAt(int palaceLevel) { return std::clamp(palaceLevel, 0, 10) * 3 + 10; }

// What stands on a slot without a record: the temple and the wall have fixed places, and anything
// else is bare ground.
int GetDefaultBuildingType(int slotId) {
  if (slotId == Fixed::GODBUFF) return Type::TEMPLE;
  return slotId == Fixed::WALL ? Type::WALL : Type::GROUND;
}

/// Type and level.
std::pair<int, int> GetBuildingInfo(const BuildingLogicFacadeBase& logic, int slotId) {
  const Hash record = logic.GetBuildingConfig().at(fmt::format("pos{}", slotId));
  // A record without its first element means an empty plot, which is shown as the slot's default
  // type at level 0.
  if (!record.at("a0")) return {GetDefaultBuildingType(slotId), 0};
  return {record[0].toInt(), record[1].toInt()};
}

// Both ranges include their last slot, unlike the exclusive ends used in InitAllSlots.
bool isExtraGround(int slotId) {
  return (slotId >= Range::CITY_LOCK_START && slotId <= Range::CITY_LOCK_END) ||
         (slotId >= Range::FIELD_LOCK_START && slotId <= Range::FIELD_LOCK_END);
}

}  // namespace

VG_DESCRIBE(BuildingSlotManager) {}

void BuildingSlotManager::Init(Ref<RQMap> map) {
  mapInstance = map;
  buildingLogic = node().get<BuildingLogicFacadeBase>();
  buildingPrefabProvider = node().get<BuildingPrefabProviderBase>();
}

void BuildingSlotManager::Clear() {
  // The map is emptied before the objects are destroyed, so a lookup made during the loop cannot
  // return a slot that is going away.
  for (const auto& [id, slot] : std::exchange(slotBuildingMap, {})) {
    if (!slot) continue;
    slot->node().setActive(false);
    engine::destroyNodeOf(slot);
  }
}

int BuildingSlotManager::InitAllSlots() {
  const int inBuildingId = buildingLogic->GetBuildingQueueSlot();
  const auto processRange = [&](int first, int end) {
    for (int slot = first; slot < end; ++slot) ProcessSlot(slot, inBuildingId);
  };
  // Set before the fields are built, because onCastleLevelChanged later carries on from this
  // count.
  groundCnt = fieldSlotsAt(buildingLogic->GetMaxLevelForType(Type::PALACE));
  processRange(Range::MIN_CITY_SLOT, buildingLogic->GetCityLockIndex());
  processRange(Range::MIN_FIELD_SLOT, Range::MIN_FIELD_SLOT + groundCnt);
  KingdomGateLogic::Instance().UpdateBuildingState();
  // The temple is placed with a fixed type and level instead of being read from the records.
  // RefreshBuildingState looks this slot up for the statue's effect and does nothing if it is
  // absent.
  SetBuilding(Fixed::GODBUFF, Type::TEMPLE, 0);
  GuardianStatueLogic::UpdateBuildingState();
  if (buildingLogic->HasExtraGround()) processRange(Range::FIELD_LOCK_START, Range::FIELD_LOCK_END + 1);
  // Comes last because it walks only the slots that already exist; the extra ground must be built
  // before its locks can be shown.
  RefreshLock();
  return inBuildingId;
}

SlotBuilding* BuildingSlotManager::GetSlotBuilding(int slot) const {
  const auto found = slotBuildingMap.find(slot);
  return found == slotBuildingMap.end() ? nullptr : found->second.get();
}

// Finds the slot's object or makes it. Nothing is stored when the map, the slot's place or the
// container template is missing, so a later call can still succeed.
SlotBuilding* BuildingSlotManager::InitSlotBuilding(int slotId) {
  if (SlotBuilding* existing = GetSlotBuilding(slotId)) return existing;
  if (!mapInstance || !node().active()) return nullptr;
  const RQBuildingSlot* info = mapInstance->data.buildingInfo.GetSlotInfo(slotId);
  const Node* prefab = buildingPrefabProvider->LoadNormalBuildingContainer();
  if (!info || !prefab || !prefab->get<SlotBuilding>()) {
    engine::log::info("Not found slotBuilding of {}", slotId);
    return nullptr;
  }
  SlotBuilding& slot = engine::clone(*prefab->get<SlotBuilding>(), &node());
  const Vec2 place = mapInstance->PixelToMetre(info->slotPos);
  slot.node().name = fmt::format("bpos{}", slotId);
  // The depth is derived from the slot's height on the map, so that slots are layered by where
  // they stand.
  slot.node().setPosition({place, RQMapDepth::GetBuildingDepth(place.y)});
  slot.Init(slotId, buildingLogic->GetRace(), buildingLogic->GetCurrentCity(), *buildingPrefabProvider);
  slotBuildingMap[slotId] = slot;
  return &slot;
}

SlotBuilding* BuildingSlotManager::ProcessSlot(int slotId, int inBuildingId) {
  const auto [type, level] = GetBuildingInfo(*buildingLogic, slotId);
  return ProcessSlot(slotId, type, level, slotId == inBuildingId);
}

SlotBuilding* BuildingSlotManager::ProcessSlot(int slotId, int buildingTypeId, int level, bool underConstruction) {
  SlotBuilding* slot = InitSlotBuilding(slotId);
  if (!slot) return nullptr;
  // A caller may pass INVALID to mean whatever belongs on the slot when it is empty.
  if (buildingTypeId == Type::INVALID) buildingTypeId = GetDefaultBuildingType(slotId);
  // A building under construction gets the animation alone, with neither a new level sign nor a
  // star. The mark is refreshed in both cases.
  if (underConstruction) {
    slot->ResetWithAnimation(buildingTypeId);
  } else {
    AddBuilding(*slot, buildingTypeId, level);
    // The level shown is derived from the real one and from prestige; at 0 there is no sign, as on
    // bare ground passed with a level that maps to 0.
    if (const auto shown = buildingLogic->GetPrestigeDataFromRealLv(buildingTypeId, level); shown.level > 0)
      slot->AddLevelObj(shown.level, shown.prestige, buildingLogic->GetRace());
    if (std::count(autoStarredBuildingType.begin(), autoStarredBuildingType.end(), buildingTypeId))
      SetStarEffect(slotId, true);
  }
  RefreshDecoration(*slot);
  return slot;
}

void BuildingSlotManager::AddBuilding(SlotBuilding& slot, int buildingTypeId, int level) {
  slot.ResetWithBuilding(buildingTypeId, level);
}

void BuildingSlotManager::RefreshDecoration(SlotBuilding& slot) {
  if (const auto* mark = buildingLogic->GetSlotDecorationInfo(slot.slotId()))
    slot.ShowDecration(*mark);
  else
    slot.HideDecration();
}

SlotBuilding* BuildingSlotManager::SetBuilding(int slotId, int buildingTypeId, int buildingLevel) {
  return ProcessSlot(slotId, buildingTypeId, buildingLevel, false);
}

SlotBuilding* BuildingSlotManager::SetBuildingAnimation(int slotId, int buildingTypeId) {
  return ProcessSlot(slotId, buildingTypeId, 0, true);
}

// The slot object stays and only its building changes, so the plot can still be tapped or built on
// again.
void BuildingSlotManager::RemoveBuilding(int slotId) { SetBuilding(slotId, GetDefaultBuildingType(slotId), 0); }

void BuildingSlotManager::SetStarEffect(int slotId, bool on) {
  SlotBuilding* slot = GetSlotBuilding(slotId);
  if (!slot) return;
  if (!on) return slot->RemoveStarEffect();
  // The star is told the type in the city's records, not the one last passed to SetBuilding, so
  // the records must already be up to date.
  if (Node* star = slot->AddStarEffect()) star->send("SetBuildingType", GetBuildingInfo(*buildingLogic, slotId).first);
}

void BuildingSlotManager::PlayPrestigeEffect(int slotId) {
  if (SlotBuilding* slot = GetSlotBuilding(slotId)) slot->PlayPrestigeEffect(buildingLogic->GetRace());
}

void BuildingSlotManager::OnBuildingLevelChanged(int buildingTypeId, int newLevel) {
  if (buildingTypeId == Type::PALACE) onCastleLevelChanged(newLevel);
}

void BuildingSlotManager::onCastleLevelChanged(int newLevel) {
  RefreshLock();
  // Adds only the missing fields: from palace level 4 to 5 the count goes from 22 to 25, and the
  // slots at offsets 22, 23 and 24 are made. A lower level removes nothing.
  for (; groundCnt < fieldSlotsAt(newLevel); ++groundCnt)
    SetBuilding(Range::MIN_FIELD_SLOT + groundCnt, Type::GROUND, 0);
}

void BuildingSlotManager::RefreshLock() {
  if (!buildingLogic->HasExtraGround()) return;
  for (const auto& [id, slot] : slotBuildingMap)
    if (slot && isExtraGround(id)) slot->ShowLock(buildingLogic->IsGroundLocked(id));
}

void BuildingSlotManager::RefreshBuildingState(int buildingType) {
  if (buildingType == Type::GATE_OF_KINGDOM) refreshKingdomGate();
  if (SlotBuilding* statue = GetSlotBuilding(Fixed::GODBUFF); statue && buildingType == Type::GUARDIAN)
    statue->PlayGuardianStatueEffect(engine::preferences::getInt("ShowGrardianStatueTip") == 0);
}

void BuildingSlotManager::refreshKingdomGate() {
  using State = KingdomGateLogic::BuildingState;
  using Event = KingdomGateLogic::EventState;
  const KingdomGateLogic& gate = KingdomGateLogic::Instance();
  const bool isLocked = gate.CurBuildState() == State::LOCK;
  const bool isOpen = gate.CurBuildState() == State::UNLOCK;
  SlotBuilding* slot = GetSlotBuilding(Fixed::GATEKINGDOM);
  // The gate's slot is made on demand, and only in the locked or open state. In another state an
  // existing slot stays, with lock, effect and counter all switched off.
  if (!slot && (isLocked || isOpen)) slot = SetBuilding(Fixed::GATEKINGDOM, Type::GATE_OF_KINGDOM, 0);
  if (!slot) return;
  slot->ShowBuildingLock(isLocked, Type::GATE_OF_KINGDOM);
  // The effect needs a running event and the counter a coming one, so the two are not shown
  // together.
  slot->PlayKingdomGateEvtEffect(isOpen && gate.CurEventState() == Event::EVENT_VALID);
  slot->ShowTimeCounter(isOpen && gate.CurEventState() == Event::EVENT_COMING, gate.EventStartTime());
}

}  // namespace vellgard::Map
