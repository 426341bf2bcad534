/*
 * Ties arms to the knights who wear them and turns gear, skill and stone ids into the numbers,
 * texts and picture names that screens show. The knights and the storage are created on first use,
 * and the storage reports parsed arms back through two handlers so that the knights' slots get
 * filled. Wearing is recorded on both the knight and the arm, and PutArm() and RemoveArm() change
 * the two together. Most of the rest is stateless lookup in the gear tables, with a fallback value
 * for a null arm or skill.
 */
#include "gear/GearManager.h"

#include <algorithm>
#include <array>
#include <map>

#include <fmt/format.h>

#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "core/Text.h"
#include "core/TexturePath.h"
#include "core/constants/World.h"
#include "gear/GearSysHelpUtils.h"
#include "gear_views/JewelCommonLogic.h"
#include "gear_views/JewelGDS.h"
#include "gear_views/JewelSocketsManager.h"
#include "items/InventoryInfo.h"
#include "items/MyItems.h"
#include "mail/GearReport.h"
#include "mount/MountManager.h"
#include "mount/MountTables.h"
#include "troops/GDS_Troop.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ListItem.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {
namespace {

constexpr int kStoneCategory = 16;
constexpr float kScale = 10000;

}  // namespace

// Access

Knights& GearManager::CreateKnights() {
  if (!mKnights) mKnights = std::make_unique<Knights>();
  return *mKnights;
}

// The handlers are set before anyone gets the reference, so arms parsed through it can already
// reach their knights. They capture this manager, which owns the storage.
Weaponry& GearManager::CreateWeaponry() {
  if (!mWeaponry) {
    mWeaponry = std::make_unique<Weaponry>();
    mWeaponry->OnParsePutArm = [this](const Shared<Arm>& arm, int knightId) { OnParsePutArm(arm, knightId); };
    mWeaponry->OnParseRemoveArm = [this](const Shared<Arm>& arm, int knightId) { OnParseRemoveArm(arm, knightId); };
  }
  return *mWeaponry;
}

// Fills the knight's side only, unlike PutArm(); the arm's own knight id and status are not
// touched. A negative id, which marks an arm without a wearer, and an id with no knight are
// ignored.
void GearManager::OnParsePutArm(const Shared<Arm>& arm, int knightId) {
  if (!arm || knightId < 0) return;
  if (const auto knight = GearKnights().GetKnight(knightId)) knight->PutArm(arm);
}

void GearManager::OnParseRemoveArm(const Shared<Arm>& arm, int knightId) {
  if (!arm || knightId < 0) return;
  if (const auto knight = GearKnights().GetKnight(knightId)) knight->RemoveArm(arm);
}

// Arms on knights

bool GearManager::PutArm(const Shared<Arm>& arm, const Shared<Knight>& knight) {
  if (!arm || !knight) return false;
  knight->PutArm(arm);
  arm->PutArm(knight->KnightID());
  return true;
}

void GearManager::RemoveArm(const Shared<Arm>& arm, const Shared<Knight>& knight) {
  if (!arm || !knight) return;
  knight->RemoveArm(arm);
  arm->RemoveArm(knight->KnightID());
}

// No requirement lets any knight wear the arm, while a requirement that does not begin with '1'
// lets none.
bool GearManager::CanPutArm(const Shared<Arm>& arm, const Shared<Knight>& knight) const {
  if (!arm || !knight) return false;
  const std::string req = GearGDS::instance().GetReq(arm->GDSID());
  if (req.empty()) return true;
  if (req.front() != '1') return false;
  return knight->Level() >= GetArmReqLevel(arm);
}

// The level starts at the third character: '1', one separating character, then "15" gives 15. The
// 0 returned for another kind of requirement does not mean that the arm can be worn, as
// CanPutArm() refuses those.
int GearManager::GetArmReqLevel(const Shared<Arm>& arm) const {
  if (!arm) return 0;
  const std::string req = GearGDS::instance().GetReq(arm->GDSID());
  if (req.empty() || req.front() != '1' || req.size() < 3) return 0;
  return engine::Value(req.substr(2)).toInt();
}

// Storage and items

bool GearManager::HasEnoughGearStorage() {
  Weaponry& weaponry = CreateWeaponry();
  // A blacksmith finished away from its own screen has grown the storage since it was last counted.
  weaponry.UpgradeStorgeByBuilding();
  return weaponry.Count() < weaponry.Capacity();
}

// The category alone is not enough: items in it whose id lies outside the stone range are left
// out.
std::vector<Shared<InventoryInfo>> GearManager::GetAllStones() const {
  std::vector<Shared<InventoryInfo>> stones;
  for (const auto& item : MyItems::instance().GetListReference(kStoneCategory))
    if (item && IsStoneIDLegal(item->id)) stones.push_back(item);
  return stones;
}

// A type is the first id of a band of 100, so a type of 1200 would take 1200 to 1299; 0 takes
// every stone.
std::vector<Shared<InventoryInfo>> GearManager::GetStonesByType(int type) const {
  std::vector<Shared<InventoryInfo>> stones;
  for (const auto& item : GetAllStones())
    if (type == 0 || (item->id >= type && item->id <= type + 99)) stones.push_back(item);
  return stones;
}

void GearManager::AddItem(int id, int num) { MyItems::instance().AddItem(id, num); }

void GearManager::SubstractItem(int id, int num) { MyItems::instance().subtractItem(id, num); }

// A key that is absent leaves its value alone, so a partial answer does not reset the other number
// to 0.
void GearManager::UpdateBySeed(const Hash& seed) {
  const Hash gear = seed.child("gear");
  if (!gear) return;
  if (gear.has("gearUnlockLevelAlter")) leveltip = gear.child("gearUnlockLevelAlter").toInt();
  if (gear.has("skillRareSumAlter")) rareTotal = gear.child("skillRareSumAlter").toInt();
}

// Widgets

Label* GearManager::SetImage(Label* image, const std::string& name) {
  if (!image) return image;
  GearSysHelpUtils::SetLabelTexture(image, name, TexturePath::GEAR);
  image->useTile = false;
  return image;
}

Label* GearManager::SetImageNull(Label* image) {
  if (!image) return image;
  GearSysHelpUtils::SetLabelTexture(image, Picture());
  image->useTile = false;
  return image;
}

// Room is made before the row is added: with a limit of 5 and five rows, the top one goes and the
// list is back at five. A limit of 0 or less empties the view and still adds the new row, and the
// check for a remaining object ends the loop.
ListItem* GearManager::AddListItem(ScrollView& view, int topLimit, const Value& data, const ListItem& templ) {
  while (view.numUIObject() > 0 && view.numUIObject() >= topLimit) view.DestroyTopObject();
  ListItem& item = engine::clone(templ);
  item.Init();
  item.SetRowData(data);
  view.addUIObject(&item);
  return &item;
}

// Gear ids

std::string GearManager::GetArmName(const Shared<Arm>& arm) {
  return arm ? Datas::getArString(fmt::format("gearName.g{}", arm->GDSID())) : std::string();
}

std::string GearManager::GetImageName(const Shared<Arm>& arm) {
  return arm ? GearGDS::instance().GetPic(arm->GDSID()) : std::string();
}

int GearManager::GetArmType(const Shared<Arm>& arm) { return arm ? GearGDS::instance().GetType(arm->GDSID()) : 0; }

// Relies on the slots being numbered from 0 without gaps, since it walks positions up to the size
// of the map.
int GearManager::GetTotalSkillRare(const Shared<Arm>& arm) {
  if (!arm) return 0;
  int total = 0;
  for (int position = 0; position < int(arm->ArmSkills().size()); ++position)
    if (const auto skill = arm->SkillAt(position)) total += GearSkillGDS::instance().GetRare(skill->ID());
  return total;
}

int GearManager::GetTotalArmRare(const Shared<Arm>& arm) {
  return arm ? GetPureArmRare(arm->GDSID()) + GetTotalSkillRare(arm) : 0;
}

// Id 0 is the random skill, shown as "?" by GetSkillData(), and does not count as a skill yet.
int GearManager::GetSkillCount(const Shared<Arm>& arm) {
  if (!arm) return 0;
  return int(std::ranges::count_if(arm->ArmSkills(), [](const auto& entry) {
    return entry.second && entry.second->ID() != 0 && entry.second->ID() != Constant::Gear::NullSkillID;
  }));
}

std::string GearManager::GetTarget(const Shared<Arm>& arm) {
  return arm ? GearGDS::instance().GetTarget(arm->GDSID()) : std::string();
}

std::vector<std::string> GearManager::SpliteTarget(const std::string& target) { return Text::split(target, '+'); }

namespace {
// "1+3" gives 1 and 3, and empty pieces are dropped. Text with no piece left, such as "+", gives
// no value, so a list that is returned has at least one entry.
std::optional<std::vector<int>> targetsOf(const std::string& target) {
  if (target.empty()) return std::nullopt;
  std::vector<int> targets;
  for (const std::string& piece : GearManager::SpliteTarget(target))
    if (!piece.empty()) targets.push_back(engine::Value(piece).toInt());
  if (targets.empty()) return std::nullopt;
  return targets;
}
}  // namespace

std::optional<std::vector<int>> GearManager::GetTargets(const Shared<Arm>& arm) {
  return arm ? targetsOf(GetTarget(arm)) : std::nullopt;
}

// Skills

int GearManager::GetSkillType(const Shared<ArmSkill>& skill) {
  return skill ? GearSkillGDS::instance().GetType(skill->ID()) : 0;
}

std::string GearManager::GetTarget(const Shared<ArmSkill>& skill) {
  return skill ? GetTarget(skill->ID()) : std::string();
}

std::optional<std::vector<int>> GearManager::GetTargets(const Shared<ArmSkill>& skill) {
  return skill ? GetTargets(skill->ID()) : std::nullopt;
}

std::optional<std::vector<int>> GearManager::GetTargets(int skillId) { return targetsOf(GetTarget(skillId)); }

// The base comes from the arm's strengthen level, and a stone id outside the legal range, such as
// the 0 of an empty slot, adds nothing. A base of 500 with a stone worth 250 gives 750, which
// reads "7.50 %" for a percent skill.
int GearManager::GetSkillPercentage(const Shared<Arm>& arm, const Shared<ArmSkill>& skill, int stone) {
  if (!arm || !skill) return 0;
  const int base = GearSkillGDS::instance().GetLevelData(skill->ID(), arm->SkillLevel());
  return IsStoneIDLegal(stone) ? base + GetStoneData(skill->ID(), stone) : base;
}

// A random skill has no value to look up, so it shows a question mark; a null skill shows "0".
std::string GearManager::GetSkillData(const Shared<Arm>& arm, const Shared<ArmSkill>& skill, int stone) {
  if (skill && skill->ID() == 0) return withPercentApart("?");
  const int value = GetSkillPercentage(arm, skill, stone);
  return skill && IsPercent(skill->ID()) ? ToPercentString(value) : std::to_string(value);
}

std::string GearManager::GetSkillData(const Shared<Arm>& arm, const Shared<ArmSkill>& skill) {
  return GetSkillData(arm, skill, skill ? skill->Stone() : 0);
}

// The value at level 1 without a stone, whatever the level of the arm that holds the skill.
std::string GearManager::GetInitSkillPercent(const Shared<ArmSkill>& skill) {
  if (!skill) return "0";
  const int value = GearSkillGDS::instance().GetLevelData(skill->ID(), 1);
  return IsPercent(skill->ID()) ? ToPercentString(value) : std::to_string(value);
}

std::string GearManager::ToPercentString(double input) { return withPercentApart(input / kScale * 100, 2); }

// The skill is checked against what the arm holds in that slot now, so one that has since been
// replaced by another id is refused. The slot must also be open: a star level of 3 opens positions
// 0, 1 and 2.
bool GearManager::IsReadyForMount(const Shared<Arm>& arm, const Shared<ArmSkill>& skill) {
  if (!arm || !skill) return false;
  const auto held = arm->SkillAt(skill->Position());
  return held && held->ID() == skill->ID() && skill->Position() < arm->StarLevel();
}

// Whether the slot already holds a stone is not asked; a stone fits when its value for the skill
// is above 0.
bool GearManager::CanMount(const Shared<Arm>& arm, const Shared<ArmSkill>& skill, int stoneId) {
  return IsReadyForMount(arm, skill) && IsMatchStone(skill->ID(), stoneId);
}

std::string GearManager::SkillAttributeName(int skillId) {
  if (skillId == 0) return Datas::getArString("GearExchange.Random");
  const std::string icon = GetIconSkill(skillId);
  // Without this check an unknown skill would ask for a phrase whose key is the bare prefix.
  return icon.empty() ? std::string() : Datas::getArString("Gear.EquipmentAttribute" + icon);
}

std::string GearManager::GetIconSkill(const Shared<ArmSkill>& skill) {
  return skill ? GetIconSkill(skill->ID()) : std::string();
}

namespace {
std::string suffix(bool isActive) { return isActive ? "_Light" : "_dark"; }
}  // namespace

std::string GearManager::GetSkillNewImageName(const Shared<ArmSkill>& skill, bool isActive) {
  if (!skill || skill->ID() < 0) return " ";
  if (skill->ID() == 0) return "skill_random";
  return GetSkillNewImageName(skill->ID(), isActive);
}

// Has no case for id 0; the overload that takes a skill answers "skill_random" before it gets
// here. An icon of "3" gives "skill_3_Light" when active.
std::string GearManager::GetSkillNewImageName(int skillId, bool isActive) {
  if (skillId < 0) return " ";
  return "skill_" + GetIconSkill(skillId) + suffix(isActive);
}

std::string GearManager::GetSkillImageName(const Shared<ArmSkill>& skill, bool isActive) {
  return skill ? GetSkillImageName(skill->ID(), isActive) : " ";
}

std::string GearManager::GetSkillImageName(int skillId, bool isActive) {
  if (skillId < 0) return " ";
  if (skillId == 0) return "skill_random";
  return GetIconSkill(skillId) + suffix(isActive);
}

std::string GearManager::GetSkillLevelImage(const Shared<ArmSkill>& skill, bool isActive) {
  return skill ? GetSkillLevelImage(skill->ID(), isActive) : " ";
}

std::string GearManager::GetSkillLevelImage(int skillId, bool isActive) {
  if (skillId < 0) return " ";
  // The level comes after the light or dark part, as in "Aperture_dark2", so suffix() does not
  // serve here. The brackets are needed, since + binds tighter than ?: and the level would
  // otherwise join the dark name alone.
  return (isActive ? "Aperture_Light" : "Aperture_dark") + GearSkillGDS::instance().GetIconLevel(skillId);
}

std::string GearManager::GetSkillTargetImage(const Shared<ArmSkill>& skill, bool isActive) {
  return skill ? GetSkillTargetImage(skill->ID(), isActive) : " ";
}

std::string GearManager::GetSkillTargetImage(int skillId, bool isActive) {
  if (skillId < 0) return " ";
  return GearSkillGDS::instance().GetIconTarget(skillId) + suffix(isActive);
}

// Differs from the other picture names: the active form has no ending, the inactive one ends in
// "_Dark" with a capital, and a null skill gives an empty string, not a space.
std::string GearManager::GetSkillColorImageName(const Shared<ArmSkill>& skill, bool isActive) {
  if (!skill) return {};
  return GearSkillGDS::instance().GetColor(skill->ID()) + (isActive ? "" : "_Dark");
}

}  // namespace vellgard
