/*
 * Runs the alliance shop page and the pop-up that explains and claims loyalty points. The shop
 * page asks the realm for its offers, lists them in the realm's order and counts down to the next
 * change of stock, when it loads itself again. Purchases and claims are sent first and booked in
 * the shared alliance data only once the realm agrees; the widgets are then refreshed from that
 * data. A stale refusal redraws from the shared data instead. show must run before the page is
 * updated, as it sets the controller.
 */
#include "alliance/screens/AllianceShop.h"

#include "alliance/Alliance.h"
#include "alliance/AllianceExtInfo.h"
#include "alliance/screens/AllianceBuffs.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "core/Text.h"
#include "gamedata/tables/InventoryItemData.h"
#include "items/MyItems.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/NavigatorController.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

namespace {

std::string text(std::string_view key) { return Datas::getArString(key); }

// The shortest wait in seconds before the list is asked for again, used when the realm gives less
// than one second.
constexpr std::int64_t kLeastRest = 60;
/// The width that an icon takes before its line.
constexpr float kIconRoom = 44;

}  // namespace

VG_DESCRIBE(Info2_Shop) { VG_FIELDS(shopList, lbltip, myPoint, pointTip, allianceIcon, btn_back); }

void Info2_Shop::Init() {
  Super::Init();
  shopList->Init();
  btn_back->OnClick = guard([this] {
    if (controller) controller->pop();
  });
}

void Info2_Shop::show(NavigatorController& stack, bool open) {
  // The stack is kept for the back button and for late answers, which use it to check that this
  // page is still on top.
  controller = &stack;
  enabled = open;
  // Zero means that no countdown runs. Update therefore leaves the headline alone until listed has
  // set a new time.
  restTime = 0;
  pointTip->txt = text("Alliance.LoyaltyPoints");
  shopList->Clear();
  shopList->ClearData();
  myPoint->txt = Global::NumFormat(AllianceExtInfo::instance().MyExpendPoint);
  // The headline of the list, or a note in the list's place while the shop is closed.
  if (headline.width == 0) headline = lbltip->rect, headlineStyle = lbltip->mystyle;
  // One label serves as headline and as closed note, so both its place and its style are switched.
  // The originals were saved on the first call and are put back whenever the shop is open.
  lbltip->rect = enabled ? headline : Rect{46, 140, 548, 300};
  lbltip->mystyle = enabled ? headlineStyle : themeStyle("paragraphLight");
  lbltip->txt = text(enabled ? "AllianceShop.ItemListSheet_Headline" : "AllianceShop.ComingSoon");
  if (enabled) return request();
  // The buffs known here may be older than an officer's purchase on another device: the realm tells how they stand,
  // and a shop bought meanwhile opens.
  Alliance::getInstance().reqAllianceInfo(guard([this](const Value&) {
    // The page changes only if it is still closed, still on top, and the fresh data now allows the
    // shop. Calling show with true takes the open path, which does not ask for the alliance again.
    if (!enabled && controller && controller->topUI().get() == this && AllianceExtInfo::instance().EnableShop())
      show(*controller, true);
  }));
}

void Info2_Shop::request() {
  LoomNet::AllianceShop({{"_ac", "list"}}, guard([this](const Hash& answer) { listed(answer); }));
}

void Info2_Shop::listed(const Hash& answer) {
  const std::int64_t rest = Global::INT64(answer["restTime"]);
  // The realm sends a remaining time, which is stored as a moment: 3600 becomes now plus 3600, and
  // 0 becomes now plus 60. This keeps a zero answer from causing a new request at once.
  restTime = GameMain::unixtime() + (rest < 1 ? kLeastRest : rest);
  const std::string order = answer["order"].toText();
  // With no order there is nothing to list, but the time is already set, so the page still asks
  // again later.
  if (order.empty()) return;
  std::vector<Shared<QVR::DataTable::AllianceShopItemData>> rows;
  const Hash prices = answer.child("data");
  // The rows follow the comma-separated order, and "data" is only looked up for prices: "12,7"
  // shows item 12 before item 7. Each row also carries how many the player owns.
  for (const std::string& id : Text::split(order, ',')) {
    const int item = Global::INT32(Value(id));
    rows.push_back(makeShared<QVR::DataTable::AllianceShopItemData>(
        item, Global::INT32(prices[id]), static_cast<int>(MyItems::instance().countForItem(item)),
        MyItems::GetItemCategory(item)));
  }
  shopList->itemDelegate = this;
  shopList->SetData(rows);
  shopList->ResetPos();
}

void Info2_Shop::HandleItemAction(const std::string& action, const Value& data) {
  if (action != "alliance_buy_item") return;
  const auto offer = data.as<Shared<QVR::DataTable::AllianceShopItemData>>();
  if (!offer) return;
  Global::Log(fmt::format("alliance shop: item {} costs {}", offer->ID, offer->Price));
  AllianceExtInfo& ext = AllianceExtInfo::instance();
  // Too few points lead to the offer to donate, without a request. Having exactly the price is
  // enough.
  if (ext.MyExpendPoint < offer->Price) return DonateMore();
  LoomNet::AllianceShop(
      {{"_ac", "buy"}, {"itemId", offer->ID}, {"cost", offer->Price}},
      [offer, shown = guard([this] {
                // Only the widgets' refresh is guarded by the page. The bag, the count and the
                // points below are booked outside it, because the purchase stands even if the page
                // has gone.
                shopList->UpdateData();
                myPoint->txt = Global::NumFormat(AllianceExtInfo::instance().MyExpendPoint);
              })](const Hash&) {
        MyItems::instance().AddItem(offer->ID);
        // The offer is shared with the list's row, so raising its count here is what UpdateData
        // then shows.
        offer->Count += 1;
        MenuMgr::Instance().PushMessage(text("ToastMsg.BuySuccess"));
        // The points are taken off before shown runs, as it writes the balance from this field.
        AllianceExtInfo::instance().MyExpendPoint -= offer->Price;
        shown();
      },
      // The points may have gone on another device, or the shelf changed: the list and the points
      // are shown again as the realm has them.
      Alliance::refusedAsStale(guard([this] {
        if (controller && controller->topUI().get() == this)
          show(*controller, AllianceExtInfo::instance().EnableShop());
      })));
}

void Info2_Shop::DonateMore() {
  offerDonations("Alliance.InsufficientAP_ToBuyAllianceShopItem", [] {
    // The current menu is closed first, then the notification tells the menus that the player
    // wants to donate.
    MenuMgr::Instance().PopMenu();
    MenuMgr::Instance().sendNotification("alliace_donate_more");
  });
}

// Writes the remaining time only; unlike Update it never reloads the list when the time is up.
void Info2_Shop::FollowClock() {
  if (const std::int64_t now = GameMain::unixtime(); restTime > now)
    lbltip->txt = text("AllianceShop.ItemListSheet_Headline") + " " + Global::timeFormatStr(restTime - now);
}

void Info2_Shop::Update() {
  Super::Update();
  shopList->Update();
  // Loyalty points earned or spent elsewhere meanwhile, as a refresh brings them.
  myPoint->txt = Global::NumFormat(AllianceExtInfo::instance().MyExpendPoint);
  const std::int64_t now = GameMain::unixtime();
  if (restTime > now) {
    lbltip->txt = text("AllianceShop.ItemListSheet_Headline") + " " + Global::timeFormatStr(restTime - now);
  } else if (restTime > 0) {
    // The time is cleared first, and show leaves it at 0 until the answer comes, so an expiry
    // causes one request and not one per frame.
    restTime = 0;
    show(*controller, true);
  }
}

void Info2_Shop::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  DrawFields();
}

void Info2_Shop::clearUIObject(bool keepElement) {
  shopList->Clear();
  shopList->ClearData();
  // Without this, Update could find an expired time on the cleared page and load the list again.
  restTime = 0;
  Super::clearUIObject(keepElement);
}

VG_DESCRIBE(ClaimAlliancePointPop) {
  VG_FIELDS(myTip, myDes, allianceTip, allianceDes, friendTip, friendDes, history, history2, currentAp,
            currentApForClaim, currentApForClaimTip, myTipIcon, allianceTipIcon, friendTipIcon, historyIcon,
            history2Icon, alliancePointIcon, btnClaim);
}

void ClaimAlliancePointPop::Init() {
  Super::Init();
  btnClaim->OnClick = guard([this] { ClaimAlliancePoint(); });
}

void ClaimAlliancePointPop::OnPush(const Value& param) {
  Super::OnPush(param);
  ResetDisplay();
}

void ClaimAlliancePointPop::ResetDisplay() {
  const AllianceExtInfo& ext = AllianceExtInfo::instance();
  title->txt = text("AllianceInstruction.AP_Title");
  myTip->txt = Datas::getArString("AllianceInstruction.AP_Subtitle1", {Global::NumFormat(ext.MyExpendPoint)});
  myDes->txt = Datas::getArString("AllianceInstruction.AP_Text1", {ext.GetFormalRulesTip()});
  allianceTip->txt = Datas::getArString("AllianceInstruction.AP_Subtitle2", {Global::NumFormat(ext.ExpendPoint)});
  allianceDes->txt = text("AllianceInstruction.AP_Text2");
  friendTip->txt = text("AllianceInstruction.AP_Subtitle3");
  friendDes->txt = text("AllianceInstruction.AP_Text3_1");
  history->txt = countPhrase("AllianceInstruction.AP_Text3_2", ext.MyOwnPaymentPoint);
  history2->txt = countPhrase("AllianceInstruction.AP_Text3_3", ext.MyClaimedAlliancePoint);
  // With nothing to claim, currentAp carries the message; otherwise currentApForClaim does. The
  // other is emptied because AutoLayout puts both at the same height.
  if (ext.MyUnclaimedAlliancePoint < 1) {
    currentApForClaim->txt.clear();
    currentApForClaimTip->txt.clear();
    currentAp->txt = text("AllianceInstruction.AP_Text3_4_3");
    btnClaim->changeToGrey();
  } else {
    btnClaim->changeToBlue();
    currentApForClaim->txt =
        Datas::getArString("AllianceInstruction.AP_Text3_4_1", {Global::NumFormat(ext.MyUnclaimedAlliancePoint)});
    currentApForClaimTip->txt.clear();
    currentAp->txt.clear();
  }
  // The layout follows once the texts are set, since each label's height depends on its text.
  AutoLayout(startY);
  btnClaim->txt = text("Common.Claim");
}

// Stacks the labels from the given top, each below the one before, then sets the icons by the
// finished positions. A label beside an icon starts at 40 + 44 = 84 and loses 44 of width, so its
// right edge stays in line with the full-width ones.
void ClaimAlliancePointPop::AutoLayout(float start) {
  // Headings and the totals stand beside their icons; the explanations take the whole width.
  const float left = 40, width = rect.width - 2 * left;
  float y = start;
  for (Label* label : {myTip.get(), myDes.get(), allianceTip.get(), allianceDes.get(), friendTip.get(), friendDes.get(),
                       history.get(), history2.get()}) {
    const bool besideIcon = label != myDes.get() && label != allianceDes.get() && label != friendDes.get();
    label->rect.x = besideIcon ? left + kIconRoom : left;
    label->rect.y = y;
    label->rect.width = besideIcon ? width - kIconRoom : width;
    // The width has to be set before this, as it decides where the text wraps and so how tall it
    // becomes.
    label->AutoHeight(15);
    // Rounding down keeps the tops on whole units: a label at 100 that is 37.6 high puts the next
    // one at 137.
    y = std::floor(y + label->rect.height);
  }
  currentAp->rect.y = currentApForClaim->rect.y = y;
  currentApForClaimTip->rect.y = y + currentApForClaim->rect.height;
  const auto iconAt = [left](Label& icon, float top) {
    icon.rect.x = left;
    icon.rect.y = top;
  };
  iconAt(*myTipIcon, myTip->rect.y - 5);
  iconAt(*allianceTipIcon, allianceTip->rect.y - 5);
  iconAt(*friendTipIcon, friendTip->rect.y);
  iconAt(*historyIcon, history->rect.y);
  iconAt(*history2Icon, history2->rect.y);
  iconAt(*alliancePointIcon, currentAp->rect.y);
}

void ClaimAlliancePointPop::ClaimAlliancePoint() {
  LoomNet::ClaimAlliancePoint(
      {{"_ac", "claimPayment"}},
      [shown = guard([this] {
         ResetDisplay();
         // ResetDisplay has just written the line for nothing left to claim; this replaces it with
         // the one for a claim just made, so it must come second.
         currentAp->txt = text("AllianceInstruction.AP_Text3_4_2");
       })](const Hash&) {
        AllianceExtInfo& ext = AllianceExtInfo::instance();
        // The amount is taken before the field is zeroed. With 120 unclaimed, the claimed total
        // and the balance each rise by 120, the message names 120, and 0 is left.
        const std::int64_t claimed = ext.MyUnclaimedAlliancePoint;
        ext.MyClaimedAlliancePoint += claimed;
        ext.MyExpendPoint += claimed;
        MenuMgr::Instance().PushMessage(Datas::getArString("Alliance.ClaimedLP", {std::to_string(claimed)}));
        ext.MyUnclaimedAlliancePoint = 0;
        // This comes last because ResetDisplay reads all three totals changed above.
        shown();
      },
      // Claimed meanwhile on another device: the pop-up shows what is left to claim.
      Alliance::refusedAsStale(guard([this] { ResetDisplay(); })));
}

}  // namespace vellgard
