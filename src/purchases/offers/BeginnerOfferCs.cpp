/*
 * Fills one offer row of the store, counts it down and answers its two buttons. SetData has to
 * come first: it keeps offerInfo, offerId and endTimeValue, which the click handlers and the
 * countdown in FormatTimeLeft rely on. An offerId of -1 marks the beginner offer, which gets fixed
 * texts, sends no BI record and leaves buying to the onBuyNow callback. Other offers go from here
 * to the payment object directly.
 */
#include "purchases/offers/BeginnerOfferCs.h"

#include "Views/Common/VistaMenuPane.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "gamedata/tables/MystryChestControl.h"
#include "purchases/offers/ChestLines.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard::Payments {
namespace {

using QVR::DataTable::MystryChestControl;

constexpr int kBuyEvent = 4;
constexpr int kDetailBI = 11, kBuyBI = 10;
constexpr float kLabelWithLimit = 11;

std::string text(std::string_view key) { return Datas::getArString(key); }

std::string text(std::string_view key, Datas::Params params) { return Datas::getArString(key, std::move(params)); }

}  // namespace

VG_DESCRIBE(BeginnerOfferCs) {
  VG_FIELDS(bg, chestIcon, limitTime, title, buttonLabelText, endTime, topTitle, chestDesc, chestName, price1, price2,
            price3, price4, gemIcon, buttonText, buyButton);
  VG_MESSAGES(ClickDetail, ClickBuyNow);
}

// Created on first use and then kept, so a row that is never clicked needs none.
IPaymentOffer& BeginnerOfferCs::PaymentOfferObject() {
  if (!paymentOffer) paymentOffer = IPaymentOffer::create();
  return *paymentOffer;
}

void BeginnerOfferCs::SetData(const Hash& data) {
  offerInfo = data;
  endTimeValue = Global::INT64(data.child("endTime"));
  const Hash node = data.child("offer");
  const int kind = Global::INT32(data.child("offerType"));
  const bool event = kind == kBuyEvent;
  // A buy event names its fields differently from other offers: eventId, eventName and limit
  // instead of offerId, offerName and isOnce. An isOnce of 1 thus serves as a purchase limit of 1.
  offerId = Global::INT32(node.child(event ? "eventId" : "offerId"));
  const std::string banner = node.child(event ? "eventName" : "offerName").toText();
  limitNum = Global::INT32(node.child(event ? "limit" : "isOnce"));
  const bool beginners = offerId == -1;
  if (beginners)
    offers::showOfferSprite(*bg, "", "beginnerOfferBg");
  else
    offers::showOfferSprite(*bg, node.child("paymentmenuBg").toText(), "beginnerOfferBg");
  offers::showOfferSprite(*chestIcon, node.child("boxBg").toText());
  currentPrice = Global::INT32(node.child("pricePoint"));
  const int priceType = Global::INT32(node.child("pricePointType"));
  const std::string price = fmt::format("[3efd00][i]{}[/i][-]", currentPrice);
  if (node.has("buyDirect")) isDirectBuy = Global::ToBool(node.child("buyDirect"));
  // Buy events and price type 1 share one wording, and other types take the second. The price goes
  // into it as a parameter, already in its colour and italic markup; the beginner's text takes no
  // price.
  chestDesc->text = beginners ? text("paymentLabel.beginnerOfferSummary_4")
                              : text(priceType == 1 || event ? "Offer.info_1_1" : "Offer.info_1", {price});
  InitGiftWorthValue(node.child("chestWorth").toText());
  chestName->text = MystryChestControl::GetChestName(Global::INT32(node.child("rewardChestID")));
  if (beginners) {
    buttonText->text = text("paymentLabel.buyNow");
    title->text = text("paymentLabel.beginnerOfferTtile");
    topTitle->text = text("NewOffer.Banner");
  } else {
    // A buy event gets the general banner, while for other offers the name is itself a text key to
    // look up.
    topTitle->text = event ? text("NewOffer.Banner") : text(banner);
    title->text = text("PaymentOffer.Title" + node.child("stringId").toText());
    buttonText->text = text("Common.GetMore");
  }
  limitFlag = limitNum >= 1;
  limitTime->node().setActive(limitFlag);
  if (limitFlag) limitTime->text = text("Offer.info_3", {limitNum});
  engine::Vec3 place = buttonLabelText->node().localPosition();
  // The original height is remembered once, because SetData may run again on the same row. With an
  // original y of 40, a limit lifts the label to 51; measuring from the current place would lift
  // it to 62 the next time.
  if (!labelTemplateY) labelTemplateY = place.y;
  // Local y runs upward: a limit line below lifts the button's label.
  place.y = *labelTemplateY + (limitFlag ? kLabelWithLimit : 0);
  buttonLabelText->node().setLocalPosition(place);
}

void BeginnerOfferCs::InitGiftWorthValue(const std::string& worthValue) {
  offers::showWorth(worthValue, *gemIcon, {price1.get(), price2.get(), price3.get(), price4.get()});
}

void BeginnerOfferCs::FormatTimeLeft() {
  const auto countdown = offers::countdownTo(endTimeValue);
  // Without a countdown to show, both the label and the button are left alone.
  if (!countdown) return;
  endTime->text = countdown->text;
  if (countdown->ended) buyButton->setIsEnabled(false);
}

void BeginnerOfferCs::ClickDetail() {
  if (offerId != -1) PaymentOfferObject().SendPaymentDetailBI(kDetailBI, offerId);
  // The list's position has to be noted before the pane is popped below.
  if (rememberPosition) rememberPosition();
  MenuMgr& menus = MenuMgr::Instance();
  // Held in a local because popping the pane can take this row, and offerInfo with it, away.
  const Hash table = offerInfo;
  menus.PopVistaMenuPane();
  table.set("PaymentMenuDetail", Hash::leaf(true));
  menus.PushVistaMenuPane(Views::Common::VistaMenuPaneName::RewardChestOffer, table);
}

void BeginnerOfferCs::ClickBuyNow() {
  if (offerId == -1) {
    if (onBuyNow) onBuyNow();
    return;
  }
  PaymentOfferObject().SendPaymentDetailBI(kBuyBI, offerId);
  Payments::forgetPaymentOffer();
  auto package = makeShared<PaymentElement>();
  package->itunesProductId = offerInfo.at("offer.itunes_id").toText();
  // Set before the purchase starts, so that the callback is in place whenever the purchase reports
  // back. There may be no current pane, hence the test.
  if (const auto pane = MenuMgr::Instance().GetCurVistaMenu()) pane->buyStarsilverCallBack = UpdateScrollViewData;
  PaymentOfferObject().BuyProduct(package);
}

}  // namespace vellgard::Payments
