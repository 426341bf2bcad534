// Asked before rare arms are eaten: it lists them, and either takes them out of the material or goes on.
#pragma once

#include <vector>

#include "gear/Arm.h"
#include "ui/menus/PopMenu.h"

namespace vellgard {

class ArmSelectionConfirmPage : public PopMenu {
  VG_CLASS(ArmSelectionConfirmPage, PopMenu)

 public:
  void Init() override;
  void OnPush(const Value& param) override;

 private:
  Ref<Label> titleTxt, titleDesc, names;
  Ref<Button> btnCancel, btnContinue;
  std::vector<Shared<Arm>> mArmArray;
  ClickAction mUpgradeFunc;
};

}  // namespace vellgard
