/*
 * Keeps a single component on a scene object and samples the soft keyboard in each Update, so the
 * getters answer as of the last one.
 */
#include "account/TBHook.h"

#include "core/Text.h"
#include "engine/input/Keyboard.h"

namespace vellgard {

VG_DESCRIBE(TBHook) {}

TBHook& TBHook::getInstance() {
  static Ref<TBHook> instance;
  if (!instance) {
    instance = Node::create("INPUT_TEXT_KEYBOARD_HOOK").add<TBHook>();
    engine::scene::keep(instance->node());
  }
  return *instance;
}

void TBHook::Update() {
  _isKBVisible = engine::Keyboard::visible();
  _isKBDone = keyboard && keyboard->done();
}

void TBHook::setKeyBoard(std::shared_ptr<engine::Keyboard> watched) {
  if (keyboard && keyboard != watched) keyboard->close();
  keyboard = std::move(watched);
}

bool TBHook::CompareToString(std::string_view version) {
  constexpr int kFirstMajor = 13;
  // Without a dot the whole text is parsed, so "13" passes as "13.1" does; "12.4" gives 12 and
  // fails, and unreadable text counts as 0.
  return Text::parseInteger(version.substr(0, version.find('.'))).value_or(0) >= kFirstMajor;
}

}  // namespace vellgard
