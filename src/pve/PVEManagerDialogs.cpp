// The campaign's purchases through the shared dialogs: potions that refill energy, and the ladder war's cool-down.
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "core/Global.h"
#include "items/MyItems.h"
#include "items/Shop.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"
#include "pve/PVEManager.h"
#include "quests/LadderWar.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/EventDoneDialog.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

// A negative limit means no limit. Otherwise the count must still be below it: with a limit of 5,
// a potion is usable after 4 uses and not after 5.
bool commonUsable(const PVEEnergy& energy) {
  return energy.maxCommonLimit < 0 || energy._curCommonUsed < energy.maxCommonLimit;
}

// Ids of 0 or less, such as the -1 from ChooseEnergyPotion, count as none owned without asking the
// item store.
std::int64_t owned(int itemId) { return itemId > 0 ? MyItems::instance().countForItem(itemId) : 0; }

// Names the seed record that holds a campaign's energy. Any type other than Epic or Elite uses the
// Normal record, which matches the choice of request at the end of useEnergyitem; the two must
// stay in step.
const char* dataKeyOf(int type) {
  return type == CampaignType::Epic    ? "epic_energy_data"
         : type == CampaignType::Elite ? "elite_energy_data"
                                       : "energy_data";
}

}  // namespace

// Picks the potion to offer. While CheckAvailableEnergyOrder holds, an owned common potion goes
// first if its limit allows, and otherwise the next one in the order is taken. After that only an
// owned common potion is left, offered even when its limit is reached, and -1 says that there is
// none.
int PVEManager::ChooseEnergyPotion(const PVEEnergy& energy) {
  const int common = energy.common_iid;
  if (energy.CheckAvailableEnergyOrder())
    return owned(common) > 0 && commonUsable(energy) ? common : energy.GetNextPotionID();
  return owned(common) > 0 ? common : -1;
}

// Sets up the dialog for the chosen potion and returns its options, or an empty Hash when the
// campaign has no energy record or its energy is already limited. The offer takes one of three
// forms: buy and use, use one already owned, or a plain message with no action.
Hash PVEManager::openBuyEnergy(int type) {
  PVEEnergy* energy = GetCurEnergy(type);
  if (!energy || energy->isEnergyLimited()) return {};
  const int potion = ChooseEnergyPotion(*energy);
  // Without a valid potion id there is no shop row, and the price block below is skipped.
  const auto shopRow = potion > 0 ? Shop::instance().getItemData(potion) : nullptr;
  const auto dialog = MenuMgr::Instance().getEventDoneDialog();
  const bool sequenceLeft = energy->CheckAvailableEnergyOrder();
  const bool have = owned(potion) > 0;

  // Either choice first looks whether the energy has grown full while the offer stood open: a potion drunk then would
  // be spent for nothing.
  const auto use = guard([this, type, potion] {
    // Here the dialog closes before the check, so it goes away whether or not the potion is used.
    // In buyAndUse it stays open until swiftBuy calls back, and only then is the potion used.
    MenuMgr::Instance().PopMenu();
    if (const PVEEnergy* now = GetCurEnergy(type); now && !now->isEnergyLimited()) useItem(type, potion);
  });
  const auto buyAndUse = guard([this, type, potion] {
    const PVEEnergy* now = GetCurEnergy(type);
    if (!now || now->isEnergyLimited()) return MenuMgr::Instance().PopMenu();
    Shop::instance().swiftBuy(potion, guard([this, type, potion] {
                                MenuMgr::Instance().PopMenu();
                                useItem(type, potion);
                              }));
  });
  std::function<void()> action;
  std::string buttonText;
  // With the order still running and no potion in hand, it must be bought first; an owned one is
  // used directly. If the order is over and nothing is owned, the action stays empty and the
  // options below carry no handler for it.
  if (sequenceLeft && !have) {
    action = buyAndUse;
    buttonText = Datas::getArString("Common.BuyAndUse_button");
  } else if (sequenceLeft || have) {
    action = use;
    buttonText = Datas::getArString("Common.Use_button");
  }

  dialog->DisableLabels();
  dialog->extraLabe3->SetTileName("Textures/UI/button/Pve_Health");
  dialog->setextraLabeLayout(40, 30, 480, 48);
  // The description fills its box from the top, over the potion that the dialog sets in the same box; the two rules
  // frame the description, under the title and over the potion.
  dialog->setMsgLayout(82.8f, 90, 390, 300);
  dialog->setMsgAlignment(engine::Align::Top);
  dialog->setIconLayout(220, 213, 75, 127);
  dialog->setLine1Layout(40, 82, 0, 4);
  dialog->setLine2Layout(40, 196, 0, 4);
  dialog->extraLabe->SetVisible(true);
  dialog->extraLabe->txt = Datas::getArString("Pve.BuyStaminaModalTitle");
  std::int64_t remaining = 0;
  if (shopRow) {
    for (const auto& label :
         {dialog->extraLabe2, dialog->extraLabe3, dialog->extraLabe4, dialog->extraLabe5, dialog->extraLabe6})
      label->SetVisible(true);
    const std::int64_t now = GameMain::unixtime();
    // The price stands in its own row between the line under the description and the button, after a gem.
    dialog->layGemPrice();
    // On sale, label 4 shows the sale price and label 2 the full one, while label 3 is resized to
    // the width of the line that strikes the full price out. Off sale, labels 3 to 5, made visible
    // above, are hidden again and label 2 alone holds the price. A price of 0 writes no figure.
    if (shopRow->Price != 0) {
      if (shopRow->IsOnSaleNow(now)) {
        dialog->extraLabe4->txt = std::to_string(shopRow->SalePrice);
        dialog->extraLabe2->txt = std::to_string(shopRow->Price);
        dialog->extraLabe3->rect.width = static_cast<float>(Shop::Row::GetPriceDeleteLineWidth(shopRow->Price));
      } else {
        for (const auto& label : {dialog->extraLabe3, dialog->extraLabe4, dialog->extraLabe5}) label->SetVisible(false);
        dialog->extraLabe2->txt = std::to_string(shopRow->Price);
      }
    }
    remaining = shopRow->SaleEndTime - now;
  } else if (potion == energy->common_iid && energy->maxCommonLimit >= 0) {
    dialog->extraLabe2->SetVisible(true);
    dialog->setextraLabe2Layout(122.3f, 0, 0, 36);
    dialog->extraLabe2->txt =
        "<color=#2E8B57>" + Datas::getArString("Stamina.Uselimit", {energy->maxCommonLimit - energy->_curCommonUsed}) +
        "</color>";
  }
  dialog->setLayout(560, 480);
  const std::string commonIcon = "i" + std::to_string(energy->common_iid);
  Hash options;
  if (sequenceLeft || have) {
    options = Hash{{"Msg", potion == 0 ? " " : Datas::getItemDesc(potion)},
                   {"isShowCloseButton", true},
                   {"btnHandler", ClickAction(action)},
                   {"extraLabel", Datas::getArString("Pve.BuyStaminaModalTitle")},
                   {"btnTxt", buttonText},
                   {"isLineShown", true},
                   {"timeRemainingShown", true},
                   {"timeRemaning", remaining},
                   {"MainIcon", commonIcon}};
    // Green goes with buying and blue with using. Grey marks an owned common potion whose limit is
    // reached, which ChooseEnergyPotion still returns once the order is over.
    if (!have)
      dialog->btnConfirm->changeToGreen();
    else if (potion == energy->common_iid && !commonUsable(*energy))
      dialog->btnConfirm->changeToGrey();
    else
      dialog->btnConfirm->changeToBlue();
  } else {
    options = Hash{{"Msg", Datas::getArString("Error.err_4002", {energy->maxEnergyOrder})},
                   {"isShowCloseButton", true},
                   {"extraLabel", Datas::getArString("Pve.BuyStaminaModalTitle")},
                   {"isLineShown", true},
                   {"timeRemainingShown", true},
                   {"timeRemaning", remaining},
                   {"MainIcon", "i390"}};
  }
  dialog->btnConfirm->rect = {140, 361.8f, 280, 80};
  return options;
}

void PVEManager::useItem(int type, int itemId) {
  useEnergyitem(type, itemId, [] { MenuMgr::Instance().PushMessage(Datas::getArString("ToastMsg.StaminaRefilled")); });
}

// Asks the realm to apply one item to a campaign's energy and changes the local state only in the
// answer. okCallback runs last, when items, energy, seed and gems are already up to date.
void PVEManager::useEnergyitem(int type, int itemId, std::function<void()> okCallback) {
  const Hash items = GameMain::getSeed().child("items");
  const Hash entry = items.child("i" + std::to_string(itemId));
  // An item that the seed does not hold, or holds as "0", is paid for at its list price; an owned
  // one costs 0. With none of item 12 held and a list price of 50, the request carries "12" and
  // "50"; with one held it carries "12" and "0".
  const int price = !entry || entry.toText() == "0"
                        ? Datas::Instance().itemlist().at("i" + std::to_string(itemId) + ".price").toInt()
                        : 0;
  const Params params{std::to_string(itemId), std::to_string(price)};
  const auto applied = guard([this, type, itemId, price, okCallback](const Hash& answer) {
    // The count is read again when the answer comes, since the seed may have changed while the
    // request ran. Only a positive count is reduced.
    const Hash held = GameMain::getSeed().at("items.i" + std::to_string(itemId));
    if (held && held.toInt() > 0) MyItems::instance().subtractItem(itemId);
    if (PVEEnergy* energy = GetCurEnergy(type)) energy->RefreshData(answer);
    if (const Hash data = GameMain::getSeed().child(dataKeyOf(type))) {
      // Copies just the fields that the answer carries, so one left out keeps its old value in the
      // seed instead of being blanked.
      for (const char* key : {"energy", "today_item_common_use_times", "today_use_times"})
        if (answer.has(key)) data.setLeaf(key, answer[key].value());
      UpdateSeed::instance().noteChangedHere(dataKeyOf(type));
    }
    // This is the price sent with the request, so the gems taken here agree with it even if the
    // list changes meanwhile.
    if (price != 0) Payment::instance().SubtractGems(price, !answer.child("isWorldGem").toBool());
    if (okCallback) okCallback();
  });
  // Refused, as when the ruler's other device has filled the bar meanwhile, the energy is read again from the realm.
  const ErrorFunc refused = afterRefusalDialog(guard([this](const std::string&, const std::string&) {
    UpdateSeed::instance().update_seed_ajax(true, guard([this] { syncEnergySeed(); }));
  }));
  if (type == CampaignType::Elite)
    LoomNet::reqAddElitePVEEnergy(params, applied, refused);
  else if (type == CampaignType::Epic)
    LoomNet::reqAddEpicPVEEnergy(params, applied, refused);
  else
    LoomNet::reqAddPVEEnergy(params, applied, refused);
}

// Asks for confirmation and checks the gems, but neither takes them nor calls the realm: that is
// left to onPaid. The price is read once, so the number shown is the one checked at the tap.
void PVEManager::openBuyLadderWarCoolDown(std::function<void()> onPaid) {
  auto& menus = MenuMgr::Instance();
  const auto dialog = menus.getConfirmGemDialog();
  dialog->setShortLayout();
  const int price = LadderWar::instance().ResetAttackGems();
  menus.PushConfirmGemDialog("LadderWarCool", "", ClickAction([price, onPaid] {
                               if (Payment::instance().CheckGems(price) && onPaid) onPaid();
                             }),
                             nullptr);
  dialog->setButtonText(Datas::getArString("Common.Cancel"), Datas::getArString("Common.Attack"));
  dialog->confirmChangeToGreen();
  dialog->SetGemNum(price);
}

}  // namespace vellgard
