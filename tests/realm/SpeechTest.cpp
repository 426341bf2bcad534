// The realm's own words reach a player in the language of his game.
#include <gmock/gmock.h>

#include "realm/Speech.h"

namespace realm {
namespace {

TEST(Speech, ATextIsReadInTheReadersLanguageOrInEnglish) {
  const struct {
    const char* language;
    const char* english;
    const char* spoken;
  } cases[] = {
      {"fr", "Drill Day", "Jour d'exercice"},
      {"fr", "Tribute of week 12", "Tribut de la semaine 12"},
      {"fr", "A text the realm never says", "A text the realm never says"},
      {"fr", "2026", "2026"},
      {"fr", "", ""},
      {"en", "Drill Day", "Drill Day"},
      {"xx", "Drill Day", "Drill Day"},
  };
  for (const auto& [language, english, expected] : cases) EXPECT_EQ(spoken(language, english), expected) << english;
}

}  // namespace
}  // namespace realm
