// The beginner offer on the older screens: buying a package of its price point also earns a chest of the stated
// worth. The pop-up counts the offer down, opens the store or buys the package at once, and closes itself when the
// offer stops running.
#pragma once

#include "core/HashObject.h"
#include "purchases/PaymentElement.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ImageNumber.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/SimpleLabel.h"

namespace vellgard {

class BeginnerOffer : public NuvexMenu {
  VG_CLASS(BeginnerOffer, NuvexMenu)
 public:
  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void FollowClock() override;
  void OnPopOver() override;

  void SetChestId(int id);
  void OpenPayment();
  void OnDirectBuyClick();
  void buyItem();
  void OnChestDetailClick();

  Ref<Label> labelFrame, labelSummary_1, labelSummary_2, labelSummary_3, labelSeparateLineDown, labelIncludesDes,
      labelTimertip, labelTimer;
  Ref<Button> btnBuy, btnChestDetail;
  Ref<Label> labelTitle;
  Ref<Label> freeIcon;
  Ref<ImageNumber> ImageWorth;

 protected:
  void DrawBackground() override;
  void DrawMask() override;
  void DrawItem() override;

 private:
  void showTimeLeft();
  void showWorth(int worth);

  SimpleLabel mask;
  Tile titleBackground{"Beginners-offer_tiao"};
  Rect titleBackgroundPos{80, 130, 480, 85};
  Tile chestIcon{"Beginners-offer_gamble"};
  Rect chestIconPos{160, 220, 323, 287};
  int chestId = 0;
  bool running = false;
  int curPricePoint = 0;
  Shared<PaymentElement> PayItem;
  std::int64_t timeEnd = 0;
};

}  // namespace vellgard
