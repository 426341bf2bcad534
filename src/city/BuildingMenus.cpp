// What the screens are told about a building, and which of them a tap opens.
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "city/Building.h"
#include "city/GDS_Building.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "core/ServiceLocator.h"
#include "gear/GearSysController.h"
#include "mount/MountManager.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

using namespace Constant::Building;
using namespace Constant::BuildingEffectType;
using Constant::CityType::HOLLOWPEAKS;
using Constant::CityType::REEDMERE;

int currentOrder() { return GameMain::instance().getCurCityOrder(); }

/// The gates are registered at start-up; before that, and in a test without them, the gear system is closed.
bool gearSysOpen() {
  auto* gates = ServiceLocator::GetGearSysController();
  return gates && gates->IsOpenGearSys();
}

bool isAnyOf(int type, std::initializer_list<int> types) { return std::ranges::count(types, type) > 0; }

/// In the order in which they are offered.
std::vector<int> buildListOf(int cityOrder, int slot) {
  // Slots from MIN_FIELD_SLOT upward get the same four resource buildings in every city; the city
  // order matters only for the slots below.
  if (slot >= Constant::BuildingSlotRange::MIN_FIELD_SLOT) return {FARM, SAWMILL, QUARRY, MINE};
  std::vector<int> types{VILLA,   BARRACKS,   ACADEMY,  GENERALS_QUARTERS, STOREHOUSE, RALLY_SPOT,
                         EMBASSY, BLACKSMITH, WORKSHOP, WATCH_TOWER,       STABLE,     RELIEF_STATION};
  if (cityOrder == 1) types.push_back(MUSEUM);
  if (cityOrder == REEDMERE) types.insert(types.end(), {REEDMERE_MUSEUM, REEDMERE_STOREHOUSE});
  if (cityOrder == HOLLOWPEAKS) {
    // Goes to the front, not the end, because the order of this list is the order of the offer.
    types.insert(types.begin(), HOLLOWPEAKS_HOSPITAL);
    types.insert(types.end(), {HOLLOWPEAKS_MUSEUM, HOLLOWPEAKS_STOREHOUSE});
  }
  // The common list always brings STOREHOUSE, and the two race cities swap it for their own. In
  // REEDMERE the twelve common types plus two make fourteen, and thirteen remain after this line.
  if (cityOrder == REEDMERE || cityOrder == HOLLOWPEAKS) std::erase(types, STOREHOUSE);
  return types;
}

/// The effects that fill a type's description; none for a type that has one text per level.
std::vector<std::string_view> effectsShownFor(int type) {
  // The order of the three matters: getNextLevelDescription turns them into figures in this order,
  // and the text's places are filled from that list.
  const auto producer = [](std::string_view output) {
    return std::vector<std::string_view>{EFFECT_TYPE_LABOR_POPULATION, output, EFFECT_TYPE_RESOURCE_CAPACITY};
  };
  switch (type) {
    case FARM:
      return producer(EFFECT_TYPE_PRODUCTION_FOOD);
    case SAWMILL:
      return producer(EFFECT_TYPE_PRODUCTION_WOOD);
    case QUARRY:
      return producer(EFFECT_TYPE_PRODUCTION_STONE);
    case MINE:
      return producer(EFFECT_TYPE_PRODUCTION_IRON);
    case BOAT:
      return producer(EFFECT_TYPE_PRODUCTION_BOAT);
    case AURALITE:
      return producer(EFFECT_TYPE_PRODUCTION_AURALITE);
    case VILLA:
      return {EFFECT_TYPE_POPULATION_LIMIT, EFFECT_TYPE_HAPPINESS};
    case STOREHOUSE:
      return {EFFECT_TYPE_PROTECT_RESOURCE};
    case RALLY_SPOT:
      return {EFFECT_TYPE_MARCH_SLOT_COUNT, EFFECT_TYPE_MARCH_TROOP_LIMIT};
    case REEDMERE_STOREHOUSE:
      return {EFFECT_TYPE_PROTECT_RESOURCE, EFFECT_TYPE_PROTECT_GOLD, EFFECT_TYPE_PROTECT_PEARL};
    case HOLLOWPEAKS_STOREHOUSE:
      return {EFFECT_TYPE_PROTECT_RESOURCE, EFFECT_TYPE_PROTECT_GOLD, EFFECT_TYPE_PROTECT_AURALITE};
    case HOLLOWPEAKS_HOSPITAL:
      return {EFFECT_TYPE_CAPACITY_ALTAR};
    default:
      return {};
  }
}

/// Some buildings have texts of their own in the race cities.
std::string_view textVariant(int type) {
  // The result is put between "buildingLevelDesc" and the dot of a text key, so an empty one gives
  // the common text. It is used only for types described level by level, not for those with
  // figures.
  if (currentOrder() == HOLLOWPEAKS && isAnyOf(type, {PALACE, GENERALS_QUARTERS, BLACKSMITH, BARRACKS})) return "QH";
  return currentOrder() == REEDMERE && type == BARRACKS ? "RQ" : "";
}

// EMBASSY and ACADEMY are fixed only in HOLLOWPEAKS; the types in the second list cannot be
// removed in any city.
bool canBeRemoved(int type) {
  if (currentOrder() == HOLLOWPEAKS && isAnyOf(type, {EMBASSY, ACADEMY})) return false;
  return !isAnyOf(
      type, {PALACE, GENERALS_QUARTERS, RALLY_SPOT, WATCH_TOWER, WALL, MUSEUM, REEDMERE_MUSEUM, HOLLOWPEAKS_MUSEUM});
}

/// Empty for a type that has none.
std::string menuOf(int type) {
  constexpr char kStandard[] = "StandardBuilding";
  switch (type) {
    case PALACE:
      return "NewCastleMenu";
    case GENERALS_QUARTERS:
      return "GeneralMenu";
    case EMBASSY:
      return "EmbassyMenu";
    case ACADEMY:
      return "AcademyBuilding";
    case RALLY_SPOT:
      return "RallyPointBuilding";
    case BARRACKS:
      return "BarrackMenu";
    case WATCH_TOWER:
      return "WatchTowerMenu";
    case BLACKSMITH:
      return gearSysOpen() ? "BlackSmithMenu" : kStandard;
    case STABLE:
      return MountManager::Instance().MountSysSwitchOn() ? "StablesMenu" : kStandard;
    case WALL:
      return "WallMenu";
    case MUSEUM:
    case REEDMERE_MUSEUM:
    case HOLLOWPEAKS_MUSEUM:
      return "MuseumBuilding";
    case HOLLOWPEAKS_HOSPITAL:
      return "AltarMenu";
    default:
      // A type without a menu of its own gets the standard one if the table knows a top level
      // above 0 for it. Otherwise the name stays empty, and openStandardBuilding opens nothing.
      return GDS_Building::instance().getBuildingTopLevel(type) > 0 ? kStandard : "";
  }
}

}  // namespace

// Derives both flags from `requirements`, so it has to run again whenever that list is replaced. A
// line counts towards `locked` only while it is unmet; one that is met never locks, whatever its
// own flag says.
void BuildingInfo::syncReq() {
  req_ok = Utility::areRequimentsAllOk(requirements);
  locked = std::ranges::any_of(requirements, [](const Requirement& line) { return !line.ok && line.locked; });
}

// Compares the stored lines with fresh ones for the next level, to tell whether this info is out
// of date. At the top level there is no next level, so the answer is false without asking the
// table.
bool BuildingInfo::requirementsMoved() const {
  return !isTopLevel &&
         !Utility::metAlike(requirements, GDS_Building::instance().getBuildCheckReqs(typeId, curLevel + 1));
}

// Collects what a menu shows about one plot of the current city. A record in the slot decides the
// type; the `type` passed in counts only when the slot has none, as for a building still to be
// chosen.
Shared<BuildingInfo> Building::buildingInfo(int slot, int type) const {
  const GDS_Building& table = GDS_Building::instance();
  const auto info = makeShared<BuildingInfo>();
  info->cityId = GameMain::instance().getCurCityId();
  const Hash record = recordAt(slot, info->cityId);
  if (record) type = record[Type].toInt();
  const int level = levelOf(record);

  info->typeId = type;
  info->curLevel = level;
  info->slotId = slot;
  // Integer division, with 1 as the least: levels 0 to 5 give rank 1, level 6 gives 2 and level 10
  // gives 3.
  info->buildingRank = std::max(level / 3, 1);
  info->isTopLevel = level >= table.getBuildingTopLevel(type);
  info->canbeDestoryed = canBeRemoved(type);
  // A building at level 0 has no look of its own yet and borrows the icon of level 1.
  info->buildingTexturePath = table.getBuildingIconName(type, std::max(level, 1));
  info->buildName = nameOfBuilding(type);
  info->description = Datas::getArString(fmt::format("buildingDesc.b{}", type));
  // The texts per level count from 0, so level 5 reads the key ending in "_4". The hospital is
  // described by figures and not by a text per level, so it goes through getNextLevelDescription
  // with level - 1, which then reads the effect of the present level.
  if (level == 0)
    info->curLevel_description = Datas::getArString(fmt::format("buildingDescShort.b{}", type));
  else if (type == HOLLOWPEAKS_HOSPITAL)
    info->curLevel_description = getNextLevelDescription(type, level - 1);
  else
    info->curLevel_description = Datas::getArString(fmt::format("buildingLevelDesc.{}_{}", type, level - 1));
  info->nextLevel_description =
      info->isTopLevel ? Datas::getArString("BuildingModal.TopLevel") : getNextLevelDescription(type, level);

  // A construction elsewhere in the city goes to `otherQueueStatus` and one on this slot to
  // `queueStatus`. A target below the present level means a tear-down: 0 against a standing level
  // 7 sets `isDestorying`, while a new building, 1 against 0, does not.
  if (const auto running = BuildingQueueMgr::instance().first(info->cityId)) {
    info->isOtherUpgrade = running->slotId != slot;
    (info->isOtherUpgrade ? info->otherQueueStatus : info->queueStatus) = running;
    info->isDestorying = !info->isOtherUpgrade && running->level < level;
  }
  info->buildtime = getBuildTimeForLevel(type, level + 1);
  info->requirements = table.getBuildCheckReqs(type, level + 1);
  info->syncReq();
  return info;
}

// Describes level + 1, so `level` is the one the building has now: 4 reads the effects of level 5.
// Types with effects get a text filled with figures, the others a ready text for each level.
std::string Building::getNextLevelDescription(int type, int level) const {
  constexpr int kFirstHappyCottage = 10;
  std::vector<Value> figures;
  for (const std::string_view kind : effectsShownFor(type)) {
    const float effect = GDS_Building::instance().getBuildingEffect(type, level + 1, kind);
    figures.emplace_back(kind == EFFECT_TYPE_HAPPINESS ? Global::NumGeneral(effect)
                                                       : Global::NumFormat(engine::saturate<std::int64_t>(effect)));
  }
  // The wall has a single text, ending in "_1", for all its levels. For the other types the level
  // is used as it stands, so BARRACKS at level 4 in REEDMERE reads "buildingLevelDescRQ" with "_4"
  // after the type.
  if (figures.empty())
    return Datas::getArString(
        fmt::format("buildingLevelDesc{}.{}_{}", textVariant(type), type, type == WALL ? 1 : level));
  // Only a VILLA below level 10 takes the "normal" text. At level 9 it still does, with the
  // figures of level 10; from level 10 on it takes "Prestige", as the other types with figures do
  // at any level.
  const char* form = type == VILLA && level < kFirstHappyCottage ? "normal" : "Prestige";
  return Global::Format(Datas::getArString(fmt::format("buildingLevelDesc.{}_{}", type, form)), figures);
}

bool Building::isOffered(int type, int cityId) const {
  if (type == HOLLOWPEAKS_HOSPITAL) {
    // One still under its first construction takes a place under the cap too.
    const auto hospitals =
        std::ranges::count(getAll(cityId), type, [](const Hash& record) { return record[Type].toInt(); });
    return hospitals < seed["maxBuildHospitalCount"].toInt();
  }
  // Resource buildings, VILLA and BARRACKS may stand any number of times; any other type leaves
  // the offer once the city has one.
  return IsShowInFileds(type) || type == VILLA || type == BARRACKS || !hasBuildingbyType(cityId, type);
}

// Slots meant for a boat or for auralite offer that one type and skip the usual list. The infos
// are made for slot -1, which no queue element has, so a construction running in the current city
// shows in them as one elsewhere.
std::vector<Shared<BuildingInfo>> Building::getCreatBuildingList(int cityId, int slot) const {
  constexpr int kNoSlot = -1;
  if (currentOrder() == REEDMERE && IsCreateBoat(slot)) return {buildingInfo(kNoSlot, BOAT)};
  if (currentOrder() == HOLLOWPEAKS && IsCreateAuralite(slot)) return {buildingInfo(kNoSlot, AURALITE)};
  std::vector<Shared<BuildingInfo>> list;
  for (const int type : buildListOf(currentOrder(), slot))
    if (isOffered(type, cityId)) list.push_back(buildingInfo(kNoSlot, type));
  return list;
}

bool Building::CanBuildInThisCity(int type, int level, int cityOrder) const {
  return std::ranges::count(GDS_Building::instance().getNeedCityOrder(type, level), cityOrder) > 0;
}

// The order of the checks matters. Locked ground reports why and opens nothing; the wall's slot
// leads to the wall's menu even when nothing is built there; any other slot opens the building
// list only when empty, so a tap on an occupied one does nothing here.
void Building::openCreatBuilding(int slot) {
  if (IsGroundLocked(slot)) return ErrorMgr::instance().PushError("", unlockGroundMessage(slot));
  if (slot == Constant::FixedBuildingSlot::WALL) return openStandardBuilding(WALL, slot);
  if (isEmptySlot(slot)) MenuMgr::Instance().PushMenu("CreatBuilding", slot);
}

// The level-up decoration is taken off first, so it goes even when the type turns out to have no
// menu.
void Building::openStandardBuilding(int type, int slot, const std::string& transition, int tabIndex) {
  DelLevelUpDecoration(slot);
  const std::string menu = menuOf(type);
  if (menu.empty()) return;
  MenuMgr& menus = MenuMgr::Instance();
  const Shared<BuildingInfo> info = buildingInfo(slot, type);
  // A building whose own menu is not part of the game can still be seen and upgraded.
  if (!menus.hasTemplate(menu)) return menus.PushMenu("StandardBuilding", info, transition);

  // Most menus take the bare info. The palace and the menus with tabs take a table instead, under
  // different keys, and the palace starts at tab 0 whatever `tabIndex` says.
  Value param = info;
  if (type == PALACE) param = Hash{{"buildingInfor", info}, {"tabIndex", 0}};
  if (isAnyOf(type, {GENERALS_QUARTERS, MUSEUM, REEDMERE_MUSEUM, HOLLOWPEAKS_MUSEUM}))
    param = Hash{{"buildingInfo", info}, {"tabIndex", tabIndex}};
  // These four menus are pushed with an empty transition; the caller's choice is dropped for them.
  const bool usesDefault = isAnyOf(type, {BARRACKS, BLACKSMITH, STABLE, HOLLOWPEAKS_HOSPITAL});
  menus.PushMenu(menu, param, usesDefault ? std::string() : transition);
}

}  // namespace vellgard
