// Watches the soft keyboard, once per frame, for the input fields and the HUD.
#pragma once

#include "core/Engine.h"

namespace engine {
class Keyboard;
}

namespace vellgard {

class TBHook : public Component {
  VG_CLASS(TBHook, Component)

  static TBHook& getInstance();

  /// The game time of the last tap that an input field accepted on iOS.
  std::int64_t keyboardTime = 0;

  void Update() override;
  bool isKeyBoardVisible() const { return _isKBVisible; }
  bool isKeyBoardDone() const { return _isKBDone; }
  /// Puts away the keyboard that was watched before.
  void setKeyBoard(std::shared_ptr<engine::Keyboard> watched);
  /// Whether a dotted version is 13.0 or later.
  static bool CompareToString(std::string_view version);

 private:
  std::shared_ptr<engine::Keyboard> keyboard;
  bool _isKBVisible = false, _isKBDone = false;
};

}  // namespace vellgard
