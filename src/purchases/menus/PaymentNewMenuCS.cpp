/*
 * Runs a payment pane with two tabs, each filled by its own request. A tab press makes the
 * controller set the view's currentButtonState, move the tab mark and ask the model for that tab's
 * list; the answer returns through the model's callbacks to the controller, which has the view
 * rebuild its rows. The controller's Init has to connect those callbacks before a list is asked
 * for, or the answer is dropped. A refused list moves the mark back to the tab whose rows are
 * still on screen. After a purchase the view asks the controller for the same list again instead
 * of using the purchase's answer.
 */
#include "purchases/menus/PaymentNewMenuCS.h"

#include "Views/Common/VistaMenuPaneName.h"
#include "account/InGameHelpSetting.h"
#include "app/Datas.h"
#include "core/Global.h"
#include "net/http/LoomNet.h"
#include "net/http/URLManager.h"
#include "net/socket/MsgNotifyController.h"
#include "purchases/Payment.h"
#include "purchases/PaymentDataController.h"
#include "purchases/menus/BasicNewItem.h"
#include "purchases/menus/SpecialListItem.h"
#include "purchases/offers/BlueLightPanes.h"
#include "purchases/offers/PaymentPaneOffers.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/GUICommon.h"

namespace vellgard {
namespace {

// These tab numbers are not the data kinds: the specials tab is 1 here, while 1 as a
// PaymentDataKind is GemData.
constexpr int kGemsTab = 0, kSpecialsTab = 1;

void setNetBlock(bool block) { MenuMgr::Instance().SetNetBlock(block); }

}  // namespace

VG_DESCRIBE(PaymentMenuModel) {}
VG_DESCRIBE(PaymentMenuModelJ) {}
VG_DESCRIBE(PaymentMenuController) {
  VG_FIELDS(view, model);
  VG_MESSAGES(OpenStarsivler, OpenSpecial);
}
VG_DESCRIBE(PaymentMenuControllerCallJS) {}
VG_DESCRIBE(PaymentMenuControllerJ) { VG_MESSAGES(OpenWebShop, ClickiButton); }
VG_DESCRIBE(PaymentMenuView) {
  VG_FIELDS(btnStarsivler, btnSecial, btnWebShop, areaBannerScroll, areaStarsivlerScroll, areaSpecialScroll, banner,
            uiTableTf, uiSpecialTableTf, gems2, specialRed, webShopRed, noSpecials, myController);
}

// The model.

void PaymentMenuModel::RegisterRefreshStarsivlerData(Refresh callback, bool doRegister) {
  // There is one slot, so a new callback replaces the one the controller's Init set, and
  // doRegister false empties it whatever callback is passed.
  onRefreshStarsivlerData = doRegister ? std::move(callback) : nullptr;
}

void PaymentMenuModel::RegisterRefreshSpecialData(Refresh callback, bool doRegister) {
  onRefreshSpecialData = doRegister ? std::move(callback) : nullptr;
}

void PaymentMenuModel::InvokeRefreshStarsivlerData(const Value& data, int kind) const {
  if (onRefreshStarsivlerData) onRefreshStarsivlerData(data, kind);
}

void PaymentMenuModel::InvokeRefreshSpecialData(const Value& data, int kind) const {
  if (onRefreshSpecialData) onRefreshSpecialData(data, kind);
}

// The handler looks up onRefused when the refusal comes, not when the request is sent, so a
// callback set in between is still heard.
ErrorFunc PaymentMenuModel::refusal() {
  return afterRefusalDialog(guard([this](const std::string&, const std::string&) {
    if (onRefused) onRefused();
  }));
}

// The input block goes up before the request and comes down before the rows are rebuilt. `kind`
// travels with the request and comes back unchanged, for the controller to match.
void PaymentMenuModelJ::RefreshStarsivlerDatas(int kind) {
  setNetBlock(true);
  Payment::instance().reqPaymentList(guard([this, kind](const Hash& table) {
                                       setNetBlock(false);
                                       InvokeRefreshStarsivlerData(table, kind);
                                     }),
                                     refusal(), true, true);
}

void PaymentMenuModelJ::RefreshSpecialDatas(int kind) {
  setNetBlock(true);
  LoomNet::reqPaymentSpecialList("", guard([this, kind](const Hash& answer) {
                                   setNetBlock(false);
                                   // An answer without "ok" brings no list: the rows of the other tab stay on screen.
                                   if (!answer.child("ok").toBool()) {
                                     // OpenSpecial marked its tab before asking, so the mark has
                                     // to go back to the tab whose rows are still shown.
                                     if (onRefused) onRefused();
                                     return;
                                   }
                                   MarkRedRead();
                                   InvokeRefreshSpecialData(answer, kind);
                                 }),
                                 refusal());
}

// The local flag is cleared after the server's "ok" alone. If marking fails, the red mark stays
// and the next successful load of the specials tries again.
void PaymentMenuModelJ::MarkRedRead() {
  if (MsgNotifyController::instance().GetNewRed_SpecialNotify() != 1) return;
  LoomNet::reqMarkRead({"buyEvent"}, [](const Hash& answer) {
    if (answer.child("ok").toBool()) MsgNotifyController::instance().SetNewRed_SpecialNotify(0);
  });
}

// The controller.

void PaymentMenuController::Init() {
  VistaPaneBase::Init();
  // Without a model nothing is connected, and the tab buttons then move the mark but load no list.
  if (!model) return;
  model->onRefreshSpecialData = guard([this](const Value& data, int kind) { RefreshSpecialDatas(data, kind); });
  model->onRefreshStarsivlerData = guard([this](const Value& data, int kind) { RefreshStarsivlerDatas(data, kind); });
  // MarkTabOfRowsShown also corrects currentButtonState, which later decides whether a purchase
  // reloads its list.
  model->onRefused = guard([this] { view->MarkTabOfRowsShown(); });
}

// `obj` goes no further than the base class; the rows come from the request that the chosen tab
// sends.
void PaymentMenuController::OnInitWithData(const Value& obj) {
  VistaPaneBase::OnInitWithData(obj);
  InitializePaymentData();
}

void PaymentMenuController::InitializePaymentData() {
  switch (PaymentDataController::instance().GetPayment_CurrentState()) {
    case PaymentDataController::Specials:
      view->currentButtonState = kSpecialsTab;
      return OpenSpecial();
    case PaymentDataController::GemPackages:
      view->currentButtonState = kGemsTab;
      return OpenStarsivler();
    default:
      // In any other state no list is requested and the view keeps the tab it had.
      return;
  }
}

// The state is set first because both calls after it read it: one to mark the tab, the other to
// choose the request. The mark moves before the answer arrives.
void PaymentMenuController::OpenStarsivler() {
  view->currentButtonState = kGemsTab;
  view->ChangeButtonSelectedState();
  JudgeActivityState();
}

void PaymentMenuController::OpenSpecial() {
  view->currentButtonState = kSpecialsTab;
  view->ChangeButtonSelectedState();
  JudgeActivityState();
}

// Sends the request of the tab in currentButtonState; a value other than 0 or 1 sends none.
void PaymentMenuController::JudgeActivityState() {
  if (view->currentButtonState == kGemsTab) OpenStarsivlerMenu();
  if (view->currentButtonState == kSpecialsTab) OpenSpecialMenu();
}

// The view calls this directly after a purchase, bypassing JudgeActivityState, so the tab is
// tested here as well.
void PaymentMenuController::OpenStarsivlerMenu() {
  if (view->currentButtonState == kGemsTab && model) model->RefreshStarsivlerDatas(GemData);
}

void PaymentMenuController::OpenSpecialMenu() {
  if (view->currentButtonState == kSpecialsTab && model) model->RefreshSpecialDatas(SpecialData);
}

void PaymentMenuController::RefreshStarsivlerDatas(const Value& data, int kind) {
  // The kind has to be the one OpenStarsivlerMenu sent; data of another kind is ignored.
  if (kind == GemData) view->Starsivler_Initialize(data.as<Hash>());
}

void PaymentMenuController::RefreshSpecialDatas(const Value& data, int kind) {
  if (kind == SpecialData) view->Special_Initialize(data.as<Hash>());
}

// The buttons.

void PaymentMenuControllerJ::OpenWebShop() {
  // The address is read at each click, so it is the one GUICommon holds at that moment.
  const std::string url = GUICommon::Instance().GetRubberDuckCoreUrl();
  SetReadWebShop();
  URLManager::OpenURL(url);
}

void PaymentMenuControllerJ::SetReadWebShop() {
  // As with the specials, a request is sent just while the mark is set, and the flag falls after
  // the server's "ok".
  if (MsgNotifyController::instance().GetNewRed_WebShopNotify() != 1) return;
  LoomNet::reqMarkRead({"webShop"}, [](const Hash& answer) {
    if (answer.child("ok").toBool()) MsgNotifyController::instance().SetNewRed_WebShopNotify(0);
  });
}

void PaymentMenuControllerJ::ClickiButton() {
  openInGameHelp("other", "webShop", Datas::getArString("IngameHelp.starslvr_Title"));
}

// The view.

std::string PaymentMenuView::gemLabel(std::int64_t worldGems, std::int64_t gems, std::string_view ink) {
  const std::string total = Global::NumFormat(worldGems + gems), own = Global::NumFormat(gems),
                    world = Global::NumFormat(worldGems);
  // The bracketed codes are colour tags. With 50 world gems, 200 own gems and the ink "000000"
  // this gives "[000000]250[-] [2c70ae](200+50)[-]". A world balance of 0 also takes this form and
  // shows "+0".
  if (worldGems >= 0) return fmt::format("[{}]{}[-] [2c70ae]({}+{})[-]", ink, total, own, world);
  // For a negative world balance `ink` is ignored and that balance gets parentheses of its own.
  // With -30 and 200 the total shown is 170.
  return fmt::format("[000000]{}[-] [2c70ae][{}+ [2c70ae]({})[-]][-]", total, own, world);
}

// The "spSelect" child is optional: a tab without one still has its `on` state set.
void PaymentMenuView::showSelection(engine::PaneButton& tab, bool shown) {
  tab.on = shown;
  if (Node* mark = tab.node().findDescendant("spSelect")) mark->setActive(shown);
}

// A state other than the two tabs leaves both marks as they are.
void PaymentMenuView::ChangeButtonSelectedState() {
  if (currentButtonState != kGemsTab && currentButtonState != kSpecialsTab) return;
  showSelection(*btnStarsivler, currentButtonState == kGemsTab);
  showSelection(*btnSecial, currentButtonState == kSpecialsTab);
}

void PaymentMenuView::MarkTabOfRowsShown() {
  // The visible scroll area tells which rows are shown. If the specials are refused while gem rows
  // are on screen, the state returns from 1 to 0, and a purchase from those rows then passes the
  // tab test in StarsivlerPaymentSuccessCallBack.
  currentButtonState = areaSpecialScroll->active() ? kSpecialsTab : kGemsTab;
  ChangeButtonSelectedState();
}

void PaymentMenuView::ShowStarsivlerScroll() {
  // The banner belongs to the gems tab, so it is switched together with that tab's list.
  areaBannerScroll->setActive(true);
  areaStarsivlerScroll->setActive(true);
  areaSpecialScroll->setActive(false);
}

void PaymentMenuView::ShowSpecialScroll() {
  areaBannerScroll->setActive(false);
  areaStarsivlerScroll->setActive(false);
  areaSpecialScroll->setActive(true);
}

void PaymentMenuView::Starsivler_Initialize(const Hash& data) {
  // AddItem appends, so the old rows must go first. This happens before the data is tested: an
  // empty answer shows the gems tab without rows and keeps the previous starsivlerData.
  uiTableTf->Clear();
  ShowStarsivlerScroll();
  if (!data) return;
  starsivlerData = data;
  Payments::NewBlueLightItem::PlaceIn(*banner);
  AddBasicPaymentChild(Payment::packagesOf(data), data.child("buyEvent"));
  const int webShop = GUICommon::Instance().GetRubberDuckCoreIsInvisible();
  // 1 shows the button, 0 hides it, and any other value leaves its state alone.
  if (webShop == 1 || webShop == 0) btnWebShop->node().setActive(webShop == 1);
  uiTableTf->RepositionImmediatly();
  startTask(RepositionStarsivlerTable());
}

engine::Task PaymentMenuView::RepositionStarsivlerTable() {
  co_await engine::endOfFrame();
  uiTableTf->RepositionImmediatly();
}

engine::Task PaymentMenuView::RepositionSpecialTable() {
  co_await engine::endOfFrame();
  uiSpecialTableTf->RepositionImmediatly();
}

engine::Task PaymentMenuView::ResetPositionSpecialScrollView() {
  co_await engine::endOfFrame();
  uiSpecialTableTf->Reposition();
}

// Each handler keeps its own button's node, from which showChestOf finds the row. A row lacking
// one of the buttons simply gets no handler for it.
void PaymentMenuView::AddBuyEventListItem(const Hash& entry) {
  Payments::BuyEventListItem& row = Payments::BuyEventListItem::AddTo(*uiTableTf, entry);
  if (Node* open = row.GetButton_Open()) row.btnOpen->onClick.set(guard([this, open] { OpenItem(*open); }));
  if (Node* hide = row.GetButton_Hide()) row.btnHide->onClick.set(guard([this, hide] { CloseItem(*hide); }));
}

void PaymentMenuView::showChestOf(Node& clicked, bool shown) {
  // The row is taken to be the button's direct parent; with another node in between, the parts
  // below would be searched for in the wrong place.
  Node* row = clicked.parent();
  if (!row) return;
  for (const char* part : {"chestScrollView", "RewardBg", "ButtonHide"})
    if (Node* child = row->findDescendant(part)) child->setActive(shown);
  // The open button is switched opposite to the hide button, so one of the two is on offer at a
  // time. The table is then laid out again, as the row has gained or lost its chest parts.
  if (Node* open = row->findDescendant("ButtonOpen")) open->setActive(!shown);
  startTask(RepositionStarsivlerTable());
}

void PaymentMenuView::OpenItem(Node& clicked) { showChestOf(clicked, true); }

void PaymentMenuView::CloseItem(Node& clicked) { showChestOf(clicked, false); }

void PaymentMenuView::AddBasicPaymentChild(const std::vector<Shared<PaymentElement>>& packages, const Hash& buyEvents) {
  for (const auto& package : packages) {
    // A package of 0 currency gets no row, and buy events priced at 0 are not matched through it
    // either.
    if (package->currency == 0) continue;
    auto& row = *uiTableTf->AddItem(package).get<Payments::BasicNewItem>();
    // Buy events follow directly below the package whose currency equals their pricePoint. With
    // packages of 500 and 1200, an event at 500 lands between the two, and one at 800 gets no row
    // at all.
    if (buyEvents)
      for (const Hash& entry : buyEvents.items())
        if (Global::INT32(entry.at("event.pricePoint")) == package->currency) AddBuyEventListItem(entry);
    row.UpdateStarsivlerScrollViewData = guard([this](const Hash& table) { StarsivlerPaymentSuccessCallBack(table); });
    row.SetData(package);
    row.node().setActive(true);
  }
}

void PaymentMenuView::Special_Initialize(const Hash& data) {
  // Cards that are already gone are skipped. The list is emptied afterwards so that the empty()
  // tests below speak of this answer alone.
  for (const auto& card : specialListItems)
    if (card) engine::destroyNodeOf(card.get());
  specialListItems.clear();
  ShowSpecialScroll();
  // An answer without "special_buyEvent" is not an error: the tab is shown without cards and
  // noSpecials appears.
  if (data && data.has("special_buyEvent")) {
    specialData = data["special_buyEvent"];
    for (const Hash& entry : specialData.values()) AddSpecialChild(entry);
  }
  if (noSpecials) noSpecials->node().setActive(specialListItems.empty());
  if (specialListItems.empty()) return;
  // Both tasks wait for the end of the frame, when the cards added above are in place.
  startTask(RepositionSpecialTable());
  startTask(ResetPositionSpecialScrollView());
}

void PaymentMenuView::AddSpecialChild(const Hash& entry) {
  auto& card = *uiSpecialTableTf->AddItem(entry).get<SpecialListItem>();
  card.UpdateSpecialScrollViewData = guard([this](const Hash& table) { SpeicalPaymentSuccessCallBack(table); });
  card.refreshRewardItems(entry);
  // Special_Initialize destroys just the cards listed here, so a card left out would stay on
  // screen beside the next list.
  specialListItems.emplace_back(card);
}

void PaymentMenuView::StarsivlerPaymentSuccessCallBack(const Hash&) {
  // If the player has moved to the other tab by now, no reload is needed: coming back to the gems
  // requests the list anyway.
  if (currentButtonState != kGemsTab) return;
  // The packages stay until the new list replaces them: a list refused or lost would leave a player who has just
  // paid before an empty store.
  if (myController) myController->OpenStarsivlerMenu();
}

void PaymentMenuView::SpeicalPaymentSuccessCallBack(const Hash&) {
  if (currentButtonState != kSpecialsTab) return;
  // As on the gem tab, the offers stay until the new list replaces them.
  if (myController) myController->OpenSpecialMenu();
}

void PaymentMenuView::Update() {
  // Without a seed the label keeps its last text, while the red marks below are still brought up
  // to date.
  if (const Hash seed = GUICommon::Instance().GetGameSeed()) {
    gems2->text = gemLabel(Global::INT64(seed.at("player.worldGems")), Global::INT64(seed.at("player.gems")));
    if (auto* button = gems2->node().get<engine::PaneButton>()) button->setIsEnabled(true);
  }
  const MsgNotifyController& notices = MsgNotifyController::instance();
  // The marks are read from the flags on every update, so MarkRedRead and SetReadWebShop need only
  // clear a flag for its mark to disappear.
  specialRed->node().setActive(notices.GetNewRed_SpecialNotify() == 1);
  webShopRed->node().setActive(notices.GetNewRed_WebShopNotify() == 1);
}

// The pane.

namespace Payments {

VG_DESCRIBE(PaymentNewMenuCS) {
  VG_FIELDS(myController);
  // The web-shop button goes to the handlers' OpenWebShop alone, which also marks the shop as seen.
  VG_MESSAGES(CloseWindow, OpenShadowStarsilverMenu);
}

// The lists are the controller's work. The address kept here serves this pane's own OpenWebShop,
// while the button handler of the same name reads it at the click.
void PaymentNewMenuCS::OnInitWithData(const Value& param) {
  myController->InitWithObject(param);
  url = GUICommon::Instance().GetRubberDuckCoreUrl();
}

// Created on first use and then kept, so later calls get the same object.
IPaymentOffer& PaymentNewMenuCS::PaymentOfferObject() {
  if (!paymentOffer) paymentOffer = IPaymentOffer::create();
  return *paymentOffer;
}

void PaymentNewMenuCS::CloseWindow() {
  constexpr int kClosedPosition = 3;
  // The closing report is sent while the pane is still on the menu stack.
  PaymentOfferObject().SendClosePaymentMenuBI(kClosedPosition);
  MenuMgr::Instance().PopVistaMenuPane();
}

// Goes through CloseWindow, so leaving with the back button sends the same closing report.
bool PaymentNewMenuCS::OnBackButton() {
  CloseWindow();
  return true;
}

void PaymentNewMenuCS::OpenWebShop() { URLManager::OpenURL(url); }

void PaymentNewMenuCS::OpenShadowStarsilverMenu() {
  MenuMgr::Instance().PushVistaMenuPane(Views::Common::VistaMenuPaneName::ShadowStarsilver);
}

}  // namespace Payments
}  // namespace vellgard
