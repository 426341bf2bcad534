// The widgets that a feature tutorial puts over an ordinary menu: the darkening mask, the guide's dialog, the rocking
// arrow, the pulsing frame, the flag on a tab and the hint of a drag. The arrow, the frame and the flag follow a widget
// of the menu below, whose place on the screen the display hands them once per draw pass.
#pragma once

#include <array>
#include <functional>

#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

namespace vellgard {

class NewFteDisplayData;

/// The share of a guide's picture that fills a frame of this size without stretching: the whole height, and as much
/// of the width as the frame allows around the figure, who stands a third of the way in.
Rect avatarPart(const Picture& picture, Vec2 frame);

/// What follows a traced widget: told where it is on the screen, in pixels with y down, once per draw pass.
class FteTracer {
 public:
  virtual ~FteTracer() = default;
  virtual void GetTraceRect(const Rect& traceRect) = 0;
};

class NewFteBGMask : public UIObject {
  VG_CLASS(NewFteBGMask, UIObject)

  Ref<Label> maskLabel;
  /// A part that it leaves clear, in its own units, as the button that a pane's step points at.
  std::optional<Rect> hole;

  void Draw() override;
  void SetVisible(bool enable) override { visible = enable; }
};

class NewFteDialog : public UIObject {
  VG_CLASS(NewFteDialog, UIObject)

  enum class Layout { Top, TopCenter, Center, BottomCenter, Bottom };
  /// Characters per second.
  static constexpr float kTypingSpeed = 20;
  /// A text that needs more room than this in the middle font is set in the small one.
  static constexpr float kRoomyTextHeight = 200;

  Ref<Label> backgroundLabel, frameLabel, guiderAvatar, guiderContent;
  Ref<Button> nextTextPageBtn, prevTextPageBtn, playBtn, bgEventBtn;
  /// The top of the dialog, as a share of the screen's height, by layout.
  std::array<float, 5> layoutHeights{0.1f, 0.2f, 0.4f, 0.5f, 0.7f};
  std::function<void()> OnDoneDelegate;

  void Init() override;
  void Draw() override;
  void Update() override;

  /// Starts the dialog of a step; none leaves it as it is.
  void Data(const Shared<NewFteDisplayData>& data);
  void SetLayout(std::string_view layout);
  void SetNpcAvatar(std::string_view avatar);
  void SetDialogueContent(std::string text);
  void StartTextAdvancedAnim();
  void SkipTextAdvancedAnim();
  void TextAdvancedAnimEnd();
  void UpdateNextArrow(float frameTime);
  void OnClickBGEventBtn();

  bool IsTextAnimPlaying() const { return isTextAnimPlaying; }
  const std::string& AllContentText() const { return allContentText; }
  int CurrTextIndex() const { return currTextIndex; }

 private:
  void updateTyping(float frameTime);
  void drawAvatar() const;
  void showTyped();

  bool isTextAnimPlaying = false;
  std::string allContentText;
  /// Counted in characters, not bytes.
  int currTextIndex = 0;
  float typingTime = 0;
  bool showNextArrow = false, showPlayBtn = false;
  /// The phase of the next arrow's swing, and half its period; seconds.
  double dtime = 0;
  float shakeTime = 0.5f;
};

class NewFteGuideArrow : public UIObject, public FteTracer {
  VG_CLASS(NewFteGuideArrow, UIObject)

  /// How far the arrow rocks, in pixels, and how fast, in pixels per second.
  static constexpr float kRockRange = 10;

  Ref<Label> arrow;
  float rockSpeed = 15;

  void Draw() override;
  void Update() override;

  /// Points at the step's traced widget and starts rocking; without one it stays where the template put it.
  void Data(const Shared<NewFteDisplayData>& data);
  void GetTraceRect(const Rect& traceRect) override;
  void StartDisplacementAnim();
  void StopDisplacementAnim();

  bool IsAnimPlaying() const { return isAnimPlaying; }
  float StartPos() const { return startPos; }
  float EndPos() const { return endPos; }

 private:
  void placeAt(const Rect& target);
  float& movingCoordinate();

  bool isAnimPlaying = false;
  float startPos = 0, endPos = 0, currPos = 0;
  /// -1 still, 0 towards `endPos`, 1 back towards `startPos`.
  int animDir = -1;
  Shared<NewFteDisplayData> displayData;
  Vec2 lastTracePos{0};
};

class NewFteHighlightBorder : public UIObject, public FteTracer {
  VG_CLASS(NewFteHighlightBorder, UIObject)

  /// Added to the traced widget's width and height.
  static constexpr Vec2 AutoExtendRange{30, 30};
  static constexpr float kLowestAlpha = 0.9f;

  Ref<Label> border;
  float alphaSpeed = 0.01f;

  void Init() override;
  void Draw() override;
  void Update() override;

  void Data(const Shared<NewFteDisplayData>& data);
  void SetTraceObject(const Ref<UIObject>& traced);
  void GetTraceRect(const Rect& traceRect) override;
  void AutoExtendRect(const Rect& around);
  void StartScaleAnim();
  void StopScaleAnim();

  float BorderAlpha() const { return borderAlpha; }
  bool IsAnimPlaying() const { return isAnimPlaying; }

 private:
  void frame(const Ref<UIObject>& traced);
  void layOut();

  bool isAnimPlaying = false;
  float borderAlpha = 1;
  bool AlphaPlus = true;
  Vec2 basicRectSize{10, 10};
  Vec2 rectCenter{0, 0};
  float currAnimScale = 1;
  Shared<NewFteDisplayData> displayData;
};

class NewFteFlagIcon : public UIObject, public FteTracer {
  VG_CLASS(NewFteFlagIcon, UIObject)

  Ref<Label> iconLabel;

  void Init() override;
  void Draw() override;
  void Update() override;

  void SetTraceObject(const Ref<UIObject>& traced);
  void SetTraceToolbarIndex(int index) { tabIndex = index; }
  void SetDoneDelegate(std::function<void()> done) { touchDoneDel = std::move(done); }
  void GetTraceRect(const Rect& traceRect) override;

 private:
  Ref<UIObject> uiObject;
  int tabIndex = -1;
  std::function<void()> touchDoneDel;
};

class NewFteDragIndicator : public UIObject {
  VG_CLASS(NewFteDragIndicator, UIObject)

  Ref<Label> indicator, textLabel;

  void Init() override;
  void Draw() override;
  void SetVisible(bool enable) override { visible = enable; }

  void Data(const Shared<NewFteDisplayData>& data);
  void SetIndicateText(std::string text);
};

}  // namespace vellgard
