#include <gtest/gtest.h>

#include <fmt/format.h>

#include "app/Datas.h"
#include "core/JSONParse.h"
#include "items/MyItems.h"
#include "pve/PVEManager.h"
#include "tests/support/ScratchDevice.h"

namespace vellgard {
namespace {

class CampaignPotion : public ScratchDevice {
 protected:
  void SetUp() override {
    Datas::Instance().setData(R"({"ok": true, "data": {"itemlist": {"i7001": {"category": 1}}}})", true);
  }
  void TearDown() override { PerSession<MyItems>::drop(); }

  /// A normal energy record with three potions a day (7002 the second, 7003 the third) and the common potion 7001.
  static PVEEnergy energy(int usedToday, const char* commonLimit, int commonUsed) {
    PVEEnergy record;
    const std::string limit = commonLimit ? fmt::format(R"(, "item_common_limit": {})", commonLimit) : "";
    record.SetDataBySeed(JSONParse::Parse(fmt::format(
        R"({{"energy_config": {{"base_limit": 10, "interval": 300, "item_use_limit": 3, "item_common": 7001,
            "item_time1": 7010, "item_time2": 7002, "item_time3": 7003{}}},
            "energy_data": {{"energy": 3, "today_use_times": {}, "today_item_common_use_times": {}}}}})",
        limit, usedToday, commonUsed)));
    return record;
  }
};

TEST_F(CampaignPotion, OffersTheCommonPotionWhileItIsOwnedAndUsableElseTheDaysNext) {
  struct Case {
    int usedToday;
    const char* commonLimit;  // none: no daily limit
    int commonUsed, commonOwned, offered;
  };
  const Case cases[] = {
      {1, "5", 1, 2, 7001},       // owned and within its limit
      {1, "5", 5, 2, 7002},       // its limit reached: the day's second potion
      {1, "5", 1, 0, 7002},       // none owned
      {1, nullptr, 40, 1, 7001},  // no limit at all
      {3, "5", 5, 1, 7001},       // the day's potions used up: an owned common potion, whatever its limit
      {3, "5", 0, 0, -1},         // nothing left to offer
  };
  for (const Case& c : cases) {
    MyItems::instance().init(JSONParse::Parse(fmt::format(R"({{"items": {{"i7001": {}}}}})", c.commonOwned)));
    EXPECT_EQ(PVEManager::ChooseEnergyPotion(energy(c.usedToday, c.commonLimit, c.commonUsed)), c.offered)
        << c.usedToday << " used today, common " << c.commonUsed << " of " << (c.commonLimit ? c.commonLimit : "-")
        << ", " << c.commonOwned << " owned";
  }
}

}  // namespace
}  // namespace vellgard
