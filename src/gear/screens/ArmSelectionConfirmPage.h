// Asked before rare arms are eaten: it lists them, and either takes them out of the material or goes on.
#pragma once

#include <vector>

#include "gear/Arm.h"
#include "ui/menus/PopMenu.h"

namespace vellgard {

class ArmCancelSelectItem;
class ScrollView;

class ArmSelectionConfirmPage : public PopMenu {
  VG_CLASS(ArmSelectionConfirmPage, PopMenu)

 public:
  void Init() override;
  void Update() override;
  void OnPush(const Value& param) override;
  void OnPopOver() override;
  void DrawItem() override;

 private:
  Ref<ArmCancelSelectItem> listItem;
  Ref<Label> titleTxt, titleDesc, scrollViewBg, topMaskForRT, bottomMaskForRT;
  Ref<ScrollView> scrollView;
  Ref<Button> btnCancel, btnContinue;
  std::vector<Shared<Arm>> mArmArray;
  ClickAction mUpgradeFunc;
};

}  // namespace vellgard
