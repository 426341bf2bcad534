/*
 * Queues the server's purchase prompts and shows them one at a time, in the dialog that fits their
 * category. Payment::DirectPurchaseItem takes the slot _NowPurchaseItem and loads the package
 * list; DirectPurchaseGetListOK then pushes the dialog, whose OnPush looks the package up again by
 * its product id. Declining and buying both pop the dialog, and OnPopOver tells Payment that the
 * prompt is finished. Until then, further prompts only join the queue.
 */
#include "purchases/DirectPurchaseDlg.h"

#include "app/Datas.h"
#include "core/Global.h"
#include "items/InventoryObj.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"
#include "purchases/menus/PaymentMenu.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

/// A closed prompt tells the tracking the package's position less one.
void reportDismissal(const PaymentElement& package) { LoomNet::SendPaymentBI(package.bi - 1); }

}  // namespace

VG_DESCRIBE(DirectPurchasePrompt) {}

void DirectPurchasePrompt::wire(Button& btnY) {
  if (btnClose) btnClose->OnClick = guard([this] { OnClose(); });
  btnY.OnClick = guard([this] { OnY(); });
}

void DirectPurchasePrompt::SetCloseAble(bool closable) {
  if (btnClose) btnClose->SetVisible(closable);
}

void DirectPurchasePrompt::OnClose() {
  if (!_PayItem) return;
  MenuMgr::Instance().PopMenu();
  setDefaultButtonText();
  reportDismissal(*_PayItem);
}

// Unlike OnClose, this reports no dismissal to the tracking, since the player has accepted the
// package.
void DirectPurchasePrompt::OnY() {
  if (!_PayItem) return;
  MenuMgr::Instance().PopMenu();
  PaymentMenu::BuyItem(_PayItem);
}

// Payment is told here and not in the button handlers, so both ways out share one ending. A slot
// left taken would keep later prompts in the queue.
void DirectPurchasePrompt::OnPopOver() {
  Super::OnPopOver();
  setDefaultButtonText();
  Payment::instance().FinishDirectPurchase();
}

VG_DESCRIBE(DirectPurchaseDlg) {
  VG_FIELDS(contentBg, contentIcon, contentText, contentMoney, seperateLine, btnY, btnN);
}

void DirectPurchaseDlg::Init() {
  Super::Init();
  wire(*btnY);
  btnN->OnClick = guard([this] { OnN(); });
  // The dialog offers only the purchase; the close button declines it.
  btnN->SetVisible(false);
  seperateLine->SetVisible(false);
  setDefaultButtonText();
}

// Puts back the captions that setButtonText may have changed, so that words set for one prompt do
// not show on the next.
void DirectPurchaseDlg::setDefaultButtonText() {
  setButtonText(Datas::getArString("paymentLabel.purchase"),
                Datas::getArString("MessagesModal.BegProtectionLaterButton"));
}

void DirectPurchaseDlg::setButtonText(const std::string& yes, const std::string& no) {
  btnY->txt = yes;
  btnN->txt = no;
}

void DirectPurchaseDlg::OnPush(const Value& param) {
  Super::OnPush(param);
  SetCloseAble(true);
  const Hash prompt = param.as<Hash>();
  if (!prompt) return;
  // The prompt carries text keys, which are looked up here. "description" becomes the title and
  // "productname" the line on the card.
  SetPaymentItem(Datas::getArString(prompt.child("description").toText()),
                 Datas::getArString(prompt.child("productname").toText()),
                 Payment::instance().GetPaymentItem(prompt.child("productid").toText()));
}

void DirectPurchaseDlg::SetPaymentItem(const std::string& description, const std::string& productName,
                                       const Shared<PaymentElement>& payItem) {
  _PayItem = payItem;
  if (title) title->txt = description;
  textLook_.reset(*contentText).txt = productName;
  moneyLook_.reset(*contentMoney).txt = payItem ? payItem->price : "";
  if (payItem && !payItem->icon.empty()) {
    contentIcon->image = engine::Picture::load(payItem->icon);
    return;
  }
  // A package without a picture of its own (a special one) writes its name and price across the whole card, and
  // shows no picture of an earlier prompt.
  contentIcon->image = {};
  for (Label* line : {contentText.get(), contentMoney.get()}) {
    // The width must grow before x moves, because it is worked out from the old x. With the icon
    // at 20 and a line at x 120 of width 200, the line ends at x 20 with width 300, and its right
    // edge stays at 320.
    line->rect.width += line->rect.x - contentIcon->rect.x;
    line->rect.x = contentIcon->rect.x;
  }
}

VG_DESCRIBE(DirectPurchaseItemDlg) {
  VG_FIELDS(contentBg, btnY, contentIcon, contentTitle, contentDesc, contentMoney, contentFrame);
}

// For "1204*3,88" the first cut leaves "1204*3" and the second "1204". Either mark may be missing:
// find then gives npos, and substr keeps the whole text.
int DirectPurchaseItemDlg::itemIdOf(const std::string& effectValue) {
  std::string id = effectValue.substr(0, effectValue.find(','));
  id = id.substr(0, id.find('*'));
  return Global::INT32(Hash::leaf(id));
}

void DirectPurchaseItemDlg::Init() {
  Super::Init();
  wire(*btnY);
  contentBg->OnClick = guard([this] { OnShowDetail(); });
  contentFrame->image = engine::Picture::find("fte_frame");
  setDefaultButtonText();
}

void DirectPurchaseItemDlg::setDefaultButtonText() { btnY->txt = Datas::getArString("paymentLabel.purchase"); }

void DirectPurchaseItemDlg::OnPush(const Value& param) {
  Super::OnPush(param);
  SetCloseAble(true);
  const Hash prompt = param.as<Hash>();
  if (!prompt) return;
  _ItemId = itemIdOf(prompt.child("effect_value").toText());
  SetPaymentItem(Datas::getArString(prompt.child("productname").toText()), _ItemId,
                 Payment::instance().GetPaymentItem(prompt.child("productid").toText()));
}

void DirectPurchaseItemDlg::SetPaymentItem(const std::string& description, int itemId,
                                           const Shared<PaymentElement>& payItem) {
  _PayItem = payItem;
  _ItemId = itemId;
  if (title) title->txt = description;
  InventoryObj::InitItemUIData(contentIcon, contentTitle, contentDesc, contentFrame, -1, itemId);
  contentMoney->txt = payItem ? payItem->price : "";
  // A tap on the card opens the item's detail through OnShowDetail, so the card answers only for
  // an item that has one.
  contentBg->SetDisabled(!MyItems::IsItemHaveDetail(itemId));
}

void DirectPurchaseItemDlg::OnShowDetail() {
  MenuMgr::Instance().PushMenu(
      "ChestDetail", Hash{{"ID", _ItemId}, {"Category", MyItems::GetItemCategory(_ItemId)}, {"inShop", false}},
      "trans_pop");
}

// The queue of prompts.

void Payment::DirectPurchaseItem(const Hash& item) {
  // An empty item asks for the next waiting prompt, so it adds nothing to the queue while the slot
  // is taken.
  if (_NowPurchaseItem) {
    if (item) _DirectPurchaseQueue.push_back(item);
    return;
  }
  Hash prompt = item;
  if (!prompt) {
    if (_DirectPurchaseQueue.empty()) return;
    // The newest prompt comes first: with B and then C waiting, C is shown before B.
    prompt = _DirectPurchaseQueue.back();
    _DirectPurchaseQueue.pop_back();
  }
  if (!prompt.has("description") || !prompt.has("productid")) return;
  // The slot is taken before the list is asked for, so a prompt that arrives during the load is
  // queued and does not open a second dialog.
  _NowPurchaseItem = prompt;
  // A failed load, lost or refused, frees the slot, so that later prompts are still shown: nothing was spent.
  reqPaymentList([this, prompt](const Hash&) { DirectPurchaseGetListOK(prompt); },
                 hearingLostAnswers([this](const std::string&, const std::string&) { _NowPurchaseItem = {}; }), true,
                 true);
}

void Payment::DirectPurchaseGetListOK(const Hash& prompt) {
  if (!GetPaymentItem(prompt.child("productid").toText())) return FinishDirectPurchase();
  MenuMgr& menus = MenuMgr::Instance();
  switch (Global::INT32(prompt.child("category"))) {
    case 2:
      // The item dialog can itself lead to "ChestDetail", so one that is still open is taken down
      // before the new prompt goes up.
      if (menus.hasMenuByName("ChestDetail")) menus.PopMenu("ChestDetail");
      return menus.PushMenu("DirectPurchaseItemDlg", prompt, "trans_pop");
    case 1:
      return menus.PushMenu("DirectPurchaseDlg", prompt, "trans_pop");
    default:
      return FinishDirectPurchase();
  }
}

}  // namespace vellgard
