// The screen of one tutorial step: its elements over and under a darkening mask, with its timer, touches and fades.
#pragma once

#include "tutorial/first_time/FTEElements.h"
#include "tutorial/first_time/FTETarget.h"
#include "ui/widgets/IEventHandler.h"

namespace vellgard {

class NPCView;

class FTEStepView : public UIElement {
 public:
  enum State { ST_INITED, ST_FADEIN, ST_FADEIN_END, ST_FADEOUT, ST_FADEOUT_END };

  /// The handler must outlive the view.
  virtual void Init(Shared<StepVO> step, IEventHandler& handler);
  void startFadeIn();
  /// Only once it has faded in.
  virtual void startFadeOut();
  /// The "next" group holds what invites the player to go on: a button, its light, a hand.
  void setGroupUIVisible(bool shown);
  void hide();
  /// A point of the screen, in pixels, to which the view is moved.
  void SetOffset(float x, float y) { elementOffset = {x, y}; }

  void Update() override;
  void FixedUpdate() override;
  void Draw() override;

 protected:
  using Elements = std::vector<UIElement*>;

  virtual void buttonHandler(const std::string& action) { send(action); }
  virtual void onFadedOut();
  /// Null for an unknown type.
  UIElement* build(ElementVO& record);
  void send(const std::string& action) const { del->HandleItemAction(action, stepVO); }
  /// Moves the clocks and the running fade on.
  void advance(float seconds);
  /// True once, when the step's time is up.
  bool timerFires();
  static void forEach(Elements elements, void (UIElement::*operation)());

  Shared<StepVO> stepVO;
  IEventHandler* del = nullptr;
  Elements belowMaskList, simpleUIList;
  State status = ST_INITED;
  bool timerArmed = false;

 private:
  void adopt(UIElement& element, const ElementVO& record);
  void connectNpc();
  void typeEndFunc();
  void skipButtonHandler();
  void stepFade();
  void focusCameraRect();
  void focusNextGroup();
  void placeLight();
  /// Puts the elements that point into the screens beneath where their targets stand now.
  void followTargets();
  /// Whether the view has been moved to a point of the screen (`SetOffset`).
  bool movedToPoint() const;
  bool touched();

  std::vector<std::unique_ptr<UIElement>> elements;
  Elements nextGroupList;
  /// The button, the lights and the hands that point into the screens beneath, with what each points at.
  std::vector<std::pair<UIElement*, std::unique_ptr<FTETarget>>> pointers;
  std::optional<FTEMask> mask;
  SimpleButton *npcNextButton = nullptr, *actionButton = nullptr, *npcSkipButton = nullptr;
  TypingText* typingText = nullptr;
  NPCView* npcView = nullptr;
  FTELight* light = nullptr;
  FTEEndView* fend = nullptr;
  Vec2 elementOffset{};
  /// Seconds since the view was built, and since its fade began.
  double dtime = 0;
  float etime = 0;
  bool m_bTouch = false;
};

/// A full-screen picture with fading lines of text, which ends by itself. It needs no fixed steps for its clocks.
class FTEStoryCardStepView : public FTEStepView {
 public:
  void Init(Shared<StepVO> step, IEventHandler& handler) override;
  void startFadeOut() override;
  void Update() override;
  void FixedUpdate() override;
  void Draw() override;

 private:
  void buttonHandler(const std::string& action) override;
  void onFadedOut() override;

  Rect textRect;
  std::string endAction;
};

}  // namespace vellgard
