/*
 * Records table versions in the device's preferences, each under a key built from a pattern, the
 * current world and, for some tables, the race. A getter and its setter share one pattern and pass
 * it to read and write, which both get the finished name from key(). Since key() looks at worldId_
 * and raceId_ at the moment of the call, these must be right before a version is read or written.
 * The strings table stands apart: its caller names the race, and the world plays no part.
 */
#include "app/TableVersions.h"

#include <fmt/format.h>

#include "engine/device/Preferences.h"

namespace vellgard {
namespace {

// The key of each table: {0} is the world and {1} the race. Devices hold these spellings.
constexpr char kMainData[] = "gdsverion_{1}_{0}";
// World 12 and race 3 give "troopverion_12_3". The main data's pattern puts the race first, so
// there the same pair gives "gdsverion_3_12".
constexpr char kTroop[] = "troopverion_{0}_{1}";
constexpr char kBuilding[] = "buildingverion_{0}_{1}";
// Without {1} the races of a world share one version; key() still passes the race, and the
// formatter ignores an argument that no placeholder uses.
constexpr char kPve[] = "pveverion_{0}";
constexpr char kElitePve[] = "elitePveVersion_{0}";
constexpr char kEpicPve[] = "epicPveVersion_{0}";
constexpr char kJewel[] = "jewelverion_{0}";
// No underscore stands before the world here: world 12 gives "mystryverion12".
constexpr char kMystry[] = "mystryverion{0}";
constexpr char kCustomChest[] = "cutomChestverion{0}";
constexpr char kGear[] = "gearverion{0}";
constexpr char kGearSkill[] = "gearskillversion{0}";
// The feature unlocks and the skill level-ups are cached per world and race, so their versions are too.
constexpr char kGearSys[] = "gearsysversion{0}_{1}";
// The underscore keeps the two numbers apart: world 1 with race 12 and world 11 with race 2 would
// otherwise both end in "112".
constexpr char kSkillLevelUp[] = "skilllvupver{0}_{1}";
constexpr char kSkillChest[] = "skillchestpver{0}";
constexpr char kAllianceBoss[] = "alliaceBossVersion{0}";
constexpr char kKnightSkill[] = "knightskillverion{0}";
constexpr char kMount[] = "mountgdsverion{0}";
constexpr char kMountGear[] = "mountgeargdsverion{0}";
constexpr char kDragon[] = "dragongdsverion{0}";
constexpr char kSuit[] = "suitgdsverion{0}";
constexpr char kPersonalBossConfig[] = "personalbossConfiggdsversion{0}";
constexpr char kPersonalBossLevel[] = "personalbossLevelgdsversion{0}";
constexpr char kMountAdvance[] = "mountAdvancegdsversion{0}";
constexpr char kRallyBossConfig[] = "rallybossConfiggdsversion{0}";
constexpr char kRallyBossLevel[] = "rallybossLevelgdsversion{0}";
constexpr char kMap[] = "mapVersion{0}";

// Race 2 gives "strverion2" in every world.
std::string stringsKey(int race) { return fmt::format("strverion{}", race); }

}  // namespace

// The pattern is known only at run time, so fmt::runtime is needed to get past the compile-time
// check of format strings; a malformed pattern would throw here. A new pattern may use only {0}
// and {1}.
std::string TableVersions::key(const char* pattern) const {
  return fmt::format(fmt::runtime(pattern), worldId_.load(), raceId_.load());
}

// After a move from world 12 to world 13 the same getter reads another entry, and the number
// stored for world 12 stays under its own key.
int TableVersions::read(const char* pattern) const { return engine::preferences::getInt(key(pattern)); }
void TableVersions::write(const char* pattern, int version) { engine::preferences::setInt(key(pattern), version); }

int TableVersions::getStrVer(int race) const { return engine::preferences::getInt(stringsKey(race)); }
// The version comes first and the race second; both are int, so the compiler does not notice a
// swap.
void TableVersions::setStrVer(int version, int race) { engine::preferences::setInt(stringsKey(race), version); }

int TableVersions::getGdsVer() const { return read(kMainData); }
// Writing 0 through a setter marks the table as having no usable copy, for the current world and,
// where the pattern names it, the current race only.
void TableVersions::setGDSVer(int version) { write(kMainData, version); }
int TableVersions::getTroopVer() const { return read(kTroop); }
void TableVersions::setTroopVer(int version) { write(kTroop, version); }
int TableVersions::getBuildingVer() const { return read(kBuilding); }
void TableVersions::setBuildingVer(int version) { write(kBuilding, version); }
int TableVersions::getPveVer() const { return read(kPve); }
void TableVersions::setPVEVer(int version) { write(kPve, version); }
int TableVersions::getElitePveVer() const { return read(kElitePve); }
void TableVersions::setElitePVEVer(int version) { write(kElitePve, version); }
int TableVersions::getEpicPveVer() const { return read(kEpicPve); }
void TableVersions::setEpicPVEVer(int version) { write(kEpicPve, version); }
int TableVersions::getJewelVer() const { return read(kJewel); }
void TableVersions::setJewelVer(int version) { write(kJewel, version); }
int TableVersions::getMystryVer() const { return read(kMystry); }
void TableVersions::setMystryVer(int version) { write(kMystry, version); }
int TableVersions::getCustomChestVer() const { return read(kCustomChest); }
void TableVersions::setCustomChestVer(int version) { write(kCustomChest, version); }
int TableVersions::getGearVer() const { return read(kGear); }
void TableVersions::setGearVer(int version) { write(kGear, version); }
int TableVersions::getGearSkillVer() const { return read(kGearSkill); }
void TableVersions::setGearSkillVer(int version) { write(kGearSkill, version); }
// Depends on the race as well, so a change of raceId_ alone makes this read another entry.
int TableVersions::getGearSysVer() const { return read(kGearSys); }
void TableVersions::setGearSysVer(int version) { write(kGearSys, version); }
int TableVersions::getSkillLevelUpVer() const { return read(kSkillLevelUp); }
void TableVersions::setSkillLevelUpVer(int version) { write(kSkillLevelUp, version); }
int TableVersions::getSkillChestVer() const { return read(kSkillChest); }
void TableVersions::setSkillChestVer(int version) { write(kSkillChest, version); }
// The getter and the setter spell this name differently, but both use kAllianceBoss and so meet at
// the same entry.
int TableVersions::getAlliacneBossVer() const { return read(kAllianceBoss); }
void TableVersions::setAllianceBossVer(int version) { write(kAllianceBoss, version); }
int TableVersions::getKnightSkillVer() const { return read(kKnightSkill); }
void TableVersions::setKnightSkillVer(int version) { write(kKnightSkill, version); }
int TableVersions::getMountGDSVer() const { return read(kMount); }
void TableVersions::setMountGDSVer(int version) { write(kMount, version); }
int TableVersions::getMountGearGDSVer() const { return read(kMountGear); }
void TableVersions::setMountGearGDSVer(int version) { write(kMountGear, version); }
int TableVersions::getDragonGDSVer() const { return read(kDragon); }
void TableVersions::setDragonGDSVer(int version) { write(kDragon, version); }
int TableVersions::getSuitGDSVer() const { return read(kSuit); }
void TableVersions::setSuitGDSVer(int version) { write(kSuit, version); }
// The configuration and the levels of this boss have separate entries, so storing a new version of
// one leaves the other's as it was.
int TableVersions::getPersonalBossConfigGDSVer() const { return read(kPersonalBossConfig); }
void TableVersions::setPersonalBossConfigGDSVer(int version) { write(kPersonalBossConfig, version); }
int TableVersions::getPersonalBossLevelGDSVer() const { return read(kPersonalBossLevel); }
void TableVersions::setPersonalBossLevelGDSVer(int version) { write(kPersonalBossLevel, version); }
int TableVersions::getMountAdvanceGDSVer() const { return read(kMountAdvance); }
void TableVersions::setMountAdvanceGDSVer(int version) { write(kMountAdvance, version); }
int TableVersions::getRallyBossConfigGDSVer() const { return read(kRallyBossConfig); }
void TableVersions::setRallyBossConfigGDSVer(int version) { write(kRallyBossConfig, version); }
int TableVersions::getRallyBossLevelGDSVer() const { return read(kRallyBossLevel); }
void TableVersions::setRallyBossLevelGDSVer(int version) { write(kRallyBossLevel, version); }
// Kept per world only: a change of race leaves this version in force.
int TableVersions::getMapVer() const { return read(kMap); }
void TableVersions::setMapVer(int version) { write(kMap, version); }

}  // namespace vellgard
