// A character who speaks to the player: a framed panel with a picture, a typed text and the buttons that go on.
#pragma once

#include "tutorial/first_time/FTEElements.h"

namespace vellgard {

class NPCView : public UIElement {
 public:
  void Init(const ElementVO& record);
  void setBGRect(const Rect& frame);
  /// Replaces the arrow that the view brings.
  void setNextButton(SimpleButton& button);
  void setSkipButton(SimpleButton& button);
  void setTypingText(TypingText& text);
  /// Slides off the screen.
  void startFadeOut();
  void Update() override;
  void Draw() override;
  Rect frameRect() const { return bg2.rect; }

  Ref<SimpleButton> nextButton;
  /// Called once the player has read the text.
  std::function<void()> typeEndFunc;

 private:
  void onTextEnd();
  bool slidesOnNext() const;

  SimpleLabel bg1, bg2;
  Picture npc;
  Rect npcRect;
  FTENPCNextButton ownNextButton;
  Ref<SimpleButton> skipButton;
  Ref<TypingText> typingText;
  std::optional<BIVO> biVO;
  bool noButton = false, sliding = false;
};

}  // namespace vellgard
