#include "Views/Common/VistaPaneBase.h"

#include "Views/Common/VistaPaneAnimationCom.h"
#include "core/CoHelper.h"

namespace vellgard::Views::Common {

VG_DESCRIBE(VistaPaneBase) { VG_FIELDS(animationCom); }

void VistaPaneBase::InitWithObject(const Value& obj) {
  Init();
  OnInitWithData(obj);
}

void VistaPaneBase::RegistShowStartEvt(std::function<void()> onShowStart) {
  if (onShowStart) mOnShowStart.push_back(std::move(onShowStart));
}

void VistaPaneBase::RegistHideEndEvt(std::function<void(VistaPaneBase&)> onHideEnd) {
  if (onHideEnd) mOnHideEnd.push_back(std::move(onHideEnd));
}

void VistaPaneBase::ClearEventHook() {
  mOnShowStart.clear();
  mOnHideEnd.clear();
}

float VistaPaneBase::GetShowDuration() const { return animationCom ? animationCom->GetDuration(false) : 0; }

void VistaPaneBase::Show() {
  if (!initialized) Init();
  VistaItem::Show();
  for (const auto& hook : std::exchange(mOnShowStart, {})) hook();
  if (animationCom) animationCom->setEnabled(true);
}

void VistaPaneBase::afterHideAnimation(End end) {
  if (IsActive() && animationCom)
    CoHelper::Instance().StartCo(hide(this, end));
  else
    (this->*end)();
}

Task VistaPaneBase::hide(Ref<VistaPaneBase> pane, End end) {
  pane->animationCom->setEnabled(false);
  co_await engine::seconds(pane->animationCom->GetDuration(true));
  if (pane) (*pane.*end)();
}

void VistaPaneBase::HideEnd() {
  for (const auto& hook : std::exchange(mOnHideEnd, {})) hook(*this);
  VistaItem::Hide();
}

void VistaPaneBase::CleanImmediately() {
  ClearEventHook();
  VistaItem::HideAndClean();
}

}  // namespace vellgard::Views::Common
