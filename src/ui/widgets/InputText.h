// Text fields. A tap binds a field to the soft keyboard, which only one field holds at a time.
#pragma once

#include "ui/widgets/SimpleUIObj.h"

namespace engine {
class Keyboard;
}

namespace vellgard {

class InputText : public SimpleUIObj {
  VG_CLASS(InputText, SimpleUIObj)

  enum FinishReason { DT_DONE = 1, DT_HIDE, DT_FOCUSOUT };
  static constexpr int kNumberPad = 4;

  InputText();
  ~InputText() override;

  /// The kind of keyboard, in the phone's numbering. `keyboard` in templates.
  int type = 0;
  /// In UTF-16 units.
  int maxChar = 999;
  /// Shown faintly while the field is empty and idle. `prompt` in templates, which takes a string key.
  std::string hint;
  /// Whether the field swaps between the two backgrounds below.
  bool AutoChangeStatus = true;
  std::string activeBackground = "Textures/UI/decoration/type_box2";
  std::string normalBackground = "Textures/UI/decoration/type_box";

  /// Turns what was typed into what the field accepts.
  std::function<std::string(const std::string& current, const std::string& typed)> filterInputFunc;
  /// Turns the last accepted text into the final one.
  std::function<std::string(const std::string&)> inputDoneFunc;
  std::function<void()> startInput;
  std::function<void(const std::string&)> endInput;
  /// A tap has opened the keyboard.
  std::function<void()> handleTextClicked;
  /// The keyboard's return key finished the input, as the button beside a field that sends or searches would.
  std::function<void()> onReturn;

  void Init() override;
  void Draw() override;
  virtual void inner_Click(bool tapped);
  virtual void finishInput(FinishReason reason);
  void openKeyboard(bool isKeyboardOnly = false) { inner_Click(!isKeyboardOnly); }
  /// Finishes, and leaves the keyboard open.
  void setDone() { finishInput(DT_HIDE); }
  bool isActiveTarget() const { return activeTarget == this; }
  /// A touch puts the keyboard away before the control under it reacts: whether the press doing so lies on this field,
  /// to write here again, rather than elsewhere.
  bool pressedOnItself() const;

  /// Puts the keyboard away; its field finishes when it is next drawn.
  static void closeActiveInput();
  /// Null when no field is being edited.
  static std::shared_ptr<engine::Keyboard> getKeyBoard() { return keyboard; }
  static void clearKeyboardTxt();
  void setKeyboardTxt(const std::string& text);
  void setKeyboardMultiLine() { isMultiLine = true; }
  /// Keeps the end of a long text in view, as it always is while typing.
  void setReadEndEnable(bool flag) { isReadEnd = flag; }
  void SetAltarEnable(bool flag) { isAltarMenu = flag; }
  const std::string& LastStr() const { return lastStr; }
  void SetLastStr(std::string text) { lastStr = std::move(text); }

  /// Keeps a number above 0, without leading zeros.
  static std::string FilterInputForNumber(const std::string& current, const std::string& typed);

 protected:
  virtual bool isSecure() const { return false; }
  virtual std::string shownText() const { return txt; }
  /// Whether what it shows reads from left to right as a whole, whatever script its first letter is in; otherwise it
  /// reads in the direction of its first letter. As its style says, unless the field knows better of what it holds.
  virtual bool readsLeftToRight(const std::string& shown) const { return mystyle.text.leftToRight; }
  /// Lets go of the keyboard and goes back to the idle background.
  void leaveKeyboard();

 private:
  std::string accept(std::string_view text) const;
  void onTap();
  void readKeyboard();
  void paint();
  void showBackground(const std::string& path);

  static inline Ref<InputText> activeTarget;
  static inline std::shared_ptr<engine::Keyboard> keyboard;

  std::string lastStr;
  bool isMultiLine = false;
  bool isReadEnd = false;
  bool isAltarMenu = false;
};

class TextField : public InputText {
  VG_CLASS(TextField, InputText)

  const std::string& _txt() const { return txt; }
  void SetTxt(std::string text);
  /// Empties the field, and the keyboard if it is editing this one.
  void ClearField();
};

/// Shows one star per character.
class PasswordField : public TextField {
  VG_CLASS(PasswordField, TextField)

  void finishInput(FinishReason reason) override;

 protected:
  bool isSecure() const override { return true; }
  std::string shownText() const override;
};

}  // namespace vellgard
