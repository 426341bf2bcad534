/*
 * Lets the player pick a set number of rewards from a custom chest and opens the chests with that
 * choice. OnPush builds one record for each reward, and the menu and its rows share these records.
 * A tap on a row goes through the menu's toggle, which keeps the limit, and confirming reads the
 * same selection flags back.
 */
#include "items/CustomChestSelectionMenu.h"

#include "core/Text.h"
#include "items/InventoryObj2.h"
#include "items/ItemSupport.h"
#include "items/MyItems.h"

namespace vellgard {

using namespace items;

VG_DESCRIBE(CustomChestSelectionItem) { VG_FIELDS(btnSelectItem, mark); }

void CustomChestSelectionItem::SetRowData(const Value& data) {
  Super::SetRowData(data);
  itemData = data.as<Shared<CustomChestSelectionItemInfo>>();
  // The two figures are shown side by side and not multiplied: 200 from each of three chests reads
  // "200 × 3".
  description->txt = fmt::format("{} × {}", itemData->quant, itemData->multiCount);
  btnSelectItem->OnClick = guard([this] { UpdateSelectState(); });
  showMark();
}

void CustomChestSelectionItem::UpdateSelectState() {
  // The menu may refuse the change, so the row does not flip itself but draws its mark from the
  // record afterwards.
  itemData->chestSelectionMenu->toggle(*itemData);
  showMark();
}

void CustomChestSelectionItem::showMark() {
  mark->image = Picture::load(itemData->isSelected ? "check_on" : "check_off");
  backLabel->mystyle = themeStyle(itemData->isSelected ? "cardSelected" : "card");
}

VG_DESCRIBE(CustomChestSelectionMenu) {
  VG_FIELDS(chestName, chestDesc, itemSelectInfo, chestIcon, itemList, btnConfirm);
}

void CustomChestSelectionMenu::Init() {
  Super::Init();
  itemList->Init();
  btnConfirm->OnClick = guard([this] { OnBtnConfirm(); });
}

void CustomChestSelectionMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  const Hash order = param.as<Hash>();
  inventoryObj2 = order["itemPtr"].value().as<Ref<InventoryObj2>>();
  chestID = order["iid"].toInt();
  multiCount = order["amount"].toInt();
  // The limit has to be known before the button's state is worked out below.
  maxSelectCount = customChests().GetSelectLimitCount(chestID);

  chestIcon->SetId(chestID);
  chestName->txt = nameOf(chestID);
  chestDesc->txt = Datas::getArString("CustomChest.Use_Des", {maxSelectCount});
  GetSubItemDatas();
  itemList->SetData(itemCacheData);
  UpdateConfireBtnState();
}

void CustomChestSelectionMenu::OnPopOver() {
  itemList->Clear();
  Super::OnPopOver();
}

void CustomChestSelectionMenu::Update() {
  Super::Update();
  itemList->Update();
}

void CustomChestSelectionMenu::GetSubItemDatas() {
  // The map orders the rewards by their numeric id; should two keys give the same id, the first
  // one's count is kept.
  std::map<int, int> rewards;
  for (const auto& [key, count] : customChests().GetCustomChestRewardOrDropList(chestID))
    rewards.emplace(idOf(key), count.toInt());
  // New records are made on every push, so no selection is carried over from an earlier one.
  itemCacheData.clear();
  for (const auto& [id, count] : rewards) {
    const auto& reward = itemCacheData.emplace_back(makeShared<CustomChestSelectionItemInfo>());
    reward->id = id;
    reward->quant = count;
    reward->useGearSpt = MyItems::GetItemCategory(id) == Category::GearItem;
    reward->multiCount = multiCount;
    reward->chestSelectionMenu = this;
  }
}

int CustomChestSelectionMenu::selectItemCount() const {
  return int(std::ranges::count_if(itemCacheData, [](const auto& reward) { return reward->isSelected; }));
}

void CustomChestSelectionMenu::toggle(CustomChestSelectionItemInfo& reward) {
  // Only selecting is limited. With a limit of 2 and two rewards chosen, a third is refused with a
  // message until one of them is released.
  if (!reward.isSelected && selectItemCount() >= maxSelectCount)
    return tell(Datas::getArString("CustomChest.Use_ChooseMax"));
  reward.isSelected = !reward.isSelected;
  UpdateConfireBtnState();
}

void CustomChestSelectionMenu::UpdateConfireBtnState() {
  constexpr std::string_view kCounter = "{0}/{1}";
  // The choice must be exactly full: at 1 of 2 the button stays disabled.
  const bool isComplete = selectItemCount() == maxSelectCount;
  btnConfirm->EnableBlueButton(isComplete);
  const std::string counter =
      colored(isComplete ? "00FF00FF" : "FF0000FF", fmt::format("{}/{}", selectItemCount(), maxSelectCount));
  // The placeholder is replaced as a whole, so that the colour covers both figures and the slash.
  itemSelectInfo->txt = Text::replaceAll(Datas::getArString("CustomChest.Use_Tips", kCounter), kCounter, counter);
}

void CustomChestSelectionMenu::OnBtnConfirm() {
  const Hash selection = Hash::make();
  // The quantities sent are those of a single chest; the number of chests goes separately.
  for (const auto& reward : itemCacheData)
    if (reward->isSelected) selection.set(std::to_string(reward->id), reward->quant);
  MyItems::instance().UseCustomChestBulk(chestID, multiCount, selection, guard([this] { OpenChestOk(); }));
}

void CustomChestSelectionMenu::OpenChestOk() {
  // The row that asked is told before the menu closes, if there is one.
  if (inventoryObj2) inventoryObj2->AfterBuy();
  MenuMgr::Instance().PopMenu("CustomChestSelectionMenu");
}

}  // namespace vellgard
