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
  virtual void HideImmediately() { VistaItem::Hide(); }
  virtual void HideAndCleanEnd() { VistaPaneBase::CleanImmediately(); }
  virtual void CleanImmediately();

  void OnDestroy() override { ClearEventHook(); }

 private:
  void afterHideAnimation(std::string_view callName, std::function<void()> end);

  std::vector<std::function<void()>> mOnShowStart;
  std::vector<std::function<void(VistaPaneBase&)>> mOnHideEnd;
};

}  // namespace vellgard::Views::Common
