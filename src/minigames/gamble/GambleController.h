// The gamble's requests, and the settings of its advanced game as the realm gives them.
#pragma once

#include <string>
#include <vector>

#include "core/Constant.h"
#include "core/HashObject.h"
#include "net/http/Request.h"

namespace vellgard {

/// A featured reward of an activity: an item and its icon.
struct GambleReward {
  int id = 0;
  std::string picPath;
  /// From "123" or "i123"; false for what yields no item.
  bool parser(const Hash& entry);
};

/// The advanced game's settings of one "getMagicalBox.php" answer.
struct AdvanceGambleInfor {
  int needToken = 0;
  std::vector<GambleReward> rewardsArr;
  std::vector<int> prizeList;
  std::string title;
  std::string description;
  bool hasActivity = false;
  bool isSpecialEvent = false;
  int itemId_specEvent = 0;
  int itemCount_specEvent = 0;
  int themeCategory = Constant::FestivalThemeCategory::Normal;
  int advancedStatus = 1;
  std::int64_t endTime_shootGame = -1;
  int itemCount_specEvent_10chain = -1;

  /// Reads the answer's "data" table.
  void parser(const Hash& data);
};

class GambleController {
 public:
  static void GetAdvancedGambleInfo(const OkFunc& okFunc, const ErrorFunc& errorFunc);
  /// `errorFunc` is for the pick's failures; without one the standard dialogs show them.
  static void GetResultForSelectChest(bool isAdvanced, int price, const OkFunc& okFunc,
                                      const ErrorFunc& errorFunc = {});
  static void GetResultForMultiReward(const OkFunc& okFunc);
  static bool CheckHasPlayedAdvanceGame(const Hash& seed);
};

}  // namespace vellgard
