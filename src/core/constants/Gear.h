/*
 * Gives names to the values for gear, gems, knights' skills and items, with one namespace for each
 * set. The same word often has another number in the next set, and the same number may even have
 * the opposite sense, so a value must be compared with constants of its own set. Zero needs the
 * most care: depending on the set it means invalid, all, locked, empty or free.
 */
#pragma once

// Gear, jewels, knights and items: values shared with the server and the data tables.

namespace vellgard::Constant {

namespace GearType {
enum Type : int {
  // Zero is no gear at all here, while in ArmType it selects all kinds.
  Invalid = 0,
  Weapon = 1,
  Cloak = 2,
  Amulet = 3,
  Shield = 4,
  Ring = 5,
};
}  // namespace GearType

namespace GearSkillType {
inline constexpr int Attack = 1;
inline constexpr int Life = 2;
inline constexpr int TroopLimit = 3;
inline constexpr int Load = 4;
inline constexpr int Speed = 5;
inline constexpr int DeAttack = 6;
inline constexpr int DeLife = 7;
inline constexpr int Crit = 8;
inline constexpr int CritRate = 9;
}  // namespace GearSkillType

namespace GemType {
// Crit and CritRate are 8 and 9 in GearSkillType, 6 and 7 here, and in GemPosition 5 and 4, where
// even their order is reversed.
inline constexpr int Crit = 6;
inline constexpr int CritRate = 7;
}  // namespace GemType

namespace GemPosition {
inline constexpr int CritRate = 4;
inline constexpr int Crit = 5;
}  // namespace GemPosition

namespace GearSoundName {
inline constexpr char EquipOrUnEquip[] = "SFX_1_EquipGear_v01";
inline constexpr char OnlockGear[] = "SFX_2_UnlockGear_v01";
inline constexpr char IncreaseGearEXP[] = "SFX_3_ExpIncrease_v01";
inline constexpr char LevelUpGearSuccess[] = "SFX_4_GearUp_Success_v01";
inline constexpr char LevelUpGearFail[] = "SFX_5_GearUp_Fail_v01";
// The endings differ, _v02 here and _v01 elsewhere, so a name cannot be put together from a
// pattern.
inline constexpr char Hammer[] = "SFX_6_Anvil_v02";
inline constexpr char EmbedGearStone[] = "SFX_7_GemDrop_v01";
inline constexpr char BlackSmith[] = "SFX_8_Blacksmith_v01";
}  // namespace GearSoundName

namespace StoneType {
// The colours start 100 apart and Largetest is 99 above the last start, so 42257 lies between the
// start of Blue, 42200, and that of Grey, 42300. All is 0, outside the range, and needs a test of
// its own.
inline constexpr int Smallest = 42000;
inline constexpr int Largetest = 42399;
inline constexpr int Red = 42000;
inline constexpr int Blue = 42200;
inline constexpr int Green = 42100;
inline constexpr int Grey = 42300;
inline constexpr int All = 0;
}  // namespace StoneType

namespace ArmType {
// Smallest and Largetest repeat the first and last kind. A sixth kind would have to raise
// Largetest, and ArmCategoryNumber in Gear with it.
inline constexpr int Smallest = 1;
inline constexpr int Largetest = 5;
inline constexpr int Sword = 1;
inline constexpr int Pants = 2;
inline constexpr int Helmet = 3;
inline constexpr int Shield = 4;
inline constexpr int Armer = 5;
inline constexpr int All = 0;
}  // namespace ArmType

namespace ArmSortType {
inline constexpr int Enhancement = 1;
inline constexpr int Level = 2;
inline constexpr int Rarity = 3;
}  // namespace ArmSortType

namespace Gear {
inline constexpr int ArmCategoryNumber = 5;
inline constexpr int ArmPositionNumber = 5;
inline constexpr int WeaponryCapacity = 10;
inline constexpr int ArmSkillNumber = 4;
inline constexpr double NetInterval = 10;
// The same number as JewelSocketState::Empty and GeneralSkillState::Locked.
inline constexpr int NullSkillID = 20000000;
inline constexpr int InValidArmID = -1;
inline constexpr int InValidStoneID = -1;
}  // namespace Gear

namespace GDSTYPE {
inline constexpr char BUILDING[] = "building";
inline constexpr char TROOP[] = "troop";
inline constexpr char GEAR[] = "gear";
inline constexpr char GEARSKILL[] = "gearSkill";
// The text does not always follow the name: this one is "gearEnhance", and GEAR_SYS_UNLOCK is
// "sysConfig".
inline constexpr char GEARLEVELUP[] = "gearEnhance";
inline constexpr char GEAR_SYS_UNLOCK[] = "sysConfig";
inline constexpr char GEAR_ITEM_CHESTLIST[] = "gearItemChest";
}  // namespace GDSTYPE

namespace JewelSocketState {
enum Type : int {
  // The reverse of GeneralSkillState: 20000000 is an empty socket but a locked skill, and 0 is a
  // locked socket but an empty skill.
  Empty = 20000000,
  Locked = 0,
};
}  // namespace JewelSocketState

namespace JewelTokenId {
enum Type : int {
  Drill = 4900,
  Rune = 4901,
  CirDrill = 4800,
};
}  // namespace JewelTokenId

namespace RareLevel {
enum Type : int {
  common = 1,
  advance = 2,
  rare = 3,
  epic = 4,
  // One more than the highest level, so an array of this size can be indexed by level, with index
  // 0 unused.
  total = 5,
};
}  // namespace RareLevel

namespace GeneralSkillState {
enum Type : int {
  Locked = 20000000,
  SelunaSpecial = 99,
  CorwenSpecial = 98,
  BaltorSpecial = 97,
  MirellSpecial = 96,
  KestranSpecial = 95,
  RavikSpecial = 94,
  VenmorSpecial = 93,
  QuessaSpecial = 92,
  OlvenaSpecial = 91,
  Empty = 0,
};
}  // namespace GeneralSkillState

namespace LearnFlag {
enum Type : int {
  byFree = 0,
  byStarsilv = 1,
  byScroll = 2,
  // None is 3, so a flag that is merely zeroed reads as byFree.
  None = 3,
};
}  // namespace LearnFlag

namespace ItemCategory {
inline constexpr int General = 1;
inline constexpr int Speed = 2;
inline constexpr int Attack = 3;
inline constexpr int Product = 4;
inline constexpr int Chest = 5;
// The numbers 6 and 7 have no name here, so the categories are not contiguous.
inline constexpr int Piece = 8;
inline constexpr int MystryChest = 9;
inline constexpr int LevelChest = 10;
inline constexpr int SignRewordChest = 11;
inline constexpr int BuildingLvlItem = 12;
inline constexpr int EquipStrengthen = 13;
inline constexpr int GearItem = 14;
inline constexpr int TreasureChest = 15;
inline constexpr int TreasureItem = 16;
inline constexpr int Jewel = 17;
inline constexpr int KnowledgeCrystal = 18;
inline constexpr int SkillBook = 19;
inline constexpr int DailySignup = 20;
inline constexpr int DailySignup_SingleChest = 21;
inline constexpr int CustomChest = 22;
}  // namespace ItemCategory

}  // namespace vellgard::Constant
