/*
 * Runs the offer's pop-up from opening to closing. Init sets pictures, general texts and click
 * handlers, OnPush replaces texts and the buy handler with those of the offer passed in, and
 * Update reads the seed's activity node to renew the end time or pop the menu. Buying leads to the
 * payment menu or, for a direct offer, to buyItem, which looks up a product by price and so needs
 * the payment list loaded. The fields timeEnd, chestId and curPricePoint carry the offer between
 * these steps.
 */
#include "purchases/offers/BeginnerOffer.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "gamedata/assets/TextureMgr.h"
#include "hud/MainChrom.h"
#include "items/MyItems.h"
#include "purchases/Payment.h"
#include "purchases/menus/PaymentMenu.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

// Three days, 259200 seconds: from here up the exact time is not shown.
constexpr std::int64_t kShortCountdown = 3 * 24 * 3600;
constexpr float kShortTimerY = 770, kLongTimerY = 750;
constexpr int kWorthAtStart = 500;
constexpr int kPaperRepeats = 6;
constexpr float kPaperTop = 165, kPaperLeft = 36, kPaperWidth = 570, kPaperMargin = 30;
constexpr int kNotPaid = 1;
constexpr int kFromUniversalOffer = 0, kFromBeginnerOffer = 5;
constexpr Rect kFreeIcon{220, 320, 198, 122};

std::string text(std::string_view key) { return Datas::getArString(key); }

Hash activity() { return GameMain::getSeed().child("activity"); }

// Three conditions have to hold together: the player's status is still kNotPaid, the third timed
// offer is the current notice, and the offer's id is -1. OnPush then keeps the general third
// summary line instead of stating a price to reach.
bool firstOfferForNewcomer(const Hash& offer) {
  return Global::INT32(activity().child("payingStatus")) == kNotPaid &&
         Payment::currentNoticeType == Payment::ThirdTimedOffer && Global::INT32(offer["offerId"]) == -1;
}

}  // namespace

VG_DESCRIBE(BeginnerOffer) {
  VG_FIELDS(labelFrame, labelSummary_1, labelSummary_2, labelSummary_3, labelSeparateLineDown, labelIncludesDes,
            labelTimertip, labelTimer, btnBuy, btnChestDetail, labelTitle, freeIcon, ImageWorth);
}

void BeginnerOffer::Init() {
  Super::Init();
  titleBackground.setSpt(TextureMgr::instance().BackgroundSpt());
  titleBackground.setName("Beginners-offer_tiao");
  chestIcon.setSpt(TextureMgr::instance().BackgroundSpt());
  chestIcon.setName("Beginners-offer_gamble");
  freeIcon->image = Picture::load("Textures/UI/decoration/free");
  freeIcon->rect = kFreeIcon;
  showWorth(kWorthAtStart);

  labelTitle->txt = text("paymentLabel.beginnerOfferTtile");
  labelSummary_1->txt = text("paymentLabel.beginnerOfferSummary_1");
  labelSummary_2->txt = text("paymentLabel.beginnerOfferSummary_2");
  labelSummary_3->txt = text("paymentLabel.beginnerOfferSummary_3");
  labelIncludesDes->txt = text("paymentLabel.beginnerOfferIncludes");
  labelTimertip->txt = text("paymentLabel.beginnerOfferTimerTip");
  labelTimer->txt.clear();
  // The close button is optional, so it is tested here and again when drawing.
  if (btnClose) {
    btnClose->txt.clear();
    btnClose->OnClick = [] { MenuMgr::Instance().PopMenu(); };
  }
  btnBuy->txt = text("paymentLabel.buyNow");
  btnChestDetail->txt = text("Gear.CheckDetailBtn");
  // This handler stands until OnPush receives an offer and installs one that follows its buyDirect
  // flag.
  btnBuy->OnClick = guard([this] { OpenPayment(); });
  btnChestDetail->OnClick = guard([this] { OnChestDetailClick(); });

  repeatTimes = kPaperRepeats;
  bgStartY = kPaperTop;
  bgMiddleBodyPic.setName("ui_paper_bottom");
  bgMiddleBodyPic.rect.width = rect.width - kPaperMargin;
  // Loaded only when the style has no background yet, so a picture already set is kept.
  if (!mask.mystyle.normal.background)
    mask.mystyle.normal.background = Picture::load("Textures/UI/background/square_black");
  mask.rect = {0, 0, UIConstants::SCREEN_WIDTH, UIConstants::SCREEN_HEIGHT};

  timeEnd = 0;
  if (const Hash first = activity().child("t1")) {
    const Ref<MainChrom> hud = MenuMgr::Instance().mainChrom;
    // hasTime counts from the moment the HUD started: a start of 1000 and a hasTime of 600 end the
    // offer at 1600. Without hasTime or a HUD, the absolute endTime is used. Either value is
    // provisional, since Update overwrites it from the node of the current notice.
    timeEnd = first.has("hasTime") && hud ? hud->mainStartTime + Global::INT64(first["hasTime"])
                                          : Global::INT64(first.child("endTime"));
  }
}

// Sets the number flush against the left edge of the second summary line: with that line at x 200
// and a number 90 wide, it starts at 110. The width is read after Init has taken the new value.
void BeginnerOffer::showWorth(int worth) {
  ImageWorth->Init(worth);
  ImageWorth->rect.x = labelSummary_2->rect.x - ImageWorth->rect.width;
}

void BeginnerOffer::OnPush(const Value& param) {
  Super::OnPush(param);
  const Hash offer = param.as<Hash>();
  // Without an offer, the texts, worth and buy handler from Init remain.
  if (!offer) return;
  showWorth(Global::INT32(offer["worth"]));
  const std::string suffix = Global::GetString(offer["stringID"]);
  SetChestId(Global::INT32(offer["chestId"]));
  curPricePoint = Global::INT32(offer["pricePoint"]);
  // Captured by value, because the handler runs long after this call has returned.
  const bool direct = Global::INT32(offer["buyDirect"]) == 1;
  btnBuy->OnClick = guard([this, direct] { direct ? OnDirectBuyClick() : OpenPayment(); });
  if (firstOfferForNewcomer(offer)) {
    labelSummary_3->txt = text("paymentLabel.beginnerOfferSummary_3");
  } else {
    // Type 1 asks for exactly the price point, other types for at least that much. A suffix of
    // "3", a price point of 1600 and type 1 join PaymentOffer.RequirementDesc3, the "equal to"
    // phrase, the formatted 1600 and the currency's name.
    const char* relation = Global::INT32(offer["pricePointType"]) == 1 ? "Common.EqualTo" : "Common.GreaterOrEqualTo";
    labelSummary_3->txt = fmt::format("{} {} {} {}", text("PaymentOffer.RequirementDesc" + suffix), text(relation),
                                      Global::NumFormat(curPricePoint), text("MainChrome.Currency_Title"));
  }
  // Tests the id alone, so a beginner offer shown to someone who has already paid gets the fixed
  // title here but the price requirement above.
  if (Global::INT32(offer["offerId"]) == -1) {
    labelTitle->txt = text("paymentLabel.BegginerOfferTitle");
    labelIncludesDes->txt = text("paymentLabel.beginnerOfferIncludes");
  } else {
    labelTitle->txt = text("PaymentOffer.Title" + suffix);
    labelIncludesDes->txt = text("PaymentOffer.Description" + suffix);
  }
}

void BeginnerOffer::FollowClock() {
  // Under a pop-up the offer only counts down: it closes once it is in front again.
  if (timeEnd - GameMain::unixtime() >= 1) showTimeLeft();
}

// With 259199 seconds left the label shows the time, sits at the lower position and has its tip;
// at 259200 it shows the general phrase, higher up and without the tip. Both callers first make
// sure that at least one second remains.
void BeginnerOffer::showTimeLeft() {
  const std::int64_t remaining = timeEnd - GameMain::unixtime();
  const bool soon = remaining < kShortCountdown;
  labelTimer->txt = soon ? Global::timeFormatShortStr(remaining, true) : text("Common.LimitedTime");
  labelTimer->rect.y = soon ? kShortTimerY : kLongTimerY;
  labelTimertip->SetVisible(soon);
}

void BeginnerOffer::Update() {
  Super::Update();
  // The key is built from the notice type, so type 3 reads "t3". Looking it up on each frame lets
  // a change in the seed take effect while the pop-up is open.
  const Hash node = activity().child(fmt::format("t{}", Payment::currentNoticeType));
  if (node) running = Global::INT32(node.child("isRunning")) == 1;
  // An offer that stops running takes its pop-up with it. So does one whose time is up while the seed still calls it
  // running: the realm gives its chest to no purchase after the end, and the HUD, which marks such an offer, waits
  // behind the pop-up.
  if (!running || !node) return MenuMgr::Instance().PopMenu();
  timeEnd = Global::INT64(node.child("endTime"));
  if (timeEnd - GameMain::unixtime() < 1) return MenuMgr::Instance().PopMenu();
  showTimeLeft();
  // Fills in the chest when the offer was pushed without one; a nonzero id is not replaced here.
  if (chestId == 0 && node.at("offer.rewardChestID")) SetChestId(Global::INT32(node.at("offer.rewardChestID")));
}

// Id 0 stands for no chest, so there are no details to open and the button is hidden.
void BeginnerOffer::SetChestId(int id) {
  chestId = id;
  btnChestDetail->SetVisible(id != 0);
}

void BeginnerOffer::OpenPayment() {
  MenuMgr& menus = MenuMgr::Instance();
  // With a payment menu already open, taking this pop-up away is enough and a second one is not
  // pushed.
  if (menus.hasMenuByName("PaymentMenu")) return menus.PopMenu();
  menus.PopMenu();
  const bool universal = Payment::currentNoticeType == Payment::ThirdTimedOffer &&
                         Global::INT32(activity().child("payingStatus")) == kNotPaid;
  menus.PushPaymentMenu(universal ? kFromUniversalOffer : kFromBeginnerOffer);
}

// buyItem searches the loaded products, so an empty list is requested first and the purchase goes
// on from the reply.
void BeginnerOffer::OnDirectBuyClick() {
  Payment& payment = Payment::instance();
  if (!payment.getPaymentItems().empty()) return buyItem();
  payment.reqPaymentList(guard([this](const Hash&) { buyItem(); }), {}, true, true);
}

void BeginnerOffer::buyItem() {
  PayItem = Payment::instance().getProductIdByCurrency(curPricePoint);
  // If no product has this price, nothing is bought and the pop-up stays open.
  if (!PayItem) return;
  MenuMgr::Instance().PopMenu();
  PaymentMenu::BuyItem(PayItem);
}

void BeginnerOffer::OnChestDetailClick() {
  MenuMgr::Instance().PushMenu(
      "ChestDetail", Hash{{"ID", chestId}, {"Category", MyItems::GetItemCategory(chestId)}, {"inShop", false}},
      "trans_pop");
}

void BeginnerOffer::DrawBackground() {
  if (IsPaint()) DrawMiddleBg(kPaperWidth, kPaperLeft);
}

void BeginnerOffer::DrawMask() {
  const GuiScope restore;
  Gui::setColor({0, 0, 0, 0.5f});
  mask.Draw();
}

// Drawn from back to front. The free icon covers x 220 to 418 and y 320 to 442, wholly inside the
// chest's 160 to 483 and 220 to 507, so it has to come after the chest to be seen.
void BeginnerOffer::DrawItem() {
  labelFrame->Draw();
  labelSeparateLineDown->Draw();
  titleBackground.Draw(titleBackgroundPos);
  chestIcon.Draw(chestIconPos);
  freeIcon->Draw();
  ImageWorth->Draw();
  if (btnClose) btnClose->Draw();
  for (Label* label : {labelTitle.get(), labelSummary_1.get(), labelSummary_2.get(), labelSummary_3.get(),
                       labelIncludesDes.get(), labelTimertip.get(), labelTimer.get()})
    label->Draw();
  btnBuy->Draw();
  btnChestDetail->Draw();
}

void BeginnerOffer::OnPopOver() {
  Super::OnPopOver();
  ImageWorth->Clear();
}

}  // namespace vellgard
