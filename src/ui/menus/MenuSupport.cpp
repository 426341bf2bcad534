#include "ui/menus/MenuSupport.h"

#include "app/GameMain.h"
#include "ui/widgets/SoundMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

DialogAction DialogAction::fromValue(const Value& value) {
  if (const auto* action = value.find<DialogAction>()) return *action;
  if (const auto* plain = value.find<std::function<void(const Value&)>>()) return *plain;
  return {};
}

namespace menus {

void playOpenSound() { SoundMgr::instance().PlayEffect("modal_open"); }

void endTextInput() {
  InputText::closeActiveInput();
  InputBox::OutInputBox_OnPop();
}

void hideTilePopup() {
  if (GameMain::exists()) GameMain::instance().hideTileInfoPopup();
}

}  // namespace menus
}  // namespace vellgard
