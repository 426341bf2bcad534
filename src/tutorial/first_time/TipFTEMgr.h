// A pointing hand at a spot of the city, shown once the camera has brought a building slot into view, and taken away
// by the next gesture, city change or view switch.
#pragma once

#include <memory>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "ui/widgets/IEventHandler.h"

namespace vellgard {

class FTEDialog;
class StepVO;

class TipFTEMgr : public engine::Tracked, public IEventHandler {
 public:
  static constexpr int BoxWidth = 200;
  /// The height of the hint's box, whose middle stands on the spot pointed at.
  static constexpr int BoxHeight = 100;

  TipFTEMgr();
  ~TipFTEMgr() override;

  static Hash steps();

  void HandleItemAction(const std::string&, const Value&) override {}
  /// Once the first-time tutorial is over.
  void Init();
  void Update();
  void FixedUpdate();
  /// Step 0 hides the hint.
  void SetStep(int step);
  /// The step's hint moved to a point of the screen, in pixels.
  void SetStep(int step, float x, float y);
  bool isVisible(std::initializer_list<int> steps) const;
  void Draw(std::initializer_list<int> steps);
  int curStep = 0;

 private:
  std::unique_ptr<FTEDialog> fteDlg;
  Shared<StepVO> curSVO;
};

}  // namespace vellgard
