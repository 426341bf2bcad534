/*
 * Draws a light button, offers its click to the shared action listener first, and falls back to
 * the button's own callback.
 */
#include "ui/widgets/SimpleButton.h"

#include "ui/widgets/ButtonActionListener.h"
#include "ui/widgets/ButtonFace.h"

namespace vellgard {

VG_DESCRIBE(SimpleButton) { VG_FIELDS(action, actionParam, transition, clickParam); }

void SimpleButton::Draw() {
  if (!handlesEvent()) return;
  prot_calcScreenRect();
  applyFont();
  if (runButton(this, rect, *this, isDown, disabled)) Click();
}

void SimpleButton::Click(const Value&) {
  playTapSound();
  // `OnClick` runs only when the listener answers false, so a handled action never reaches it.
  if (!ButtonActionListener::GetInstance().HandleButtonAction(action, actionParam, transition)) OnClick(clickParam);
}

void SimpleButton::EnableBlueButton(bool enable) {
  (enable ? faces::blue : faces::grey).applyTo(mystyle);
  SetDisabled(!enable);
}

}  // namespace vellgard
