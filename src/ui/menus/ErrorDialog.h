// The pop-up of the error queue: a title, a text and one button, or a lock that counts down.
#pragma once

#include "Views/Common/PaneInputBlock.h"
#include "ui/menus/PopMenu.h"

namespace vellgard {

class ErrorDialog : public PopMenu {
  VG_CLASS(ErrorDialog, PopMenu)

  void Init() override;
  void OnPush(const Value& param) override;
  void OnPop() override;
  void OnPopOver() override;
  /// Confirms, even under a lock.
  bool OnBackButton() override;
  void Update() override;

  /// Forgets the last error's button, action and lock, and takes the size that the texts need.
  void SetDefault();
  void SetTip(std::string text);
  void SetMsg(std::string text);
  /// An empty text keeps the button's caption.
  void setAction(const std::string& text, std::function<void()> action);
  void setButtonName(std::string text);
  void setTitleY(float y);
  /// A width of 0 gives equal margins.
  void setContentRect(const Rect& area);
  void setLayout(float width, float height);
  /// Hides the buttons. A timed lock counts down to `time` (server seconds), then closes and runs the action.
  void lockScreen(bool isTimeType, std::int64_t time);

  Ref<Label> tip, errorMsg, timerLabel, timerMsgLabel, Icon;
  Ref<Button> btnConfirm;

 private:
  bool adaptsToNotch() const override { return false; }
  void fitToTexts();
  void showTimer(bool shown);
  void confirm();

  std::function<void()> callBack;
  Views::Common::PaneInputBlock paneBlock;
  bool isDisplayTimer = false;
  /// By the machine's clock, as the game's own does not run before the sign-in.
  double lockEndsAt = 0;
};

}  // namespace vellgard
