#include "purchases/NoGemDialog.h"

#include "app/Datas.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Label.h"

namespace vellgard {

VG_DESCRIBE(NoGemDialog) {}

void NoGemDialog::OnPush(const Value& param) {
  Super::OnPush(param);
  // One line of text and two buttons: the dialog is no taller than they need, with the line in the middle of its area.
  constexpr float kHeight = 320, kMessageTop = 84, kMessageHeight = 110;
  setLayout(rect.width, kHeight);
  setContentRect(m_msg->rect.x, kMessageTop, m_msg->rect.width, kMessageHeight);
  setContentAlignment(engine::Align::Center);
  setButtonText(Datas::getArString("Common.GetMore"), Datas::getArString("Common.NotNow"));
  SetAction(Datas::getArString("Error.NeedCash"), "",
            [] {
              MenuMgr& menus = MenuMgr::Instance();
              menus.PopMenu();
              menus.PushPaymentMenu(2);
            },
            {});
}

}  // namespace vellgard
