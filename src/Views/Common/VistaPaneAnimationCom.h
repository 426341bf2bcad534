// Plays a pane's show tweeners when it is enabled, and its hide animation when it is disabled.
#pragma once

#include "Views/Common/Panes.h"

namespace vellgard::Views::Common {

class VistaPaneAnimationCom : public Component {
  VG_CLASS(VistaPaneAnimationCom, Component)

  std::vector<Ref<engine::Tweener>> tweeners, hideTweeners;
  bool hasDifferentHideTweeners = false;
  /// Seconds; never shorter than the tweeners.
  float duration = 0, hideDuration = 0;

  float GetDuration(bool isHide) const { return isHide ? hideDuration : duration; }

  void OnCreate() override { AwakeInternal(); }
  void OnEnable() override;
  void OnDisable() override { OnDisableAni(); }

 protected:
  virtual void AwakeInternal();
  virtual void OnDisableAni();
};

/// The zoom of a pop-up. A pane that is hidden while it still grows shrinks back the way it came.
class VistaPaneAnimationComInOut : public VistaPaneAnimationCom {
  VG_CLASS(VistaPaneAnimationComInOut, VistaPaneAnimationCom)

  /// What is scaled; the component's own node when empty.
  Ref<Node> target;

 protected:
  void AwakeInternal() override;
  void OnDisableAni() override;

 private:
  static void cloneProperty(const engine::ScaleTweener& from, engine::ScaleTweener& to);
  engine::ScaleTweener& addZoom(std::string_view templatePath);
  void OnZoomInFinished() { hasDifferentHideTweeners = true; }

  bool enableOutAni = false;
};

}  // namespace vellgard::Views::Common
