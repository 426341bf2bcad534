/*
 * Shows one required item with the count the player owns, and under it a list of the items that
 * give it. OnPush takes the item's id from its argument, then header() fills the top labels and
 * fill() builds one table per giver, which StrengthenBoostItem::SetRowData reads back by the same
 * keys. A tap on a row buys or uses its item. The rows never change their own counts:
 * handleNotification reads the bag again and rebuilds everything, and after a chest is used it
 * also starts the blink that Update plays on the owned count.
 */
#include "gear/screens/StrengthenMatMenu.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "core/TexturePath.h"
#include "gamedata/tables/MystryChestControl.h"
#include "gear/GearSysHelpUtils.h"
#include "gear/GearTables.h"
#include "items/MyItems.h"
#include "items/Shop.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(StrengthenBoostItem) { VG_FIELDS(bgLabel, sale, owned, saleComponent); }
VG_DESCRIBE(StrengthenMatMenu) {
  VG_FIELDS(seperateLine, seperateLine1, icon, itemName, buff, label1, label2, label3, label4, scrollList);
}

namespace {

std::string ownedText(std::int64_t count) { return captioned("Common.Owned", Global::NumFormat(count)); }

/// What an item costs, and whether it is on sale now.
Hash saleData(int id) {
  const auto& chests = QVR::DataTable::MystryChestControl::Instance();
  if (chests.IsMystryChest(id) || chests.IsLevelChest(id)) return chests.GetMystryChestItem(id);
  const int price = Datas::Instance().itemlist().child(fmt::format("i{}", id))["price"].toInt();
  // An item that is no chest has no sale record, so one is made up with the same keys SetRowData
  // reads. Both prices are equal and the times and isShow are 0; an item priced 50 gives 50 and
  // 50.
  return Hash{{"price", price}, {"salePrice", price}, {"startTime", 0}, {"endTime", 0}, {"isShow", 0}};
}

}  // namespace

// A row

void StrengthenBoostItem::Init() {
  ListItem::Init();
  if (btnSelect) btnSelect->OnClick = guard([this] { handleClick(); });
  saleComponent->Init();
}

void StrengthenBoostItem::SetRowData(const Value& data) {
  const Hash row = data.as<Hash>();
  // Anything but a table leaves the row showing what it showed before.
  if (!row) return;
  itemId = row["ID"].toInt();
  itemData = row.child("itemData");
  if (icon) {
    icon->useTile = true;
    icon->SetTileName(MyItems::LoadItemIconNameFromSetting(itemId));
  }
  // Both values must be in place before showButton() below, which reads material; Draw and
  // handleClick later choose by the same pair.
  ownedNum = row["count"].toLong();
  material = row["material"].toBool();
  saleComponent->setData(itemData["price"].toInt(), itemData["salePrice"].toInt(), itemData["startTime"].toLong(),
                         itemData["endTime"].toLong(), itemData["isShow"].toInt());
  if (title) title->txt = Datas::getItemName(itemId);
  if (description) description->txt = Datas::getItemDesc(itemId);
  showButton(ownedNum);
}

// Chooses between the buying look and the using look. With a count of 0 the button is green, reads
// Buy & use and the price shows; with 3 it is blue, reads Use and the owned count shows. The
// required item's own row takes the buying look whatever the count, so 50 owned still gives Buy.
void StrengthenBoostItem::showButton(std::int64_t count) {
  if (count < 1 || material) {
    if (btnSelect) {
      btnSelect->txt = Datas::getArString(material ? "Common.Buy" : "Common.BuyAndUse_button");
      btnSelect->setNorAndActBG("button_60_green_normal", "button_60_green_down");
    }
    if (owned) owned->SetVisible(false);
    saleComponent->SetVisible(true);
    if (sale) sale->SetVisible(saleComponent->isShowSale());
    return;
  }
  saleComponent->SetVisible(false);
  if (sale) sale->SetVisible(false);
  if (btnSelect) {
    btnSelect->txt = Datas::getArString("Common.Use_button");
    btnSelect->setNorAndActBG("button_60_blue_normal", "button_60_blue_down");
  }
  if (owned) {
    owned->SetVisible(true);
    owned->txt = ownedText(count);
  }
}

void StrengthenBoostItem::handleClick() {
  // The id is copied because the purchase callback runs later, and SetRowData may have given this
  // row another item by then.
  const int id = itemId;
  if (material) return Shop::instance().swiftBuy(id, {});
  if (ownedNum < 1) return Shop::instance().swiftBuy(id, guard([id] { MyItems::instance().Use(id); }));
  // A chest is opened by the realm: the count falls when its answer takes the chest from the bag, and the menu then
  // shows every row anew. One that the realm refuses stays counted.
  MyItems::instance().Use(id);
}

void StrengthenBoostItem::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(bgLabel, icon, title, description, owned);
  // Must stay the same test as in showButton(), or the price would be drawn over the owned count.
  if (ownedNum < 1 || material) saleComponent->Draw();
  drawAll(btnSelect, sale);
}

void StrengthenBoostItem::Update() {
  ListItem::Update();
  saleComponent->Update();
}

// The menu

void StrengthenMatMenu::Init() {
  Super::Init();
  if (title) title->txt = Datas::getArString("Gear.UpgradeItemTitle");
  if (scrollList) scrollList->Init();
  for (const Ref<Label>* line : {&seperateLine, &seperateLine1})
    if (*line) (*line)->SetBackground(Picture::find("between line"));
}

void StrengthenMatMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  // The menu may have been closed in the middle of a blink, with the label hidden, so it is shown
  // again before the blink is dropped.
  if (aniOwnedLabel) aniOwnedLabel->SetVisible(true);
  aniOwnedLabel = {};
  const Hash args = param.as<Hash>();
  reqItemId = args ? args["data"].toInt() : 0;
  header();
  fill();
}

void StrengthenMatMenu::header() {
  if (itemName) itemName->txt = Datas::getItemName(reqItemId);
  GearSysHelpUtils::SetMyItemIcon(icon.get(), reqItemId);
  ownedNum = MyItems::instance().countForItem(reqItemId);
  if (label1) label1->txt = Datas::getItemDesc(reqItemId);
  if (label3) label3->txt = ownedText(ownedNum);
  for (const Ref<Label>* empty : {&label2, &label4, &buff})
    if (*empty) (*empty)->txt.clear();
}

void StrengthenMatMenu::fill() {
  const std::vector<int> givers = GearItemChestListGDS::instance().GetCanBuyItemList(reqItemId);
  if (!scrollList) return;
  // Two or three givers bring the rule and the frame's foot up under them.
  endUnderRows(*scrollList, int(givers.size()), nullptr, {seperateLine1.get()});
  if (givers.empty()) return;
  DataList rows;
  for (const int id : givers)
    rows.emplace_back(Hash{{"ID", id},
                           {"count", MyItems::instance().countForItem(id)},
                           {"itemData", saleData(id)},
                           {"material", id == reqItemId}});
  scrollList->SetData(makeShared<DataList>(std::move(rows)));
}

void StrengthenMatMenu::OnPopOver() {
  Super::OnPopOver();
  if (scrollList) scrollList->Clear();
}

void StrengthenMatMenu::handleNotification(const std::string& type, const Value& body) {
  Super::handleNotification(type, body);
  if (type != "item_use_chest" && type != "UpdateItem") return;
  // The header comes first: it refreshes ownedNum, which the end of the blink in Update() writes
  // out again.
  header();
  fill();
  if (type != "item_use_chest") return;
  // Starting from zero also restarts a blink that is still running when a second chest is used.
  aniOwnedLabel = label3;
  countForOwned = 0;
  timerOwned = 0;
}

void StrengthenMatMenu::Update() {
  Super::Update();
  if (scrollList) scrollList->Update();
  if (!aniOwnedLabel) return;
  timerOwned += float(engine::clock::deltaTime());
  // Step n runs once the timer passes n times 0.2 seconds, at most one step a frame. Even steps
  // hide the label and odd ones show it, so steps 0 to 7 give four blinks and end with it visible
  // at about 1.4 seconds.
  if (timerOwned <= duration * float(countForOwned)) return;
  if (countForOwned < maxCount) aniOwnedLabel->SetVisible(countForOwned % 2 == 1);
  ++countForOwned;
  // Step 8 changes nothing and serves as a pause. Step 9, after 1.8 seconds, raises the counter to
  // 10, which ends the blink with the label shown and the count written anew.
  if (countForOwned > maxCount + 1) {
    aniOwnedLabel->txt = ownedText(ownedNum);
    aniOwnedLabel->SetVisible(true);
    aniOwnedLabel = {};
    countForOwned = 0;
  }
}

void StrengthenMatMenu::DrawItem() {
  drawAll(icon, itemName, buff, label1, label2, label3, label4, seperateLine, seperateLine1, scrollList);
}

}  // namespace vellgard
