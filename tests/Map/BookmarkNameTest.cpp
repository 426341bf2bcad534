// The name that the bookmark form proposes is one that it takes.
#include <gmock/gmock.h>

#include "Map/bookmarks/Bookmark.h"
#include "core/Text.h"

namespace vellgard {
namespace {

TEST(BookmarkName, AProposedNameFitsWhatABookmarkHolds) {
  const struct {
    const char* proposed;
    const char* fitted;
  } cases[] = {
      {"Raider Camp (Lv5)", "Raider Camp (Lv5)"},
      {"Camp de pillards (Niv.5)", "Camp de pillards"},
      {"Caverne des gobelins extraordinaire", "Caverne des gobelins"},
      {"Une très longue cité (Niv.12)", "Une très longue cité"},
      {"", ""},
  };
  for (const auto& [proposed, fitted] : cases) {
    EXPECT_EQ(Bookmark::fitName(proposed), fitted) << proposed;
    EXPECT_LE(Text::length(Bookmark::fitName(proposed)), Bookmark::kLongestName);
  }
}

}  // namespace
}  // namespace vellgard
