/*
 * Fills the single-list payment pane by cloning template rows under uiTableTf: the blue light row
 * first, then the beginner offer, the buy events and the packages. OnInitWithData drives this from
 * a table, and each offer row it adds raises heightCount, the distance BuyNow later scrolls to
 * bring the packages to the top. A purchase made from a row comes back through
 * PaymentSuccessCallBack, which empties the list and builds it again from the answer. The scroll
 * place is remembered on closing and when an offer row asks for it, and the next fill restores it.
 */
#include "purchases/PaymentMenuCS.h"

#include "Views/Common/VistaMenuPaneName.h"
#include "Views/Common/VistaScrollViewExt.h"
#include "app/Datas.h"
#include "core/Global.h"
#include "engine/panes/PaneLayout.h"
#include "gamedata/assets/IconSpriteManager.h"
#include "net/http/URLManager.h"
#include "purchases/Payment.h"
#include "purchases/menus/PaymentNewMenuCS.h"
#include "purchases/offers/BeginnerOfferCs.h"
#include "purchases/offers/BlueLightPanes.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/GUICommon.h"

namespace vellgard {
namespace Payments {
namespace {

constexpr float kGemAfterDigits = 80;
constexpr int kPopular = 1;

}  // namespace

VG_DESCRIBE(BasicItem) {
  VG_FIELDS(gemsNumPrefab, gem0, starsilver, popular, bestBg, popularTxt, bestTxt, priceLabel, discountDesc);
}
VG_DESCRIBE(FreeStarsilver) { VG_MESSAGES(ClickFreeStarsilver); }

// A null package is stored but leaves the widgets as they were. Each flag switches a pair, a
// background and its text, so the two parts of a badge show and hide together.
void BasicItem::SetData(const Shared<PaymentElement>& package) {
  pe = package;
  if (!pe) return;
  InitGemsNum(pe->currency);
  const bool isPopular = pe->saleType == kPopular;
  const bool isBest = pe->saleType == PaymentElement::ST_VALUABLE || pe->saleType == PaymentElement::ST_LIMIT;
  for (engine::PaneWidget* widget : std::initializer_list<engine::PaneWidget*>{popular.get(), popularTxt.get()})
    widget->node().setActive(isPopular);
  for (engine::PaneWidget* widget : std::initializer_list<engine::PaneWidget*>{bestBg.get(), bestTxt.get()})
    widget->node().setActive(isBest);
  priceLabel->text = pe->price;
  discountDesc->text = pe->bonusDescription;
}

// The digits are placed first because the icon's place depends on where they end: a last digit at
// x = 60 puts starsilver at x = 140, with its y and z unchanged.
void BasicItem::InitGemsNum(int amount) {
  lastDigit = placeGemDigits(amount, "g", *gem0, *gemsNumPrefab, digits);
  engine::Vec3 place = starsilver->node().localPosition();
  place.x = lastDigit.x + kGemAfterDigits;
  starsilver->node().setLocalPosition(place);
}

}  // namespace Payments

namespace {

constexpr float kSlack = 10;
constexpr int kBuyEventKind = 4;
constexpr int kClosedBI = 3;

// A row without bounds counts as 0 high, so it adds just the table's gaps to heightCount.
float heightOf(Node& row) {
  const auto bounds = engine::PaneWidget::boundsOf(row, row, true);
  return bounds ? bounds->size().y : 0;
}

}  // namespace

VG_DESCRIBE(PaymentMenuCS) {
  VG_FIELDS(uiTableTf, blueLightItem, basicItem, beginnerOfferItem, freeStarsilver, gems2, scrollView, webShopBtn);
  VG_MESSAGES(CloseWindow, OpenWebShop, OpenShadowStarsilverMenu, BuyNow);
}

Payments::IPaymentOffer& PaymentMenuCS::PaymentOfferObject() {
  if (!paymentOffer) paymentOffer = Payments::IPaymentOffer::create();
  return *paymentOffer;
}

// With `counts` set, a row 120 high and a padding.y of 5 add 130 to heightCount. The height is
// taken at cloning, before the caller fills the row, so a size that changes with its data is not
// counted.
Node& PaymentMenuCS::addRow(const Views::Common::VistaScrollViewItem& prototype, bool counts) {
  auto& row = engine::clone(prototype, &uiTableTf->node());
  // A row takes its height and the table's gap above and below it, which the jump to the packages must pass too.
  if (counts) heightCount += heightOf(row.node()) + 2 * uiTableTf->padding.y;
  return row.node();
}

// A null param changes nothing, and a value that holds no table drops the data and the counted
// height but adds no rows. A table appends rows, so old ones must be cleared beforehand, as
// PaymentSuccessCallBack does.
void PaymentMenuCS::OnInitWithData(const Value& param) {
  if (param.isNull()) return;
  const Hash table = param.as<Hash>();
  if (!table) {
    data = Hash();
    heightCount = 0;
    return;
  }
  data = table;
  heightCount = 0;
  AddBlueLightChild();
  AddBeginnerOfferChild();
  if (const Hash events = data.child("buyEvent"); events && events.size() > 0) AddBuyEvent(events);
  AddBasicPaymentChild(Payment::packagesOf(data));

  GUICommon& common = GUICommon::Instance();
  url = common.GetRubberDuckCoreUrl();
  const int invisible = common.GetRubberDuckCoreIsInvisible();
  // Despite the name, 1 shows the web shop button and 0 hides it; any other value leaves it as it
  // is.
  if (invisible == 1 || invisible == 0) webShopBtn->node().setActive(invisible == 1);
  IconSpriteManager& icons = IconSpriteManager::Instance();
  const std::string icon = common.GetRubberDuckCoreIcon();
  if (icons.IsAtlasExist("Offer_Bg", icon))
    icons.SetIconSprite(*webShopBtn, TextureType::OFFER_BG, icon);
  else
    icons.SetIconSprite(*webShopBtn, TextureType::OFFER_TOOL, "reward_gem_icon");
  uiTableTf->reposition();

  engine::Vec3 place = scrollView->node().localPosition();
  // A remembered place lying further down than the offer rows reach is reset. With place.y at 0
  // and heightCount at 300, a y of 310 is kept and 311 is not.
  if (lastPosition.y > place.y + heightCount + kSlack) ResetPosition();
  // A zero vector stands for nothing remembered. Just y is taken over; x and z stay those of the
  // scroll view.
  if (lastPosition != engine::Vec3(0)) {
    place.y = lastPosition.y;
    scrollView->node().setLocalPosition(place);
  }
  if (lastOffSet != engine::Vec2(0)) scrollView->setClipOffset(lastOffSet);
  // The jump runs once, after the layout and the restored place, which would otherwise overwrite
  // it.
  if (buyNowDetail) BuyNow();
  buyNowDetail = false;
}

void PaymentMenuCS::AddBlueLightChild() {
  Node& row = addRow(*blueLightItem, true);
  row.get<Payments::BlueLightItem>()->SetData();
  row.setActive(true);
}

// The row appears when the seed's t3 activity has the offerId "-1" and no purchase has switched
// isShowBeginnerOffer off.
void PaymentMenuCS::AddBeginnerOfferChild() {
  const Hash main = GUICommon::Instance().GetGameSeed().at("activity.t3");
  if (!main || !isShowBeginnerOffer || main.at("offer.offerId").toText() != "-1") return;
  const Hash table{{"offer", main.child("offer")},
                   {"offerType", "0"},
                   {"endTime", main.child("endTime").value()},
                   {"offerId", main.at("offer.offerId").value()}};
  Node& row = addRow(*beginnerOfferItem, true);
  auto& offer = *row.get<Payments::BeginnerOfferCs>();
  offer.SetData(table);
  offer.onBuyNow = guard([this] { BuyNow(); });
  offer.UpdateScrollViewData = guard([this](const Hash& answer) { PaymentSuccessCallBack(answer); });
  offer.rememberPosition = guard([this] { RememberScrollViewPosition(); });
  row.setActive(true);
}

void PaymentMenuCS::AddBuyEvent(const Hash& node) {
  // Entries are looked up by key, not by position: a node of size 2 is read as "a0" and "a1".
  for (int i = 0; i < node.size(); ++i) {
    const Hash entry = node.child(fmt::format("a{}", i));
    const Hash eventId = entry.at("event.eventId");
    const Hash table{{"offer", entry.child("event")},
                     {"offerType", kBuyEventKind},
                     {"endTime", entry.child("endTime").value()},
                     {"offerId", eventId.value().isText() ? eventId.value() : Value()}};
    Node& row = addRow(*beginnerOfferItem, true);
    auto& offer = *row.get<Payments::BeginnerOfferCs>();
    offer.UpdateScrollViewData = guard([this](const Hash& answer) { PaymentSuccessCallBack(answer); });
    offer.rememberPosition = guard([this] { RememberScrollViewPosition(); });
    offer.SetData(table);
    row.setActive(true);
  }
}

// Packages of 0 currency get no row. The others are left out of heightCount because they are what
// BuyNow scrolls to.
void PaymentMenuCS::AddBasicPaymentChild(const std::vector<Shared<PaymentElement>>& packages) {
  for (const auto& package : packages) {
    if (package->currency == 0) continue;
    Node& row = addRow(*basicItem, false);
    auto& item = *row.get<Payments::BasicItem>();
    item.UpdateScrollViewData = guard([this](const Hash& answer) { PaymentSuccessCallBack(answer); });
    item.SetData(package);
    row.setActive(true);
  }
}

void PaymentMenuCS::AddFreeStarsilver() { addRow(*freeStarsilver, true).setActive(true); }

void PaymentMenuCS::BuyNow() {
  // The list moves up by the height of the offer rows, so that the packages come to its top.
  scrollView->stopMoving();
  // Going back to the start first makes the shift absolute: with heightCount at 260 the list ends
  // up moved by 260, wherever the player had scrolled to.
  scrollView->resetPosition();
  scrollView->shift({0, heightCount});
}

void PaymentMenuCS::RememberScrollViewPosition() {
  lastPosition = scrollView->node().localPosition();
  lastOffSet = scrollView->clipOffset();
}

// The flag must be cleared before the refill, or the beginner offer would be added again.
void PaymentMenuCS::PaymentSuccessCallBack(const Hash& table) {
  ClearScrollView();
  ResetPosition();
  isShowBeginnerOffer = false;
  OnInitWithData(table);
  scrollView->ResetPosition();
}

void PaymentMenuCS::ClearScrollView() {
  // The children are copied into a vector first, so destroying rows does not disturb the loop.
  // Every child goes, so the templates that addRow clones must not sit under uiTableTf.
  const std::vector<Node*> rows = uiTableTf->node().children();
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) engine::destroy(*row);
}

void PaymentMenuCS::Update() {
  VistaMenuPane::Update();
  const Hash seed = GUICommon::Instance().GetGameSeed();
  if (!seed) return;
  // Written in black on the list's light ground.
  gems2->text = PaymentMenuView::gemLabel(Global::INT64(seed.at("player.worldGems")),
                                          Global::INT64(seed.at("player.gems")), "000000");
  if (auto* button = gems2->node().get<engine::PaneButton>()) button->setIsEnabled(true);
}

void PaymentMenuCS::CloseWindow() {
  // The place must be read before the pane is popped.
  RememberScrollViewPosition();
  PaymentOfferObject().SendClosePaymentMenuBI(kClosedBI);
  MenuMgr::Instance().PopVistaMenuPane();
}

bool PaymentMenuCS::OnBackButton() {
  CloseWindow();
  return true;
}

// Opens the address read at the last fill with a table, not one fetched at the click.
void PaymentMenuCS::OpenWebShop() { URLManager::OpenURL(url); }

void PaymentMenuCS::OpenShadowStarsilverMenu() {
  MenuMgr::Instance().PushVistaMenuPane(Views::Common::VistaMenuPaneName::ShadowStarsilver);
}

}  // namespace vellgard
