/*
 * Checks which glory badges keep their tick box after the list has been matched with the chosen
 * badges.
 */
#include <gtest/gtest.h>

#include "economy/glory/GloryIconSetting.h"

namespace vellgard {
namespace {

Shared<GloryIconSettingVo> badge(int type, bool selected, bool forever) {
  auto entry = makeShared<GloryIconSettingVo>();
  entry->gloryType = type;
  entry->isSelected = selected;
  entry->isForever = forever;
  return entry;
}

// The chosen badge is not a lasting one and no badge is marked as selected, so the choice takes no
// tick box away.
TEST(GloryIconSettingTest, WithoutAChoiceEveryBadgeKeepsItsTickBox) {
  GloryIconSettingList badges;
  badges.list = {badge(1, false, false), badge(2, false, true), badge(3, false, true)};
  badges.chooseSelections({badges.list[0], nullptr, nullptr});
  for (const auto& entry : badges.list) {
    EXPECT_FALSE(entry->isSelected);
    EXPECT_TRUE(entry->isDrawSelected);
  }
}

// Three badges of type 2 compete, and the last one that is both selected and lasting wins, even
// over the badge passed in as the choice. Types 1 and 7 have no rival and stay as they were.
TEST(GloryIconSettingTest, TheLastChosenBadgeOfAKindWinsAndTheOthersLoseTheirTickBox) {
  GloryIconSettingList badges;
  const auto temporary = badge(2, true, false), earlier = badge(2, true, true), later = badge(2, true, true);
  const auto otherKind = badge(1, true, true), unknownKind = badge(7, true, true);
  badges.list = {temporary, earlier, later, otherKind, unknownKind};
  badges.chooseSelections({nullptr, temporary, nullptr});
  EXPECT_TRUE(later->isSelected);
  EXPECT_TRUE(later->isDrawSelected);
  EXPECT_FALSE(earlier->isDrawSelected);
  EXPECT_TRUE(earlier->isSelected);  // as read
  EXPECT_FALSE(temporary->isDrawSelected);
  EXPECT_TRUE(otherKind->isSelected && otherKind->isDrawSelected);
  EXPECT_TRUE(unknownKind->isSelected && unknownKind->isDrawSelected);
}

}  // namespace
}  // namespace vellgard
