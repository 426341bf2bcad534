// The step that lets the player tap the traced button or tab, which does what it always does, once, and ends the step.
#pragma once

#include "tutorial/feature/actions/GUIStepAction.h"
#include "ui/widgets/Widget.h"

namespace vellgard {

class Button;
class ToolBar;

class GuideControlValueChanged : public GUIStepAction {
 public:
  using GUIStepAction::GUIStepAction;
  /// A step dropped before the player's tap gives the control its own handler back.
  ~GuideControlValueChanged() override;
  /// A traced button takes its tap only through the step: until the step listens, a tap does nothing, so that
  /// the button's own work cannot run past the guide, which would then point at it from under what it opened.
  void OnTraced() override;
  void OnBeginDone() override;
  void Done() override;

  /// What the traced control did before the step took its handler: the control, its handler, its parameter.
  static constexpr std::size_t kSavedEntries = 3;
  void ReplaceBtnOnClick(const Value& param);
  void ReplaceToolbarTabChanged(int index);
  bool IsWrapped() const { return replaceParams.size() == kSavedEntries; }

 private:
  void wrap(Button& button);
  void wrap(ToolBar& bar);
  /// Gives the traced control its own handler back.
  void restore();

  std::vector<Value> replaceParams;
  /// The half second after the step began is over, and the traced control's tap ends the step.
  bool listening = false;
  /// A button whose click the action listener takes does not reach its handler, so the step takes both.
  std::string savedAction, savedActionParam, savedTransition;
};

}  // namespace vellgard
