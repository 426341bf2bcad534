// The castle pop-up's counts, drawn as digit pictures.
#include <gtest/gtest.h>

#include "alliance_war/map/AllianceCityPopUp.h"
#include "tests/support/Sandbox.h"

namespace vellgard {
namespace {

class CityPopUpDigitsTest : public Sandbox {};

TEST_F(CityPopUpDigitsTest, ACountUpTo99IsDrawnInOneOrTwoDigits) {
  auto& tens = *build("type: Label").get<Label>();
  auto& units = *build("type: Label").get<Label>();
  struct Case {
    int count;
    const char *tens, *units;
    bool unitsShown;
  };
  // A single digit is drawn in the tens label and the units label is hidden, so 7 shows as "7" and
  // not "07". Where the units are hidden their picture is not compared; the text in that column
  // has no effect.
  for (const Case& c : {Case{7, "7", "", false}, Case{12, "1", "2", true}, Case{0, "0", "2", false}}) {
    AllianceCityPopUp::ShowDigits(tens, units, c.count);
    EXPECT_EQ(tens.image.name(), c.tens) << c.count;
    EXPECT_TRUE(tens.visible) << c.count;
    EXPECT_EQ(units.visible, c.unitsShown) << c.count;
    if (c.unitsShown) EXPECT_EQ(units.image.name(), c.units) << c.count;
  }
  // Sets a known state of 4 and 5, so that a count outside 0 to 99 can be seen to change neither
  // picture.
  AllianceCityPopUp::ShowDigits(tens, units, 45);
  for (const int unchanged : {123, -1}) {
    AllianceCityPopUp::ShowDigits(tens, units, unchanged);
    EXPECT_EQ(tens.image.name(), "4") << unchanged << " leaves the digits as they were";
    EXPECT_EQ(units.image.name(), "5") << unchanged;
  }
}

}  // namespace
}  // namespace vellgard
