// Plays the steps of a script for its owner: the new step's view fades in while the one before fades out.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "ui/widgets/IEventHandler.h"

namespace vellgard {

class FTEStepView;
class StepVO;

class FTEDialog : public engine::Tracked, public IEventHandler {
 public:
  /// Hears "next", "end" and whatever the script's buttons send. It may load another step at once.
  using Handler = std::function<void(const std::string& action, const Value& param)>;

  void Init(Handler handler) { del = std::move(handler); }
  void SetFTEData(const Hash& steps) { fteData = steps; }
  /// A step that the script lacks is an error dialog, and gives nothing.
  Shared<StepVO> loadStep(int step);
  void clearStep() { prevStepView = nextStepView = {}; }
  void clearPrevStep() { prevStepView = {}; }
  void hideStep();
  void showNext();
  void SetOffset(float x, float y);
  void HandleItemAction(const std::string& action, const Value& param) override;

  void Update();
  void FixedUpdate();
  void Draw();

  /// Black behind the views.
  bool globalMask = false;

 private:
  void startStep();
  void eachView(void (FTEStepView::*operation)());

  Handler del;
  Hash fteData;
  std::shared_ptr<FTEStepView> prevStepView, nextStepView;
};

}  // namespace vellgard
