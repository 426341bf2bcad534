/*
 * Runs the older gem store, from the list of packages to the start of a purchase. OnPush takes the
 * packages and resetAll builds the notice banner and the rows from them. A tapped row marks itself
 * and reports to the menu, which unmarks the row chosen before. The buy button closes the menu and
 * hands the chosen package to BuyItem, which other screens can call as well. The chosen row and
 * the package list are shared by these steps, and OnPopOver lets go of both.
 */
#include "purchases/menus/PaymentMenu.h"

#include "purchases/menus/IPaymentOffer.h"

#include "Views/Common/VistaInput.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "gamedata/assets/TextureMgr.h"
#include "hud/MainChrom.h"
#include "net/http/LoomNet.h"
#include "net/http/URLManager.h"
#include "purchases/offers/BlueLightMenus.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/FloatMessage.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

constexpr int kClosedBI = 3, kNoticeBI = 10, kContactHelp = 2;
constexpr int kNewcomerLevel = 4;
constexpr int kPopular = 1, kBestValue = 2, kLimited = 3;
// Compared with `>`, so an offer counts as long from 86400 seconds, a full day.
constexpr std::int64_t kLongOffer = 86399;
constexpr int kBlueLightNotice = 8, kPaying = 2;
/// The first gem tier of the sister game, which a running beginner offer hides.
constexpr char kSisterFirstTier[] = "vellgard.harbour.tier5";
constexpr Color kPriceColour{232 / 255.f, 204 / 255.f, 163 / 255.f, 1}, kBonusColour{235 / 255.f, 97 / 255.f, 0, 1};

std::string text(std::string_view key) { return Datas::getArString(key); }

Hash activity() { return GameMain::getSeed().child("activity"); }

}  // namespace

// The purchase entry.

void PaymentMenu::BuyItem(const Shared<PaymentElement>& package) {
  // Cleared here because the call below leaves a stored callback alone when it is given an empty
  // one.
  buyItemOkCallback = nullptr;
  BuyItem(package, {});
}

void PaymentMenu::BuyItem(const Shared<PaymentElement>& package, OkCallback onBought) {
  // Checked before the callback is stored, so a refused purchase does not replace the one already
  // held.
  if (CheckBlockAndPopMessage()) return;
  if (onBought) buyItemOkCallback = std::move(onBought);
  if (!package) return;
  // A purchase started here belongs to no special event, whatever an earlier one did.
  Payments::forgetPaymentOffer();
  // The older screens report the position that the catalogue gave the package, which its product id may not know.
  LoomNet::SendPaymentBI(package->bi);
  GameMain::instance().buyAppProduct(package->itunesProductId);
}

// Answers true when purchases are blocked, with the dialog already pushed; the caller must then
// stop.
bool PaymentMenu::CheckBlockAndPopMessage() {
  if (!Payment::instance().isBlocked()) return false;
  MenuMgr& menus = MenuMgr::Instance();
  const Ref<ConfirmDialog> dialog = menus.getConfirmDialog();
  dialog->setLayout(600, 320);
  dialog->setContentRect(70, 75, 0, 140);
  dialog->setDefaultButtonText();
  dialog->setButtonText(text("Settings.ContactUs"), text("Common.Cancel"));
  menus.PushConfirmDialog(text("Payemnt.blockContent"), "", handler_contact, handler_close);
  // Only its two answers close it.
  dialog->SetCloseAble(false);
  return true;
}

void PaymentMenu::handler_contact() {
  // The store is left only once the answer has come, whether or not it holds an address to open.
  LoomNet::GetHelp(kContactHelp, [](const Hash& answer) {
    if (const Hash url = answer.child("url")) URLManager::OpenURL(url.toText());
    handler_close();
  });
}

void PaymentMenu::handler_close() { MenuMgr::Instance().SwitchMenu("MainChrom"); }

// The menu.

VG_DESCRIBE(PaymentMenu) { VG_FIELDS(lineLabel, l_gems, paymentList, payItem, btn_buy, payNotice, Offer3Notice, bl); }

void PaymentMenu::Init() {
  Super::Init();
  paymentList->Init();
  payNotice->Init();
  Offer3Notice->Init();
  plist.clear();
  if (title) {
    title->txt = text("paymentLabel.MenuTitle");
    // The gem count stands 5 behind the title, so the title's text must be set first: a title at
    // 20 that is 100 wide puts it at 125.
    l_gems->rect.x = title->rect.x + title->mystyle.widthOf({title->txt}) + 5;
  }
  btn_buy->txt = text("Temple_BuyGoldModal.BuyGold_Button");
  btn_buy->OnClick = guard([this] { buyClick(); });
  if (btnClose)
    btnClose->OnClick = [] {
      // Only the close button reports this; buyClick pops the menu without it.
      LoomNet::SendPaymentBI(kClosedBI);
      MenuMgr::Instance().PopMenu();
    };
}

void PaymentMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  l_gems->txt = Global::NumFormat(Payment::instance().Gems());
  // Opened without a list, the store shows the catalogue that the purchase manager holds.
  const auto* packages = param.find<Payment::Packages>();
  // plist has to be filled before resetAll, which builds the rows from it.
  plist = packages ? *packages : Payment::instance().getPaymentItems();
  resetAll(Payment::currentNoticeType);
  if (GameMain::instance().getPlayerLevel() <= kNewcomerLevel)
    MenuMgr::Instance().PushMessage(text("ToastMsg.GemsPurpose"));
  // Switched off while the store is open; OnPopOver switches it on again.
  Views::Common::VistaInputGlobalCtrl::EnableVistaInput(false);
}

// Builds the whole list anew, on opening and whenever the notice is updated. It can run any number
// of times, as it first drops the rows, the choice and the banner of the last run.
void PaymentMenu::resetAll(int noticeType) {
  paymentList->Clear();
  // The chosen row may be the blank one made below, which never joins the list and so is not
  // reached by Clear.
  if (select_item) UIObject::TryDestroy(select_item.get());
  select_item = nullptr;
  cur_notice = nullptr;
  Payment& payment = Payment::instance();
  payment.reqNotice();
  const Shared<Payment::Notice> notice = payment.notice;
  bool hideSisterTier = false;
  // A banner appears only if the notice is of the type asked for. Types 1 and 2 share one banner,
  // 3 has its own, 8 also needs the right paying status, and 4 to 7 show none.
  if (notice && notice->type == noticeType && noticeType >= 1 && noticeType <= kBlueLightNotice) {
    if (noticeType <= 2) {
      payNotice->Init(notice);
      cur_notice = payNotice.get();
      hideSisterTier = notice->isRunning == 1 && notice->timeRemaining > kLongOffer;
    } else if (noticeType == 3) {
      Offer3Notice->Init(notice);
      cur_notice = Offer3Notice.get();
    } else if (noticeType == kBlueLightNotice && Global::INT32(activity().child("payingStatus")) == kPaying) {
      bl->Init(Value(notice));
      cur_notice = bl.get();
    }
  }
  if (cur_notice) paymentList->addUIObject(cur_notice);
  // The rows are copies of this one, so it must look unchosen before the first copy is made.
  payItem->SetSelected(false);
  Ref<PaymentNewItem> first;
  for (const auto& package : plist) {
    // Only packages of category 0 are listed.
    if (package->category != 0 || (hideSisterTier && package->itunesProductId == kSisterFirstTier)) continue;
    PaymentNewItem& row = engine::clone(*payItem);
    // With several popular packages the last one is chosen.
    if (package->saleType == kPopular) select_item = &row;
    if (!first) first = &row;
    // Needed before the row is selected, since SetSelected reports only to a delegate that is set.
    row.handlerDelegate = this;
    // Init comes before SetRowData, because it gives the picture the sprite from which SetRowData
    // then names a tile.
    row.Init();
    row.SetRowData(package);
    paymentList->addUIObject(&row);
  }
  // Without a popular package the first one stands chosen, so that the buy button always buys what it shows; with
  // no package at all a blank row does, and the button only closes the store.
  if (!select_item) select_item = first;
  if (!select_item) select_item = &engine::clone(*payItem);
  // For a listed row this calls back into HandleItemAction, which finds the same row already
  // chosen and unmarks nothing.
  select_item->SetSelected(true);
  paymentList->AutoLayout();
  paymentList->MoveToTop();
}

void PaymentMenu::handleNotification(const std::string& type, const Value& /*body*/) {
  if (type == Constant::Notice::PAYMENT_NOTICE_END) {
    // The end of a notice takes away just the banner; the rows and the player's choice stay.
    if (cur_notice) paymentList->removeUIObject(cur_notice.get());
    paymentList->AutoLayout();
    paymentList->MoveToTop();
  } else if (type == Constant::Notice::PAYMENT_NOTICE_UPDATE) {
    // An update rebuilds all rows, so the choice goes back to the default one.
    resetAll(Payment::currentNoticeType);
  }
}

void PaymentMenu::buyClick() {
  if (CheckBlockAndPopMessage() || !select_item) return;
  // Fetched before the menu is popped, because OnPopOver destroys the chosen row. A blank row
  // gives no package, and BuyItem then starts nothing.
  const Shared<PaymentElement> package = select_item->getData();
  MenuMgr::Instance().PopMenu();
  BuyItem(package);
}

void PaymentMenu::HandleItemAction(const std::string& /*action*/, const Value& data) {
  auto* chosen = data.find<PaymentNewItem>();
  // A report without a row clears the choice, and buyClick does nothing until a row is chosen
  // again.
  if (select_item && !chosen) {
    select_item = nullptr;
    return;
  }
  // Unmarking a row sends no report, so this does not come back here.
  if (select_item && chosen != select_item.get()) select_item->SetSelected(false);
  select_item = chosen;
}

void PaymentMenu::DrawTitle() {
  Super::DrawTitle();
  l_gems->Draw();
}

void PaymentMenu::DrawItem() {
  lineLabel->Draw();
  // The list and the button are inset by 20 on both sides: a menu 640 wide leaves them 600. The
  // line above is drawn outside this group, in the menu's own coordinates.
  const GuiGroup group({20, 0, rect.width - 40, rect.height});
  paymentList->Draw();
  btn_buy->Draw();
}

void PaymentMenu::Update() {
  Super::Update();
  paymentList->Update();
}

void PaymentMenu::OnPop() {
  Super::OnPop();
  MenuMgr::Instance().floatMessage->forceFinish();
}

void PaymentMenu::OnPopOver() {
  Super::OnPopOver();
  plist.clear();
  paymentList->Clear();
  // As in resetAll, the chosen row may stand outside the list and needs its own release.
  if (select_item) UIObject::TryDestroy(select_item.get());
  select_item = nullptr;
  Views::Common::VistaInputGlobalCtrl::EnableVistaInput(true);
}

// The rows.

VG_DESCRIBE(PaymentNewItem) {
  VG_FIELDS(numCurrency, l_img, l_gem, toggle_button, l_poptxt, l_price, l_des, l_bg, l_pop);
}

void PaymentNewItem::Init() {
  UIObject::Init();
  constexpr int kBorder = 16;
  btnDefault.mystyle.active.background = Picture::load("Textures/UI/decoration/square_black2");
  btnDefault.mystyle.normal.background = Picture::load("Textures/UI/decoration/square_black_4");
  btnDefault.setBorder(kBorder, kBorder, kBorder, kBorder);
  // The whole background of the row takes the tap.
  btnDefault.rect = l_bg->rect;
  btnDefault.OnClick = guard([this] { selectClick(); });
  _selected = false;
  toggle_button->SetSelected(false);
  l_img->useTile = true;
  l_img->SetSprite(TextureMgr::instance().ElseIconSpt());
  l_img->tile.SetSpriteEdge(0);
  l_gem->useTile = true;
  l_gem->SetSprite(TextureMgr::instance().ElseIconSpt());
  l_gem->SetTileName("gems");
  l_gem->tile.SetSpriteEdge(1);
  l_gem->SetRectWHFromTile();
}

void PaymentNewItem::SetRowData(const Shared<PaymentElement>& package) {
  _data = package;
  // Without a package the widgets keep what they showed, but getData no longer gives the old
  // package.
  if (!package) return;
  l_img->SetTileName(package->icon);
  l_img->SetRectWHFromTile();
  // Centred once the tile has set the height: in a row 100 high a picture of 60 stands at 20.
  l_img->rect.y = (rect.height - l_img->rect.height) / 2;
  numCurrency->Init(package->currency);
  // The gem follows the digits and shares their lower edge, so the amount is set first. With
  // digits ending at 50, a gem 20 high stands at 30.
  l_gem->rect.x = numCurrency->rect.x + numCurrency->rect.width;
  l_gem->rect.y = numCurrency->rect.yMax() - l_gem->rect.height;
  l_des->txt = package->bonusDescription;
  l_price->txt = package->price;
  // The limited offer has a text of its own but shares the best-value picture below.
  const char* badge = package->saleType == kPopular     ? "paymentLabel.Most_Popular"
                      : package->saleType == kBestValue ? "paymentLabel.Best_Value"
                      : package->saleType == kLimited   ? "paymentLabel.Limited_Offer"
                                                        : nullptr;
  l_pop->SetVisible(badge != nullptr);
  l_poptxt->SetVisible(badge != nullptr);
  if (!badge) return;
  l_poptxt->txt = text(badge);
  l_pop->image = Picture::load(package->saleType == kPopular ? "Textures/UI/decoration/Most-Popular"
                                                             : "Textures/UI/decoration/Best-Value");
  layoutPop();
}

void PaymentNewItem::layoutPop() {
  if (l_pop->image) l_pop->rect.width = l_pop->image.size().x;
  // Flush with the right edge: a picture 120 wide in a row of 500 stands at 380. Without a picture
  // the former width counts.
  l_pop->rect.x = rect.width - l_pop->rect.width;
}

// Repaints the row for its new state. Only choosing a row is reported to the menu, which then
// unmarks the other one.
void PaymentNewItem::SetSelected(bool selected) {
  _selected = selected;
  toggle_button->SetSelected(selected);
  btnDefault.mystyle.normal.background =
      Picture::load(selected ? "Textures/UI/decoration/square_black2" : "Textures/UI/decoration/square_black_4");
  l_price->mystyle.normal.textColor = selected ? Color::white() : kPriceColour;
  l_des->mystyle.normal.textColor = selected ? Color::white() : kBonusColour;
  if (selected && handlerDelegate) handlerDelegate->HandleItemAction("payment_item_selecte", Value(this));
}

void PaymentNewItem::selectClick() {
  // A tap on the chosen row changes nothing, so a tap cannot leave the store without a choice.
  if (!_selected) SetSelected(true);
}

void PaymentNewItem::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  btnDefault.Draw();
  toggle_button->Draw();
  // The package's picture is drawn too: a row of bare digits reads as less than the pane's rows.
  l_img->Draw();
  numCurrency->Draw();
  l_gem->Draw();
  l_price->Draw();
  l_des->Draw();
  l_pop->Draw();
  l_poptxt->Draw();
}

void PaymentNewItem::SetScrollPos(float position, float listHeight) {
  // The widgets draw their tiles the same way whether the row is cut by the view's edge or not: the group clips.
  (void)position;
  (void)listHeight;
}

void PaymentNewItem::OnDestroy() {
  // The digits are cleared before the base class takes the row down.
  if (numCurrency) numCurrency->Clear();
  UIObject::OnDestroy();
}

VG_DESCRIBE(PaymentNotice) { VG_FIELDS(l_bg, l_img, l_title, l_des, l_time, btn_all); }

void PaymentNotice::Init(const Shared<Payment::Notice>& shown) {
  notice = shown;
  btn_all->OnClick = guard([this] { onClick(); });
  l_img->useTile = true;
  l_img->SetSprite(TextureMgr::instance().BackgroundSpt());
  l_img->SetTileName("payment_sale");
  l_img->SetRectWHFromTile();
  if (notice) {
    // The slot is named after the notice's type, so type 2 reads "t2". If it is missing, not
    // running or without an offer, the title stays as it was.
    const Hash slot = activity().child(fmt::format("t{}", notice->type));
    if (slot && Global::INT32(slot.child("isRunning")) == 1 && slot.child("offer")) {
      const Hash offer = slot["offer"];
      // The offer id -1 marks the beginner offer, which has a fixed title. Others build their key
      // from the string id: 7 gives "PaymentOffer.PaymentBanner7".
      l_title->txt = offer.child("offerId").toText() == "-1"
                         ? text("paymentLabel.BegginerOfferTitle")
                         : text("PaymentOffer.PaymentBanner" + offer.child("stringId").toText());
    }
  }
  // Taken after the tile has sized the picture, so that the tap area covers exactly the picture.
  btn_all->rect = l_img->rect;
}

void PaymentNotice::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  l_img->Draw();
  {
    // The scope ends before the title is drawn, which keeps the dark tint to the button.
    const GuiScope restore;
    Gui::setColor({0, 0, 0, 0.4f});
    btn_all->Draw();
  }
  l_title->Draw();
  l_des->Draw();
  // Written at every draw, so the time shown follows the notice without an Update here.
  if (notice) l_time->txt = Global::timeFormatShortStr(notice->timeRemaining, true);
  l_time->Draw();
}

void PaymentNotice::onClick() {
  // Counted as a tap even if no offer opens afterwards.
  LoomNet::SendPaymentBI(kNoticeBI);
  MenuMgr& menus = MenuMgr::Instance();
  const Ref<MainChrom> hud = menus.mainChrom;
  if (!hud) return;
  // The beginner offer opens over the store, while the third timed offer closes the store first.
  // The latter opens only with an offer id other than -1 and offer type 1.
  if (Payment::currentNoticeType != Payment::ThirdTimedOffer)
    return menus.PushMenu("BeginnerOffer", hud->offer1, "trans_pop");
  const Hash offer = hud->offer2;
  if (Global::INT32(offer.child("offerId")) == -1 || Global::INT32(offer.child("offerType")) != 1) return;
  menus.PopMenu();
  menus.PushVistaMenuPane(Views::Common::VistaMenuPaneName::RewardChestOffer, offer);
}

void PaymentNotice::SetScrollPos(float, float) {}

VG_DESCRIBE(PaymentDetail) { VG_FIELDS(itemList, subItem, chestBg, chestIcon, chestName, chestDesc, backBtn); }

void PaymentDetail::Init() {
  UIObject::Init();
  backBtn->OnClick = [] {};
}

// Shows the chest that comes with a package and lists its contents. Without a package the former
// chest stays.
void PaymentDetail::InitWithData(const Shared<PaymentElement>& package) {
  if (!package) return;
  chestId = package->chestId;
  chestName->txt = Datas::getItemName(chestId);
  chestDesc->txt = Datas::getItemDesc(chestId);
  chestIcon->image = TextureMgr::instance().LoadTextureByKey(fmt::format("i{}", chestId), TextureType::ICON_ITEM);
  const Hash content = Datas::Instance().chestlist().child(fmt::format("i{}", chestId));
  std::vector<Value> lines;
  for (const std::string& key : _Global::GetObjectKeys(content)) {
    // Keys come with or without the leading letter: "i12" and "12" both give item 12. The count is
    // read with the key as it stands.
    const int item = Global::INT32(key.starts_with('i') ? key.substr(1) : key);
    lines.emplace_back(Hash{{"id", item}, {"count", Global::INT32(content.child(key))}});
  }
  // The list gets its row template before the data that fills its rows.
  itemList->Init(subItem);
  itemList->SetData(lines);
  itemList->MoveToTop();
}

void PaymentDetail::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  // Drawn from back to front, with the chest's background first and the contents last.
  for (UIObject* widget : std::initializer_list<UIObject*>{chestBg.get(), backBtn.get(), chestIcon.get(),
                                                           chestName.get(), chestDesc.get(), itemList.get()})
    widget->Draw();
}

void PaymentDetail::Update() { itemList->Update(); }

}  // namespace vellgard
