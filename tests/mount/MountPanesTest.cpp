/*
 * Checks the figures, texts and star columns that the mount screens show, mostly by handing
 * literal values to free functions and small view objects. Tests that need strings from Datas
 * derive from MountPaneTexts, which loads them before a test and frees them after it. The tests of
 * gear sums and mount icons load rows into a shared table from text and drop that table at their
 * end, so that their rows do not reach the next test.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/Datas.h"
#include "core/Global.h"
#include "mount/views/ItemBuyAndUseDialog.h"
#include "mount/views/KnightInfoMountItem.h"
#include "mount/views/MountAttributes.h"
#include "mount/views/MountListCtrls.h"
#include "tests/support/ScratchDevice.h"

namespace vellgard::Views::Mount {
namespace {

using testing::ElementsAre;

// The states run from left to right: "0" is an empty place, "1" a star and "2" a red star. With 7
// stars on 5 places, 7 - 5 = 2 places turn red, from the right, and the other 3 stay plain.
TEST(MountPanes, StarsFillFromTheRightAndTurnRedPastFive) {
  EXPECT_THAT(StarStates(3, 5), ElementsAre("0", "0", "1", "1", "1"));
  EXPECT_THAT(StarStates(7, 5), ElementsAre("1", "1", "1", "2", "2"));
  EXPECT_THAT(StarStates(10, 5), ElementsAre("2", "2", "2", "2", "2"));
  EXPECT_THAT(StarStates(0, 5), ElementsAre("0", "0", "0", "0", "0"));
}

// The column has five places. Up to 5 stars the spots fill the rest, so 3 stars leave 2 spots;
// beyond that each further star replaces a plain one with a red one, so 7 gives 2 red and 3 plain.
TEST(MountPanes, TheReportsStarColumnCountsStarsSpotsAndRedStars) {
  const struct {
    int star, total, stars, spots, red;
  } cases[] = {{0, 10, 0, 5, 0}, {3, 10, 3, 2, 0}, {5, 10, 5, 0, 0}, {6, 10, 4, 0, 1}, {7, 10, 3, 0, 2}};
  for (const auto& c : cases) {
    MountStar column;
    column.InitData(c.star, c.total);
    EXPECT_EQ(column.Stars(), c.stars) << c.star;
    EXPECT_EQ(column.Spots(), c.spots) << c.star;
    EXPECT_EQ(column.RedStars(), c.red) << c.star;
  }
}

// Tab numbers start at 1, and 0 means that a rarity has no tab. Since rarity 4 is skipped, tab and
// rarity differ from the fourth tab on, and RarityOf has to undo that shift.
TEST(MountPanes, RarityFourHasNoTabAndFiveTakesTheFourth) {
  EXPECT_EQ(MountRareTabs::Count(5), 4);
  EXPECT_EQ(MountRareTabs::Count(3), 3);
  const std::pair<int, int> cases[] = {{1, 1}, {3, 3}, {4, 0}, {5, 4}, {6, 0}, {0, 0}};
  for (const auto& [rarity, tab] : cases) EXPECT_EQ(MountRareTabs::TabOf(rarity, 4), tab) << rarity;
  EXPECT_EQ(MountRareTabs::TabOf(5, 3), 0) << "no fourth tab when the highest rarity is 3";
  EXPECT_EQ(MountRareTabs::RarityOf(4), 5);
}

TEST(MountPanes, FloatTextsAreShortAndFinite) {
  EXPECT_EQ(FloatText(5), "5");
  EXPECT_EQ(FloatText(2.5f), "2.5");
  EXPECT_EQ(FloatText(0.15f), "0.15");
  // Negative zero loses its sign, and a value that is not finite reads as zero.
  EXPECT_EQ(FloatText(-0.0f), "0");
  EXPECT_EQ(FloatText(std::numeric_limits<float>::infinity()), "0");
}

class MountPaneTexts : public ScratchDevice {
 protected:
  MountPaneTexts() {
    Datas::Instance().init();
    Datas::Instance().loadPreStr();
  }
  ~MountPaneTexts() override { Datas::free(); }
};

TEST_F(MountPaneTexts, AnAdvanceDisplayShowsTheFirstPlaceOrElseTheLastOneSet) {
  using Common::ItemBuyAndUseDialog;
  // The places are separated by colons. Percentages are stored in hundredths, so 150 reads as
  // 1.5%. A first place other than zero wins even when a later one is set.
  const std::pair<std::string, std::string> cases[] = {
      {"0:0:0:0:500:0:0", "500"},                                  // the troop limit, a count
      {"150:0:0:0:0:0:300", "1.5%"}, {"0:200:0:0:0:0:300", "3%"},  // the critical damage, the last one set
      {"-250:0:0:0:0:0:0", "2.5%"},                                // a loss reads as its size
      {"0:0:0:0:0:0:0", ""},         {"", ""},
  };
  for (const auto& [display, value] : cases)
    EXPECT_EQ(ItemBuyAndUseDialog::DisplayValue(display).second, value) << display;
  // The sign that the value drops is kept by the label: a negative first place takes the name for
  // a loss of attack.
  EXPECT_EQ(ItemBuyAndUseDialog::DisplayValue("-250:0:0:0:0:0:0").first,
            Datas::getArString("Gear.EquipmentAttributeAtkdebuff"));
}

TEST_F(MountPaneTexts, ALossOfAttackReadsAsItsSizeBesideTheIconOfLoss) {
  auto row = std::make_shared<MountGDS::ItemMountGDS>();
  row->attack = -3;
  row->life = 2.5f;
  row->limit = 1500;
  MountExtraValues extra;
  extra.advanceLife = 4;
  extra.advanceTroopLimit = 200;
  const MountAttributeTexts texts = MakeAttributeTexts(row, extra);
  EXPECT_EQ(texts.attack, "+3%");
  EXPECT_TRUE(texts.attackNegative);
  EXPECT_EQ(texts.life, "+2.5%[ffd966][i]+4%[/i][-]");
  EXPECT_FALSE(texts.lifeNegative);
  // The row's own limit goes through NumSimlify, while the bonus in brackets is written out in
  // full.
  EXPECT_EQ(texts.troopLimit, "+" + Global::NumSimlify(1500) + "[ffd966][i]+200[/i][-]");
  // Without a row the bonus is left out too, although extra still holds 200.
  EXPECT_EQ(MakeAttributeTexts(nullptr, extra).troopLimit, "+ 0");
}

TEST_F(MountPaneTexts, CriticalFiguresReadAsTheKnightTakesThem) {
  // Odds in hundredths of a percent and damage in ten-thousandths, in the level row and in the star's row alike.
  auto row = std::make_shared<MountGDS::ItemMountGDS>();
  row->cricital_odds = 150;
  row->critical_damage = 300;
  MountExtraValues extra;
  EXPECT_EQ(MakeAttributeTexts(row, extra).critical, "+0.03/1.5%");
  auto star = std::make_shared<MountAdvanceGDS::ItemMountAdvanceGDS>();
  star->critical_odds = 200;
  star->critical_damage = 500;
  // SetAdvance converts the units as it copies: 200 / 100 = 2 percent and 500 / 10000 = 0.05.
  extra.SetAdvance(star);
  EXPECT_FLOAT_EQ(extra.advanceCriticalOdds, 2);
  EXPECT_FLOAT_EQ(extra.advanceCriticalDamage, 0.05f);
  EXPECT_EQ(MakeAttributeTexts(row, extra).critical, "+0.03/1.5%[ffd966][i]+0.05/2%[/i][-]");
}

}  // namespace
}  // namespace vellgard::Views::Mount

namespace vellgard::Views::Mount {
namespace {

TEST(MountPanes, GearSumsStartFromNothingEachTime) {
  MountGearGDS::Instance().loadText("h\n6101,p,9001,1,10,0,0,0,5,2\n6101,p,9001,2,20,0,0,0,9,4\n");
  MountItem mount;
  mount.mountId = 9001;
  // Gear 6102 at level 0 has no row in the table and adds nothing to the sums.
  mount.mountGearItem = {{6101, 2}, {6102, 0}};
  MountExtraValues extra;
  // The same sums however often they are made, and from the gear as it stands after an upgrade.
  for (int fill = 0; fill < 3; ++fill) extra.SumGear(mount);
  // The row holds 20 hundredths, which is 0.2. Sums that carried over would stand at 0.6 after
  // three fills.
  EXPECT_FLOAT_EQ(extra.gearAttack, 0.2f);
  EXPECT_FLOAT_EQ(extra.gearTroopLimit, 9);
  mount.mountGearItem[0].level = 1;
  extra.SumGear(mount);
  EXPECT_FLOAT_EQ(extra.gearTroopLimit, 5);
  PerSession<MountGearGDS>::drop();
}

}  // namespace
}  // namespace vellgard::Views::Mount

namespace vellgard::Views::Mount {
namespace {

TEST(MountPanes, AMountIconShowsOnlyTheStarsThatTheAdvanceTableKnows) {
  // Mount 9001 has advance rows for stars 0 to 3, 9003 for 0 to 10; 9002 has none.
  std::string rows = "h\n";
  for (int star = 0; star <= 3; ++star) rows += fmt::format("9001,{},6201,1,2,0,0,0,0,0,0,0,\n", star);
  for (int star = 0; star <= 10; ++star) rows += fmt::format("9003,{},6201,1,2,0,0,0,0,0,0,0,\n", star);
  MountAdvanceGDS::Instance().loadText(rows);
  const struct {
    // The total is the highest star in the table, or 5 when the star has no row. It does not set
    // the number of places: 2 stars of 3 still leave 3 spots.
    int mountId, star;
    bool shown;
    int stars, spots, red, total;
  } cases[] = {
      {9001, 2, true, 2, 3, 0, 3},    // a star the table has
      {9003, 7, true, 3, 0, 2, 10},   // past five, stars turn red
      {9003, 0, false, 0, 0, 0, 10},  // no star yet
      {9001, 4, false, 0, 0, 0, 5},   // a star without a row
      {9002, 3, false, 0, 0, 0, 5},   // a kind without rows
  };
  for (const auto& c : cases) {
    MountStar column;
    MountIcon icon;
    // The checks read column after InitMountData, so icon.star has to refer to this object and not
    // to a copy.
    icon.star = column;
    icon.InitMountData(c.mountId, 1, c.star);
    EXPECT_EQ(column.visible, c.shown) << c.mountId << " star " << c.star;
    EXPECT_EQ(icon.totalStar, c.total) << c.mountId << " star " << c.star;
    if (!c.shown) continue;
    EXPECT_EQ(column.Stars(), c.stars) << c.star;
    EXPECT_EQ(column.Spots(), c.spots) << c.star;
    EXPECT_EQ(column.RedStars(), c.red) << c.star;
  }
  PerSession<MountAdvanceGDS>::drop();
}

}  // namespace
}  // namespace vellgard::Views::Mount
