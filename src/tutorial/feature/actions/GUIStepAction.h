// The base of the steps over the immediate-mode menus: it shows the step's dialog, finds the widget that the step
// follows (waiting for its menu), puts the arrow and border on it, and runs the step-done function.
#pragma once

#include <string>
#include <vector>

#include "tutorial/feature/FteStepAction.h"
#include "tutorial/feature/TimerSimulator.h"

namespace vellgard {

class NewFteDialog;
class NewFteStep;
class UIObject;

class GUIStepAction : public FteStepAction {
 public:
  /// The pause between finding the traced widget and listening for the player, and between looks for a menu.
  static constexpr float kSkipFrameTime = 0.5f;

  using FteStepAction::FteStepAction;

  void Begin(int fteId) override { FteStepAction::Begin(fteId); }
  /// The way in that the step uses.
  virtual void Begin(int fteId, NewFteStep& step);
  virtual void StartSkipFrameTimer();
  virtual void OnTimerDone() { OnBeginDone(); }
  /// The traced widget has been found and is drawn above the mask, half a second before the step listens.
  virtual void OnTraced() {}
  /// Finds the traced widget once its menu is loaded, looking again every half second until it is.
  void WaitForMenu();
  void PreDone() override;
  void OnBeginDone() override {}
  void Done() override;
  void Active(bool active) override;

  UIObject* TraceUIObj() const { return traceObj.get(); }
  UIObject* ReciverObj() const { return reciverObj.get(); }

 protected:
  /// A half-second wait on the display's clock that does nothing once the action is gone.
  void after(float seconds, std::function<void()> then);
  Ref<UIObject> resolve(const std::string& path) const;

  Ref<UIObject> traceObj;
  Ref<UIObject> reciverObj;
  Ref<UIObject> arrowObj;
  Ref<UIObject> highlightObj;
  Ref<NewFteDialog> dialog;
  std::vector<std::string> hierarchyNames;
};

}  // namespace vellgard
