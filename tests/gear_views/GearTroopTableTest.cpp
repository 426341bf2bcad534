// The troop gear table's records and rows: which troop types come first, and how a value reads in each mode.
#include "gear_views/GearTroopTable.h"

#include "mail/GearReport.h"
#include "tests/ui/MenuScene.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

TEST(GearTroopRecords, ListTheFavouredTypesFirstThenTheRestInTheirOrder) {
  std::map<int, GearTroopItemData> values;
  // A std::map gives its keys in rising order, 1, 2, 9, 21, 105, so one move shows the favouring:
  // 9 comes ahead of 2, next to 1.
  for (const int id : {21, 2, 1, 105, 9}) values[id].id = id;
  EXPECT_EQ(GearTroopTable::Order(values), (std::vector<int>{1, 9, 2, 21, 105}));
}

// TheDatas keeps the list from its first call, so a field written afterwards no longer reaches it:
// attack goes to 0.5 while the list still says 0.125.
TEST(GearTroopRecords, TakeTheirValuesOnceAndTellBuffsFromDebuffs) {
  GearTroopItemData record{.id = 3, .attack = 0.125, .speed = 0.05};
  EXPECT_EQ(record.TheDatas()[0], 0.125);
  record.attack = 0.5;
  EXPECT_EQ(record.TheDatas()[0], 0.125) << "fixed after the first read";
  EXPECT_TRUE(record.CheckHasbuff());
  EXPECT_FALSE(record.CheckHasDebuff());
  EXPECT_TRUE(GearTroopItemData{.delife = 0.1}.CheckHasDebuff());
}

TEST(GearTroopRecords, AreFormedFromTheSevenTablesOfTheReport) {
  EXPECT_FALSE(GearReport::Format({}));
  // A table's place decides the field: first attack, second life, fifth speed, seventh delife.
  // Entries are joined by troop id, so ids 1, 4 and 9 make three records, and a field whose table
  // lacks the id stays 0.
  const GearReport::Tables tables = {{{1, 0.1f}}, {{1, 0.2f}, {4, 0.3f}}, {}, {}, {{4, 0.05f}}, {}, {{9, 0.02f}}};
  const auto records = GearReport::Format(&tables);
  ASSERT_TRUE(records);
  EXPECT_EQ(records->size(), 3u);
  EXPECT_FLOAT_EQ(float(records->at(1).attack), 0.1f);
  EXPECT_FLOAT_EQ(float(records->at(1).life), 0.2f);
  EXPECT_FLOAT_EQ(float(records->at(4).speed), 0.05f);
  EXPECT_EQ(records->at(4).attack, 0);
  EXPECT_FLOAT_EQ(float(records->at(9).delife), 0.02f);
}

class GearTroopRows : public MenuScene {
 protected:
  void SetUp() override {
    setUpMenus({});
    row = &Node::create("row").add<GearTroopItem>();
    for (Ref<GearCell>* cell : {&row->attack, &row->life, &row->speed, &row->load, &row->deattack, &row->delife}) {
      *cell = &Node::create("cell", &row->node()).add<GearCell>();
      for (Ref<Label>* part : {&(*cell)->data, &(*cell)->sign})
        *part = &Node::create("part", &(*cell)->node()).add<Label>();
    }
    // Init comes last, once the six cells and their labels are in place.
    row->Init();
  }
  std::string text(int cell) const { return row->Items()[std::size_t(cell)]->data->txt; }
  GearCell::Mode mode(int cell) const { return row->Items()[std::size_t(cell)]->TheMode(); }

  Ref<GearTroopItem> row;
};

TEST_F(GearTroopRows, ABuffRowShowsItsFourValuesAndDashesForNothing) {
  row->Data({.id = 3, .attack = 0.125, .speed = 0.05});
  EXPECT_EQ(text(0), "12.5 %");
  EXPECT_EQ(text(1), "-");
  EXPECT_EQ(text(2), "-");
  EXPECT_EQ(text(3), "5.0 %");
  for (int cell = 0; cell < 6; ++cell) EXPECT_EQ(row->Items()[std::size_t(cell)]->visible, cell < 4) << cell;
  // The switch is followed by a fresh Data call, after which the two debuff cells, 4 and 5, stand
  // in for the four buff cells.
  row->IsBuff(false);
  row->Data({.id = 3, .attack = 0.125, .speed = 0.05});
  for (int cell = 0; cell < 6; ++cell) EXPECT_EQ(row->Items()[std::size_t(cell)]->visible, cell >= 4) << cell;
}

TEST_F(GearTroopRows, ComparingMarksWhatRoseAndWhatFell) {
  row->TheMode(GearTroopItem::Mode::Compare);
  // The text drops the minus, so -0.1 reads 10.0 % and the cell's mode tells the direction; a zero
  // stays Normal with a dash.
  row->Data({.id = 1, .attack = -0.1, .life = 0.2});
  EXPECT_EQ(mode(0), GearCell::Mode::Decrease);
  EXPECT_EQ(text(0), "10.0 %");
  EXPECT_TRUE(row->Items()[0]->sign->visible);
  EXPECT_EQ(mode(1), GearCell::Mode::Increase);
  EXPECT_EQ(mode(2), GearCell::Mode::Normal);
  EXPECT_EQ(text(2), "-");
}

}  // namespace
}  // namespace vellgard
