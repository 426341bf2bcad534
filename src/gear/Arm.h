// One piece of gear that the player owns, and the skills in its slots.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/constants/Gear.h"
#include "gear/IParser.h"

namespace vellgard {

class Arm;

/// One skill slot: its skill, the stone socketed in it, and whether polishing keeps it.
class ArmSkill : public IParser {
 public:
  using IParser::IsChanged;
  using IParser::Parse;

  int ID() const { return mID; }
  void SetID(int id) { mID = id; }
  /// Counted from 0; the entry counts from 1.
  int Position() const { return mPosition - 1; }
  void SetPosition(int position) { mPosition = position + 1; }
  int Stone() const { return mStone; }
  void SetStone(int stone) { mStone = stone; }
  int Lock() const { return mIsLock; }
  void SetLock(int lock) { mIsLock = lock; }
  bool IsLock() const { return mIsLock > 0; }
  Arm* TheArm() const { return mArm.get(); }
  void SetTheArm(Arm* arm) { mArm = arm; }

  bool IsLockChanged() const { return IsChanged("l", mIsLock); }
  void SyncIsLock() const { SetSeedValue("l", mIsLock); }

  bool Parse() override;
  bool SynSeed() override;
  bool IsChanged() override;

 private:
  int mID = 0, mPosition = 0, mStone = 0, mIsLock = 0;
  engine::Ref<Arm> mArm;
};

class Arm : public IParser {
 public:
  using IParser::IsChanged;
  using IParser::Parse;
  using Skills = std::map<int, Shared<ArmSkill>>;

  /// Screen marks that are never saved.
  struct ArmTag {
    /// Shown as too high for the chosen knight.
    bool isRed = false;
  };

  int PlayerID() const { return mPlayerGearID; }
  void SetPlayerID(int id) { mPlayerGearID = id; }
  const std::string& Pic() const { return mPic; }
  int GDSID() const { return mGearID; }
  void SetGDSID(int id) { mGearID = id; }
  int Rare() const { return mRare; }
  void SetRare(int rare) { mRare = rare; }
  /// The slot that the arm fits, 1 to 5; a category below 1 is taken for 1 and kept so.
  int Category();
  void SetCategory(int category) { mArmType = category; }
  bool IsValidCategory();
  int Attack() const { return mAttack; }
  void SetAttack(int attack) { mAttack = attack; }
  int HP() const { return mHp; }
  void SetHP(int hp) { mHp = hp; }
  int TroopLimit() const { return mTroopLimit; }
  void SetTroopLimit(int troop) { mTroopLimit = troop; }
  /// The strengthen level, at which the skills' values apply.
  int SkillLevel() const { return mCurrentLevel; }
  void SetSkillLevel(int level) { mCurrentLevel = level; }
  int Experence() const { return mExperence; }
  void SetExperence(int experience) { mExperence = experience; }
  /// What the arm gives when eaten; 0 means the table's value for its star level.
  int ToExperence() const { return mToExperence; }
  void SetToExperence(int experience) { mToExperence = experience; }
  int Times() const { return mTimes; }
  void SetTimes(int times) { mTimes = times; }
  int UseStoneNum() const { return mUseStoneNum; }
  void SetUseStoneNum(int count) { mUseStoneNum = count; }
  int UseToLock() const { return mUseToLock; }
  void SetUseToLock(int count) { mUseToLock = count; }
  int KnightID() const { return mKnightID; }
  bool Locked() const { return mIsLocked > 0; }
  void SetLocked(int locked) { mIsLocked = locked; }
  /// The number of open skill slots, and the level of the arm's base values.
  int StarLevel() const { return mStarLevel; }
  void SetStarLevel(int level) { mStarLevel = level; }
  int SuitID() const { return mSuitID; }
  void SetSuitID(int suit) { mSuitID = suit; }
  int SelectState() const { return mSelectState; }
  void SetSelectState(int state) { mSelectState = state; }
  bool IsSelectToBuy() const { return mIsSelectToBuy; }
  void SetIsSelectToBuy(bool marked) { mIsSelectToBuy = marked; }
  bool IsNew() const { return mIsNew; }
  void SetIsNew(bool isNew) { mIsNew = isNew; }
  int BelongFteId() const { return belongFteId; }
  void SetBelongFteId(int step) { belongFteId = step; }
  const Skills& ArmSkills() const { return mArmSkills; }
  Skills& ArmSkills() { return mArmSkills; }
  Shared<ArmSkill> SkillAt(int position) const;
  ArmTag& Tag() { return tag; }

  bool IsArmed() const { return mStatus == 1; }
  /// A knight of the player has the arm's knight id.
  bool IsEquipped() const;
  bool IsLegendary() const { return IsLegendaryGear(mGearID); }
  static bool IsLegendaryGear(int gearId) { return gearId % 100 >= 30 && gearId % 100 <= 39; }
  int LegendaryLevel() const { return IsLegendary() ? GetGearStarLevel(mGearID) : 0; }
  bool IsMaxLevel() const;
  int SkillCount() const;
  void ChangeSelectState() { mSelectState = mSelectState == 1 ? 2 : 1; }

  /// One side of wearing: the knight's slot is the gear model's to fill.
  void PutArm(int knightId);
  void RemoveArm(int knightId);
  bool IsArmChanged() const { return IsChanged("knight", mKnightID) || IsChanged("status", mStatus); }
  /// Takes the wearer back from the stored entry.
  void SyncArm();
  /// Writes the wearer into the stored entry.
  void SynWear() const;
  /// Writes the stones that a save sent, slot by slot from the first, into the stored entry; a value that is no stone
  /// is stored as an empty slot, as the realm keeps it.
  void SynStones(const std::vector<int>& stones) const;

  static int GetGearStarLevel(int gearId);
  static int GetGearStar(int gearId);
  static int GetGearFX_ID(int gearId);
  static int GetSuitID(int gearId);

  bool Parse() override;
  bool SynSeed() override;
  bool IsChanged() override;

 private:
  using Number = std::pair<const char*, int Arm::*>;
  /// The numbers of an entry that a save writes back; all but the last are compared to tell a change.
  static std::span<const Number> numbers();

  int mPlayerGearID = 0;
  std::string mPic;
  int mGearID = 0, mRare = 0, mArmType = 0, mAttack = 0, mHp = 0, mTroopLimit = 0, mCurrentLevel = 0, mExperence = 0,
      mToExperence = 0, mTimes = 0, mUseStoneNum = 0, mUseToLock = 0, mKnightID = 0, mStatus = 0, mIsLocked = 0,
      mStarLevel = 0;
  bool mIsSelectToBuy = false;
  Skills mArmSkills;
  int mSelectState = 0;
  bool mIsNew = false;
  int mSuitID = 0;
  int belongFteId = -1;
  ArmTag tag;
};

}  // namespace vellgard
