// The chat-style box whose text is edited in the platform's own input bar.
#pragma once

#include "ui/widgets/Button.h"

namespace vellgard {

class InputBox : public SimpleUIObj {
  VG_CLASS(InputBox, SimpleUIObj)

  /// The visible box; made by `Init` if the template has none.
  Ref<Button> button;
  /// The id under which the platform reports on the box.
  int Guid = 0;
  std::string activeBackground = "Textures/UI/decoration/type_box2";
  std::string normalBackground = "Textures/UI/decoration/type_box";
  std::function<void()> ActiveClick;
  /// The box was closed because a menu came or went.
  std::function<void()> OnOutInputBox;

  void Init() override;
  void Draw() override;
  void inner_Click();
  void SetFocus() { inner_Click(); }
  bool OnFocus() const { return onfocus; }
  void Done();
  std::string GetText() const;
  void SetText(const std::string& text);
  /// The platform's bar has no limit of its own, so whoever takes the text must cut it.
  void SetInputBoxMaxChars(int max) {}
  static void ChangeInputBoxAt(float x, float y, float width, float height);
  static void OutInputBox_OnPop();

 private:
  static inline Ref<InputBox> currentInputBox;
  bool onfocus = false;
};

}  // namespace vellgard
