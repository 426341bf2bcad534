/*
 * Checks how rows of the knight skill table are read, from CSV cells and from protobuf bytes. A
 * CSV line is split into a record and matched with the header to give a protobuf row; the same
 * parser also supplies the row that the protobuf test serializes and reads back.
 */
#include "knights/KnightSkillGDS.h"

#include <gtest/gtest.h>

namespace vellgard {
namespace {

// Cells are matched to these 17 names by position, so each test line needs 17 cells, with empty
// ones kept as bare commas.
const CSVReader::Record kHeader{
    "skillType",      "rare",           "isUniq",          "category",         "preSkill",  "preTech",
    "costSkillPoint", "upgradeScrolls", "skillEffects",    "starEffects",      "knightPos", "inMarching",
    "cityNum",        "tileType",       "freeSlotWeights", "priceSlotWeights", "skillBook"};

// The "x" line stands in for a heading: the first read consumes it and the second reaches the
// given line.
CSVReader::Record recordOf(std::string line) {
  auto reader = CSVReader::ofText("x\n" + line + "\n");
  reader.ReadNextRecord();
  reader.ReadNextRecord();
  return reader.Fields();
}

TEST(KnightSkillTable, ReadsEveryColumnOfARow) {
  // Semicolons separate entries and colons the parts of one entry, so "13:1;6:2" gives two techs,
  // the second being type 6 at level 2. An empty cell, as in priceSlotWeights here, gives an empty
  // list.
  const auto row = KnightSkillGDS::ParseRow(
      kHeader, recordOf("11,2,1,3,3;4,13:1;6:2,300,1:2:5211:2;2:3:5211:4,1:attack:1:1:600;2:attack:1:1:900,"
                        "0;5;10,0,1,2,13,1:50;2:50,,5211"));
  EXPECT_EQ(row.skilltype(), 11);
  EXPECT_EQ(row.rare(), 2);
  EXPECT_TRUE(row.isuniq());
  EXPECT_EQ(row.category(), 3);
  ASSERT_EQ(row.preskill_size(), 2);
  EXPECT_EQ(row.preskill(1), 4);
  ASSERT_EQ(row.pretech_size(), 2);
  EXPECT_EQ(row.pretech(1).techtype(), 6);
  EXPECT_EQ(row.pretech(1).techlevel(), 2);
  EXPECT_EQ(row.costskillpoint(), 300);
  ASSERT_EQ(row.upgradescrolls_size(), 2);
  EXPECT_EQ(row.upgradescrolls(1).fromlevel(), 2);
  EXPECT_EQ(row.upgradescrolls(1).scrolltype(), 5211);
  EXPECT_EQ(row.upgradescrolls(1).scrollnum(), 4);
  ASSERT_EQ(row.skilleffects_size(), 2);
  EXPECT_EQ(row.skilleffects(1).effectdetails(0).entity(), "attack");
  EXPECT_EQ(row.skilleffects(1).effectdetails(0).val(), 900);
  EXPECT_EQ(row.stareffects_size(), 3);
  EXPECT_EQ(row.citynum(), 2);
  EXPECT_EQ(row.tiletype(), 13);
  EXPECT_EQ(row.freeslotweights_size(), 2);
  EXPECT_EQ(row.priceslotweights_size(), 0);
  EXPECT_EQ(row.skillbook(), 5211);
}

TEST(KnightSkillTable, RefusesMalformedCells) {
  // Each line has one bad cell: a skill that is no number, a tech without its level, a scroll
  // entry with three parts instead of four, and an effect with four instead of five.
  for (const char* line : {"1,1,0,1,x,,100,,,,0,1,1,0,,,5201", "1,1,0,1,,8,100,,,,0,1,1,0,,,5201",
                           "1,1,0,1,,,100,1:2:5201,,,0,1,1,0,,,5201", "1,1,0,1,,,100,,1:attack:1:1,,0,1,1,0,,,5201"})
    EXPECT_THROW(KnightSkillGDS::ParseRow(kHeader, recordOf(line)), std::invalid_argument) << line;
}

/// The protobuf form takes a whole message, and keeps what it had when the bytes are not one.
TEST(KnightSkillTable, ProtobufFormReadsWholeMessagesOnly) {
  // The using-declaration makes the parser callable from the test.
  struct Table : KnightSkillGDSProtoBuf {
    using KnightSkillGDSProtoBuf::ParseGDSData;
  } table;
  PB_GDS_KnightSkills skills;
  *skills.add_knightskills() = KnightSkillGDS::ParseRow(kHeader, recordOf("7,1,0,7,,,100,,,,0,1,1,60,,,5207"));
  const std::string bytes = skills.SerializeAsString();
  table.ParseGDSData(bytes);
  ASSERT_EQ(table.GetDataEnumerator()->knightskills_size(), 1);
  EXPECT_EQ(table.GetDataEnumerator()->knightskills(0).tiletype(), 60);
  // Three bytes short, the row's length prefix promises more than is left, so parsing fails and
  // the row read before must remain.
  table.ParseGDSData(bytes.substr(0, bytes.size() - 3));
  EXPECT_EQ(table.GetDataEnumerator()->knightskills_size(), 1);
}

}  // namespace
}  // namespace vellgard
