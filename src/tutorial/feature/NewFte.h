// A feature tutorial that runs: its steps one after the other, the server told of its progress, and its end.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "tutorial/feature/NewFteData.h"
#include "tutorial/feature/NewFteStep.h"

namespace vellgard {

// Declares the running tutorial, which owns its step objects and shares the data they were built
// from. A caller sets the done delegate, calls Begin, and is told of the end through that
// delegate. In between, the steps call back into OnStepDone, while tab changes and forced moves
// come from outside.
class ToolBar;

class NewFte : public engine::Tracked {
 public:
  using DoneDelegate = std::function<void(NewFte&)>;
  static constexpr const char* CommitStateFinish = "finish";

  explicit NewFte(Shared<NewFteData> data);

  const Shared<NewFteData>& FteData() const { return fteData; }
  // Gives -1 when there is no data, so callers can ask without a test.
  int Id() const { return fteData ? fteData->id : -1; }
  /// None past the last step.
  Shared<NewFteStepData> CurrStepData() const;
  // The pointer belongs to fteSteps and is null when the cursor is out of range.
  NewFteStep* CurrStep() const;
  int CurrStepIndex() const { return currStepIndex; }
  bool IsActive() const { return isActive; }
  void SetDoneDelegate(DoneDelegate done) { doneDelegate = std::move(done); }

  void Begin();
  void BeginStep(int index);
  bool IsStepCan(int index) const;
  bool DoNextStep();
  void OnStepDone(NewFteStep& step);
  void OnFteDone();

  void ForceActive(bool active);
  void OnTabChangedIndex(ToolBar& toolbar, int index);
  void ForceComplete();
  void ForceCompleteStep(int stepId);
  void ForceGotoStep(int index);
  void Update();

  void LoomNetReqStepComplete();
  void ReqStepCompleteOk(const Hash& result);
  void ReqStepCompleteError(const std::string& msg, const std::string& errorCode);

 private:
  void InitVariables();
  void FillSteps();
  int stepCount() const { return static_cast<int>(fteSteps.size()); }

  Shared<NewFteData> fteData;
  std::vector<std::unique_ptr<NewFteStep>> fteSteps;
  // Zero-based, and used for both the data records and fteSteps.
  int currStepIndex = 0;
  DoneDelegate doneDelegate;
  bool isActive = false;
};

}  // namespace vellgard
