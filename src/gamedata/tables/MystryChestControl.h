// The mystery chests on offer, and the chests that carry a level and an image of their own.
#pragma once

#include "core/HashObject.h"
#include "gamedata/tables/InventoryItemData.h"

namespace vellgard::QVR::DataTable {

class MystryLevel : public IDataItem {
 public:
  void LoadFromText(const Columns& columns) override;

  int itemId = 0;
  int level = 0;
  std::string icon;
};

class MystryChestControl {
 public:
  static constexpr char gdsName[] = "d_mystrychest";

  static MystryChestControl& Instance();

  /// On the writer's thread. True when the download is a table and is now cached.
  bool saveGds(std::string_view bytes);
  void loadDataFromLocal();
  /// The text is the chest table, "!" and the level table. False when it is not.
  bool ParseData(std::string_view text);

  static std::string GetChestName(int id);
  static std::string GetChestDesc(int id);
  static std::string GetChestDescMyst(int id);

  bool IsMystryChest(int id) const { return static_cast<bool>(GetMystryChestData(id)); }
  std::string GetChestImage(int id) const;
  engine::Shared<InventoryItemData> GetMystryChestData(int id) const;
  /// The row in the form of a shop entry; a node without children when there is none.
  Hash GetMystryChestItem(int id) const;
  std::vector<engine::Shared<InventoryItemData>> GetAllMystryChest() const;

  bool IsLevelChest(int id) const { return static_cast<bool>(levelRow(id)); }
  std::string GetLevelChestImage(int id) const;
  int GetLevelOfChest(int id) const;

 private:
  engine::Shared<MystryLevel> levelRow(int id) const { return levels_.GetItem<MystryLevel>({std::to_string(id)}); }

  DataTable chests_;
  DataTable levels_;
};

}  // namespace vellgard::QVR::DataTable
