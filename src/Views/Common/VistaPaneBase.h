// An item that is set up with data, and shown and hidden through an optional animation.
#pragma once

#include "Views/Common/VistaItem.h"

namespace vellgard::Views::Common {

class VistaPaneAnimationCom;

class VistaPaneBase : public VistaItem {
  VG_CLASS(VistaPaneBase, VistaItem)

  Ref<VistaPaneAnimationCom> animationCom;
  bool initialized = false;

  void InitWithObject(const Value& obj);
  /// Each hook runs once and is then forgotten.
  void RegistShowStartEvt(std::function<void()> onShowStart);
  void RegistHideEndEvt(std::function<void(VistaPaneBase&)> onHideEnd);
  void ClearEventHook();
  float GetShowDuration() const;

  void Show() override;
  void Hide() override;
  void HideAndClean() override;
  virtual void Init() { initialized = true; }
  /// Where a pane reads the parameter that it was pushed with.
  virtual void OnInitWithData(const Value& obj) {}
  virtual void HideEnd();
  virtual void HideImmediately();
  virtual void HideAndCleanEnd() { VistaPaneBase::CleanImmediately(); }
  virtual void CleanImmediately();
  /// Called once each time the pane leaves the screen, whichever way it goes: `Hide` (as its fade begins),
  /// `HideAndClean`, `HideImmediately`, `CleanImmediately`, or its destruction while shown. A pane that hears
  /// something while it is shown (a push notice, a model's signal) starts in `Show` and stops here, in one
  /// place. A pane hidden twice hears it once, and one that was never shown not at all.
  virtual void OnLeaveScreen() {}

  void OnDestroy() override;

 protected:
  /// From now until its next way out the pane counts as on the screen, and owes its `OnLeaveScreen`. `Show` says
  /// so; a pane that starts to hear before it shows, such as one waiting for the answer that shows it, says so where
  /// it starts.
  void NoteOnScreen() { onScreen_ = true; }
  /// Whether the pane stays on the screen: from `Show` or `NoteOnScreen` until its next way out.
  bool IsOnScreen() const { return onScreen_; }

 private:
  void afterHideAnimation(std::string_view callName, std::function<void()> end);
  /// The pane's way out, whichever it is: `OnLeaveScreen` once for each stay.
  void leaveScreen();

  std::vector<std::function<void()>> mOnShowStart;
  std::vector<std::function<void(VistaPaneBase&)>> mOnHideEnd;
  bool onScreen_ = false;
};

}  // namespace vellgard::Views::Common
