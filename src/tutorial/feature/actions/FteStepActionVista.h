// The base of the steps over the panes: it waits for the pane that the step's path starts from, for a minute at
// most, finds the traced scene object in it, and sends the step-done message.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tutorial/feature/FteStepAction.h"

namespace vellgard {

class FteStepActionVista : public FteStepAction {
 public:
  /// How long the pane is waited for, and how often it is looked for; seconds.
  static constexpr float Wait_Menu_Time = 60;
  static constexpr float kLookInterval = 0.5f;

  using FteStepAction::FteStepAction;

  void Begin(int fteId) override;
  void OnBeginDone() override { GetTraceVistaObj(); }
  void PreDone() override;
  void Done() override;
  void Active(bool active) override;

  void GetTraceVistaObj();
  Node* TraceVistaObj() const { return traceVistaObj.get(); }

 protected:
  engine::Task WaitForMenu();
  engine::Task WaitForVistaTab();
  void start(engine::Task task);
  /// Asks `found` about the pane's name until it says yes, or the wait is over.
  engine::Task waitFor(std::function<bool(const std::string&)> found);
  /// Ends the step's own tutorial as completed, where the step cannot go on.
  void GiveUpFte() const;

  int mFteId = 0;
  std::vector<std::string> mTracePathNames;
  Ref<Node> traceVistaObj;
  Ref<Node> reciverObj;
};

}  // namespace vellgard
