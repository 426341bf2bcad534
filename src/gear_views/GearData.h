// What the gear screens have chosen: the arms the player browses, the one in front, and who listens for a change.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/Singleton.h"
#include "gear/Arm.h"
#include "gear/Knight.h"

namespace vellgard {

class GearData : public engine::Tracked {
 public:
  using ArmListener = std::function<void(const Shared<Arm>& oldArm, const Shared<Arm>& newArm)>;

  static GearData& Instance() { return PerSession<GearData>::get(); }

  /// Forgets the sequence and the knight; the listeners stay with their screens.
  void Init();
  /// An empty sequence is ignored.
  void Arms(const std::vector<Shared<Arm>>& arms);
  const std::vector<Shared<Arm>>& Arms() const { return arms; }
  /// Out of range is ignored.
  void CurrentArmIndex(int index);
  int CurrentArmIndex() const { return current; }
  Shared<Arm> CurrentArm() const;
  Shared<Knight> CurrentKnight() const { return knight; }
  void CurrentKnight(const Shared<Knight>& value) { knight = value; }
  void OnArmChanged(const Shared<Arm>& oldArm, const Shared<Arm>& newArm);
  /// Returns the id to remove it by.
  int AddArmListener(ArmListener listener);
  void RemoveArmListener(int id);
  /// Keeps the current arm current.
  void RemoveArm(const Shared<Arm>& arm);
  void SetGearNextMenu(std::string name) { nextMenu = std::move(name); }
  const std::string& GearNextMenu() const { return nextMenu; }

 private:
  std::vector<Shared<Arm>> arms;
  int current = -1;
  Shared<Knight> knight;
  std::vector<std::pair<int, ArmListener>> listeners;
  int nextListener = 0;
  std::string nextMenu;
};

}  // namespace vellgard
