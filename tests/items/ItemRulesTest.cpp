/*
 * Checks item rules with plain numbers: sort order, level caps, quantity limits, chest contents
 * and the castar cap. The tests down to the chest contents call static functions directly and keep
 * no state between them. The cap test needs a filled bag, so its fixture supplies an item table
 * first and drops the session's bag at the end.
 */
#include <gtest/gtest.h>

#include "core/JSONParse.h"
#include "items/CastarScreens.h"
#include "items/ChestDetail.h"
#include "items/InventoryObj.h"
#include "items/InventoryObj2.h"
#include "items/MyItems.h"
#include "tests/support/ScratchDevice.h"

namespace vellgard {
namespace {

InventoryInfo owned(int id, bool starred) {
  InventoryInfo item;
  item.id = id;
  item.collectStatus = starred;
  return item;
}

// The star sits on the item that must come second, so the range rule has to outweigh it: 50100
// without a star still precedes 50065 with one. Only the ends of each range are compared.
TEST(ItemOrder, KeepsEveryPairRuleWhateverIsStarred) {
  constexpr std::pair<IdRange, IdRange> kRules[] = {{{50100, 50144}, {50000, 50065}}, {{50296, 50298}, {50290, 50295}},
                                                    {{50421, 50435}, {50401, 50415}}, {{50431, 50435}, {50421, 50425}},
                                                    {{55009, 55016}, {55001, 55008}}, {{55033, 55040}, {55017, 55032}},
                                                    {{55033, 55040}, {55001, 55008}}};
  for (const auto& [before, after] : kRules)
    for (const int a : {before.first, before.last})
      for (const int b : {after.first, after.last})
        EXPECT_LT(MyItems::CompareById(owned(a, false), owned(b, true)), 0) << a << " before " << b;
}

// Sorting needs a transitive comparison, which range rules mixed with stars could break. The ids
// lie inside the ranges and in gaps between them, such as 50070 and 50418; with and without a star
// they make 26 entries, and every triple is tried.
TEST(ItemOrder, HasNoCycles) {
  std::vector<InventoryInfo> all;
  for (const int id : {7, 50010, 50070, 50100, 50405, 50418, 50422, 50428, 50433, 55004, 55010, 55020, 55035})
    for (const bool starred : {false, true}) all.push_back(owned(id, starred));
  const auto precedes = [](const auto& a, const auto& b) { return MyItems::CompareById(a, b) < 0; };
  for (const auto& a : all)
    for (const auto& b : all)
      for (const auto& c : all)
        if (precedes(a, b) && precedes(b, c)) EXPECT_TRUE(precedes(a, c)) << a.id << ' ' << b.id << ' ' << c.id;
  // No range rule covers 7 or 9, so the star decides and the higher id goes first.
  EXPECT_TRUE(precedes(owned(9, true), owned(7, false)));
}

TEST(ItemIds, ExperienceItemsHaveLevelCaps) {
  EXPECT_EQ(ItemIds::GenExpBoost.size(), 185u);
  // 2400 and 2751 directly follow capped ids, yet they answer 0 instead of borrowing a neighbour's
  // cap.
  for (const auto& [id, level] :
       {std::pair{361, 242}, {2201, 205}, {2290, 650}, {2305, 205}, {2399, 300}, {2400, 0}, {2750, 650}, {2751, 0}})
    EXPECT_EQ(ItemIds::MaxLevelOfGenExpBoostItem(id), level) << id;
}

TEST(ItemRows, BoundTheQuantity) {
  // 250 / 30 rounds down to 8, and 20000 gems at 1 each stop at 100. Too few gems or a price of
  // zero still give 1, so nothing divides by zero.
  for (const auto [gems, price, most] : {std::array{250, 30, 8}, {20000, 1, 100}, {10, 30, 1}, {10, 0, 1}})
    EXPECT_EQ(InventoryObj::affordable(gems, price), most) << gems << " at " << price;
  // The smaller of balance and stock wins: 1000 / 300 allows 3, but a stock of 2 allows only 2.
  // The floor is again 1.
  for (const auto [balance, price, stock, most] :
       {std::array{1000, 300, 5, 3}, {1000, 300, 2, 2}, {100, 300, 5, 1}, {100, 0, 5, 1}})
    EXPECT_EQ(CastarShopItem::affordable(balance, price, stock), most) << balance << " at " << price;
  // Room for 4 is cut to 2 when only 2 are held, and negative room still gives 1.
  for (const auto [held, room, most] : {std::array{10, 3400, 4}, {2, 3400, 2}, {10, 999, 1}, {10, -5000, 1}})
    EXPECT_EQ(InventoryObj2::usefulSettlerItems(351, held, room), most) << "room " << room;
}

TEST(ChestContents, AreListedByIdWithRepeatsMerged) {
  // Keys with and without the leading "i" mean the same item, so "i7" and "7" share one row. Ids
  // sort as numbers, which puts 12 after 7.
  const InventoryList rows = ChestDetail::GetSubItemDatas({{"i7", 3}, {"12", 1}, {"3", 5}, {"7", 5}}, false);
  std::vector<std::pair<int, int>> listed;
  for (const auto& row : rows) listed.emplace_back(row->id, row->quant);
  EXPECT_EQ(listed, (std::vector<std::pair<int, int>>{{3, 5}, {7, 4}, {12, 1}}));
}

class CastarDeposit : public ScratchDevice {
 protected:
  CastarDeposit() {
    Datas::Instance().setData(R"({"ok": true, "data": {"itemlist": {"i2121": {"category": 1}}}})", true);
  }
  ~CastarDeposit() override { PerSession<MyItems>::drop(); }
};

// Each item is worth 50 against a cap of 1000. From 900, two items land exactly on 1000 and still
// fit, while three would reach 1050. A balance already at the cap gets its own status, even for
// one item.
TEST_F(CastarDeposit, WeighsEveryItemOfTheUseAgainstTheCap) {
  MyItems& bag = MyItems::instance();
  for (const auto& [balance, count, status] : {std::tuple{900, 1, MyItems::Fits},
                                               {900, 2, MyItems::Fits},
                                               {900, 3, MyItems::PassesCap},
                                               {1000, 1, MyItems::AtCap}}) {
    bag.init(JSONParse::Parse(fmt::format(
        R"({{"items": {{"i2121": 5}}, "castar_items": {{"2121": 50}}, "castar": {{"castarValue": {}, "cap": 1000}}}})",
        balance)));
    EXPECT_EQ(bag.CheckCastarItem(2121, count), status) << count << " at " << balance;
  }
}

}  // namespace
}  // namespace vellgard
