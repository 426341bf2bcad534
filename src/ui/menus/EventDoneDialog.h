// The general-purpose message dialog. A caller gets it from `MenuMgr::getEventDoneDialog`, lays it out, fills it, and
// pushes it with a table of options:
//
//   Msg                 the message            btnTxt, btnHandler   the button's caption and `ClickAction`
//   MainIcon            a frame name           MainIconPath         or a picture's path
//   DecrateIcon         a glow behind it       isLineShown          if present, the two rules show
//   timeRemainingShown  with timeRemaning, the end in server seconds
//   isShowCloseButton, isShowInputText
#pragma once

#include <optional>

#include "ui/menus/PopMenu.h"

namespace vellgard {

class InputText;

class EventDoneDialog : public PopMenu {
  VG_CLASS(EventDoneDialog, PopMenu)

  void Init() override;
  void OnPush(const Value& param) override;
  void OnPopOver() override;
  bool OnBackButton() override;
  void handleNotification(const std::string& type, const Value& body) override;

  /// Hides the six extra labels.
  void DisableLabels();
  /// The price in gems in a row of its own above the button: the gem in `extraLabe6`, the figure, for the caller to
  /// write, in `extraLabe2`.
  void layGemPrice();
  /// A width of 0 or less keeps the current one.
  void setLayout(float width, float height);

  // In each of these a width of 0 gives equal margins.
  void setMsgLayout(float x, float y, float w, float h);
  void setLine1Layout(float x, float y, float w, float h);
  void setLine2Layout(float x, float y, float w, float h);
  void setextraLabeLayout(float x, float y, float w, float h);
  void setextraLabe2Layout(float x, float y, float w, float h);
  void setextraLabe3Layout(float x, float y, float w, float h);
  void setextraLabe4Layout(float x, float y, float w, float h);
  void setextraLabe5Layout(float x, float y, float w, float h);
  void setextraLabe6Layout(float x, float y, float w, float h);
  void settimeRemainingLayout(float x, float y, float w, float h);
  void setIconLayout(float x, float y, float w, float h);
  void setInputBoxLayour(float x, float y, float w, float h);
  /// Where the message stands in its box, until the dialog is handed out again with its template's.
  void setMsgAlignment(engine::Align alignment);

  Ref<Label> MainMsg, timeRemaining, icon, lighticon;
  Ref<Label> extraLabe, extraLabe2, extraLabe3, extraLabe4, extraLabe5, extraLabe6;
  SimpleLabel line1, line2;
  Ref<Button> btnConfirm;
  Ref<InputText> inputTextLabel;
  /// When set, what the back key does.
  std::function<void()> _callBack;

 private:
  void DrawItem() override;
  void showIcon(const std::string& name);
  void showDecoration(const std::string& path);
  void updateTime();

  std::int64_t endtime = 0;
  std::optional<engine::Align> templateMsgAlignment;
};

}  // namespace vellgard
