// The second phase of the moon runes: rune items, each open for a while, that the player traces on the moon page of
// the academy for its reward. The table lives with the inventory.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "items/InventoryInfo.h"

namespace vellgard {

struct MoonRuneItem : InventoryInfo {
  static constexpr int kRuneCategory = 1;

  int eventId = 0;
  int itemType = 0;
  std::int64_t staTime = 0, endTime = 0;
  std::string staDate, endDate;
  std::string image;
  std::vector<int> points;
  std::string colorName;
  std::vector<std::int64_t> reward;
  std::vector<int> rewardCount;
  std::int64_t timeRemaining = 0;
  bool active = false;       ///< Open now, and owned.
  bool underTaking = false;  ///< Open now.

  const std::string& PathString() const { return path; }
  void SetPathString(std::string value) {
    path = std::move(value);
    ParsePath();
  }
  void SyncBaseAttr(const Shared<InventoryInfo>& info);
  /// The text between the first "-" and the last ":": "2019-05-21 10:00:00" gives "05-21 10:00".
  static std::string ParseDate(const std::string& date);
  /// Each index is the one digit beside a comma: "0,3,5,8" gives 0, 3, 5 and 8.
  void ParsePath();
  void CalculateTime();

 private:
  std::string path;
};

class MoonDataPhase2 : public engine::Tracked {
 public:
  void SyncData(const Hash& data);
  const std::map<int, Shared<MoonRuneItem>>& GetDataDic() const { return mItemDic; }
  std::vector<Shared<MoonRuneItem>> GetItemList() const;

 private:
  std::map<int, Shared<MoonRuneItem>> mItemDic;
};

}  // namespace vellgard
