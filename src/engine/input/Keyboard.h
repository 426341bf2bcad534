#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class Key : std::uint8_t;

/// In the phone's numbering.
enum class KeyboardType { Default, Ascii, NumbersAndPunctuation, Url, NumberPad, PhonePad, NamePhonePad, Email };

struct KeyboardOptions {
  KeyboardType type = KeyboardType::Default;
  bool multiline = false;
  bool secure = false;
  bool staysOpen = false;  ///< A touch on the screen does not put it away, as under a chat bar.
};

/// One editing session of the soft keyboard, played by the real one. Enter confirms it; the back key cancels it; a
/// touch on the screen or opening another puts it away. On a number pad the first digit replaces the old text.
class Keyboard {
 public:
  static std::shared_ptr<Keyboard> open(std::string text, KeyboardOptions options = {});
  /// The session on screen, or null.
  static std::shared_ptr<Keyboard> current();
  static bool visible() { return current() != nullptr; }

  const std::string& text() const { return text_; }
  void setText(std::string text);
  const KeyboardOptions& options() const { return options_; }
  bool active() const { return active_; }
  /// Confirmed with Enter.
  bool done() const { return done_; }
  bool cancelled() const { return cancelled_; }
  /// All that it holds is chosen, as Select all chooses it: the next key typed replaces it, Backspace clears it.
  bool selected() const { return selected_ && !text_.empty(); }
  void close() { active_ = false; }

  /// For `Input`: what the player does.
  void type(std::string_view text);
  void press(Key key);

 private:
  std::string text_;
  KeyboardOptions options_;
  bool active_ = true;
  bool done_ = false;
  bool cancelled_ = false;
  bool selected_ = false;
};

}  // namespace engine
