// The skills that knights learn: whether the server offers them, the library that unlocks them with knowledge, and the
// slots of each knight, into which he learns the library's skills and where books of a skill raise it.
#pragma once

#include <array>
#include <functional>
#include <set>

#include "core/Engine.h"
#include "core/Singleton.h"
#include "knights/KnightSkillLibNetRequest.h"

namespace vellgard {

class GeneralSkillManager : public engine::Tracked {
 public:
  using Action = std::function<void()>;

  enum class State { Locked, Unlockable, Unlocked };

  /// One thing that a skill waits for before the library may unlock it.
  struct Condition {
    enum class Kind { Skill, Research, Cities, Knowledge };
    Kind kind;
    int id = 0;  ///< The earlier skill, or the technology.
    std::int64_t need = 0, have = 0;
    bool met() const { return have >= need; }
  };

  /// One of a knight's six slots.
  struct Slot {
    int skillType = 0, level = 0;
    /// The knight level that opens it.
    int opensAt = 0;
    bool open = false;
    bool empty() const { return skillType == 0; }
  };
  static constexpr int kSlots = 6;
  static constexpr std::array<int, kSlots> kSlotLevels{1, 5, 10, 20, 30, 40};

  /// Why a knight may not learn a skill.
  enum class Refusal { None, NotUnlocked, SameKind, HeldByAnother, NoFreeSlot, Away };

  static GeneralSkillManager& instance() { return PerSession<GeneralSkillManager>::get(); }

  /// The server's switch.
  static bool SysOpen() { return open_; }
  static void SetSysOpen(bool open) { open_ = open; }

  // The library.
  bool IsLoaded() const { return loaded_; }
  const std::set<int>& UnlockedSkills() const { return unlocked_; }
  bool IsUnlocked(int skillType) const { return unlocked_.contains(skillType); }
  std::int64_t TotalPoint() const { return totalPoint_; }
  /// Every condition of the skill, the knowledge last.
  std::vector<Condition> ConditionsOf(int skillType) const;
  State StateOf(int skillType) const;
  /// The skills of that rarity, in the table's order.
  std::vector<int> SkillsOfRarity(int rare) const;
  /// The library's content, from the server; `done` runs once it is known.
  void ReqLibraryData(Action done = {});
  /// `done` hears whether the skill was unlocked.
  void ReqUnlock(int skillType, std::function<void(bool)> done = {});
  void ApplyLibrary(const KNSkillLibNetReqData& data);
  void ApplyUnlock(const KNSkillUnlockNetReqData& data);
  /// Knowledge crystals add to it.
  void AddPoints(std::int64_t points) {
    totalPoint_ += points;
    ++revision_;
  }
  /// Rises whenever the library changes, so that screens know to show it anew.
  int Revision() const { return revision_; }

  // A knight's slots; a knight id below 1 has none.
  std::array<Slot, kSlots> SlotsOf(int knightId) const;
  /// The first open and empty slot; -1 without one.
  int FreeSlotOf(int knightId) const;
  Refusal LearnRefusal(int knightId, int skillType) const;
  /// The unlocked skills, those that he may learn first.
  std::vector<int> LearnableFor(int knightId) const;
  void Learn(int knightId, int skillType, int slot, Action onOk = {});
  void Upgrade(int knightId, int slot, Action onOk = {});
  /// The colour of a skill's name on parchment, by its rarity.
  static engine::Color InkOf(int rare);
  /// "Level 2: +3%" and the like: what a skill adds for a knight of that many stars.
  static std::string EffectText(int skillType, int level, int star);

 private:
  static inline bool open_ = false;
  bool loaded_ = false;
  std::set<int> unlocked_;
  std::int64_t totalPoint_ = 0;
  int revision_ = 0;
};

}  // namespace vellgard
