/*
 * Draws a button, follows its press and offers a click to the action listener, then to OnClick if
 * the listener declines. Draw notes the touch area, lets runButton paint or read input for the
 * current GUI event, and calls Click last. The face changers rewrite mystyle, which the next Draw
 * paints. TouchAreaButton sets a tint and runs the same Draw, while SwitchButton has its own Draw
 * and Click around an on/off state.
 */
#include "ui/widgets/Button.h"

#include "ui/widgets/ButtonFace.h"

namespace vellgard {
namespace {

/// A screen's one main action stays green wherever code asks for the everyday face.
void wearEverydayFace(Style& style, const ButtonFace& blue) {
  (style.name == "primary" ? faces::green : blue).applyTo(style);
}

}  // namespace

VG_DESCRIBE(Button) { VG_FIELDS(enableSound, action, actionParam, transition, clickParam, m_bClicked, mTouchRect); }
VG_DESCRIBE(TouchAreaButton) { VG_FIELDS(malpha); }
VG_DESCRIBE(SwitchButton) {
  VG_FIELDS(on, textureOn, textureOff, styleOn, styleOff, textRectOn, textRectOff, textOn, textOff);
}

Button::Button() { mystyle = themeStyle("button"); }

void Button::Draw() {
  if (!visible) return;
  NoteHeight();
  DrawInterface();
  UpdateTouchArea();
  // Height and touch area are noted above this test, so they stay current on passes that stop
  // here.
  if (!handlesEvent()) return;
  prot_calcScreenRect();
  applyFont();

  const auto keptAbout = keptBox();
  std::optional<GuiScope> restore;
  if (alphaEnable || keptAbout) restore.emplace();
  if (keptAbout) Gui::keepShapeAbout(*keptAbout);
  applyAlpha();
  const bool clicked = runButton(this, rect, *this, isDown, disabled, node().parent());
  // Ends this button's alpha and shape before Click, so that the handler runs under the GUI state
  // that Draw was entered with.
  restore.reset();
  if (clicked && !m_bClicked) Click();
}

void Button::Click(const Value&) {
  if (enableSound) playTapSound();
  if (!ButtonActionListener::GetInstance().HandleButtonAction(action, actionParam, transition)) OnClick(clickParam);
}

void Button::setNorAndActBG(std::string_view normalBg, std::string_view activeBg) {
  mystyle.normal.background = Picture::load(fmt::format("Textures/UI/button/{}", normalBg));
  mystyle.active.background = Picture::load(fmt::format("Textures/UI/button/{}", activeBg));
}

void Button::setUsable(bool usable) {
  // Overwrites an earlier SetEnableSound(false), so a button meant to stay silent must be muted
  // again after a face change that enables it.
  enableSound = usable;
  SetDisabled(!usable);
}

// Face swaps leave style.name alone, so a primary button that went grey still comes back green.
void Button::changeToBlueOnly() { wearEverydayFace(mystyle, faces::blue); }
void Button::changeToGreyOnly() { faces::grey.applyTo(mystyle); }
void Button::changeToNoEdgeBlueOnly() { wearEverydayFace(mystyle, faces::noEdgeBlue); }
void Button::changeToNoEdgeGreyOnly() { faces::noEdgeGrey.applyTo(mystyle); }

void Button::changeToBlue() {
  setUsable(true);
  changeToBlueOnly();
}
void Button::changeToBlueExt() {
  setUsable(true);
  wearEverydayFace(mystyle, faces::blueExt);
}
void Button::changeToBlueNew() {
  setUsable(true);
  wearEverydayFace(mystyle, faces::blueNew);
}
void Button::changeToRed() {
  setUsable(true);
  faces::red.applyTo(mystyle);
}
void Button::changeToGreen() {
  setUsable(true);
  faces::green.applyTo(mystyle);
}
void Button::changeToOrange() {
  setUsable(true);
  faces::orange.applyTo(mystyle);
}
void Button::changeToNoEdgeBlue() {
  setUsable(true);
  changeToNoEdgeBlueOnly();
}
void Button::changeToNoEdgeGreen() {
  setUsable(true);
  faces::noEdgeGreen.applyTo(mystyle);
}
void Button::changeToGrey() {
  setUsable(false);
  changeToGreyOnly();
}
void Button::changeToGreyExt() {
  setUsable(false);
  faces::greyExt.applyTo(mystyle);
}
void Button::changeToGrayNew() {
  setUsable(false);
  faces::greyNew.applyTo(mystyle);
}
void Button::changeToNoEdgeGrey() {
  setUsable(false);
  changeToNoEdgeGreyOnly();
}

void Button::EnableBlueButton(bool enable) { enable ? changeToBlue() : changeToGrey(); }
void Button::EnableBlueButtonExt(bool enable) { enable ? changeToBlueExt() : changeToGreyExt(); }

void Button::UpdateTouchArea() { touchArea = Gui::designRect(drawnAt(TouchRect())); }

Rect Button::GetAbsoluteRect() { return touchArea; }

TouchAreaButton::TouchAreaButton() { mystyle = themeStyle("touchArea"); }

void TouchAreaButton::Draw() {
  const GuiScope restore;
  // Scaled by the alpha in force: 0.4 under a colour of alpha 0.5 gives 0.2.
  Gui::setColor(Color::black().withAlpha(malpha * Gui::color().a));
  Button::Draw();
}

SwitchButton::SwitchButton() : styleOn(themeStyle("outlinedCenter")), styleOff(styleOn) {
  mystyle = themeStyle("switch");
}

void SwitchButton::SetOn(bool flag) {
  on = flag;
  if (textureOn && textureOff) mystyle.normal.background = mystyle.on.background = on ? textureOn : textureOff;
}

void SwitchButton::Draw() {
  if (!handlesEvent()) return;
  if (font) {
    FontMgr::SetStyleFont(styleOn, *font);
    FontMgr::SetStyleFont(styleOff, *font);
  }
  // The flip is left to Click, so that the pictures change with the state and the caption below
  // already shows the new one.
  if (Gui::toggle(this, rect, on, {}, mystyle) != on) Click();

  Rect area = on ? textRectOn : textRectOff;
  // A switch 100 wide and 40 high has its caption from x 0 to 60 when on and from 40 to 100 when
  // off, which leaves a square for the knob.
  if (area == EMPTY_RECT) area = {on ? 0 : rect.height, 0, rect.width - rect.height, rect.height};
  Gui::label(area.moved(rect.position()), on ? textOn : textOff, on ? styleOn : styleOff);
}

// Flips first, so that OnClick reads the new state. Button::Click is not called, so this plays no
// tap sound and does not ask the listener.
void SwitchButton::Click(const Value&) {
  SetOn(!on);
  OnClick(clickParam);
}

}  // namespace vellgard
