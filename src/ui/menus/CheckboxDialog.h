// Asks before a building or a research is finished with gems, with a box to stop the question for good.
// Push "CheckboxDialog" with a `Shared<CheckboxDialogVo>` and "trans_pop".
#pragma once

#include "Views/Common/PaneInputBlock.h"
#include "ui/menus/PopMenu.h"

namespace vellgard {

class ToggleButton;

struct CheckboxDialogVo : engine::Record {
  using Action = std::function<void()>;
  enum Type { INSTANT_BUILD = 1, INSTANT_RESEARCH = 2 };

  Type type = INSTANT_BUILD;
  int price = 0;
  int buildingTypeId = 0;  ///< Or the type of the research.
  int currentLevel = 0;
  int cityPos = 0;
  int resourceToGems = 0;  ///< The gems that stand in for missing resources.
  /// Prices the order as it now stands, when the screen beneath prices it again, as after a knight posted on the
  /// ruler's other device; without it `price` stands.
  std::function<void(CheckboxDialogVo&)> reprice;

  /// For a building.
  std::function<void(int type, int level, int slot, int resourceToGems, int price, Action close)> okFunction;
  Action closeFunction;
  /// For a research.
  std::function<void(int type, int level, Action done, int resourceToGems, int price)> okFunction2;
  Action callBackFunction;
};

class CheckboxDialog : public PopMenu {
  VG_CLASS(CheckboxDialog, PopMenu)

  /// The preference: 1 (the default) asks, 0 does not.
  static constexpr char kPreference[] = "INSTANT_FINISH";

  void Init() override;
  void OnPush(const Value& param) override;
  void OnPop() override;
  /// A dialog that is swept away gets no `OnPop`.
  void OnPopOver() override;
  /// A menu that opens over the dialog, as an offer's panes that pop up on their own, takes the touches until it goes.
  void SetDisabled(bool disabled) override;
  void handleNotification(const std::string& type, const Value& body) override;

 private:
  void confirm();

  Ref<Label> tip, msg, msgTwo, price;
  Ref<Button> btnConfirm;
  Ref<ToggleButton> checkBox;
  Shared<CheckboxDialogVo> checkboxVo;
  Views::Common::PaneInputBlock paneBlock;
  bool asking = false;
};

}  // namespace vellgard
