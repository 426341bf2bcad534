/*
 * Gives names to the building, slot, research, resource and city values, with one namespace for
 * each set. Building ids and slots are separate numberings: an id tells what stands somewhere, a
 * slot tells where. Some sets are plain ints, some are unscoped enums that turn into int by
 * themselves, and two hold texts, so mixing up sets of numbers compiles without complaint. Several
 * numbers recur with other meanings, above all 99, which is a building, a slot, a city type and a
 * marker for all cities.
 */
#pragma once

// Cities, buildings and resources: values shared with the server and the data tables.

#include <cstdint>

namespace vellgard::Constant {

namespace Building {
// Zero is a real building, the palace, so test against INVALID and not against 0 to find out
// whether an id is set.
inline constexpr int INVALID = -1;
inline constexpr int PALACE = 0;
inline constexpr int FARM = 1;
inline constexpr int SAWMILL = 2;
inline constexpr int QUARRY = 3;
inline constexpr int MINE = 4;
inline constexpr int VILLA = 5;
inline constexpr int COLISEUM = 6;
inline constexpr int GENERALS_QUARTERS = 7;
inline constexpr int EMBASSY = 8;
inline constexpr int STOREHOUSE = 9;
inline constexpr int MARKET = 10;
inline constexpr int ACADEMY = 11;
inline constexpr int RALLY_SPOT = 12;
inline constexpr int BARRACKS = 13;
inline constexpr int WATCH_TOWER = 14;
inline constexpr int BLACKSMITH = 15;
inline constexpr int WORKSHOP = 16;
inline constexpr int STABLE = 17;
inline constexpr int RELIEF_STATION = 18;
inline constexpr int WALL = 19;
inline constexpr int MUSEUM = 20;
// The ids are not contiguous: 21 has no name here, and TEMPLE and GROUND lie far above the rest. A
// loop or an array sized by the number of names would miss some of them.
inline constexpr int GUARDIAN = 22;
inline constexpr int BOAT = 23;
inline constexpr int REEDMERE_MUSEUM = 24;
inline constexpr int REEDMERE_STOREHOUSE = 25;
inline constexpr int GATE_OF_KINGDOM = 26;
inline constexpr int HOLLOWPEAKS_MUSEUM = 27;
inline constexpr int HOLLOWPEAKS_STOREHOUSE = 28;
inline constexpr int AURALITE = 29;
inline constexpr int HOLLOWPEAKS_HOSPITAL = 30;
inline constexpr int TEMPLE = 99;
inline constexpr int GROUND = 999;
}  // namespace Building

namespace BuildingSlotRange {
// City slots run from 0 to 99, field slots from 100 to 200, water slots start at 201 and auralite
// slots at 301. The three city lock ends share the single start of 33, so the end has to be chosen
// to suit the city.
enum Type : int {
  MIN_CITY_SLOT = 0,
  CITY_LOCK_START = 33,
  CITY_LOCK_END_REEDMERE = 35,
  CITY_LOCK_END = 38,
  CITY_LOCK_END_HOLLOWPEAKS = 41,
  MAX_CITY_SLOT = 99,
  MIN_FIELD_SLOT = 100,
  FIELD_LOCK_START = 140,
  FIELD_LOCK_END = 145,
  MAX_FIELD_SLOT = 200,
  MIN_WATER_SLOT = 201,
  MIN_AURALITE_SLOT = 301,
};
}  // namespace BuildingSlotRange

namespace FixedBuildingSlot {
// These are slots, not building ids. The palace is 0 in both numberings, but the wall has slot 1
// and id 19, and the kingdom gate has slot 98 and id 26.
enum Type : int {
  PALACE = 0,
  WALL = 1,
  GATEKINGDOM = 98,
  GODBUFF = 99,
};
}  // namespace FixedBuildingSlot

namespace LevelCenterSlot {
// The city centre is the last city slot, equal to MAX_CITY_SLOT, while the field centre lies
// inside the field range and not at its start of 100.
enum Type : int {
  CITY_CENTER_SLOT_ID = 99,
  FIELD_CENTER_SLOT_ID = 109,
};
}  // namespace LevelCenterSlot

namespace BuildingNeedCityOrder {
inline constexpr int NONE = 0;
inline constexpr int CITY1 = 1;
inline constexpr int CITY2 = 2;
inline constexpr int CITY3 = 3;
inline constexpr int CITY4 = 4;
// A marker beside the numbered cities, not a sum or a bit mask, so it needs its own comparison.
inline constexpr int ALL = 99;
}  // namespace BuildingNeedCityOrder

namespace BuildingEffectType {
// Kept as text because keys such as "6_1" are not numbers. Compare them through std::string_view:
// == between two char pointers compares addresses. Their order as text is not numeric either, as
// "10" sorts before "9".
inline constexpr char EFFECT_TYPE_PROTECT_RESOURCE[] = "1";
inline constexpr char EFFECT_TYPE_POPULATION_LIMIT[] = "2";
inline constexpr char EFFECT_TYPE_CONQUER_TILE_COUNT[] = "3";
inline constexpr char EFFECT_TYPE_UNLOCK_FIELD_COUNT[] = "4";
inline constexpr char EFFECT_TYPE_UNLOCK_UNIT_TYPE[] = "5";
inline constexpr char EFFECT_TYPE_WALL_SLOT_COUNT[] = "7";
inline constexpr char EFFECT_TYPE_MARCH_TROOP_LIMIT[] = "8";
inline constexpr char EFFECT_TYPE_PRODUCTION_FOOD[] = "9";
inline constexpr char EFFECT_TYPE_PRODUCTION_WOOD[] = "10";
inline constexpr char EFFECT_TYPE_PRODUCTION_STONE[] = "11";
inline constexpr char EFFECT_TYPE_PRODUCTION_IRON[] = "12";
inline constexpr char EFFECT_TYPE_LABOR_POPULATION[] = "13";
inline constexpr char EFFECT_TYPE_RESOURCE_CAPACITY[] = "14";
inline constexpr char EFFECT_TYPE_MARCH_SLOT_COUNT[] = "15";
inline constexpr char EFFECT_TYPE_HAPPINESS[] = "16";
inline constexpr char EFFECT_TYPE_BLACK_SMITH_SLOT_COUNT[] = "17";
inline constexpr char EFFECT_TYPE_PRODUCTION_BOAT[] = "18";
inline constexpr char EFFECT_TYPE_PROTECT_GOLD[] = "19";
inline constexpr char EFFECT_TYPE_PROTECT_PEARL[] = "20";
inline constexpr char EFFECT_TYPE_PRODUCTION_AURALITE[] = "21";
inline constexpr char EFFECT_TYPE_PROTECT_AURALITE[] = "22";
inline constexpr char EFFECT_TYPE_CAPACITY_ALTAR[] = "23";
// The wall troop limits share the stem "6" and differ in the part after the underscore. There is
// no plain "6" in this set.
inline constexpr char EFFECT_TYPE_WALL_TROOP_T1_LIMIT[] = "6_1";
inline constexpr char EFFECT_TYPE_WALL_TROOP_T2_LIMIT[] = "6_2";
inline constexpr char EFFECT_TYPE_WALL_TROOP_T3_LIMIT[] = "6_3";
inline constexpr char EFFECT_TYPE_WALL_TROOP_T4_LIMIT[] = "6_4";
}  // namespace BuildingEffectType

namespace Research {
inline constexpr int IRRIGATION = 1;
inline constexpr int LOGGING = 2;
inline constexpr int STONEWORKING = 3;
inline constexpr int SMELTING = 4;
inline constexpr int TACTICS = 5;
inline constexpr int STEALTH = 6;
// The number 7 is left out between STEALTH and STEEL, so an id is not the position in this list.
inline constexpr int STEEL = 8;
inline constexpr int CAST_IRON = 9;
inline constexpr int WEIGHT_DIST = 10;
inline constexpr int ROADS = 11;
inline constexpr int HORSE = 12;
inline constexpr int SPRINGS = 13;
inline constexpr int STORAGE = 14;
inline constexpr int HEALING = 15;
inline constexpr int CRANES = 16;
inline constexpr int MINING = 17;
inline constexpr int PEARL = 18;
inline constexpr int AURALITE = 19;
inline constexpr int SPIRITFOREVER = 20;
inline constexpr int TREATSPEED = 21;
inline constexpr int ALTARCAPACITY = 22;
}  // namespace Research

namespace RequirementType {
// The same numbers as PEARL and AURALITE in ResourceType. Keep the two sets in step.
inline constexpr int REQUIREMENT_PEARL = 7;
inline constexpr int REQUIREMENT_AURALITE = 8;
}  // namespace RequirementType

namespace ResourceType {
inline constexpr int GOLD = 0;
inline constexpr int FOOD = 1;
inline constexpr int LUMBER = 2;
inline constexpr int STONE = 3;
inline constexpr int IRON = 4;
inline constexpr int PEARL = 7;
inline constexpr int AURALITE = 8;
// Listed out of numeric order: population is 5, between iron at 4 and pearl at 7, and 6 has no
// name here.
inline constexpr int POPULATION = 5;
inline constexpr int POPULATIONCAP = 51;
inline constexpr int LABORFORCE = 53;
}  // namespace ResourceType

namespace ResourceMaxCout {
// This already exceeds the largest 32-bit signed value, 2147483647, and the others are larger
// still, so amounts compared with these limits belong in std::int64_t.
inline constexpr std::int64_t GoldMaxCnt = 4294967295;
inline constexpr std::int64_t FootMaxCnt = 256204778801520;
inline constexpr std::int64_t LumberMaxCnt = 256204778801520;
inline constexpr std::int64_t IronMaxCnt = 256204778801520;
inline constexpr std::int64_t StoneMaxCnt = 256204778801520;
}  // namespace ResourceMaxCout

namespace Race {
// A count and not a race. The race ids start at 1, so 0 names no race here.
inline constexpr int MAX_RACE_COUNT = 3;
inline constexpr int Dwarf = 1;
inline constexpr int Elf = 2;
}  // namespace Race

namespace City {
// Texts, not flags: used as a condition, even "0" is true, because the array turns into a pointer
// that is not null.
inline constexpr char HIDE[] = "0";
inline constexpr char DEFEND[] = "1";
}  // namespace City

namespace CityType {
enum Type : int {
  // Numbered apart from CITY1 to CITY4. The 99 here is one city, while in BuildingNeedCityOrder it
  // means ALL.
  REEDMERE = 99,
  HOLLOWPEAKS = 100,
};
}  // namespace CityType

namespace StringType {
inline constexpr int SELFRACE = 1;
inline constexpr int OTERRACE = 2;
inline constexpr int COMMONRACE = 3;
}  // namespace StringType

}  // namespace vellgard::Constant
