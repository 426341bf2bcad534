#include "alliance_war/screens/BuyAlliAttackCntMenu.h"

#include "app/Datas.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

VG_DESCRIBE(BuyAlliAttackCntMenu) {
  VG_FIELDS(descLab, priceLab, oldPriceLab, priceEraseLab, discountTimeLab, decoComposeUI, buyAndUseBtn);
}

void BuyAlliAttackCntMenu::Init() {
  Super::Init();
  buyAndUseBtn->OnClick = guard([this] { OnBuyAlliAttackCnt({}); });
}

// The question has its buttons the other way round: "Cancel" closes it, and "Buy" is not offered yet.
void BuyAlliAttackCntMenu::OnBuyAlliAttackCnt(const Value& /*param*/) {
  MenuMgr& menus = MenuMgr::Instance();
  const auto dialog = menus.getConfirmDialog();
  dialog->setButtonText("Cancel", "Buy");
  dialog->SetCloseAble(false);
  menus.PushConfirmDialog(Datas::getArString("Error.err_3001"), "", nullptr, ClickAction([] {}));
}

}  // namespace vellgard
