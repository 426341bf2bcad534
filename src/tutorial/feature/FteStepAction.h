// What carries out one step of a feature tutorial: it shows the step's guidance, waits for the player or a timer,
// takes the guidance away and says that it is done. Each kind of step derives from this.
#pragma once

#include <functional>

#include "core/Engine.h"
#include "tutorial/feature/NewFteDisplayData.h"

namespace vellgard {

class FteStepAction : public engine::Tracked {
 public:
  using DoneDelegate = std::function<void(FteStepAction&)>;

  explicit FteStepAction(Shared<NewFteDisplayData> data) : displayData(std::move(data)) {}
  ~FteStepAction() override = default;

  virtual void Begin(int /*fteId*/) {}
  /// The step-done function that the step names, run after the action is done and before the tutorial hears of it.
  virtual void PreDone() {}
  virtual void OnBeginDone() {}
  virtual void Done() {
    isDone = true;
    if (doneDelegate) doneDelegate(*this);
  }
  virtual void ForceComplete() { Done(); }
  virtual void Active(bool /*active*/) {}
  /// Whether the step stands before the player in a dialog of its own, outside the tutorial's display, so that nothing
  /// that may wait is put over it.
  virtual bool ShowsOwnDialog() const { return false; }

  bool IsDone() const { return isDone; }
  void SetDoneDelegate(DoneDelegate done) { doneDelegate = std::move(done); }

 protected:
  Shared<NewFteDisplayData> displayData;
  bool isDone = false;
  DoneDelegate doneDelegate;
};

}  // namespace vellgard
