#include "ui/menus/MenuSupport.h"

#include "app/GameMain.h"
#include "ui/sound/SoundMgr.h"
#include "ui/widgets/InputBox.h"
#include "ui/widgets/InputText.h"

namespace vellgard::menus {

void playOpenSound() { SoundMgr::instance().PlayEffect("modal_open"); }

void endTextInput() {
  InputText::closeActiveInput();
  InputBox::OutInputBox_OnPop();
}

void hideTilePopup() {
  if (GameMain::exists()) GameMain::instance().hideTileInfoPopup();
}

}  // namespace vellgard::menus
