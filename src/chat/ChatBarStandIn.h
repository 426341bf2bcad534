// The phone's chat bar as the game draws it where no plug-in shows one. What is typed and tapped in it comes back as
// the bar's own actions, so the screen that listens to the bar cannot tell the two apart.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/Engine.h"
#include "ui/widgets/InputText.h"

namespace vellgard {

class Button;

/// The field in which a line is typed off the phone. The keyboard's return key sends it.
class ChatInputField : public TextField {
  VG_CLASS(ChatInputField, TextField)

 protected:
  /// A whisper's "/" or "@" and the name after it are the command's start, which reads from the left: a name in
  /// Hebrew or Arabic reads from right to left within itself, but the slash stays before it, on the left.
  bool readsLeftToRight(const std::string& shown) const override;
};

/// A screen's copy of the bar: its field, its send button and, where the screen has one, its plus button.
class ChatBarStandIn {
 public:
  void Init(Ref<ChatInputField> barField, Ref<Button> barSend, Ref<Button> barPlus, int maxChars);
  /// Shown while the bar stands over the screen on a phone, with the bar's texts; raised by so much above its place,
  /// as the phone's bar rides on its keyboard.
  void Update(bool overThisScreen, float rise = 0);
  void Draw();

 private:
  void send();
  void followKeyboardAsks(bool shown);
  std::array<UIObject*, 3> parts() const;

  Ref<ChatInputField> field;
  Ref<Button> sendButton, plusButton;
  /// Where each part stands while the keyboard is down.
  std::vector<float> restingY;
  /// The bar's asks for its keyboard that this copy has followed.
  int keyboardAsksSeen = 0;
};

}  // namespace vellgard
