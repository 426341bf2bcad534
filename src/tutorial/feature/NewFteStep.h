// One step of a running feature tutorial: it makes the action that its record names and reports when it is done.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/Engine.h"
#include "tutorial/feature/FteStepAction.h"
#include "tutorial/feature/NewFteStepData.h"

namespace vellgard {

class NewFteStep : public engine::Tracked {
 public:
  using DoneDelegate = std::function<void(NewFteStep&)>;

  explicit NewFteStep(Shared<NewFteStepData> data) : stepData(std::move(data)) {}

  void SetDoneDelegate(DoneDelegate done) { doneDelegate = std::move(done); }
  const Shared<NewFteStepData>& StepData() const { return stepData; }
  FteStepAction* Action() const { return actionEntity.get(); }
  bool IsDone() const { return actionEntity && actionEntity->IsDone(); }

  /// Makes and begins the action of the step's record; a name that its family lacks makes none.
  void Begin(int fteId);
  void BeginVistaFte(int fteId);
  /// The step-done function, then the tutorial is told.
  void Done();
  void Active(bool active);
  void ForceComplete();
  Hash FindServerMsgReplay(const std::string& phpName) const;

 private:
  std::shared_ptr<FteStepAction> Create(bool vista);
  void Install(std::shared_ptr<FteStepAction> action);

  Shared<NewFteStepData> stepData;
  std::shared_ptr<FteStepAction> actionEntity;
  /// Actions that a new begin replaced: one of them may still be on the stack.
  std::vector<std::shared_ptr<FteStepAction>> replaced;
  DoneDelegate doneDelegate;
};

}  // namespace vellgard
