// The realm's reading of the CSV tables that it shares with the client.
#include <gmock/gmock.h>

#include "realm/Csv.h"

namespace realm {
namespace {

using testing::ElementsAre;

TEST(CsvRows, SkipTheHeaderAndStopAtTheFirstEmptyLine) {
  const auto rows = readCsv("id,name,items\r\n1,Moon Horn,81101:81102\r\n2,,\n\n3,after the gap,\n");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_THAT(rows[0], ElementsAre("1", "Moon Horn", "81101:81102"));
  // Empty cells keep their places, the last one too.
  EXPECT_THAT(rows[1], ElementsAre("2", "", ""));
  EXPECT_TRUE(readCsv("").empty());
  EXPECT_TRUE(readCsv("only,a,header").empty());
}

TEST(CsvRows, ACellThatHoldsNoNumberCountsAsNothing) {
  EXPECT_THAT(splitCell("1_2_300:4_1_20", ':'), ElementsAre("1_2_300", "4_1_20"));
  for (const auto& [cell, number] : std::vector<std::pair<std::string, int>>{
           {"81101", 81101}, {"-3", -3}, {"", 0}, {"moon", 0}, {"99999999999", 0}, {"12abc", 12}})
    EXPECT_EQ(cellNumber(cell), number) << cell;
}

}  // namespace
}  // namespace realm
