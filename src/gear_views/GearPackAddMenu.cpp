#include "gear_views/GearPackAddMenu.h"

#include "app/Datas.h"
#include "core/Global.h"
#include "gear/GearManager.h"
#include "gear/screens/BlackSmithEquipTab.h"
#include "gear/screens/BlackSmithMenu.h"
#include "items/Shop.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr int kSlotsPerPack = 5;

std::string highlighted(int count) { return fmt::format("<color=#3c7b03><size=28>{}</size></color>", count); }

}  // namespace

VG_DESCRIBE(GearPackAddMenu) {
  VG_FIELDS(totalSlot, line, levelUpForge, slotByForge, sepLine1, slotByForgeTip, purchase, sepLine2, slotByPurch,
            slotByPurchTip, l_gem, buySlotTime, btnUseStarsilver);
}

void GearPackAddMenu::Init() {
  Super::Init();
  title->txt = Datas::getArString("GearSlot.Title");
  levelUpForge->txt = Datas::getArString("GearSlot.Forge");
  slotByForgeTip->txt = Datas::getArString("Gearslot.ForgeDesc");
  purchase->txt = Datas::getArString("GearSlot.Starsilver");
  slotByPurchTip->txt = Datas::getArString("Gearslot.StarsilverDesc");
  btnClose->SetVisible(true);
  btnUseStarsilver->changeToBlue();
  itemList.clear();
}

void GearPackAddMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  mData = Hash::fromValue(param);
  itemList.clear();
  if (const Hash items = mData ? mData.child("items") : Hash())
    for (const HashEntry& entry : items) itemList.push_back(Global::INT32(entry.node));
  curLv = mData ? Global::INT32(mData.child("level")) : 0;
  maxLv = mData ? Global::INT32(mData.child("maxlevel")) : 0;
  slotByForge->txt =
      Datas::getArString("GearSlot.StarsilverSlot", {highlighted(GearManager::Instance().GetStorageCountByBuilding())});
  showPurchases();
}

void GearPackAddMenu::showPurchases() {
  totalSlot->txt = Datas::getArString("GearSlot.TotalSlot", {GearManager::Instance().GetStorageCount()});
  slotByPurch->txt = Datas::getArString("GearSlot.ForgeSlot", {highlighted(curLv * kSlotsPerPack)});
  // Every pack bought: the list has no further shelf, and nothing is asked for.
  const bool more = curLv < maxLv;
  const int item = itemList.empty() ? 0 : curLv < int(itemList.size()) ? itemList[std::size_t(curLv)] : 0;
  curItemCost = more ? Shop::instance().getPriceOfItem(item, false) : 0;
  // Past the last pack there is nothing to price, and the grey button says so rather than showing a price of 0.
  btnUseStarsilver->txt =
      more ? Datas::getArString("Gearslot.PurchaseOpen", {curItemCost}) : Datas::getArString("Gearslot.PurchaseNone");
  buySlotTime->txt = Datas::getArString("Gearslot.PurchaseTime", {curLv, maxLv});
  if (more) {
    btnUseStarsilver->changeToBlue();
    btnUseStarsilver->OnClick = guard([this] { OnUpgrade(); });
  } else {
    btnUseStarsilver->changeToGrey();
    btnUseStarsilver->OnClick = {};
  }
}

void GearPackAddMenu::OnUpgrade() {
  if (curLv >= maxLv || !Payment::instance().CheckGems(curItemCost)) return;
  // The price goes with the request, and the button waits for its answer: a second tap meanwhile buys nothing more,
  // and a refused or lost request leaves the button ready for the player to try again.
  const int price = curItemCost;
  btnUseStarsilver->OnClick = {};
  LoomNet::reqWWW("gearBox.php", FieldTable{{"_ac", "upgrade"}}, guard([this, price](const Hash&) {
                    ++curLv;
                    GearManager::Instance().UpdateStorage(curLv);
                    Payment::instance().SubtractGems(price, true);
                    UpdateMenu();
                  }),
                  // A lost answer is retried: the realm may have sold the pack already.
                  guard([this](const std::string& message, const std::string& code) {
                    showPurchases();
                    LoomNet::defaultErrorDlg("gearBox.php", code, message);
                  }));
}

void GearPackAddMenu::UpdateMenu() {
  showPurchases();
  if (const auto menu = MenuMgr::Instance().getMenu("BlackSmithMenu"))
    if (auto* smith = dynamic_cast<BlackSmithMenu*>(menu.get()); smith && smith->EquipTab())
      smith->EquipTab()->UpdateStorage();
}

void GearPackAddMenu::DrawItem() {
  drawAll(totalSlot, levelUpForge, line, slotByForge, sepLine1, slotByForgeTip, purchase, sepLine2, slotByPurch,
          slotByPurchTip, btnUseStarsilver, l_gem, buySlotTime);
}

}  // namespace vellgard
