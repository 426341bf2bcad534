/*
 * Holds a piece of gear and its skill slots as plain fields beside the stored entry they were read
 * from. Parse() copies the entry into the fields, setters change the fields alone, IsChanged()
 * compares the two and SynSeed() writes the fields back. SyncArm() and SynWear() do the same for
 * the wearer only, and SynStones() writes stones straight into the entry.
 */
#include "gear/Arm.h"

#include <algorithm>

#include "gamedata/tables/GearLevelUpDataTable.h"
#include "gear/GearManager.h"
#include "gear/GearTables.h"

namespace vellgard {

bool ArmSkill::Parse() {
  if (!mSeed) return false;
  mID = mSeed.child("i").toInt();
  mPosition = mSeed.child("p").toInt();
  mStone = mSeed.child("s").toInt();
  mIsLock = mSeed.child("l").toInt();
  return true;
}

bool ArmSkill::SynSeed() {
  if (!mSeed) return false;
  SetSeedValue("i", mID);
  SetSeedValue("p", mPosition);
  SetSeedValue("s", mStone);
  SetSeedValue("l", mIsLock);
  return true;
}

bool ArmSkill::IsChanged() {
  return IsChanged("i", mID) || IsChanged("p", mPosition) || IsChanged("s", mStone) || IsChanged("l", mIsLock);
}

// Not a pure read: a type below 1 is overwritten, so an entry stored with 0 then differs from its
// field and counts as changed until SynSeed().
int Arm::Category() {
  if (mArmType <= 0) mArmType = 1;
  return mArmType;
}

// A type of 0 is repaired to 1 and passes; 6 fails and is left as it is.
bool Arm::IsValidCategory() {
  if (mArmType > 0) return mArmType < 6;
  mArmType = 1;
  return true;
}

Shared<ArmSkill> Arm::SkillAt(int position) const {
  const auto found = mArmSkills.find(position);
  return found == mArmSkills.end() ? nullptr : found->second;
}

// Goes by the knight id alone, whereas IsArmed() goes by mStatus alone.
bool Arm::IsEquipped() const { return GearManager::Instance().GearKnights().GetKnight(mKnightID) != nullptr; }

bool Arm::IsMaxLevel() const {
  return mCurrentLevel == QVR::DataTable::GearLevelUpDataTable::GetInstance().GetArmMaxLevel(mGearID);
}

int Arm::SkillCount() const {
  return int(std::ranges::count_if(
      mArmSkills, [](const auto& entry) { return entry.second && entry.second->ID() != Constant::Gear::NullSkillID; }));
}

void Arm::PutArm(int knightId) {
  if (knightId == mKnightID) return;
  mKnightID = knightId;
  mStatus = 1;
}

// Ignored unless the arm names this knight: taking it off knight 3 after it went to knight 5
// leaves 5 in place. -1 means no wearer, and GearManager's parse handlers turn negative ids away.
void Arm::RemoveArm(int knightId) {
  if (knightId != mKnightID) return;
  mKnightID = -1;
  mStatus = 0;
}

void Arm::SyncArm() {
  if (!IsParseValid()) return;
  mKnightID = mSeed.child("knight").toInt();
  mStatus = mSeed.child("status").toInt();
}

void Arm::SynWear() const {
  SetSeedValue("knight", mKnightID);
  SetSeedValue("status", mStatus);
}

// The index in the list is the slot counted from 0, and slots without a skill are passed over. The
// skills' own mStone stays as it was, so a caller that wants the fields to agree must set them
// too.
void Arm::SynStones(const std::vector<int>& stones) const {
  for (int position = 0; position < int(stones.size()); ++position)
    if (const auto skill = SkillAt(position)) {
      const int stone = stones[std::size_t(position)];
      skill->SetSeedValue("s", GearManager::IsStoneIDLegal(stone) ? stone : 0);
    }
}

// A star of 0 from the table falls back on the last digit of the id, held to at most 5: 1203 gives
// 3 and 1208 gives 5.
int Arm::GetGearStarLevel(int gearId) {
  if (const int star = GetGearStar(gearId)) return star;
  return std::clamp(gearId % 10, 0, 5);
}

int Arm::GetGearStar(int gearId) { return GearGDS::instance().GetStar(gearId); }

int Arm::GetGearFX_ID(int gearId) { return GearGDS::instance().GetFxID(gearId); }

int Arm::GetSuitID(int gearId) {
  const auto row = SuitGDS::Instance().GetSuitGDS(gearId);
  return row ? row->suitid : 0;
}

bool Arm::Parse() {
  if (!mSeed) return false;
  const auto number = [this](std::string_view key) { return mSeed.child(key).toInt(); };
  mPlayerGearID = number("uid");
  mPic = mSeed.child("p").toText();
  mGearID = number("gid");
  mRare = number("r");
  mArmType = number("t");
  mAttack = number("at");
  mHp = number("hp");
  mIsLocked = number("il");
  mStarLevel = number("ls");
  mTroopLimit = number("tr");
  mCurrentLevel = number("cl");
  mExperence = number("ce");
  mToExperence = number("te");
  mKnightID = number("knight");
  mStatus = number("status");
  mTimes = number("times");
  mUseStoneNum = number("useStoneNum");
  mUseToLock = number("uselockNum");
  mSuitID = number("sid");
  for (const Hash& entry : mSeed.child("s").values()) {
    auto skill = makeShared<ArmSkill>();
    // Parsed before it is stored, because the map key comes from the entry: a "p" of 1 becomes key
    // 0. Of two entries with the same position the later one stays.
    skill->Parse(entry);
    skill->SetTheArm(this);
    mArmSkills[skill->Position()] = std::move(skill);
  }
  return true;
}

// SynSeed() and IsChanged() share this list. "te" must stay last, because IsChanged() drops the
// final row; add new rows before it. Parse() reads its keys separately, so a new number needs a
// line there as well. The array is static, which keeps the returned span valid.
std::span<const Arm::Number> Arm::numbers() {
  static constexpr Number kNumbers[] = {{"gid", &Arm::mGearID},
                                        {"r", &Arm::mRare},
                                        {"t", &Arm::mArmType},
                                        {"ls", &Arm::mStarLevel},
                                        {"at", &Arm::mAttack},
                                        {"hp", &Arm::mHp},
                                        {"il", &Arm::mIsLocked},
                                        {"tr", &Arm::mTroopLimit},
                                        {"cl", &Arm::mCurrentLevel},
                                        {"ce", &Arm::mExperence},
                                        {"knight", &Arm::mKnightID},
                                        {"status", &Arm::mStatus},
                                        {"times", &Arm::mTimes},
                                        {"useStoneNum", &Arm::mUseStoneNum},
                                        {"uselockNum", &Arm::mUseToLock},
                                        {"sid", &Arm::mSuitID},
                                        {"te", &Arm::mToExperence}};
  return kNumbers;
}

// Stops at the first slot that is null or has no entry of its own; what was written before that
// stays written.
bool Arm::SynSeed() {
  if (!IsParseValid()) return false;
  SetSeedValue("uid", mPlayerGearID);
  SetSeedValue("p", mPic);
  for (const auto& [key, field] : numbers()) SetSeedValue(key, this->*field);
  for (const auto& [position, skill] : mArmSkills)
    if (!skill || !skill->SynSeed()) return false;
  return true;
}

bool Arm::IsChanged() {
  if (!IsParseValid()) return false;
  // The unique id, the picture and the experience given when eaten are not compared.
  for (const auto& [key, field] : numbers().first(numbers().size() - 1))
    if (IsChanged(key, this->*field)) return true;
  // Null slots are passed over here, though SynSeed() fails on them.
  return std::ranges::any_of(mArmSkills, [](const auto& entry) { return entry.second && entry.second->IsChanged(); });
}

}  // namespace vellgard
