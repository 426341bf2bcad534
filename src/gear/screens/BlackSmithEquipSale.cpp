// The smithy's sale: arms ticked for sale, their price, the code that a valuable sale asks for, and the answer.
#include "gear/screens/BlackSmithEquipTab.h"

#include <algorithm>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "core/Global.h"
#include "engine/runtime/Random.h"
#include "gear/GearManager.h"
#include "gear/GearNet.h"
#include "gear/GearSysHelpUtils.h"
#include "gear/Weaponry.h"
#include "gear/screens/BlackSmithMenu.h"
#include "gear_views/GearData.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/EventDoneDialog.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

Weaponry& weaponry() { return GearManager::Instance().GearWeaponry(); }

// The lock wins over a mark, so an arm locked after it was ticked drops out of the sale. Being
// worn is not asked here: ChangeSelectState marks an arm only in the activeSellBtn state, which a
// worn arm does not get.
bool sellable(const Arm& arm) { return !arm.Locked() && arm.IsSelectToBuy(); }

}  // namespace

// Switches sell mode on and off; the sell and cancel buttons share it. The sell button has two
// jobs: outside the mode a tap enters it, inside the mode a tap starts the sale through
// OnClickSellBtn. On entering, it stays grey until handleUpdateSellBtn finds a ticked arm.
void BlackSmithEquipTab::ChangeSellState() {
  UnderSellState = !UnderSellState;
  btnCancel->SetVisible(UnderSellState);
  if (UnderSellState) {
    btnSell->changeToGrey();
    btnSell->SetDisabled(true);
    btnSell->OnClick = guard([this] { OnClickSellBtn(); });
  } else {
    btnSell->changeToBlue();
    btnSell->SetDisabled(false);
    btnSell->OnClick = guard([this] { ChangeSellState(); });
    // The ticks are kept on the arms themselves, so they would still be there the next time sell
    // mode is entered.
    for (auto& data : listData)
      for (const auto& arm : data) arm->SetIsSelectToBuy(false);
  }
  btnSell->txt = Datas::getArString("Common.Sell");
  // Comes after the flag has changed, because the rows read UnderSellState to choose their look.
  for (const auto& list : equipScrollLists) list->UpdateData();
}

void BlackSmithEquipTab::greySellBtn() {
  btnSell->changeToGrey();
  btnSell->SetDisabled(true);
}

// Starts from grey and turns the button blue only if there is something to sell. In sell mode that
// means a ticked, unlocked arm in the lists; outside it, an arm in the weaponry that is neither
// locked nor worn.
void BlackSmithEquipTab::handleUpdateSellBtn() {
  greySellBtn();
  bool any = false;
  if (UnderSellState) {
    for (const auto& data : listData)
      any = any || std::any_of(data.begin(), data.end(), [](const auto& arm) { return sellable(*arm); });
  } else {
    for (const auto& arm : weaponry().GetArms()) any = any || (!arm->Locked() && !arm->IsEquipped());
  }
  if (!any) return;
  btnSell->changeToBlue();
  btnSell->SetDisabled(false);
}

std::vector<Shared<Arm>> BlackSmithEquipTab::markedArms(const std::vector<Shared<Arm>>& from) const {
  std::vector<Shared<Arm>> marked;
  for (const auto& arm : from)
    if (sellable(*arm)) marked.push_back(arm);
  return marked;
}

// Each arm adds 100 times the sum of 1 to its rarity: rarity 3 gives 100 * 3 * 4 / 2 = 600, and 10
// gives 5500. Rarity is held within 0 to 10, so 0 or less adds nothing and more than 10 counts as
// 10.
int BlackSmithEquipTab::SalePrice(const std::vector<Shared<Arm>>& arms) {
  int price = 0;
  for (const auto& arm : arms) {
    const int m = std::clamp(arm->Rare(), 0, 10);
    price += 100 * m * (m + 1) / 2;
  }
  return price;
}

// Joins the ids with commas and no spaces, so arms 12 and 57 give "12,57"; an empty list gives an
// empty string.
std::string BlackSmithEquipTab::SaleIds(const std::vector<Shared<Arm>>& arms) {
  std::string ids;
  for (const auto& arm : arms) ids += (ids.empty() ? "" : ",") + std::to_string(arm->PlayerID());
  return ids;
}

std::string BlackSmithEquipTab::SoldText(const Hash& golds) {
  return Datas::getArString("ToastMsg.SellEuquipmentDone") + " " + Global::NumFormatText(golds.toText()) + " " +
         Datas::getArString("Common.gold");
}

// Checks the ticked arms, then asks for confirmation with their price. The dialog's handler
// carries the whole list of arms rather than the ticked ones, and sell filters it again, so the
// lock and the tick are read once more when the request is made.
void BlackSmithEquipTab::OnClickSellBtn() {
  if (selling) return;
  const auto taken = weaponry().GetArms();
  const auto marked = markedArms(taken);
  if (marked.empty()) return;
  int highest = 0;
  for (const auto& arm : marked) {
    // One such arm stops the whole sale, not just its own part of it.
    if (Weaponry::CheckArmJewl(arm->PlayerID())) {
      GearSysHelpUtils::PopupDefaultDialog("", Datas::getArString("jewelry.cannotsell"), false, true);
      return;
    }
    highest = std::max(highest, std::min(arm->Rare(), 10));
  }
  // The rarest ticked arm alone decides whether the code is asked for as well.
  const bool rare = highest >= GearManager::RareNotice;
  MenuMgr::Instance().PushConfirmDialog(Datas::getArString("Gear.saleconfirm", {Global::NumFormat(SalePrice(marked))}),
                                        "", guard([this, taken, rare] {
                                          if (rare)
                                            askCode(taken);
                                          else
                                            sell(taken);
                                        }),
                                        nullptr, true);
}

// Prepares the dialog that shows a four-digit code to be typed back. It only sets the dialog up
// and stores its options; Update opens it later.
void BlackSmithEquipTab::askCode(const std::vector<Shared<Arm>>& taken) {
  saleCode = engine::random::range(1000, 9999);
  auto& menus = MenuMgr::Instance();
  auto dialog = menus.getEventDoneDialog();
  dialog->Init();
  dialog->DisableLabels();
  // The message, the field for the code under it, and the button.
  dialog->setLayout(560, 420);
  dialog->setMsgLayout(40, 96, 480, 110);
  dialog->setInputBoxLayour(150, 214, 260, 64);
  dialog->setIconLayout(0, 0, 0, 0);
  dialog->btnConfirm->rect = {140, 306, 280, 76};
  const Ref<EventDoneDialog> shown = dialog;
  ClickAction check = guard([this, taken, shown] {
    // Without an input field the text is empty and can match no code. A wrong entry leaves the
    // dialog open with the same code, so the player can try again.
    const std::string typed = shown->inputTextLabel ? shown->inputTextLabel->txt : std::string();
    if (typed != std::to_string(saleCode)) {
      ErrorMgr::instance().PushError("", Datas::getArString("Gear.InputRetry"));
      return;
    }
    MenuMgr::Instance().PopMenu();
    sell(taken);
  });
  Hash options{{"Msg", Datas::getArString("Gear.saleconfirm2", {saleCode})},
               {"isShowCloseButton", true},
               {"isShowInputText", true},
               {"btnHandler", Value::box(check)},
               {"btnTxt", Datas::getArString("Common.OK_Button")}};
  // The confirm dialog may still be closing at this moment, so the options wait here until Update
  // sees the menus idle.
  pendingCode = options;
}

// Sends the ticked arms as one batch. The selling flag lets only one request run at a time, and it
// is cleared by either the answer or the error handler.
void BlackSmithEquipTab::sell(const std::vector<Shared<Arm>>& taken) {
  const auto marked = markedArms(taken);
  if (marked.empty() || selling) return;
  selling = true;
  soldIds.clear();
  // Kept until the answer arrives, because SellEquipmentOk removes arms by these ids and not by
  // their ticks.
  for (const auto& arm : marked) soldIds.push_back(arm->PlayerID());
  const int city = GameMain::exists() ? GameMain::instance().getCurCityId() : 0;
  // A lost answer is retried rather than taken for a refusal: the realm may have sold the arms already.
  LoomNet::ReqGearSellEquipBatch(SaleIds(marked), city, guard([this](const Hash& answer) { SellEquipmentOk(answer); }),
                                 guard([this](const std::string& message, const std::string& code) {
                                   // The ticks are left as they were, so the player can press the
                                   // button again.
                                   selling = false;
                                   ErrorMgr::instance().PushError("", LoomNet::localError(code));
                                 }));
}

// Removes the sold arms from the shown list, the weaponry and GearData, then refreshes the storage
// count, applies the update carried in the answer and tells the player the gold gained.
void BlackSmithEquipTab::SellEquipmentOk(const Hash& answer) {
  selling = false;
  auto& menus = MenuMgr::Instance();
  // The rows go while the blacksmith is open, in front or under a pop-up that opened over it by itself meanwhile, such
  // as a new level's: a sold arm must not stay in the list to be improved or sold again.
  const bool shown = dynamic_cast<BlackSmithMenu*>(menus.openMenu("BlackSmithMenu").get()) != nullptr;
  // The arms that leave are those the request named: one marked while it was on its way was not sold.
  const auto sold = std::exchange(soldIds, {});
  for (const int id : sold) {
    const auto arm = weaponry().GetArm(id);
    // An arm that has left the weaponry in the meantime needs no further work.
    if (!arm) continue;
    if (shown)
      if (auto* data = GetListDataByType(arm->Category())) {
        // Both ids must agree before a row is erased.
        const auto row = std::find_if(data->begin(), data->end(), [&](const auto& other) {
          return other->GDSID() == arm->GDSID() && other->PlayerID() == arm->PlayerID();
        });
        if (row != data->end()) {
          data->erase(row);
          UpdateListByCategoty(arm->Category());
        }
      }
    // The local pointer keeps the arm alive through the two removals that follow.
    GearNet::Instance().ArmLeaves(arm);
    weaponry().RemoveArm(arm);
    GearData::Instance().RemoveArm(arm);
  }
  // The count is read from the weaponry, so it is refreshed only after the arms are gone.
  SetStorageData();
  // The gold that the float tells of is the player's now, not only at the next refresh.
  if (answer.has("updateSeed")) UpdateSeed::instance().update_seed(answer["updateSeed"]);
  menus.PushMessage(SoldText(answer["golds"]));
  menus.sendNotification("cancelSellBtn");
}

}  // namespace vellgard
