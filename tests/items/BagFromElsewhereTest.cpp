// The bag as a refresh brings it, with what another device of the ruler's used, sold or gained.
#include <gtest/gtest.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/JSONParse.h"
#include "items/MyItems.h"
#include "tests/support/ScratchDevice.h"

namespace vellgard {
namespace {

class BagFromElsewhere : public ScratchDevice {
 protected:
  static constexpr std::int64_t kNow = 2'000'000;

  BagFromElsewhere() {
    GameMain::adjustUnixtime(kNow);
    Datas::Instance().setData(R"({"ok": true, "data": {"itemlist": {"i1": {"category": 2}, "i2": {"category": 2},
                                 "i1015": {"category": 4}, "i7": {"category": 1}}}})",
                              true);
    bag().init(JSONParse::Parse(R"({"items": {"i1": 3, "i2": 2, "i1015": 5, "i77": 4}, "items_order": {}})"));
  }
  ~BagFromElsewhere() override {
    PerSession<MyItems>::drop();
    GameMain::adjustUnixtime(earlierTime);
  }

  static MyItems& bag() { return MyItems::instance(); }
  static int shown(int id, int category) {
    const auto record = bag().GetInventoryInfo(id, category);
    return record ? record->quant : -1;
  }

  const std::int64_t earlierTime = GameMain::unixtime();
};

TEST_F(BagFromElsewhere, CountsFollowTheRealmAndWhatItLeavesOutIsUsedUp) {
  // Hourglasses used there, a crate bought, one item new to this device, and the squire's hourglasses sold.
  const Hash realms = JSONParse::Parse(R"({"i1": 1, "i1015": 8, "i7": 2, "i77": 4})");
  EXPECT_TRUE(bag().takeRealms(realms, kNow));
  EXPECT_EQ(std::tuple(bag().countForItem(1), bag().countForItem(2), bag().countForItem(1015), bag().countForItem(7)),
            std::tuple(1, 0, 8, 2));
  EXPECT_EQ(std::tuple(shown(1, 2), shown(2, 2), shown(1015, 4), shown(7, 1)), std::tuple(1, -1, 8, 2));
  // An item that no table knows keeps its count all the same.
  EXPECT_EQ(bag().countForItem(77), 4);
  EXPECT_FALSE(bag().takeRealms(realms, kNow));
}

TEST_F(BagFromElsewhere, AnAnswerWithoutTheBagChangesNothing) {
  const auto changes = bag().changesMadeHere();
  EXPECT_FALSE(bag().takeRealms({}, kNow + 5));
  EXPECT_EQ(bag().countForItem(1), 3);
  EXPECT_EQ(bag().changesMadeHere(), changes);
  EXPECT_EQ(bag().countedAt(), kNow);
}

TEST_F(BagFromElsewhere, WhatATutorialLendsStaysOnTopOfTheRealmsCounts) {
  const Hash realms = JSONParse::Parse(R"({"i1": 3, "i2": 2, "i1015": 5, "i77": 4})");
  bag().AddItem(1015, 2);
  EXPECT_FALSE(bag().takeRealms(realms, kNow, [](int id) { return id == 1015 ? 2 : 0; }));
  EXPECT_EQ(bag().countForItem(1015), 7);
  EXPECT_TRUE(bag().takeRealms(realms, kNow));
  EXPECT_EQ(bag().countForItem(1015), 5);
}

// Rewards of reports that were filed before the counts were taken are in them already.
TEST_F(BagFromElsewhere, TheCountsHoldWhatWasFiledUntilTheRealmsMoment) {
  const Hash realms = JSONParse::Parse(R"({"i1": 3, "i2": 2, "i1015": 5, "i77": 4})");
  bag().takeRealms(realms, kNow + 40);
  EXPECT_EQ(bag().countedAt(), kNow + 40);
  // An older answer that is read later does not take it back.
  bag().takeRealms(realms, kNow + 10);
  EXPECT_EQ(bag().countedAt(), kNow + 40);
}

// Outside any answer, as a tutorial's loan: a refresh asked for before it may not know of it.
TEST_F(BagFromElsewhere, EveryChangeMadeHereIsCounted) {
  auto changes = bag().changesMadeHere();
  const auto missed = [&] { return bag().mayMissChanges(std::exchange(changes, bag().changesMadeHere())); };
  bag().AddItem(1);
  EXPECT_TRUE(missed());
  bag().subtractItem(1);
  EXPECT_TRUE(missed());
  bag().updateMyItemCount(2, 1);
  EXPECT_TRUE(missed());
  // Nothing held: nothing changed.
  EXPECT_EQ(bag().subtractItem(9), 0);
  EXPECT_FALSE(missed());
}

}  // namespace
}  // namespace vellgard
