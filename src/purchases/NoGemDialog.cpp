#include "purchases/NoGemDialog.h"

#include "app/Datas.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Label.h"

namespace vellgard {

VG_DESCRIBE(NoGemDialog) {}

void NoGemDialog::OnPush(const Value& param) {
  Super::OnPush(param);
  constexpr float kMessageHeight = 110;
  setContentRect(m_msg->rect.x, m_msg->rect.y, m_msg->rect.width, kMessageHeight);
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
