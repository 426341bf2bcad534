// What the gear screens have chosen: the knights the player switches between and the one in front, the arms he steps
// through and the one in front, the menus and tabs to come back to, and who listens for a change.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/Singleton.h"
#include "gear/Arm.h"
#include "gear/Knight.h"
#include "ui/widgets/InterfaceRef.h"

namespace vellgard {

/// A screen that follows the knight in front. It must also be a component or Tracked.
class GearKnightListener {
 public:
  virtual ~GearKnightListener() = default;
  virtual void OnCurrentKnightChanged(const Shared<Knight>& oldKnight, const Shared<Knight>& newKnight) = 0;
};

class GearData : public engine::Tracked {
 public:
  using ArmListener = std::function<void(const Shared<Arm>& oldArm, const Shared<Arm>& newArm)>;
  using ExperenceListener = std::function<void(int oldExp, int newExp)>;

  static GearData& Instance() { return PerSession<GearData>::get(); }

  // Knights
  /// Rebuilds the knight sequence from the current city; the index stays.
  void Init();
  void SetKnightSequence();
  const std::vector<int>& GetKnightSequence();
  bool HasKnightSequence() const { return knightSequence.has_value(); }
  int CurrentKnightIndex() const { return currentKnightIndex; }
  Shared<Knight> CurrentKnight();
  /// A knight outside the sequence is ignored.
  void CurrentKnight(const Shared<Knight>& knight);
  /// Tells the knight listeners even when the index stays the same.
  bool SetCurrentIndex(int index);
  /// The first knight when the id is not in the sequence.
  void SetCurrentKnightID(int id);
  bool ShiftNextKnight();
  bool ShiftPreviousKnight();
  /// The knight switch of the gear screens: to the knight that `FreeKnight(side)` names (1 or -1). With none that
  /// way, a free current knight stays, and a locked one gives way to the nearest free knight the other way; with none
  /// at all it stays. The listeners hear once, of the knight it lands on.
  void SwitchKnight(int side);
  /// The nearest knight towards `side` (1 or -1) whom the switch can reach: locked ones are passed over. None when
  /// every knight that way is locked, so that the arrow and the page that way lead nowhere.
  Shared<Knight> FreeKnight(int side);
  Shared<Knight> NextKnight() { return knightAt(currentKnightIndex + 1); }
  Shared<Knight> PreviousKnight() { return knightAt(currentKnightIndex - 1); }
  void AddKnightListener(GearKnightListener* listener);
  void RemoveKnightListener(GearKnightListener* listener);
  void ClearKnightListener() { knightListeners.clear(); }

  // Arms
  /// An empty sequence is ignored.
  void Arms(const std::vector<Shared<Arm>>& value);
  const std::vector<Shared<Arm>>& Arms() const { return armSequence; }
  std::optional<std::vector<Shared<Arm>>> GetArmArray() const;
  /// Out of range is ignored.
  void CurrentArmIndex(int index);
  int CurrentArmIndex() const { return armIndex; }
  Shared<Arm> CurrentArm() const { return armAt(armIndex); }
  Shared<Arm> NextArm() const { return armAt(armIndex + 1); }
  Shared<Arm> PreviousArm() const { return armAt(armIndex - 1); }
  /// True at the ends too, where nothing changes.
  bool ShiftNextArm();
  bool ShiftPreviousArm();
  int Find(const Shared<Arm>& arm) const;
  void OnArmChanged(const Shared<Arm>& oldArm, const Shared<Arm>& newArm);
  /// Returns the id to remove it by.
  int AddArmListener(ArmListener listener);
  void RemoveArmListener(int id);
  int AddExperenceListener(ExperenceListener listener);
  void ClearArmListener() { armListeners.clear(); }
  /// Keeps the current arm current; the current arm itself is never removed.
  void RemoveArm(const Shared<Arm>& arm, bool needUpdate = true);
  int Experence() const;
  /// The listeners hear the old and the new value before the arm holds the new one.
  void Experence(int value);

  // Menus and tabs
  void SetGearPreMenu(std::string name) { m_gearPreMenu = std::move(name); }
  const std::string& GetGearPreMenu() const { return m_gearPreMenu; }
  void SetGearNextMenu(std::string name) { m_gearNextMenu = std::move(name); }
  const std::string& GetGearNextMenu() const { return m_gearNextMenu; }
  const std::string& GearNextMenu() const { return m_gearNextMenu; }
  void SetArmPreMenu(std::string name) { m_armPreMenu = std::move(name); }
  const std::string& GetArmPreMenu() const { return m_armPreMenu; }
  int GearLastTab = 0, ArmLastTab = 0, BlackSmithLastTab = 0;

 private:
  Shared<Knight> knightAt(int index);
  bool isFree(int index);
  /// The index of the nearest knight past the current one towards `side` who is not locked; -1 when there is none.
  int freeIndex(int side);
  Shared<Arm> armAt(int index) const;

  std::vector<Shared<Arm>> armSequence;
  int armIndex = 0;
  std::optional<std::vector<int>> knightSequence;
  int currentKnightIndex = 0;
  std::vector<InterfaceRef<GearKnightListener>> knightListeners;
  std::vector<std::pair<int, ArmListener>> armListeners;
  std::vector<std::pair<int, ExperenceListener>> experenceListeners;
  int nextListener = 0;
  std::string m_gearPreMenu, m_gearNextMenu, m_armPreMenu;
};

}  // namespace vellgard
