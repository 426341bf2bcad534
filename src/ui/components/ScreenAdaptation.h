// Components that fit screens of panes to the device.
#pragma once

#include "core/Engine.h"
#include "engine/panes/PaneCamera.h"

namespace vellgard {

struct RateRangeHeightPair : engine::Described {
  VG_CLASS(RateRangeHeightPair, engine::Described)
  /// An aspect ratio, such as [16, 9].
  Vec2 RateRange{1};
  int Height = 0;
};

/// Gives a camera the height of the last pair whose ratio is within `Error` of its own.
class ResolutionModify : public Component {
  VG_CLASS(ResolutionModify, Component)
  std::vector<RateRangeHeightPair> RateRangeHeightPairList;
  Ref<engine::PaneCamera> Camera;
  float Error = 0;
  void OnCreate() override;
};

/// Sets the frame rate and removes itself.
class SetTargetFrame : public Component {
  VG_CLASS(SetTargetFrame, Component)
  int TargetFrame = 60;
  void OnCreate() override;
};

/// Keeps the shorter side of its node's camera at `targetHeight` units.
class UIRootAdjustment : public Component {
  VG_CLASS(UIRootAdjustment, Component)
  int targetHeight = 720;
  void Update() override;
};

/// Keeps the pane cameras clear of a notch and a home bar.
class CheckIphoneXAdapterVista : public Component {
  VG_CLASS(CheckIphoneXAdapterVista, Component)
  static void checkIphoneXAdapter();
  void Start() override;
  void Update() override { checkIphoneXAdapter(); }
};

/// Gives every label below it the lettering of one style.
class ModifyChildrenUiLablesForAndroidFont : public Component {
  VG_CLASS(ModifyChildrenUiLablesForAndroidFont, Component)
  engine::Style AndroidFont;
  void OnCreate() override;
};

class UiLocalizationLabelBase : public Component {
  VG_CLASS(UiLocalizationLabelBase, Component)
  std::string Key;
  virtual engine::PaneLabel& UiLabel() const { return *Ref(node().get<engine::PaneLabel>()); }
  void ResetForCurrentLanguage() { UiLabel().text = Key; }
  void Start() override { ResetForCurrentLanguage(); }
};

}  // namespace vellgard
