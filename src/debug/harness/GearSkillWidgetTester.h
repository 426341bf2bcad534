// Drives the gear screens' grid of skill lines from six buttons of a test stage: two lines added, the first and the
// last changed, and the first and the last removed.
#pragma once

#include "gear/views/GearWidgets.h"

namespace vellgard::Views::Gear::Views {

class GearSkillWidgetTester : public Component {
  VG_CLASS(GearSkillWidgetTester, Component)

 public:
  void Start() override { gsv = node().get<GearSkillWidget>(); }

  void AddItemAttack();
  void AddItemSpeed();
  void RefreshFirstOne();
  void RefreshLastOne();
  void DeleteFirstOne();
  void DeleteLastOne();

 private:
  Ref<GearSkillWidget> gsv;
};

}  // namespace vellgard::Views::Gear::Views
