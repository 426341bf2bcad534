// Opens, swaps and closes a screen's gear tip: it grows the tip in, refills it with an arm, knows when the opening has
// ended, and hides and empties the tip once it has shrunk away.
#pragma once

#include "core/Engine.h"
#include "gear/Arm.h"

namespace vellgard {

class GearInformationTip;

class GearArmTip {
 public:
  GearArmTip() = default;
  explicit GearArmTip(GearInformationTip* shown);

  void Init();
  void ShowTip(const Shared<Arm>& arm);
  void ChangeTip(const Shared<Arm>& arm);
  void UpdateTip(const Shared<Arm>& arm);
  void CloseTip();
  bool IsShowTip() const;
  bool IsInFinish() const { return isInFinish; }
  /// Shrinking away: closed once, and not to be closed again.
  bool IsClosing() const;
  void SetIsShowCompare(bool compare);
  void OnInFinish() { isInFinish = true; }
  void OnScaleInFinish() { isInFinish = true; }
  void OnOutFinish();
  void OnScaleOutFinish() { OnOutFinish(); }
  void Draw();
  void Update();
  void OnPopOver();

  Ref<GearInformationTip> tip;

 private:
  bool isInFinish = false;
};

}  // namespace vellgard
