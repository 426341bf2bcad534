// What the join screens read from their inputs: the level limit typed, the tips text cut into rows, and the words of a
// glory buff.
#include <gtest/gtest.h>

#include "alliance/screens/AllianceInfoItem.h"
#include "alliance/screens/AllianceJoinerPop.h"
#include "alliance/screens/AllianceMatchMenuPopup.h"
#include "app/Datas.h"

namespace vellgard {
namespace {

TEST(AllianceJoin, TheLevelLimitKeepsDigitsAndStaysWithinTheLevels) {
  const struct {
    const char *typed, *kept;
  } cases[] = {{"0", ""},
               {"", ""},
               {"007", "7"},
               {"999", "200"},
               {"200", "200"},
               {"12a3", "123"},
               {"00000000000000000000000000000099", "99"},
               {"99999999999999999999999", "200"}};
  for (const auto& c : cases) EXPECT_EQ(AllianceMatchMenuPopup::handlerFilterInputFunc("", c.typed), c.kept) << c.typed;
}

TEST(AllianceJoin, TheTipsAreCutAtEverySlashRAndEmptyPiecesDropped) {
  using Pieces = std::vector<std::string>;
  EXPECT_EQ(AllianceJoinObj::splitTips("One/rTwo"), (Pieces{"One", "Two"}));
  EXPECT_EQ(AllianceJoinObj::splitTips("/rOne/r/rTwo/r"), (Pieces{"One", "Two"}));
  EXPECT_EQ(AllianceJoinObj::splitTips("a/b r/n"), (Pieces{"a/b r/n"}));
  EXPECT_EQ(AllianceJoinObj::splitTips(""), Pieces{});
}

TEST(AllianceJoin, AGloryBuffNamesItsAttributeAndNothingForNoneOrAnUnknownOne) {
  EXPECT_EQ(AllianceInfoItem::gloryBuffText("5", 1), "+5% " + Datas::getArString("Gear.EquipmentAttributeAttack"));
  EXPECT_EQ(AllianceInfoItem::gloryBuffText("2.5", 7),
            "+2.5% " + Datas::getArString("Gear.EquipmentAttributeTroopLimit"));
  EXPECT_EQ(AllianceInfoItem::gloryBuffText("5", 0), "");
  EXPECT_EQ(AllianceInfoItem::gloryBuffText("5", 8), "");
  EXPECT_EQ(AllianceInfoItem::gloryBuffText("", 3), "");
}

}  // namespace
}  // namespace vellgard
