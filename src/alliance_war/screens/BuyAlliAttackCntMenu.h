// The pop-up that offers extra chances to attack an alliance's castle. Its texts are its template's; the purchase
// that players make goes through the castle's pop-up on the map.
#pragma once

#include "ui/menus/PopMenu.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/Label.h"

namespace vellgard {

class BuyAlliAttackCntMenu : public PopMenu {
  VG_CLASS(BuyAlliAttackCntMenu, PopMenu)

 public:
  void Init() override;
  void OnBuyAlliAttackCnt(const Value& param);

 private:
  Ref<Label> descLab, priceLab, oldPriceLab, priceEraseLab, discountTimeLab;
  Ref<ComposedUIObj> decoComposeUI;
  Ref<Button> buyAndUseBtn;
};

}  // namespace vellgard
