/*
 * Splits one downloaded text into an ordered chest table and a table of level chests, then answers
 * lookups by item id from the two. A download is parsed first and cached on disk after that, and
 * the cached copy later goes through the same ParseData(). An id without a row gives a null row,
 * an empty string, 0 or a childless node, while names and descriptions come from Datas.
 */
#include "gamedata/tables/MystryChestControl.h"

#include "app/Datas.h"
#include "core/Singleton.h"
#include "core/Text.h"
#include "gamedata/TableFiles.h"

namespace vellgard::QVR::DataTable {

void MystryLevel::LoadFromText(const Columns& columns) {
  itemId = toInt(columns.at(0));
  level = toInt(columns.at(1));
  icon = columns.at(2);
}

MystryChestControl& MystryChestControl::Instance() { return PerSession<MystryChestControl>::get(); }

bool MystryChestControl::saveGds(std::string_view bytes) {
  return ParseData(bytes) && Datas::WriteToEncryptedFile(bytes, Datas::Instance().worldFilePath(gdsName));
}

void MystryChestControl::loadDataFromLocal() {
  if (const auto text = tableFiles::read(Datas::Instance().worldFilePath(gdsName), gdsName)) ParseData(*text);
}

bool MystryChestControl::ParseData(std::string_view text) {
  // Text without the mark, or with three pieces such as "a!b!c", is refused before either table is
  // touched.
  const auto halves = Text::split(text, '!');
  if (halves.size() != 2) return false;
  const bool hasChests = chests_.UpdateItemsFromStringForOrder<InventoryItemData>(halves[0], {0});
  std::string_view levels = halves[1];
  if (levels.starts_with('\r') || levels.starts_with('\n')) levels.remove_prefix(1);
  // An empty second half is valid and leaves levels_ with the rows it had. Both halves are tried
  // even when the first fails, since the results are joined at the end.
  const bool hasLevels = levels.empty() || levels_.UpdateItemsFromString<MystryLevel>(levels, {0});
  return hasChests && hasLevels;
}

std::string MystryChestControl::GetChestName(int id) { return Datas::getItemName(id); }

std::string MystryChestControl::GetChestDesc(int id) { return Datas::getItemDesc(id); }

std::string MystryChestControl::GetChestDescMyst(int id) {
  return Datas::getArString("itemDescMyst.i" + std::to_string(id));
}

engine::Shared<InventoryItemData> MystryChestControl::GetMystryChestData(int id) const {
  return chests_.GetOrderedItem<InventoryItemData>({std::to_string(id)});
}

std::vector<engine::Shared<InventoryItemData>> MystryChestControl::GetAllMystryChest() const {
  return chests_.GetOrderedItems<InventoryItemData>();
}

std::string MystryChestControl::GetChestImage(int id) const {
  const auto chest = GetMystryChestData(id);
  return chest ? chest->icon : "";
}

Hash MystryChestControl::GetMystryChestItem(int id) const {
  const auto chest = GetMystryChestData(id);
  if (!chest) return Hash::make();
  return {{"ID", chest->ID},
          {"salePrice", chest->SalePrice},
          {"price", chest->Price},
          {"Count", chest->Count},
          {"Category", chest->Category},
          {"startTime", chest->StartTime},
          {"endTime", chest->EndTime},
          {"discountStartTime", chest->SaleStartTime},
          {"discountEndTime", chest->SaleEndTime},
          {"isShow", chest->isShow}};
}

std::string MystryChestControl::GetLevelChestImage(int id) const {
  const auto row = levelRow(id);
  return row ? row->icon : "";
}

// 0 can also be a row's own level; IsLevelChest() tells the two apart.
int MystryChestControl::GetLevelOfChest(int id) const {
  const auto row = levelRow(id);
  return row ? row->level : 0;
}

}  // namespace vellgard::QVR::DataTable
