/*
 * Reads the knights, mounts and chest drop of a report body into the session's GearReport, and
 * turns its bonus tables into one record per troop type. ParseSelf and ParseEnemy share parseSide,
 * which finds a side's entries by keys with the side number in front and replaces knight and mount
 * together. The static parse methods only build and return objects or fill the knight they are
 * given; the members are set by their callers. Format and GetZeroData work on the tables alone and
 * do not depend on a parsed report.
 */
#include "mail/GearReport.h"

#include "core/Global.h"
#include "core/Text.h"
#include "gear/GearManager.h"

namespace vellgard {
namespace {

// Upper bound of the gem slot numbers, itself not included: the slots run from 1 to 6.
constexpr int kReportGemSlots = 7;

// Side 1 with "Gear" gives "s1Gear".
std::string sideKey(int side, std::string_view suffix) { return "s" + std::to_string(side) + std::string(suffix); }

/// The number in a key after its first character; 0 for a key that holds none.
int idAfterFirst(std::string_view key) {
  // "a1204" gives 1204, while "a" or "abc" gives 0. A number that does not fit 32 bits also counts
  // as 0 and is not cut down to a wrong id.
  const auto id = key.size() > 1 ? Text::parseInteger(key.substr(1)) : std::nullopt;
  return id && *id >= INT32_MIN && *id <= INT32_MAX ? int(*id) : 0;
}

}  // namespace

Shared<Knight> GearReport::ParseSelf(const Hash& body, int side) {
  // Both members are overwritten even when the body lacks this side, so nothing of the report
  // before remains.
  return selfKnight = parseSide(body, side, selfMount);
}

Shared<Knight> GearReport::ParseEnemy(const Hash& body, int side) {
  return enemyKnight = parseSide(body, side, enemyMount);
}

// The chest drop and the bonus tables are left as they are.
void GearReport::Forget() {
  selfKnight.reset();
  enemyKnight.reset();
  selfMount.reset();
  enemyMount.reset();
}

Shared<Knight> GearReport::parseSide(const Hash& body, int side, std::optional<MountBatReport>& mount) {
  Shared<Knight> knight =
      ParseReportKnight(body.child(sideKey(side, "Gear")), body.child(sideKey(side, "KnightSkill")));
  // The knight is null when the side has no gear; this call then does nothing, while the mount is
  // still read.
  ParseKnightInfo(body, knight.get(), side);
  mount = ParseMountInfo(body, knight.get(), side);
  return knight;
}

Shared<Knight> GearReport::ParseReportKnight(const Hash& gears, const Hash& skills) {
  // Without a gear table there is no knight at all, even if the body lists skills for him.
  if (!gears) return {};
  auto knight = std::make_shared<Knight>();
  for (const auto& [key, entry] : gears) {
    Shared<Arm> arm = ParseReportArm(entry);
    if (!arm) continue;
    arm->SetPlayerID(idAfterFirst(key));
    arm->SetCategory(GearManager::GetArmType(arm));
    knight->PutArm(arm);
  }
  // Each skill keeps its index: if entry 1 is missing, entry 2 still goes to place 2.
  if (skills)
    for (int index = 0; index < Knight::kReportSkills; ++index)
      if (const Hash entry = skills.child(Hash::arrayKey(index))) knight->PutSkill(ParseReportSkill(entry), index);
  return knight;
}

void GearReport::ParseKnightInfo(const Hash& body, Knight* knight, int side) {
  if (!body || !knight) return;
  knight->SetKnightID(body.child(sideKey(side, "Kid")).toInt());
  knight->SetName(body.child(sideKey(side, "kName")).toText());
  knight->SetCityID(body.child(sideKey(side, "Order")).toInt());
  knight->SetLevel(body.child(sideKey(side, "KLv")).toInt());
  knight->SetRace(body.child(sideKey(side, "Race")).toInt());
  knight->SetDegree(body.child(sideKey(side, "kStar")).toInt());
}

std::optional<MountBatReport> GearReport::ParseMountInfo(const Hash& body, Knight* knight, int side) {
  const Hash entry = body ? body.child(sideKey(side, "Mount")) : Hash();
  if (!entry || entry.size() == 0) return std::nullopt;
  MountBatReport mount;
  // The names shift here: the report's "mountId" is the uid of the single mount, and its
  // "mountTypeId" becomes `mountId`.
  mount.mountUid = entry.child("mountId").toInt();
  mount.mountId = entry.child("mountTypeId").toInt();
  mount.level = entry.child("lv").toInt();
  mount.star = entry.child("star").toInt();
  mount.fullDegree = entry.child("energy").toInt();
  for (const Hash& gear : entry.child("mountGearInfo").values())
    mount.mountGearReport.push_back(ParseMountGearInfo(gear));
  // A mount without a knight to ride it is still shown for its side.
  if (knight) knight->BatReportMount() = mount;
  return mount;
}

MountGearBatReport GearReport::ParseMountGearInfo(const Hash& gear) {
  return {gear.child("mountGearTypeId").toInt(), gear.child("level").toInt()};
}

Shared<Arm> GearReport::ParseReportArm(const Hash& entry) {
  if (!entry) return {};
  auto arm = std::make_shared<Arm>();
  arm->SetStarLevel(entry.child("ls").toInt());
  arm->SetHP(entry.child("hp").toInt());
  arm->SetAttack(entry.child("at").toInt());
  arm->SetTroopLimit(entry.child("tr").toInt());
  arm->SetGDSID(entry.child("type").toInt());
  arm->SetSkillLevel(entry.child("level").toInt());
  // Set only when the report names it; otherwise the arm keeps the rarity it was constructed with.
  if (entry.has("r")) arm->SetRare(entry.child("r").toInt());
  const Hash skills = entry.child("skill");
  arm->ArmSkills().clear();
  // Report keys count from 1 and positions from 0, so "sk3" and "sl3" fill position 2. An entry is
  // made for all six slots, including those the report does not mention.
  for (int slot = 1; slot < kReportGemSlots; ++slot) {
    auto skill = std::make_shared<ArmSkill>();
    skill->SetID(skills.child("sk" + std::to_string(slot)).toInt());
    skill->SetStone(skills.child("sl" + std::to_string(slot)).toInt());
    skill->SetPosition(slot - 1);
    arm->ArmSkills()[slot - 1] = skill;
  }
  return arm;
}

Shared<ReportSkillInfo> GearReport::ParseReportSkill(const Hash& entry) {
  if (!entry) return {};
  auto skill = std::make_shared<ReportSkillInfo>();
  skill->skillType = entry.child("type").toInt();
  skill->skillLV = entry.child("level").toInt();
  return skill;
}

bool GearReport::ParseChest(const Hash& body) {
  // Reset first, so a body without a usable drop does not leave the item of an earlier report.
  itemid = 0;
  const Hash drops = body ? body.child("dropItems") : Hash();
  if (!drops) return false;
  const auto keys = drops.keys();
  // An empty table is a valid answer, told apart from a failure by the true result with id 0.
  if (keys.empty()) return true;
  // Only the first key counts; its number is the item id, and anything below 1 is turned down.
  const int id = idAfterFirst(keys.front());
  if (id < 1) return false;
  itemid = id;
  return true;
}

std::optional<std::map<int, GearTroopItemData>> GearReport::Format(const Tables* datas) {
  if (!datas) return std::nullopt;
  std::map<int, GearTroopItemData> records;
  // Same order as the Index enum, because the table's index picks the field; a new table needs its
  // place in both.
  double GearTroopItemData::*fields[] = {
      &GearTroopItemData::attack, &GearTroopItemData::life,     &GearTroopItemData::troop, &GearTroopItemData::load,
      &GearTroopItemData::speed,  &GearTroopItemData::deattack, &GearTroopItemData::delife};
  // Bounded on both sides: missing tables leave their fields untouched, and surplus ones are
  // ignored.
  for (std::size_t index = 0; index < datas->size() && index < std::size(fields); ++index)
    for (const auto& [troop, value] : (*datas)[index]) {
      // Made by the first table that names the troop and shared by the later ones: attack 5 in
      // table 0 and load 2 in table 3 for the same troop end up in one record.
      auto& record = records[troop];
      record.id = troop;
      record.*fields[index] = value;
    }
  return records;
}

std::map<int, GearTroopItemData> GearReport::GetZeroData() const {
  // The address of a member is never null, so Format returns a value here and the dereferences
  // below hold.
  auto rows = Format(&data);
  // Adds a row for each known troop that no table names; rows already there keep their figures.
  for (const int troop : GearManager::GetAllTroopID()) (*rows)[troop].id = troop;
  return *rows;
}

}  // namespace vellgard
