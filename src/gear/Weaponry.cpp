/*
 * Keeps the player's arms in a map by id and answers the filtered and sorted lists that are asked
 * of it. Parse reads the gear list, splits the capacity into its two sources and reports worn and
 * taken-off arms through two callbacks, so whoever needs them must set them before parsing. The
 * list methods share one filter, which copies shared pointers, so a change to a listed arm shows
 * in the storage too. SynSeed, SynWear and IsChanged pass the work on to the arms.
 */
#include "gear/Weaponry.h"

#include <algorithm>

#include "city/Building.h"
#include "city/CityQueue.h"
#include "city/GDS_Building.h"
#include "gear/GearManager.h"
#include "gear_views/JewelCommonLogic.h"
#include "gear_views/JewelSocketsManager.h"

namespace vellgard {
namespace {

bool ofType(const Arm& arm, int type) { return type == 0 || const_cast<Arm&>(arm).Category() == type; }

/// Tutorial arms first, then by star level.
bool orderA(const Shared<Arm>& a, const Shared<Arm>& b) {
  if (a->BelongFteId() > 0 && b->BelongFteId() < 0) return true;
  if (b->BelongFteId() > 0 && a->BelongFteId() < 0) return false;
  return a->StarLevel() > b->StarLevel();
}

/// By the key, then the rarity of the arm and its skills, then gear id, all highest first. The keys are read once
/// for each arm, not at each comparison: a large storage has many.
template <class Key>
Weaponry::List sortedBy(Weaponry::List arms, Key key) {
  // The three sort values are stored beside the arm, so comparing two entries calls no arm method.
  struct Entry {
    int key, rare, gid;
    Shared<Arm> arm;
  };
  std::vector<Entry> entries;
  entries.reserve(arms.size());
  // Braces evaluate their items from left to right, so the key, rarity and gear id are read before
  // the arm is moved out. The vector was passed by value, so the caller's list keeps its pointers.
  for (auto& arm : arms)
    entries.push_back({key(*arm), GearManager::GetTotalArmRare(arm), arm->GDSID(), std::move(arm)});
  std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
    if (a.key != b.key) return a.key > b.key;
    if (a.rare != b.rare) return a.rare > b.rare;
    return a.gid > b.gid;
  });
  arms.clear();
  for (auto& entry : entries) arms.push_back(std::move(entry.arm));
  return arms;
}

}  // namespace

template <class Keep>
Weaponry::List Weaponry::select(Keep&& keep) const {
  // Walking the map gives ascending ids, which is the order of every list that isn't sorted
  // afterwards.
  List arms;
  for (const auto& [id, arm] : mArms)
    if (arm && keep(*arm)) arms.push_back(arm);
  return arms;
}

Shared<Arm> Weaponry::GetArm(int id) const {
  const auto found = mArms.find(id);
  return found == mArms.end() ? nullptr : found->second;
}

void Weaponry::AddArm(const Shared<Arm>& arm) {
  // An arm with the same PlayerID is replaced, so each id has one object.
  if (arm) mArms[arm->PlayerID()] = arm;
}

void Weaponry::RemoveArm(const Shared<Arm>& arm) {
  if (arm) mArms.erase(arm->PlayerID());
}

void Weaponry::Clear() {
  mArms.clear();
  ClearStorage();
}

void Weaponry::UpgradeStorgeByBuilding() {
  slotByBuilding = GetStorageCountByBuilding();
  capacity = slotByBuilding + slotBySilv;
}

void Weaponry::UpgradeStorgeBySilv(int level) {
  // Level 3 gives 15 slots. With 40 slots from buildings the capacity becomes 55.
  slotBySilv = level * kSlotsPerPack;
  capacity = slotByBuilding + slotBySilv;
}

int Weaponry::GetStorageCountByBuilding() {
  // Without a session's CityQueue there are no cities to ask, so the count is 0.
  if (!PerSession<CityQueue>::exists()) return 0;
  int slots = 0;
  for (const auto& city : CityQueue::instance().Cities) {
    if (!city) continue;
    const int level = Building::instance().getMaxLevelForType(kBlacksmith, city->cityId);
    // A negative level adds nothing for that city. The effect is cut to a whole number per city,
    // before summing.
    if (level >= 0) slots += int(GDS_Building::instance().getBuildingEffect(kBlacksmith, level, kStorageEffect));
  }
  return slots;
}

Weaponry::List Weaponry::GetArms() const {
  List arms = select([](const Arm&) { return true; });
  std::ranges::sort(arms, orderA);
  return arms;
}

Weaponry::List Weaponry::GetStoredArms() const {
  List arms = select([](const Arm& arm) { return !arm.IsArmed(); });
  std::ranges::sort(arms, orderA);
  return arms;
}

Weaponry::List Weaponry::GetArmedArms() const {
  return select([](const Arm& arm) { return arm.IsArmed(); });
}

Weaponry::List Weaponry::GetArmsByType(int type) const {
  List arms = select([type](const Arm& arm) { return ofType(arm, type); });
  std::ranges::sort(arms, orderA);
  return arms;
}

Weaponry::List Weaponry::GetNotArmedArmsByType(int type) const {
  return select([type](const Arm& arm) { return ofType(arm, type) && !arm.IsArmed(); });
}

Weaponry::List Weaponry::GetUnlockedNotArmedNotCurrentArms(int type, const Shared<Arm>& current) const {
  // The current arm is recognised by its address, not its id. A null current excludes nothing.
  return select(
      [&](const Arm& arm) { return ofType(arm, type) && !arm.IsArmed() && !arm.Locked() && &arm != current.get(); });
}

Weaponry::List Weaponry::GetSortArmsByType(int type) const {
  return sortedBy(select([type](const Arm& arm) { return ofType(arm, type); }),
                  [](const Arm& arm) { return arm.StarLevel(); });
}

Weaponry::List Weaponry::GetSortArmsByLevel(int type) const {
  return sortedBy(select([type](const Arm& arm) { return ofType(arm, type); }),
                  [](const Arm& arm) { return arm.SkillLevel(); });
}

Weaponry::List Weaponry::GetSortArmsByRare(int type) const {
  return sortedBy(select([type](const Arm& arm) { return ofType(arm, type); }),
                  [](const Arm& arm) { return arm.Rare(); });
}

Weaponry::List Weaponry::GetAllArmsByGId(int gid, bool includeEquipped) const {
  return select([&](const Arm& arm) {
    return arm.GDSID() == gid && !CheckArmJewl(arm.PlayerID()) && (includeEquipped || !arm.IsEquipped());
  });
}

Shared<Arm> Weaponry::GetArmsByGId(int gid) const {
  Shared<Arm> last;
  // The walk doesn't stop at the first match, so among several arms of this gear id the one with
  // the highest id is returned.
  for (const auto& [id, arm] : mArms)
    if (arm && arm->GDSID() == gid) last = arm;
  return last;
}

bool Weaponry::CheckArmJewl(int uniqueId) {
  // One socket that is neither locked nor empty is enough.
  return std::ranges::any_of(JewelSocketsManager::Instance().GetJewelSockets(uniqueId), [](int value) {
    return !JewelCommonLogic::IsJewelSocketLocked(value) && !JewelCommonLogic::IsJewelSocketEmpty(value);
  });
}

std::vector<std::pair<int, int>> Weaponry::RestoreStones(int id) {
  const auto arm = GetArm(id);
  return arm ? RestoreStones(*arm) : std::vector<std::pair<int, int>>{};
}

std::vector<std::pair<int, int>> Weaponry::RestoreStones(Arm& arm) {
  std::vector<std::pair<int, int>> changes;
  if (!arm.IsParseValid()) return changes;
  const Hash stored = arm.Seed().child("s");
  for (const Hash& entry : stored.values()) {
    // Stored positions count from 1 and SkillAt from 0: "p" of 2 reads skill 1.
    const int position = entry.child("p").toInt() - 1;
    const auto skill = arm.SkillAt(position);
    if (!skill) continue;
    const int was = entry.child("s").toInt(), now = skill->Stone();
    if (was == now) continue;
    skill->SetStone(was);
    // The stored stone comes first. With 7 stored and 12 set now, the skill gets 7 and the pair is
    // (7, 12).
    changes.emplace_back(was, now);
  }
  return changes;
}

void Weaponry::SynWear() const {
  for (const auto& [id, arm] : mArms)
    if (arm && arm->IsParseValid()) arm->SynWear();
}

bool Weaponry::Parse() {
  if (!mSeed || !mSeed.has("gearList")) return false;
  const auto entries = mSeed.child("gearList").values();
  capacity = mSeed.child("capacity").toInt();
  const int byBuilding = GetStorageCountByBuilding();
  // The answer holds only the total, so the bought part is what the buildings don't explain: 70 in
  // all with 40 from buildings leaves 30.
  slotBySilv = capacity - byBuilding;
  slotByBuilding = byBuilding;
  for (const Hash& entry : entries) {
    auto arm = makeShared<Arm>();
    // An entry that can't be read ends the parse with false. Arms added before it stay.
    if (!arm->Parse(entry) || entry.size() == 0) return false;
    // Both callbacks run before AddArm, while the map still holds the previous object. The removal
    // needs that object, since it still carries the id of the knight who wore the arm.
    if (arm->IsArmed()) {
      if (OnParsePutArm) OnParsePutArm(arm, arm->KnightID());
    } else if (const auto held = GetArm(arm->PlayerID()); held && held->IsArmed()) {
      if (OnParseRemoveArm) OnParseRemoveArm(held, held->KnightID());
    }
    AddArm(arm);
  }
  return true;
}

bool Weaponry::SynSeed() {
  if (!IsParseValid()) return false;
  // Stops at the first arm that fails. The arms before it have already been written.
  for (const auto& [id, arm] : mArms)
    if (!arm || !arm->SynSeed()) return false;
  return true;
}

bool Weaponry::IsChanged() {
  if (!IsParseValid()) return false;
  return std::ranges::any_of(mArms, [](const auto& entry) { return entry.second && entry.second->IsChanged(); });
}

}  // namespace vellgard
