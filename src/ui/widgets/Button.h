// The clickable widget, and its variants.
#pragma once

#include "ui/widgets/ButtonActionListener.h"
#include "ui/widgets/ITouchable.h"
#include "ui/widgets/SimpleUIObj.h"

namespace vellgard {

class Button : public SimpleUIObj, public Touchable {
  VG_CLASS(Button, SimpleUIObj)

  Button();

  bool enableSound = true;
  /// Offered to the `ButtonActionListener` before `OnClick` gets the click.
  std::string action, actionParam, transition;
  Value clickParam;
  bool isDown = false;
  /// While set, clicks are not reported.
  bool m_bClicked = false;

  void Draw() override;
  /// Passes `clickParam` on, whatever `param` is.
  void Click(const Value& param = {}) override;
  void SetEnableSound(bool flag) { enableSound = flag; }
  /// Takes the two faces from the folder of button pictures.
  void setNorAndActBG(std::string_view normalBg, std::string_view activeBg);

  // Coloured faces enable the button and its sound, grey ones switch both off, and those that end in Only change just
  // the face. Blue is the everyday face: a button whose style is "primary" goes back to its green instead.
  void changeToBlue();
  virtual void changeToBlueOnly();
  void changeToBlueExt();
  void changeToBlueNew();
  void changeToRed();
  void changeToGreen();
  void changeToOrange();
  void changeToGrey();
  virtual void changeToGreyOnly();
  void changeToGreyExt();
  void changeToGrayNew();
  void changeToNoEdgeBlue();
  virtual void changeToNoEdgeBlueOnly();
  void changeToNoEdgeGreen();
  void changeToNoEdgeGrey();
  virtual void changeToNoEdgeGreyOnly();
  void EnableBlueButton(bool enable);
  void EnableBlueButtonExt(bool enable);

  /// The area that gestures hit; the widget's own unless set.
  Rect TouchRect() const { return mTouchRect == EMPTY_RECT ? rect : mTouchRect; }
  void SetTouchRect(const Rect& area) { mTouchRect = area; }
  void InitTouchable() { mTouchRect = rect; }
  /// Notes where gestures hit it, from where it is drawn now.
  void UpdateTouchArea();
  Rect GetAbsoluteRect() override;
  bool IsVisible() override { return visible; }

 private:
  void setUsable(bool usable);

  Rect mTouchRect;
  /// Where gestures hit it on the design screen, as last drawn.
  Rect touchArea;
};

/// A hit area that darkens what lies under it while pressed.
class TouchAreaButton : public Button {
  VG_CLASS(TouchAreaButton, Button)

  TouchAreaButton();

  float malpha = 0.4f;

  void Init() override {}
  void Draw() override;
};

/// An on/off switch, with a caption for each state.
class SwitchButton : public Button {
  VG_CLASS(SwitchButton, Button)

  SwitchButton();

  bool on = false;
  /// Replace the style's two backgrounds, when set.
  Picture textureOn, textureOff;
  Style styleOn, styleOff;
  /// Inside the button; left empty, the half that the knob does not cover.
  Rect textRectOn, textRectOff;
  std::string textOn, textOff;

  void SetOn(bool flag);
  void Draw() override;
  void Click(const Value& param = {}) override;
};

}  // namespace vellgard
