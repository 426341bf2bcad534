/*
 * Pins how table text becomes rows and values: comma-separated text through CSVReader and CSVFile,
 * tab-separated text through DataTable and the chest controls built around such rows. Many cases
 * feed faulty input and check what is kept, refused or thrown. The last tests cover the countdown
 * of a limited sale, unpacking, and the choice to download a table.
 */
#include <gmock/gmock.h>

#include "gamedata/CSVFile.h"
#include "gamedata/CheckGds.h"
#include "gamedata/FileZip.h"
#include "gamedata/tables/CustomChestControl.h"
#include "gamedata/tables/GearLevelUpDataTable.h"
#include "gamedata/tables/MystryChestControl.h"

namespace vellgard {
namespace {

using namespace QVR::DataTable;
using testing::ElementsAre;
using Records = std::vector<CSVReader::Record>;

// Three lines stand before the rows of a tab-separated table; a text that joins two tables repeats
// them for the second.
const std::string kHeader = "a\nb\nc\n";

TEST(CSVReader, CutsLinesIntoFields) {
  // An empty field reads "0" unless it is quoted, when it stays empty. Inside quotes a comma is
  // text and a doubled quote gives one; a lone quote with more text after it is kept, as in p"q. A
  // byte order mark and blank lines yield nothing.
  const std::pair<const char*, Records> cases[] = {
      {"a,,c", {{"a", "0", "c"}}},
      {"a,b,", {{"a", "b", "0"}}},
      {",", {{"0", "0"}}},
      {R"("x,y",b)", {{"x,y", "b"}}},
      {R"("x""y",ab"c,"p"q","")", {{"x\"y", "ab\"c", "p\"q", ""}}},
      {R"("x",)", {{"x", "0"}}},
      {R"("open)", {{"open"}}},
      {"\xEF\xBB\xBF"
       "a\r\nb\rc\n\nd\n",
       {{"a"}, {"b"}, {"c"}}},
      {"", {}},
  };
  for (const auto& [text, records] : cases) EXPECT_EQ(CSVReader::ofText(text).ReadIntoString(), records) << text;
}

TEST(CSVReader, TrimsEachFieldWhenItEndsAndCountsOnlyARecordThatIsThere) {
  // Emptiness is judged before trimming, so two spaces become "" and not "0". A quote followed by
  // a space doesn't close its field, which is why the fifth case runs on over the comma as one
  // field.
  const std::pair<const char*, Records> cases[] = {
      {" a , b ", {{"a", "b"}}},        {"a,  ,c", {{"a", "", "c"}}},
      {"a,,,", {{"a", "0", "0", "0"}}}, {R"(" x, y ", b )", {{"x, y", "b"}}},
      {R"(" a " ,b)", {{"a \" ,b"}}},   {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
  };
  for (const auto& [text, records] : cases) {
    CSVReader reader = CSVReader::ofText(text);
    reader.TrimColumns = true;
    EXPECT_EQ(reader.ReadIntoString(), records) << text;
  }
  CSVReader reader = CSVReader::ofText(" a , b ");
  EXPECT_EQ(reader.FieldCount(), std::nullopt);
  ASSERT_TRUE(reader.ReadNextRecord());
  EXPECT_THAT(reader.Fields(), ElementsAre(" a ", " b "));
  EXPECT_EQ(reader.FieldCount(), 2);
  EXPECT_FALSE(reader.ReadNextRecord());
  EXPECT_EQ(reader.FieldCount(), std::nullopt);
}

TEST(CSVReader, RefusesRepeatedKeysAndShortBossRows) {
  EXPECT_THAT(CSVReader::ofText("id,x\n7,a,b").ReadInHash().at("7"), ElementsAre("a", "b"));
  EXPECT_THROW(CSVReader::ofText("7,a\n7,b").ReadInHash(), std::invalid_argument);
  EXPECT_THROW(CSVReader::ofText("7,a,b").ReadAllianceBoss(), std::out_of_range);
}

TEST(CSVFile, FindsFieldsByPositionOrHeader) {
  CSVFile file;
  file.Populate(CSVReader::ofText("id, name\n7, Bob "), true, true);
  EXPECT_EQ(file.Item(0, "name"), "Bob");
  file.SetItem(0, "name", "Ann");
  EXPECT_EQ(file.Item(0, 1), "Ann");
  EXPECT_THROW(file.Item(0, "Name"), std::invalid_argument);
  EXPECT_THROW(file.Item(1, 0), std::out_of_range);
  EXPECT_THROW(file.Item(0, 2), std::out_of_range);
}

TEST(DataTable, ReadsEndedLinesUpToTheFirstFaultyOne) {
  DataTable table;
  EXPECT_FALSE(table.UpdateItemsFromString<MystryLevel>(R"({"ok":false})", {0}));
  // Columns 0 and 1 form the key, so the second row 1/4 replaces the first. The last line has no
  // line end and is left out, as it may be incomplete, which leaves 1/4 and 1/5.
  table.UpdateItemsFromString<MystryLevel>(kHeader + "1\t4\told\n\n1\t5\tb\n1\t4\tnew\n2\t1\tunended", {0, 1});
  EXPECT_EQ(table.GetCount(), 2);
  EXPECT_EQ(table.GetItem<MystryLevel>({"1", "4"})->icon, "new");
  EXPECT_THROW(table.GetItem<GearLevelUp>({"1", "4"}), std::bad_cast);

  // The x in row 4 stops the reading: row 3 stays, row 5 is never reached, and the result is
  // false.
  EXPECT_FALSE(table.UpdateItemsFromString<MystryLevel>(kHeader + "3\t1\ta\n4\tx\ta\n5\t1\ta\n", {0, 1}));
  EXPECT_TRUE(table.Contains({"3", "1"}));
  EXPECT_FALSE(table.Contains({"5", "1"}));
  table.DeleteItemsWithKeyPrefix({"1"});
  EXPECT_EQ(table.GetItems().size(), 1u);
}

TEST(GearLevelUp, KeepsWhatWasReadOfAFaultyRow) {
  GearLevelUp row;
  // 8500 reads as 0.85, in ten-thousandths. The column "10" has one part where its neighbours have
  // two, and the list keeps item 11 without item 12.
  row.LoadFromText({"1203", "4", "9000", "8500", "7", "2", "30", "5", "11*12", "1*2", "10", "10*20"});
  EXPECT_FLOAT_EQ(row.bShowRate, 0.85f);
  ASSERT_EQ(row.itemList.size(), 1u);
  EXPECT_EQ(row.itemList[0].id, 11);
}

TEST(MystryChestControl, ReadsChestsInOrderAndTheirLevels) {
  const std::string chests =
      kHeader + "9\t1*2\t1\t0\t0\t0\t0\t50\t40\tgilt\t0\t0\t7-2:9-0:-5\t\n" + "3\t1\t1\t0\t0\t0\t0\t10\t0\toak\t0\t0\n";
  MystryChestControl control;
  // Both tables, with one "!" between them, are needed; a refused text leaves no chest behind.
  EXPECT_FALSE(control.ParseData(chests));
  EXPECT_FALSE(control.ParseData(chests + "!!"));
  EXPECT_FALSE(control.ParseData("Service unavailable!"));
  EXPECT_FALSE(control.IsMystryChest(9));

  EXPECT_TRUE(control.ParseData(chests + "!\n" + kHeader + "20\t6\tiron\n"));
  EXPECT_EQ(control.GetAllMystryChest().at(1)->ID, 3);
  // Of "7-2:9-0:-5" just 7-2 counts: 9 has a count of zero and the last entry has no id.
  EXPECT_THAT(control.GetMystryChestData(9)->drop_certain, ElementsAre(ChestContentInfo{7, 2}));
  EXPECT_EQ(control.GetMystryChestItem(9)["salePrice"].toInt(), 40);
  EXPECT_EQ(control.GetLevelOfChest(20), 6);
  EXPECT_EQ(control.GetLevelOfChest(9), 0);
}

TEST(CustomChestControl, TellsRewardsFromGearAndAddsUpRepeats) {
  const std::string offer = "\t1\t1\t0\t0\t0\t0\t10\t0\ticon\t1\t";
  CustomChestControl control;
  control.ParseData(kHeader + "1" + offer + "5-1;5-2;6\t0\t0\n2" + offer + "0\t301-1;302-2;\t0\n");
  EXPECT_FALSE(control.IsCustomChestItem(5));
  // The id lookups answer from lists built here, so this call must follow ParseData.
  control.UpdateChestItemIDList();
  EXPECT_TRUE(control.IsCustomChestRewardItem(5));
  EXPECT_TRUE(control.IsCustomChestGearItem(302));
  EXPECT_FALSE(control.IsCustomChestRewardItem(302));
  // 5-1 and 5-2 add up to 3, and 6 is dropped for want of a count.
  EXPECT_EQ(control.GetCustomChestRewardOrDropList(1).toJson(), R"({"5":3})");
  EXPECT_EQ(control.GetCustomChestRewardOrDropList(2).toJson(), R"({"301":"1","302":"2"})");
}

TEST(InventoryItemData, ALimitedSaleRunsDownAlongItsTable) {
  // The table maps percent of time passed to stock left. At 1250, 25% has passed, halfway from 100
  // to 40, giving 70. At 1010 the table gives about 99, above the 90 remaining, so the count falls
  // by one to 89.
  for (const auto& [now, left] : {std::pair{1250, 70}, {1500, 50}, {1750, 20}, {1010, 89}, {2000, 0}}) {
    InventoryItemData item;
    item.Price = 10;
    item.SalePrice = 5;
    item.SaleStartTime = 1000;
    item.SaleEndTime = 2000;
    item.LQSTable = {{0, 100}, {50, 40}, {100, 0}};
    item.LQSRemainingCount = 90;
    EXPECT_EQ(item.UpdateLQSRemainingCount(now, -1), left) << now;
  }
}

TEST(FileZip, UnpacksOnlyAWholeStream) {
  const std::string text(20'000, 'x');
  const std::string packed = FileZip::ZipFile(text);
  const std::string truncated = packed.substr(0, packed.size() - 3);
  EXPECT_LT(packed.size(), 100u);
  EXPECT_EQ(FileZip::UnZipStream(packed), text);
  EXPECT_EQ(FileZip::UnZipStream(truncated), truncated);
  EXPECT_EQ(FileZip::UnZipStream("plain"), "plain");
}

TEST(CheckGds, DownloadsWhatIsOlderOrDemanded) {
  // A server version of -2 demands a download even over a newer local one, while -1 doesn't,
  // though it is greater than -2.
  for (const auto& [local, server, downloads] :
       {std::tuple{4, 5, true}, {5, 5, false}, {6, 5, false}, {5, -2, true}, {0, 0, false}, {-2, -1, false}})
    EXPECT_EQ(CheckGds::IsDownloadGds(local, server), downloads) << local << " against " << server;
}

}  // namespace
}  // namespace vellgard
