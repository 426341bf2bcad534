// The building records, the slots and the names of the pictures.
#include "city/Building.h"

#include <array>
#include <set>

#include "app/CurrentCity.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/BuildingQueueMgr.h"
#include "city/GDS_Building.h"
#include "city/view/BuildingDecMgr.h"
#include "core/Constant.h"
#include "economy/Resource.h"
#include "gamedata/assets/TextureMgr.h"
#include "gamedata/assets/TextureType.h"

namespace vellgard {
namespace {

namespace Types = Constant::Building;
using namespace Constant::BuildingSlotRange;

constexpr char kPictureFolder[] = "Textures/building/";

// The key a slot's record has within its city: slot 12 is filed under "pos12".
std::string slotKey(int slot) { return fmt::format("pos{}", slot); }

bool isListed(const Hash& slots, int slot) { return std::ranges::count(slots.values(), slot, &Hash::toInt) > 0; }

/// The castle level at which a slot opens; 0 for one that is never locked.
int openingLevel(int slot) {
  // Slots below MIN_FIELD_SLOT are counted from CITY_LOCK_START, the others from FIELD_LOCK_START.
  // The first slot of either run has index 0 and is never locked, index 2 opens at castle level 5
  // and index 3 at 10. An index outside the table also gives 0.
  constexpr std::array kLevels{0, 5, 5, 10, 10, 10};
  const int index = slot - (slot < MIN_FIELD_SLOT ? CITY_LOCK_START : FIELD_LOCK_START);
  return index >= 0 && index < std::ssize(kLevels) ? kLevels[index] : 0;
}

std::string imageOf(int type, int level) { return GDS_Building::instance().getBuildingImgName(type, level); }

}  // namespace

// A record's level is kept between 0 and kLevelLimit, so that a stored 5000 counts as 1000 and a
// negative one as 0. The sums in BuildDestroyed rely on that bound to stay within an int.
int Building::levelOf(const Hash& record) { return record ? std::clamp(record[Level].toInt(), 0, kLevelLimit) : 0; }

// What comes back refers to the seed's own records: takeRealms and BuildDestroyed remove buildings
// through it.
Hash Building::recordsOf(int cityId) const { return seed.child("buildings").child(keyOfCity(cityId)); }

Hash Building::recordAt(int slot, int cityId) const { return recordsOf(cityId).child(slotKey(slot)); }

std::vector<Hash> Building::getAll(int cityId) const { return recordsOf(cityId).values(); }

std::vector<Hash> Building::getAllOfType(int type, int cityId) const {
  std::vector<Hash> records = getAll(cityId);
  // A new building has a record of level 0 from the moment its construction starts, and is dropped
  // here. Only the returned list shrinks; the seed keeps the record.
  std::erase_if(records, [type](const Hash& record) { return record[Type].toInt() != type || levelOf(record) < 1; });
  return records;
}

int Building::getCountForType(int type, int cityId) const { return int(getAllOfType(type, cityId).size()); }

int Building::getMaxLevelForType(int type, int cityId) const {
  int highest = 0;
  for (const Hash& record : getAllOfType(type, cityId)) highest = std::max(highest, levelOf(record));
  return highest;
}

int Building::getMaxLevelForType(int type) const {
  int highest = 0;
  // The first field of each city's entry is its id.
  for (const Hash& city : seed.child("cities").values())
    highest = std::max(highest, getMaxLevelForType(type, city[0].toInt()));
  return highest;
}

int Building::getLevelsSumForType(int type, int cityId) const {
  int sum = 0;
  for (const Hash& record : getAllOfType(type, cityId)) sum += levelOf(record);
  return sum;
}

int Building::getPositionForType(int type) const { return getPositionForType(type, currentCity()); }

// With several buildings of the type, the first in the order of the records is taken, whatever its
// level.
int Building::getPositionForType(int type, int cityId) const {
  const auto records = getAllOfType(type, cityId);
  return records.empty() ? -1 : records.front()[Slot].toInt();
}

int Building::getPositionOfMaxLevelForType(int type) const {
  const auto records = getAllOfType(type, currentCity());
  // The check for an empty list has to come first, since std::ranges::max needs at least one
  // element. Of several buildings with the same highest level, the first is taken.
  return records.empty() ? -1 : std::ranges::max(records, {}, levelOf)[Slot].toInt();
}

bool Building::hasBuildingbyType(int cityId, int type) const {
  // Goes through getAll rather than getAllOfType, so that a building still on its first level is
  // found too.
  return std::ranges::any_of(getAll(cityId), [type](const Hash& record) { return record[Type].toInt() == type; });
}

Hash Building::getBuildingObjById(std::string_view cityKey, int buildingId) const {
  for (const Hash& record : seed.child("buildings").child(cityKey).values())
    if (record[Id].toInt() == buildingId) return record;
  return {};
}

void Building::writeRecord(int cityId, int slot, int type, int level, int buildingId) {
  using std::to_string;
  // The order here must match the Field enum, by which records are read back. All four values are
  // stored as text.
  const Hash record = Hash::array({to_string(type), to_string(level), to_string(slot), to_string(buildingId)});
  // Missing nodes are created on the way, so this also works for the first building of a city. A
  // record that the slot already has is replaced.
  seed.ensure("buildings").ensure(keyOfCity(cityId)).set(slotKey(slot), record);
}

void Building::changeBuildingLevel(int slot, int type, int level, int buildingId) {
  writeRecord(currentCity(), slot, type, level, buildingId);
}

bool Building::takeRealms(int cityId, const Hash& records) {
  const Hash held = recordsOf(cityId);
  // Without the realm's records each building held here would look demolished, so nothing is
  // compared unless both sides are there.
  if (!records || !held) return false;
  // Slots from both sides are gathered, because a building bought elsewhere is only in the realm's
  // records and a demolished one only in those held here. The separate set also lets the loop
  // below write and remove records without disturbing what it walks over.
  std::set<std::string> slots;
  for (const Hash& city : {records, held})
    for (const auto& [key, record] : city) slots.insert(key);
  // Compares numbers, so that 5 and "5" are equal. A record missing on one side is always a
  // difference. The slot is left out, because both records were found under the same key.
  const auto isSame = [](const Hash& one, const Hash& other) {
    return one && other && std::ranges::all_of(std::array{Type, Level, Id}, [&](Field field) {
             return one[field].toInt() == other[field].toInt();
           });
  };
  bool changed = false;
  for (const std::string& key : slots) {
    const Hash realms = records.child(key), before = held.child(key);
    const Hash either = realms ? realms : before;
    const int slot = either[Slot].toInt(), type = either[Type].toInt();
    // A slot with work in the queue keeps its local record even when the realm's differs.
    if (isSame(realms, before) || BuildingQueueMgr::instance().slotBusy(cityId, slot)) continue;
    if (realms)
      writeRecord(cityId, slot, type, levelOf(realms), realms[Id].toInt());
    else
      held.remove(key);
    // Only the city on screen is told. A missing record counts as level 0: a demolished level 7
    // building is passed on as 0 and 7, a new level 1 building as 1 and 0.
    if (cityId == currentCity()) GameMain::instance().onBuildingFinish(slot, type, levelOf(realms), levelOf(before));
    changed = true;
  }
  return changed;
}

void Building::BuildDestroyed(int slot, int cityId) {
  constexpr int kWorkersPerLevel = 10, kDwellersPerLevel = 100, kSmallestCap = 50;
  const Hash record = recordAt(slot, cityId);
  if (!record) return;
  // The record was fetched before this line, as its type and level are still needed below. It goes
  // even if the city has no population entry, in which case the rest is skipped.
  recordsOf(cityId).remove(slotKey(slot));

  const int type = record[Type].toInt();
  // Each level gave its own number times the people per level, so removal takes the sum from 1 up
  // to the level. Level 4 makes 4 * 5 / 2 = 10, which is 100 workers for a field building or 1000
  // dwellers for a villa.
  const int levelSum = levelOf(record) * (levelOf(record) + 1) / 2;
  // The subtraction and the lower bound are applied in 64 bits, before the result is narrowed to
  // int.
  const auto lessBy = [levelSum](std::int64_t people, int perLevel, int least) {
    return int(std::max<std::int64_t>(least, people - perLevel * levelSum));
  };
  const Resource& resources = Resource::instance();
  const Hash people = seed.at(fmt::format("citystats.city{}.pop", cityId));
  if (!people) return;
  if (IsShowInFileds(type)) people.setLeaf("a3", lessBy(resources.populationLabor(cityId), kWorkersPerLevel, 0));
  if (type != Types::VILLA) return;
  const int cap = lessBy(resources.populationCap(cityId), kDwellersPerLevel, kSmallestCap);
  // The dwellers are cut only when they exceed the new cap. If a level 4 villa goes from a city
  // with a cap of 2500, the cap becomes 1500: 1800 dwellers drop to 1500, while 1200 stay as they
  // are.
  if (resources.populationCount(cityId) > cap) people.setLeaf("a0", cap);
  people.setLeaf("a1", cap);
}

bool Building::isEmptySlot(int slot) const { return !recordAt(slot, currentCity()); }

bool Building::IsCreateBoat(int slot) const { return isListed(seed.child("boatPositions"), slot); }

bool Building::IsCreateAuralite(int slot) const { return isListed(seed.child("AuralitePositions"), slot); }

bool Building::IsGroundLocked(int slot) const {
  const int order = GameMain::instance().getCurCityOrder();
  if (order == Constant::CityType::REEDMERE || order == Constant::CityType::HOLLOWPEAKS) return false;
  const int castleLevel = getMaxLevelForType(Types::PALACE, currentCity());
  // A city without a finished castle locks nothing. With a castle of level 7, a slot that opens at
  // 5 is free and one that opens at 10 is locked.
  return castleLevel > 0 && castleLevel < openingLevel(slot);
}

std::string Building::unlockGroundMessage(int slot) const {
  constexpr int kUnnumberedOrder = 3;
  const int order = GameMain::instance().getCurCityOrder();
  // The text for order 3 has no number in its key; the other orders append theirs, as in
  // "BuildingModal.LockedTile1".
  const std::string suffix = order == kUnnumberedOrder ? "" : std::to_string(order);
  return Datas::getArString("BuildingModal.LockedTile" + suffix, {openingLevel(slot)});
}

void Building::AddLevelUpDecoration(int slot) {
  BuildingDecMgr::getInstance().addDecration(
      {.cityId = currentCity(),
       .slotId = slot,
       .textureName = fmt::format("levelup_icon_{}", Datas::Instance().getRaceId()),
       .Type = BuildingDecorationInfo::ChangeShield});
}

void Building::DelLevelUpDecoration(int slot) {
  BuildingDecMgr& marks = BuildingDecMgr::getInstance();
  const BuildingDecorationInfo* mark = marks.needDecration(currentCity(), slot);
  // A slot may carry a mark of another kind, which has to stay; only the one that
  // AddLevelUpDecoration sets is removed.
  if (mark && mark->Type == BuildingDecorationInfo::ChangeShield) marks.delDecration(currentCity(), slot);
}

// Both ends belong to the range, so this depends on the field types being numbered without a gap
// from FARM to MINE.
bool Building::IsShowInFileds(int type) { return type >= Types::FARM && type <= Types::MINE; }

std::string Building::getBuildingImgName(int type, int level) {
  return fmt::format("{}{}_{}_1", getPrefixOfBuildingImgName(type), type, imageOf(type, level));
}

std::string Building::getWallPrestigeImgName(int type) {
  return fmt::format("{}{}_p1", getPrefixOfBuildingImgName(type), type);
}

// Below level 1 the name is "wall00", and the building table is not asked.
std::string Building::getWallImgName(int level) { return "wall0" + (level < 1 ? "0" : imageOf(Types::WALL, level)); }

std::string Building::getCastleImgNameForField(int level) {
  return fmt::format("f1_0_{}_1", imageOf(Types::PALACE, level));
}

engine::Picture Building::getBuildingImgTexture(int type, int level) {
  return TextureMgr::instance().LoadTexture(getBuildingImgName(type, level), kPictureFolder);
}

std::vector<engine::Picture> Building::getBuildingWallImgTexture(int type, int level) {
  std::vector<engine::Picture> parts;
  // The part is added to a name that already ends in "_1", so the three pictures end in "_1_1",
  // "_1_2" and "_1_3".
  for (const char* part : {"_1", "_2", "_3"})
    parts.push_back(TextureMgr::instance().LoadTexture(getBuildingImgName(type, level) + part, kPictureFolder));
  return parts;
}

int Building::shownLevelOf(int type, int level) {
  // With a top level of 10, level 12 is shown as 10 and level 0 as 1. The lower bound is applied
  // last, so the result is at least 1 whatever the table says.
  return std::max(1, std::min(level, GDS_Building::instance().getBuildingTopLevel(type)));
}

std::string Building::iconOf(int type, int level) {
  return TextureMgr::instance().LoadTileNameFromSetting(
      GDS_Building::instance().getBuildingIconName(type, shownLevelOf(type, level)), TextureType::ICON_BUILDING,
      GameMain::instance().getCurCityOrder());
}

std::string Building::townLookOf(int cityOrder) {
  if (cityOrder == Constant::CityType::REEDMERE) return "rq";
  if (cityOrder == Constant::CityType::HOLLOWPEAKS) return "qh";
  return std::to_string(Datas::Instance().getRaceId());
}

Building::TownDrawing Building::townDrawingOf(int type, std::string_view tier, std::string_view look) {
  // An empty tier is drawn as "0". For type 5 at tier "3", look "1" gives the template
  // "Building/city_building_1_5_3" and the picture "Textures/city/town_1_5_3", while look "rq"
  // gives "reedmere_building_5_3" and "Textures/city/town_rq_5_3".
  const std::string drawn = tier.empty() ? "0" : std::string(tier);
  const std::string templateName = look == "rq"   ? fmt::format("reedmere_building_{}_{}", type, drawn)
                                   : look == "qh" ? fmt::format("hollowPeaks_building_{}_{}", type, drawn)
                                                  : fmt::format("Building/city_building_{}_{}_{}", look, type, drawn);
  return {templateName, fmt::format("Textures/city/town_{}_{}_{}", look, type, drawn)};
}

Building::TownDrawing Building::townDrawingOf(int type, int level, int cityOrder) {
  const GDS_Building& table = GDS_Building::instance();
  // The tier has to come from the table column of the same kind of city as the look, since the two
  // together make up the names.
  const std::string tier = cityOrder == Constant::CityType::REEDMERE ? table.getReedmereBuildingImgIndex(type, level)
                           : cityOrder == Constant::CityType::HOLLOWPEAKS
                               ? table.getHollowpeaksBuildingImgIndex(type, level)
                               : table.getBuildingImgName(type, level);
  return townDrawingOf(type, tier, townLookOf(cityOrder));
}

}  // namespace vellgard
