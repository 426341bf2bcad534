// Asked before rare arms are eaten: it lists them, and either takes them out of the material or goes on.
#pragma once

#include <optional>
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

  /// The most rows shown at once: one for each material slot.
  static constexpr int kShownRows = 4;

 private:
  /// Grows the page from its one-row layout to show every rare arm, up to `kShownRows`, and no part of the next.
  void fitRows(int rows);

  Ref<ArmCancelSelectItem> listItem;
  Ref<Label> titleTxt, titleDesc, scrollViewBg, topMaskForRT, bottomMaskForRT;
  Ref<ScrollView> scrollView;
  Ref<Button> btnCancel, btnContinue;
  std::vector<Shared<Arm>> mArmArray;
  ClickAction mUpgradeFunc;
  /// The layout of the template, for one row.
  struct Layout {
    Rect page, background, list, cancel, ok;
  };
  std::optional<Layout> oneRow;
};

}  // namespace vellgard
