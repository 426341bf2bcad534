// The own profile's pieces that come from the realm: the badges on offer and the order of the worlds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "account/PlayerInfo.h"
#include "app/Datas.h"
#include "core/JSONParse.h"
#include "economy/glory/GloryIconSetting.h"

namespace vellgard {
namespace {

// Ids count from 1 in the order last seven days, alliance, then the icons array. The week and
// vanguard badges are both of type 1 and both selected: the later one keeps its tick box, while
// the earlier stays selected but loses isDrawSelected. The unselected house badge, of type 3,
// keeps its box. Badges from the array last forever, those under their own key do not.
TEST(PlayerInfoGloryTest, TheLastChosenBadgeOfAKindIsTheChosenOneAndTheEarlierLosesItsTickBox) {
  const auto choice = PlayerInfo::GloryChoicesOf(JSONParse::Parse(R"({
    "last7DaysIcon": {"icon": "glory_week", "type": 1, "selected": 1, "time": 1700000000},
    "allianceIcon": {"icon": "glory_house", "type": 3, "selected": 0, "index": 4},
    "icons": [{"icon": "glory_vanguard", "title": "Glory.Badge_vanguard", "type": 1, "selected": 1, "index": 0}]
  })"));
  ASSERT_EQ(choice->list.size(), 3u);
  const GloryIconSettingVo &week = *choice->list[0], &house = *choice->list[1], &vanguard = *choice->list[2];
  EXPECT_EQ(week.id, 1);
  EXPECT_EQ(house.id, 2);
  EXPECT_EQ(vanguard.id, 3);
  EXPECT_TRUE(week.isSelected);
  EXPECT_FALSE(week.isDrawSelected);
  EXPECT_TRUE(vanguard.isSelected && vanguard.isDrawSelected);
  EXPECT_FALSE(house.isSelected);
  EXPECT_TRUE(house.isDrawSelected);
  EXPECT_FALSE(week.isForever || house.isForever);
  EXPECT_TRUE(vanguard.isForever);
  EXPECT_EQ(week.startTime, 1700000000);
  // The week badge came without an index and reads as -1, which keeps it apart from the vanguard's
  // real index 0.
  EXPECT_EQ(week.arrayIndex, -1);
  EXPECT_EQ(house.arrayIndex, 4);
  EXPECT_EQ(vanguard.iconName, "glory_vanguard");
  EXPECT_EQ(vanguard.gloryTitle, "Glory.Badge_vanguard");
}

// The presence of the key is enough: an entry with nothing but a type still makes a row, and an
// empty answer makes none.
TEST(PlayerInfoGloryTest, ATemporaryBadgeCountsWhenItsKeyIsThereAndNothingElseIsOffered) {
  EXPECT_TRUE(PlayerInfo::GloryChoicesOf(JSONParse::Parse("{}"))->list.empty());
  const auto choice = PlayerInfo::GloryChoicesOf(JSONParse::Parse(R"({"individualIcon": {"type": 2}})"));
  ASSERT_EQ(choice->list.size(), 1u);
  EXPECT_EQ(choice->list[0]->gloryType, 2);
  EXPECT_FALSE(choice->list[0]->isForever);
}

// The impossible 30 February still loses its time but is not moved to a day in March.
// "soon-ish-maybe" has three parts between dashes, as a date has, and comes back whole.
TEST(PlayerInfoWorldTest, ACreationDayLosesItsTimeAndWhatIsNoDayIsShownAsItCame) {
  // No language is chosen here, so the day is written the plain way.
  ASSERT_TRUE(Datas::Instance().getGameCultureName().empty());
  EXPECT_EQ(PlayerInfo::CreateDateToLocalizeData("2015-03-07 10:00:00"), "2015-03-07");
  EXPECT_EQ(PlayerInfo::CreateDateToLocalizeData("2015-03"), "2015-03");
  EXPECT_EQ(PlayerInfo::CreateDateToLocalizeData("2015-02-30 10:00:00"), "2015-02-30");
  EXPECT_EQ(PlayerInfo::CreateDateToLocalizeData("soon-ish-maybe"), "soon-ish-maybe");
}

// Seconds are rounded up to minutes: 60 gives 1 and 61 gives 2. Hours are not split off, so 3661
// seconds, which is 61 minutes and one second, shows 62.
TEST(PlayerInfoEnergyTest, TheHintCountsAStartedMinuteWholeAndShowsAnyOtherBraceAsWritten) {
  const std::string pattern = "Minutes until full: {0}";
  for (const auto& [remaining, shown] : std::vector<std::pair<std::int64_t, std::string>>{
           {0, "0"}, {60, "1"}, {61, "2"}, {90, "2"}, {3600, "60"}, {3661, "62"}})
    EXPECT_EQ(PlayerInfo::EnergyHintOf(pattern, remaining), "Minutes until full: " + shown) << remaining;
  // A translation with a stray or second brace must not stop the screen.
  EXPECT_EQ(PlayerInfo::EnergyHintOf("{0} min {1} {", 90), "2 min {1} {");
  // A pattern without the placeholder comes back unchanged.
  EXPECT_EQ(PlayerInfo::EnergyHintOf("Full soon", 90), "Full soon");
}

}  // namespace
}  // namespace vellgard
