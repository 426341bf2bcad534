// The custom chests, whose contents the player picks from a list.
#pragma once

#include <set>

#include "core/HashObject.h"
#include "gamedata/tables/InventoryItemData.h"

namespace vellgard::QVR::DataTable {

class CustomChestItemData : public IDataItem {
 public:
  void LoadFromText(const Columns& columns) override;

  bool IsVisible(std::int64_t now) const { return isWithin(startTime, finishTime, now); }
  bool IsOnSale() const { return discountPrice > 0 && discountPrice < price; }
  bool IsOnSaleNow(std::int64_t now) const {
    return IsOnSale() && isWithin(discountStartTime, discountFinishTime, now);
  }
  bool holdsGear() const { return rewardList == "0"; }
  /// Entries of an item id, "-" and a count, separated by ";".
  const std::string& contents() const { return holdsGear() ? gearDropList : rewardList; }

  int ID = 0;
  std::string serverId;
  int forSale = 0;
  int startTime = 0;
  int finishTime = 0;
  int discountStartTime = 0;
  int discountFinishTime = 0;
  int price = 0;
  int discountPrice = 0;
  std::string icon;
  int selectLimit = 0;  ///< How many rewards the player may pick.
  std::string rewardList;
  std::string gearDropList;
  int buyTimes = 0;
};

class CustomChestControl {
 public:
  /// A chest or item id, given as a number or as its text.
  struct Id {
    Id(int number) : text(std::to_string(number)) {}
    Id(std::string digits) : text(std::move(digits)) {}

    std::string text;
  };

  static constexpr char gdsName[] = "d_customchest";

  static CustomChestControl& Instance();

  /// On the writer's thread. True when the download is a table and is now cached.
  bool saveGds(std::string_view bytes);
  void loadDataFromLocal();
  bool ParseData(std::string_view text);
  void UpdateChestItemIDList();

  engine::Shared<CustomChestItemData> GetCustomChestData(const Id& chestID) const;
  std::vector<engine::Shared<CustomChestItemData>> GetAllCustomChest() const;
  /// The row's fields by name; a node without children when there is none.
  Hash GetCustomChestItem(const Id& chestID) const;
  bool IsCustomChest(const Id& chestID) const { return static_cast<bool>(GetCustomChestData(chestID)); }
  bool IsGearCustomChest(const Id& chestID) const;
  std::string GetChestImage(const Id& chestID) const;
  int GetSelectLimitCount(const Id& chestID) const;
  /// The count of each item on offer, by item id.
  Hash GetCustomChestRewardOrDropList(const Id& chestID) const;

  bool IsCustomChestItem(const Id& itemID) const {
    return IsCustomChestRewardItem(itemID) || IsCustomChestGearItem(itemID);
  }
  bool IsCustomChestRewardItem(const Id& itemID) const { return rewardItemIDList.get()->contains(itemID.text); }
  bool IsCustomChestGearItem(const Id& itemID) const { return gearItemIDList.get()->contains(itemID.text); }

 private:
  DataTable chests_;
  Published<std::set<std::string>> rewardItemIDList;
  Published<std::set<std::string>> gearItemIDList;
};

}  // namespace vellgard::QVR::DataTable
