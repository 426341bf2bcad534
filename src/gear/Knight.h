// A knight as every feature sees him: what the seed holds of him, the arms in his five slots and his mount.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Engine.h"
#include "gear/Arm.h"
#include "gear/IParser.h"
#include "mount/MountRecords.h"

namespace vellgard {

class ReportSkillInfo;

class Knight : public IParser {
 public:
  using IParser::IsChanged;
  using IParser::Parse;
  using Slots = std::array<Shared<Arm>, Constant::Gear::ArmPositionNumber>;
  static constexpr int kReportSkills = 6;

  int KnightID() const { return knightId; }
  void SetKnightID(int id) { knightId = id; }
  bool IsIDValid() const { return knightId > 0; }
  /// The name id, as text.
  const std::string& Name() const { return knightName; }
  void SetName(std::string name) { knightName = std::move(name); }
  int Race() const { return knightRace; }
  void SetRace(int race) { knightRace = race; }
  int CityID() const { return cityId; }
  void SetCityID(int city) { cityId = city; }
  const std::string& AvatarImage() const { return pic_square; }
  int Level() const { return knightLevel; }
  void SetLevel(int level) { knightLevel = level; }
  int Degree() const { return star; }
  void SetDegree(int degree) { star = degree; }
  int Status() const { return knightStatus; }
  std::int64_t Experience() const { return experience; }
  bool IsLegendaryHero() const { return star > 0; }
  bool IsLocked() const;
  const std::string& GetNote() const { return note; }
  /// Unlike the other fields, the note is written into the seed at once, making its key when missing.
  void SetNote(const std::string& text);

  /// Slot `position - 1` holds the arm of category `position`.
  const Slots& Arms() const { return mArms; }
  Shared<Arm> GetArm(int position) const;
  bool IsArmed(int position) const { return GetArm(position) != nullptr; }
  /// The knight's side of wearing; `GearManager::PutArm` changes both sides.
  void PutArm(const Shared<Arm>& arm);
  /// Empties the slot of the arm's category, whichever arm it holds.
  void RemoveArm(const Shared<Arm>& arm);
  void RemoveArm(int position);
  bool IsArmChanged() const;

  /// The skills that a battle report gives its knights.
  const std::array<Shared<ReportSkillInfo>, kReportSkills>& SkillList() const { return skillList; }
  void PutSkill(const Shared<ReportSkillInfo>& skill, int index);

  int GetEquipMountUid() const { return mMountUniqueId; }
  void EquipMount(int mountUid) { mMountUniqueId = mountUid; }
  void UnEquipMount() { mMountUniqueId = 0; }
  bool IsEquipMount() const { return mMountUniqueId > 0; }
  MountBatReport& BatReportMount() { return batReportMount; }
  const MountBatReport& BatReportMount() const { return batReportMount; }

  /// Every slot holds a six-star arm, all of one suit.
  bool IsFullWear6StarEquip() const;
  /// The attack effect of such a suit; 0 for none.
  int GetAttackFX_ID() const;

  bool Parse() override;
  bool SynSeed() override;
  bool IsChanged() override;

 private:
  template <class Self, class Visit>
  static void eachKey(Visit&& visit, Self& knight);

  Slots mArms;
  int cityId = 0;
  std::int64_t energyReplenishmentTickerUT = 0;
  int experience = 0, knightEnergy = 0, knightFbuid = 0, knightId = 0, knightLevel = 0, knightLordUserId = 0,
      knightMaxEnergy = 0;
  std::string knightName;
  int knightStatus = 0;
  std::string loginYMD;
  int knightRace = 0, star = 0;
  std::string isLock;
  int loyalty = 0;
  std::string pic_square;
  int playerLevel = 0, salaryTickerUT = 0;
  std::string updateYMD, note;
  std::array<Shared<ReportSkillInfo>, kReportSkills> skillList;
  int mMountUniqueId = 0;
  MountBatReport batReportMount;
};

}  // namespace vellgard
