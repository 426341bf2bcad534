// The tutorial's own small widgets: masks, the lit frame, buttons, the pointing hand and fading texts.
#pragma once

#include "tutorial/first_time/StepVO.h"
#include "ui/widgets/SimpleButton.h"
#include "ui/widgets/SimpleLabel.h"

namespace vellgard {

/// A picture of the tutorial's folder.
Picture tutorialPicture(std::string_view name);
/// Applies the record's "border", "normal" and "active", where it has them.
void applyFaces(Style& style, const ElementVO& record);

/// Darkens the screen, but for an optional hole.
class FTEMask : public UIElement {
 public:
  static constexpr float kUsualAlpha = 0.5f;
  /// Where the last fade stands, so that one step's mask goes on from the one before.
  static inline float globalAlpha = kUsualAlpha;

  FTEMask() { alpha = kUsualAlpha; }

  void startFadeInToAlpha(float target);
  void startFadeIn() { startFadeInToAlpha(kUsualAlpha); }
  void startFadeOut() { startFadeInToAlpha(0); }
  void drillRect(const Rect& hole) { dRect = hole; }
  void FixedUpdate() override;
  void Draw() override;

 private:
  Rect dRect;
  std::optional<float> destAlpha;
};

/// The fade through black that ends the tutorial.
class FTEEndView : public FTEMask {
 public:
  void Init(const ElementVO& record);
  void startPlay();
  void playPercent(float share);
  void endPlay();
  void FixedUpdate() override;

  std::function<void()> endedFunc;

 private:
  /// The alpha at the start, at the share `p1` of the way, and at the end.
  float a1 = 0, a2 = 0, a3 = 0, p1 = 0;
  float totalTime = 0, dtime = 0;
  bool playing = false;
};

/// A lit frame; one without a width of its own goes around the step's action button.
class FTELight : public SimpleLabel {
 public:
  using SimpleLabel::Init;
  void Init(const ElementVO& record);
  void aroundRect(const Rect& button);
  Rect holeRect() const;
  void focusCamera(float cx, float by) override;

 private:
  bool autoRect = false;
};

/// The touch area of a step, and the lit frame around it; one that a step stands on a plot of the city keeps the
/// plot's shape, which the city draws alike on every screen.
class FTEActionButton : public SimpleButton {
 public:
  void focusCamera(float cx, float by) override;

 private:
  float widthOnPlot = 0;
};

class FTEBlueNextButton : public SimpleButton {
 public:
  FTEBlueNextButton();
  using SimpleButton::Init;
  void Init(const ElementVO& record);
};

class FTENPCSkipButton : public FTEBlueNextButton {
 public:
  using SimpleButton::Init;
  void Init(const ElementVO& record);
};

/// A large, invisible button with a swinging arrow in its corner.
class FTENPCNextButton : public SimpleButton {
 public:
  FTENPCNextButton();
  /// The seconds of half a swing.
  void setshakeTime(float seconds) { shakeTime = seconds; }
  void Update() override;
  void Draw() override;

 private:
  Picture texture;
  float shakeTime = 1, dtime = 0;
};

/// A pointing hand that moves to and fro in its rectangle.
class HandView : public UIElement {
 public:
  void Init(const ElementVO& record);
  void FixedUpdate() override;
  void Draw() override;
  void focusCamera(float cx, float) override { rect.x = cx - rect.width / 2; }
  /// Inside the rectangle.
  Vec2 handPosition() const;

 private:
  Picture hand;
  bool sideways = false;
  float dtime = 0;
};

/// A text that floats and fades in place of being typed.
class FloatText : public TypingText {
 public:
  using TypingText::Init;
  void Init(const ElementVO& record);
  void startTyping() override;
  void updateTxt() override;
  void endTyping() override;
  void Draw() override;
  void setFloatPercent(float share) { rect.y = std::lerp(fy, ty, std::clamp(share, 0.f, 1.f)); }
  void setAlphaPercent(float share) { alpha = std::lerp(fa, ta, std::clamp(share, 0.f, 1.f)); }

 private:
  // From, to and seconds, of the height and of the alpha.
  float fy = 0, ty = 0, ftime = 0;
  float fa = 0, ta = 0, atime = 0;
};

/// A line of a story card, whose alpha runs through the record's points in time.
class FTEStoryText : public SimpleLabel {
 public:
  using SimpleLabel::Init;
  void Init(const ElementVO& record);
  void startEffect();
  void endEffect() { running = false; }
  void Update() override;
  void Draw() override;
  float alphaAt(float seconds) const;

 private:
  std::vector<int> timeArr, alphaArr;
  float dtime = 0;
  bool running = false;
};

}  // namespace vellgard
