// The pane layer's questions and notices. Push one, then configure it in the same frame.
#pragma once

#include "Views/Common/VistaMenuPane.h"

namespace vellgard::Views::Common {

/// A question with two answers. At most one of them runs, once; closing it in any other way cancels.
class VistaChoiceDialog : public VistaMenuPane {
  VG_CLASS(VistaChoiceDialog, VistaMenuPane)

  Ref<PaneButton> closeBtn, okBtn, cancelBtn;
  std::function<void()> OkDelegation, CancelDelegation;

  void ClickOK() { answer(OkDelegation); }
  void ClickCancel() { answer(CancelDelegation); }
  void ClearDelegation() { OkDelegation = CancelDelegation = nullptr; }

  void Init() override;
  void Hide() override;
  void HideAndClean() override;

 protected:
  static constexpr float buttonSpread = 144;
  void placeButtons(float y, bool haveCancel);

 private:
  void answer(std::function<void()> action);
  void cancelIfUnanswered();
};

/// The chainable setters that both confirm dialogs offer.
template <class Dialog, int buttonRow>
class ConfirmDialogSetters : public VistaChoiceDialog {
 public:
  Ref<PaneLabel> contentLab;

  Dialog& SetContent(std::string content) { return contentLab->text = std::move(content), self(); }
  Dialog& SetLeftBtnText(std::string text) { return okBtn->text = std::move(text), self(); }
  Dialog& SetRightBtnText(std::string text) { return cancelBtn->text = std::move(text), self(); }
  /// The dialog has one height.
  Dialog& SetHeight(int) { return self(); }
  Dialog& HaveRightBtn(bool have) { return placeButtons(buttonRow, have), self(); }
  Dialog& HaveCloseBtn(bool have) { return closeBtn->node().setActive(have), self(); }
  Dialog& SetBtnDimensions(int width, int height) { return okBtn->size = cancelBtn->size = {width, height}, self(); }

 private:
  Dialog& self() { return static_cast<Dialog&>(*this); }
};

class ConfirmDialogCS : public ConfirmDialogSetters<ConfirmDialogCS, -100> {
  VG_CLASS(ConfirmDialogCS, VistaChoiceDialog)

  Ref<PaneLabel> sellRemindLab;

  ConfirmDialogCS& SetsellRemind(bool have);
  void Init() override;
  void OnCreate() override;
  void AfterUpdate() override;

 private:
  /// The paper, and where the template puts it and the question, in the dialog's space.
  Ref<PaneWidget> frame;
  Vec3 frameHome{0}, contentHome{0}, closeHome{0};
  Vec2 frameSizeHome{0}, contentSizeHome{0};
};

class ConfirmDialogWithTex : public ConfirmDialogSetters<ConfirmDialogWithTex, -180> {
  VG_CLASS(ConfirmDialogWithTex, VistaChoiceDialog)

  Ref<PaneImage> mainTex;

  ConfirmDialogWithTex& SetMainTex(engine::Picture tex);
};

/// A title and two texts, laid out for any height.
class Dialog_TwoContent : public VistaChoiceDialog {
  VG_CLASS(Dialog_TwoContent, VistaChoiceDialog)

  Ref<PaneLabel> titleLab, content1Lab, content2Lab;
  Ref<PaneWidget> bottomBgTex, frameBgSp;

  void InitDialog(std::string title, std::string content1, std::string content2, std::function<void()> onConfirm,
                  std::function<void()> onCancel);
  Dialog_TwoContent& SetDialogHeight(int height);
  Dialog_TwoContent& SetHaveTwoContent(bool haveTwoContent);
  Dialog_TwoContent& SetConfirmBtnTxt(std::string text);
  Dialog_TwoContent& SetCancelBtnTxt(std::string text);
  /// Does nothing without a confirm action.
  void OnConfirm();
  void OnCancel() { ClickCancel(); }

  void Init() override;

 private:
  bool isTwoContent = true;
};

/// A notice with one button.
class ErrorPopCS : public VistaMenuPane {
  VG_CLASS(ErrorPopCS, VistaMenuPane)

  Ref<PaneLabel> contentLab;
  Ref<PaneButton> closeBtn, okBtn;

  ErrorPopCS& SetBtnText(std::string text);
  ErrorPopCS& SetContent(std::string content);
  /// The pop-up has one height.
  ErrorPopCS& SetHeight(int) { return *this; }
  void ClickOK() { HideAndClean(); }

  void Init() override;
  void HideAndClean() override;
};

}  // namespace vellgard::Views::Common
