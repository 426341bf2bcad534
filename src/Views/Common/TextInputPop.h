// A pop-up in which the player types one text of limited length.
#pragma once

#include "Views/Common/VistaMenuPane.h"

namespace vellgard::Views::Common {

class TextInputPop : public VistaMenuPane {
  VG_CLASS(TextInputPop, VistaMenuPane)

  Ref<PaneWidget> bgGo, contentBg;
  Ref<PaneLabel> contentLab, limitLab;

  /// `doneAction` runs only for a text that was changed. Lengths are UTF-16 units.
  void InitData(std::string hintTxt, std::string_view content, int maxTextLen,
                std::function<void(const std::string&)> doneAction);
  const std::string& Content() const { return mContent; }
  void SetContent(std::string content);
  void OpenKeyBoard(const std::string& text);
  void SetKeyBoardTxt(std::string text);
  void OnInputDone();
  void OnInputCancel();

  void Init() override;
  void CloseMenu() override;
  void Update() override;

 private:
  std::string FilterInput(std::string_view text) const;

  std::shared_ptr<engine::Keyboard> keyboard;
  std::function<void(const std::string&)> mDoneAction;
  int mMaxTextLen = 100;
  std::string mHintTxt, mContent, mOriginContent;
};

}  // namespace vellgard::Views::Common
