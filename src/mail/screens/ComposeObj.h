// Writing a mail: the panel, and the page that slides it in over the mail lists.
#pragma once

#include <functional>
#include <optional>

#include "core/HashObject.h"
#include "ui/menus/SubMenu.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class Button;
class InputText;
class InputTextArea;
class Label;

class ComposeObj : public UIObject {
  VG_CLASS(ComposeObj, UIObject)
  static constexpr int InviteMail = 1;
  static constexpr int kSubjectLimit = 36, kBodyLimit = 2000;

  void Init() override;
  void Update() override;
  void Draw() override;
  void setData(const Hash& param);
  void handleSend();
  void handleResult(const Hash& answer);
  static void clearKeyboard();
  void setSeccessFunc(std::function<void()> callback) { successFunc = std::move(callback); }

  Ref<Button> btnSend;
  Ref<Label> labelTitle, labelTo, labelSubject, icon;
  Ref<InputText> txtTo, txtSubject;
  Ref<InputTextArea> txtMessage;
  int Type = 0;

 private:
  /// Without a title the rows move up into its place, and the body grows by as much.
  void placeRows(bool titled);

  std::function<void()> successFunc;
  Hash param_;
  /// The writer of the letter that this replies to, and the name that the reply went out to him under; 0 and empty
  /// for any other mail.
  int replyTo_ = 0;
  std::string replyName_;
  std::optional<float> rowsTop;
};

class SubEmailCompose : public SubMenu {
  VG_CLASS(SubEmailCompose, SubMenu)
  void Init(ComposedMenu* parent) override;
  void Update() override;
  void OnPush(const Value& param) override;
  void OnPop() override;
  void handleBackBtn();

  Ref<ComposeObj> composeObject;

 protected:
  void DrawTitle() override;
  void DrawItem() override;
};

}  // namespace vellgard
