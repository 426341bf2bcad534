// The arms that the player owns, worn or stored, and how many the storage holds.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/Engine.h"
#include "gear/Arm.h"
#include "gear/IParser.h"

namespace vellgard {

/// Its node is the whole gear list answer: what the server last confirmed of every arm.
class Weaponry : public IParser {
 public:
  using IParser::IsChanged;
  using IParser::Parse;
  using List = std::vector<Shared<Arm>>;
  using ArmCallback = std::function<void(const Shared<Arm>&, int knightId)>;

  static constexpr int kBlacksmith = 15;
  static constexpr char kStorageEffect[] = "17";
  static constexpr int kSlotsPerPack = 5;

  Shared<Arm> GetArm(int id) const;
  void AddArm(const Shared<Arm>& arm);
  void RemoveArm(const Shared<Arm>& arm);
  void RemoveArm(int id) { mArms.erase(id); }
  void Clear();
  void ClearStorage() { capacity = slotBySilv = slotByBuilding = 0; }
  int Capacity() const { return capacity; }
  void SetCapacity(int value) { capacity = value; }
  int SlotBySilv() const { return slotBySilv; }
  void SetSlotBySilv(int value) { slotBySilv = value; }
  int SlotByBuilding() const { return slotByBuilding; }
  void SetSlotByBuilding(int value) { slotByBuilding = value; }
  void UpgradeStorgeByBuilding();
  void UpgradeStorgeBySilv(int level);
  /// The slots that the blacksmiths of every city grant.
  static int GetStorageCountByBuilding();
  int Count() const { return int(mArms.size()); }

  List GetArms() const;
  List GetStoredArms() const;
  List GetArmedArms() const;
  List GetArmsByType(int type) const;
  List GetNotArmedArmsByType(int type) const;
  /// Of the type (0 for any), neither worn nor locked, and not `arm` itself.
  List GetUnlockedNotArmedNotCurrentArms(int type, const Shared<Arm>& arm) const;
  List GetUnlockedNotArmedNotSelectArm(int type, const Shared<Arm>& arm) const {
    return GetUnlockedNotArmedNotCurrentArms(type, arm);
  }
  List GetSortArmsByType(int type) const;
  List GetSortArmsByLevel(int type) const;
  List GetSortArmsByRare(int type) const;
  /// Without the arms that hold a jewel, and unless asked, without those that a knight wears.
  List GetAllArmsByGId(int gid, bool includeEquipped) const;
  int GetArmsCountByGId(int gid, bool includeEquipped) const {
    return int(GetAllArmsByGId(gid, includeEquipped).size());
  }
  Shared<Arm> GetArmsByGId(int gid) const;
  static bool CheckArmJewl(int uniqueId);

  /// Puts back the skill stones of one arm as its stored entry has them, and nothing else. Gives, for each slot that
  /// changed, the stone put back and the one taken out.
  std::vector<std::pair<int, int>> RestoreStones(int id);
  static std::vector<std::pair<int, int>> RestoreStones(Arm& arm);
  /// Writes every arm's wearer into its stored entry.
  void SynWear() const;

  bool Parse() override;
  bool SynSeed() override;
  bool IsChanged() override;

  ArmCallback OnParsePutArm, OnParseRemoveArm;

 private:
  template <class Keep>
  List select(Keep&& keep) const;

  std::map<int, Shared<Arm>> mArms;
  int capacity = 0, slotBySilv = 0, slotByBuilding = 0;
};

}  // namespace vellgard
