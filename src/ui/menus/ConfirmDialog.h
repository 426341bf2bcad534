// The shared two-button question, and its twin with a price in gems. `MenuMgr::PushConfirmDialog` shows it.
// Set the second line and the alignment before the push, and the buttons' visibility before or after it. Whatever a
// caller changes lasts for one question. A question that its caller does not lay out ends under its message, with the
// buttons just below the last line, however many lines the language makes of it.
#pragma once

#include "ui/menus/PopMenu.h"
#include "ui/widgets/FontMgr.h"

namespace vellgard {

class ConfirmDialog : public PopMenu {
  VG_CLASS(ConfirmDialog, PopMenu)

  /// For `setCurNotificationType`: the question goes away when a construction ends.
  static constexpr int kCloseOnBuildingFinish = 1;

  void OnCreate() override;
  void Init() override;
  void OnPush(const Value& param) override;
  void OnPopOver() override;
  bool OnBackButton() override;
  void handleNotification(const std::string& type, const Value& body) override;

  /// This dialog or, while it is showing, another one that removes itself after use.
  Ref<ConfirmDialog> GetNewDialog();
  /// A missing action just closes. With `isAutoClose` a button closes the dialog before its action runs.
  virtual void SetAction(std::string content, std::string heading, ClickAction ok, ClickAction cancel,
                         bool isAutoClose = false, std::function<void()> closeFunc = {});

  void setDefautLayout();
  /// The lower dialog of a short question: 600 by 380, the text from y 140 with room for three lines.
  void setShortLayout();
  /// 600 by 540, the title at y 60 and the text in a tall box under it: a question of a few paragraphs.
  void setTallLayout();
  /// A width of 0 or less keeps the current one.
  void setLayout(float width, float height);
  void setTitleY(float y);
  /// A width of 0 gives equal margins. Text that needs more height takes the room down to the buttons.
  void setContentRect(float x, float y, float width, float height);
  void setContent2Rect(float x, float y, float width, float height);
  void setContent2Txt(std::string text);
  void setContentAlignment(engine::Align alignment);
  void SetTxtColor(Color color);
  void SetTxt2Color(Color color);
  void SetTxtFontType(FontType font);
  void setTxt2FontType(FontType font);

  void setDefaultButtonText();
  void setButtonText(std::string confirmTxt, std::string cancelTxt);
  void confirmChangeToGreen();
  /// Without its close button a question also ignores the back key.
  void SetCloseAble(bool closable);
  void SetCancelAble(bool cancellable);
  /// Makes the back key run the cancel action, once.
  void SetCloseCancel(bool cancels) { closeCallCancel = cancels; }
  void setCurNotificationType(int type) { currentNotificationType = type; }

  Ref<Label> m_msg, m_msg2;
  Ref<Button> btnConfirm, btnCancel;

 protected:
  virtual void layout();
  /// Spaces two buttons evenly, or centres the OK button alone.
  void placeButtons(Button& left, Button& right, float bottomMargin);
  void calculateRectOfMenu() override;
  bool adaptsToNotch() const override { return false; }
  /// Where the message has to end.
  virtual float messageFloor() const;

 private:
  void dismiss();
  /// Sizes the dialog for its own ends, which lays nothing out for the caller.
  void applyLayout(float width, float height);
  void fitToMessage();

  ClickAction m_cancelFunc;
  std::function<void()> m_closeFunc;
  /// Puts back the look that the template gave.
  std::vector<std::function<void()>> restorers;
  Rect messageRect, templateMessageRect;
  float templateHeight = 0;
  int currentNotificationType = 0;
  bool closeCallCancel = false;
  bool shown = false;
  bool isSpare = false;
  /// The caller gave this question a size or places of its own, which the dialog keeps.
  bool laidOutByCaller = false;
};

/// Checking the player's gems is left to the OK action.
class ConfirmGemDialog : public ConfirmDialog {
  VG_CLASS(ConfirmGemDialog, ConfirmDialog)

  /// As content, shows the ladder war's cool-down, counting.
  static constexpr char kLadderWarCool[] = "LadderWarCool";

  void SetAction(std::string content, std::string heading, ClickAction ok, ClickAction cancel, bool isAutoClose = false,
                 std::function<void()> closeFunc = {}) override;
  void Update() override;
  void FollowClock() override { Update(); }
  /// In the order of this dialog's buttons: Cancel first.
  void setButtonText(std::string cancelTxt, std::string confirmTxt);
  void SetGemNum(int gems);

  Ref<Label> gemIcon, gemNum;

 private:
  void layout() override;
  float messageFloor() const override;
  void calculateRectOfMenu() override;

  bool showsCoolDown = false;
};

}  // namespace vellgard
