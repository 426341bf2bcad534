#include "engine/input/Keyboard.h"

#include "engine/input/Input.h"

namespace engine {
namespace {

std::shared_ptr<Keyboard> latest;

bool isContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

/// Whether this kind of keyboard has a key for the byte.
bool offers(const KeyboardOptions& options, char byte) {
  if (options.type == KeyboardType::NumberPad) return byte >= '0' && byte <= '9';
  if (byte == '\n') return options.multiline;
  return static_cast<unsigned char>(byte) >= ' ';
}

}  // namespace

std::shared_ptr<Keyboard> Keyboard::open(std::string text, KeyboardOptions options) {
  if (latest) latest->close();
  latest = std::make_shared<Keyboard>();
  latest->text_ = std::move(text);
  latest->options_ = options;
  latest->selected_ = options.type == KeyboardType::NumberPad;
  return latest;
}

std::shared_ptr<Keyboard> Keyboard::current() { return latest && latest->active_ ? latest : nullptr; }

void Keyboard::setText(std::string text) { text_ = std::move(text); }

void Keyboard::type(std::string_view text) {
  // Pasted text brings the breaks and tabs of where it came from: a break, of whichever system, is one break, and on
  // a single line it parts the words as a space does, as a tab always does. A line copied whole ends in a break,
  // which parts nothing there.
  if (!options_.multiline) {
    constexpr std::string_view kBreaks = "\r\n";
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(kBreaks)));
    text.remove_suffix(text.size() - std::min(text.size(), text.find_last_not_of(kBreaks) + 1));
  }
  for (std::size_t at = 0; at < text.size(); ++at) {
    char byte = text[at];
    if (byte == '\r') {
      if (at + 1 < text.size() && text[at + 1] == '\n') ++at;
      byte = '\n';
    }
    if (byte == '\n' && !options_.multiline) {
      // Lines parted by an empty one are parted by one space all the same.
      if (at + 1 < text.size() && (text[at + 1] == '\n' || text[at + 1] == '\r')) continue;
      byte = ' ';
    }
    if (byte == '\t') byte = ' ';
    if (!offers(options_, byte)) continue;
    if (std::exchange(selected_, false)) text_.clear();
    text_ += byte;
  }
}

void Keyboard::press(Key key) {
  switch (key) {
    case Key::Back:
      cancelled_ = true;
      return close();
    case Key::Enter:
      if (options_.multiline) return type("\n");
      done_ = true;
      return close();
    case Key::SelectAll:
      selected_ = true;
      return;
    case Key::Backspace:
      if (std::exchange(selected_, false)) text_.clear();
      while (!text_.empty() && isContinuationByte(text_.back())) text_.pop_back();
      if (!text_.empty()) text_.pop_back();
      return;
  }
}

}  // namespace engine
