/*
 * Takes a pane through set-up, show and hide, with one-shot hooks at the start of showing and the
 * end of hiding. A hide with an animation is finished by a delayed call, which a new `Show`
 * cancels. The `onScreen_` flag is shared by the ways out, so `OnLeaveScreen` runs once for each
 * stay.
 */
#include "Views/Common/VistaPaneBase.h"

#include "Views/Common/VistaPaneAnimationCom.h"

namespace vellgard::Views::Common {

namespace {

constexpr char kHideCall[] = "HideEnd";

}  // namespace

VG_DESCRIBE(VistaPaneBase) { VG_FIELDS(animationCom); }

void VistaPaneBase::InitWithObject(const Value& obj) {
  // `Init` comes first, so `OnInitWithData` can use what it prepared. It runs on each call, even
  // if the pane is already initialized.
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
  // Shown again while it fades, it stays.
  cancelCall(kHideCall);
  NoteOnScreen();
  VistaItem::Show();
  // The list is emptied before the hooks run, so one that registers another adds it for the next
  // `Show` and does not disturb this loop.
  for (const auto& hook : std::exchange(mOnShowStart, {})) hook();
  if (animationCom) animationCom->setEnabled(true);
}

void VistaPaneBase::afterHideAnimation(std::string_view callName, std::function<void()> end) {
  // An inactive pane, or one without an animation, ends at once within the caller's `Hide`;
  // hide-end hooks must therefore be registered beforehand.
  if (!IsActive() || !animationCom) return end();
  animationCom->setEnabled(false);
  callAfter(callName, animationCom->GetDuration(true), std::move(end));
}

void VistaPaneBase::leaveScreen() {
  // The flag drops before the call, so an override that hides the pane again does not get a second
  // notice.
  if (std::exchange(onScreen_, false)) OnLeaveScreen();
}

void VistaPaneBase::Hide() {
  leaveScreen();
  afterHideAnimation(kHideCall, [this] { HideEnd(); });
}

void VistaPaneBase::HideAndClean() {
  leaveScreen();
  afterHideAnimation("HideAndCleanEnd", [this] { HideAndCleanEnd(); });
}

void VistaPaneBase::HideEnd() {
  for (const auto& hook : std::exchange(mOnHideEnd, {})) hook(*this);
  VistaItem::Hide();
}

// Hide-end hooks are neither run nor dropped here; they wait for the next `HideEnd`.
void VistaPaneBase::HideImmediately() {
  leaveScreen();
  VistaItem::Hide();
}

void VistaPaneBase::CleanImmediately() {
  leaveScreen();
  ClearEventHook();
  VistaItem::HideAndClean();
}

// Whoever destroys a pane while it is shown, as the pane host does when it is swept away with the menus, tells it
// nothing else.
void VistaPaneBase::OnDestroy() {
  leaveScreen();
  ClearEventHook();
}

}  // namespace vellgard::Views::Common
