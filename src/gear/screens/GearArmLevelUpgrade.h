// The arm menu's level-up tab: the arm in the panel on top, and below it the arms that may be eaten to level it up.
#pragma once

#include "gear/screens/ArmMenu.h"

namespace vellgard {

class GearArmLevelUpgrade : public ArmTabContent {
  VG_CLASS(GearArmLevelUpgrade, ArmTabContent)

 public:
  void Init() override;
  void OnPush(const Value& param) override;
  void OnInActive() override;
  void Update() override;
  void Draw() override;
  void OnPopOver() override;
  void handleNotification(const std::string& type, const Value& body) override;
  void RefreshOnShow() override;

  /// Shows the arm in the panel and rebuilds the list of material.
  void OnSelect(const Shared<Arm>& arm);
  const Shared<Arm>& TheArm() const { return arm; }

 private:
  Shared<Arm> arm;
};

}  // namespace vellgard
