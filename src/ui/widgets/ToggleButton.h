// A button that stays selected, and the group that lets only one of several be.
#pragma once

#include "ui/widgets/Label.h"

namespace vellgard {

class ToggleButton : public SimpleUIObj {
  VG_CLASS(ToggleButton, SimpleUIObj)

  ToggleButton();

  std::function<void(bool)> valueChangedFunc;
  /// A `RadioGroup` takes this one over.
  std::function<void(ToggleButton&, bool)> valueChangedFunc2;
  bool lockValue = false;
  Ref<Label> btnDesc;
  bool hasDesc = false;

  void Draw() override;
  bool selected() const { return selected_; }
  /// Tells both callbacks of a change. A locked toggle ignores it.
  void SetSelected(bool value);
  void SetLockValue(bool flag) { lockValue = flag; }
  void SetHasDesc(bool flag) { hasDesc = flag; }
  /// Writes the description and puts it to the right of the toggle.
  void SetDesc(std::string text);

 private:
  bool selected_ = false;
};

class RadioGroup : public engine::Tracked {
 public:
  std::function<void(ToggleButton&)> buttonChangedFunc;

  void addButton(Ref<ToggleButton> button);
  void setSelectedButton(Ref<ToggleButton> button, bool sendChangeEvent = true);
  Ref<ToggleButton> getSelectedButton() const { return currentButton; }
  void SetDisable(bool flag);
  void SetVisible(bool flag);

 private:
  Ref<ToggleButton> currentButton;
  std::vector<Ref<ToggleButton>> childs;
};

}  // namespace vellgard
