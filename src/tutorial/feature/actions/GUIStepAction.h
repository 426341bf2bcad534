// The base of the steps over the immediate-mode menus: it shows the step's dialog, finds the widget that the step
// follows (waiting for its menu), puts the arrow and border on it, and runs the step-done function.
#pragma once

#include <string>
#include <vector>

#include "core/Unbuilt.h"
#include "tutorial/feature/FteStepAction.h"

namespace vellgard {

class NewFteStep;
class UIObject;

class GUIStepAction : public FteStepAction {
 public:
  using FteStepAction::FteStepAction;

  void Begin(int fteId) override { FteStepAction::Begin(fteId); }
  /// The way in that the step uses.
  virtual void Begin(int /*fteId*/, NewFteStep& /*step*/) { VG_UNBUILT(); }
  virtual void StartSkipFrameTimer() { VG_UNBUILT(); }
  virtual void OnTimerDone() { OnBeginDone(); }
  void WaitForMenu() { VG_UNBUILT(); }
  void PreDone() override { VG_UNBUILT(); }
  void OnBeginDone() override {}
  void Done() override { FteStepAction::Done(); }
  void Active(bool /*active*/) override { VG_UNBUILT(); }

  UIObject* TraceUIObj() const { return traceObj.get(); }
  UIObject* ReciverObj() const { return reciverObj.get(); }

 protected:
  Ref<UIObject> traceObj;
  Ref<UIObject> reciverObj;
  Ref<UIObject> arrowObj;
  Ref<UIObject> highlightObj;
  std::vector<std::string> hierarchyNames;
};

}  // namespace vellgard
