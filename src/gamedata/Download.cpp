// The notice that game data is being downloaded.
#include "app/Datas.h"
#include "core/Engine.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/PopMenu.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

namespace vellgard {

// A pop-up with a text and one button; `Init` fills both with looked-up strings and `DrawItem`
// draws them.
class Download : public PopMenu {
  VG_CLASS(Download, PopMenu)

  void Init() override {
    PopMenu::Init();
    title->txt = Datas::getArString("Loading.Download_Title");
    message->txt = Datas::getArString("Loading.Download_Message");
    btnConfirm->txt = Datas::getArString("Common.OK_Button");
    // Captures nothing, so the handler does not depend on this menu's lifetime while it is being
    // popped.
    btnConfirm->OnClick = [](const Value&) { MenuMgr::Instance().PopMenu(""); };
  }

 protected:
  void DrawItem() override {
    message->Draw();
    btnConfirm->Draw();
  }

 private:
  Ref<Label> message;
  Ref<Button> btnConfirm;
};

VG_DESCRIBE(Download) { VG_FIELDS(message, btnConfirm); }

}  // namespace vellgard
