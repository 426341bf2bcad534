/*
 * Sells one item for gems from a row. SetRowData takes the item and sets the range of the count,
 * and a change of count runs through SetTotalPrice into totalGems, which is the price that a
 * purchase uses. A click on the button checks the gems and either asks for confirmation or goes
 * straight to ConfirmBuy, which sends the request. The gems, the bag and the owned count change in
 * BuySucess, once the answer has come.
 */
#include "Views/Common/VistaMenuPaneName.h"
#include "app/Datas.h"
#include "core/Global.h"
#include "engine/device/Preferences.h"
#include "items/BuyPanes.h"
#include "items/InventoryObj.h"
#include "items/ItemSupport.h"
#include "items/MyItems.h"
#include "minigames/wheel/screens/GainSpinMenu.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/FontMgr.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

using namespace items;
using Views::Inventory::BuyItemConfirm;

// The price stands 140 from the right edge of the row, as on the shop's rows.
constexpr float kPriceRight = 140, kPriceHeight = 25;

}  // namespace

VG_DESCRIBE(WheelInventoryObj) { VG_FIELDS(price, totalPrice, priceFrame, cdFrame, sliderFrame); }

void WheelInventoryObj::Init() {
  Super::Init();
  if (sliderFrame) sliderFrame->SetBackground(Picture::load("Textures/UI/decoration/square_black"));
  if (cdFrame) cdFrame->SetBackground(Picture::load("Textures/UI/decoration/square_black_ok"));
  if (priceFrame) priceFrame->SetBackground(Picture::load("Textures/UI/icon/Pve_Orange"));
}

void WheelInventoryObj::SetRowData(const Value& data) {
  // A value that holds no ItemData leaves the row with the item it had before.
  if (const auto* given = data.find<ItemData>()) itemData = *given;
  showFrame(itemData.dropGear == 1);
  // An item with price 0 gets no buy button, price or count here; its frame and detail are still
  // set.
  if (itemData.Price != 0) {
    btnSelect->changeToGreen();
    btnSelect->OnClick = guard([this] { OnBuyClick(); });
    for (Label* label : {price.get(), totalPrice.get()}) {
      label->image = Picture::load("Textures/UI/icon/resource_icon_gems");
      label->rect.x = rect.width - kPriceRight;
      label->rect.height = kPriceHeight;
    }
    // The row is paper: its total takes the green that reads there.
    totalPrice->mystyle.normal.textColor = FontMgr::GetColorFor(totalPrice->mystyle, FontColor::Green);
    price->txt = Global::NumFormat(itemData.Price);
    // The ID goes in first, because showOwned below looks the owned count up by it.
    SetID(itemData.ID);
    InitContent();
    showOwned(MyItems::instance().countForItem(ID));
    maxBuy = InventoryObj::affordable(Payment::instance().Gems(), itemData.Price);
    // The count chosen earlier comes back when the row is filled again; without one the row starts
    // at 1.
    setRange(maxBuy, itemData.selectSellCount >= 1 ? itemData.selectSellCount : 1);
    btnSelect->txt = Datas::getArString("Common.Buy");
  }
  offerDetail(itemData.Category == Category::Chest || itemData.Category == Category::MystryChest ||
                  itemData.Category == Category::CustomChest,
              itemData.Category, true);
}

void WheelInventoryObj::InitContent() {
  InventoryObj::InitItemUIData(icon, title, description, frame, itemData.Category, itemData.ID);
}

void WheelInventoryObj::UpdateWheelData() { showOwned(MyItems::instance().countForItem(itemData.ID)); }

void WheelInventoryObj::UpdateData() { UpdateWheelData(); }

void WheelInventoryObj::quantityChanged() {
  // Kept in the item's data, which is where SetRowData looks for the count to start with.
  itemData.selectSellCount = quantity();
  SetTotalPrice(quantity());
}

void WheelInventoryObj::SetTotalPrice(int count) {
  // The product is made in 64 bits and then held to the range of an int: 50,000 pieces at 50,000
  // gems make 2,500,000,000, which would overflow, and end as 2,147,483,647.
  totalGems = int(std::clamp<std::int64_t>(std::int64_t(count) * itemData.Price, 0, INT32_MAX));
  totalPrice->txt = Global::NumFormat(totalGems);
}

void WheelInventoryObj::Update() {
  Super::Update();
  // Worked out again on each update, so totalGems follows the count and the price even when
  // quantityChanged was not called.
  if (itemData.Price != 0) SetTotalPrice(quantity());
}

void WheelInventoryObj::OnBuyClick() {
  purchasedId = itemData.ID;
  itemcost = totalGems;
  buyAmount = quantity();
  // A count of 0 sends nothing, and neither does a price that CheckGems turns down.
  if (buyAmount == 0 || !Payment::instance().CheckGems(itemcost)) return;
  // A preference that was never stored reads as 1, so the confirmation shows by default; another
  // value skips it.
  if (engine::preferences::getInt(BuyItemConfirm::kPreference, 1) != 1) return ConfirmBuy();
  const auto pane = MenuMgr::Instance().PushVistaMenuPane(MenuMgr::PaneName::BuyItemConfirm);
  Ref(pane->get<BuyItemConfirm>())->InitData(title->txt, buyAmount, itemcost, guard([this] { ConfirmBuy(); }));
}

void WheelInventoryObj::ConfirmBuy() {
  // Count and price are read again, since they may have changed while the confirmation was open.
  // The item stays the one clicked.
  buyAmount = quantity();
  itemcost = totalGems;
  LoomNet::GetBuyToken(purchasedId, buyAmount, itemData.wheelId,
                       guard([this](const Hash& answer) { BuySucess(answer); }));
}

void WheelInventoryObj::BuySucess(const Hash& answer) {
  // Tokens bought with a world's own gems come off that balance, the others off the real one.
  const bool isWorldGem = answer.child("isWorldGem").toBool();
  // The charge that the answer names wins over the price worked out here; 0 or a missing field
  // keeps the row's own figure.
  if (const int charged = answer.child("gems").toInt(); charged > 0) itemcost = charged;
  Payment::instance().SubtractGems(itemcost, !isWorldGem);
  MyItems::instance().AddItem(purchasedId, buyAmount);
  showOwned(MyItems::instance().countForItem(answer.child("iid").toInt()));
  if (answer.child("is_collect").toInt() == 1) MyItems::instance().changeIteamStaus(answer.child("iid").toInt(), 1);
  MenuMgr::Instance().PushMessage(Datas::getArString("ToastMsg.BuySuccess"));
  // The spin menu, when there is one, gets the whole answer to bring its own figures up to date.
  if (const auto menu = MenuMgr::Instance().getMenu("GainSpinMenu")) menu->SendMenuMessage("UpdateDataInfo", answer);
}

void WheelInventoryObj::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  DrawFields();
}

}  // namespace vellgard
