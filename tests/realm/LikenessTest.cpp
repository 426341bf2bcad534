// Which names the realm takes for one another, as a reader of the mail and the chat would.
#include <gtest/gtest.h>

#include "realm/Likeness.h"

namespace realm {
namespace {

TEST(Likeness, NamesThatReadAsOneAreAlikeAndOthersAreNot) {
  struct Case {
    const char* one;
    const char* other;
    bool alike;
  };
  for (const Case& names : {
           Case{"Brenna Redhand", "Brenna Redhand", true},
           Case{"Brenna Redhand", "BRENNA REDHAND", true},
           Case{"Brenna Redhand", "Brenna R\u0435dhand", true},  // a Cyrillic e
           Case{"Ember Covenant", "EMBER C\u041EVENANT", true},  // a Cyrillic capital O, in other case
           Case{"Brenna Redhand", "Brenda Redhand", false},
           Case{"Warden1001", "Warden1007", false},
           Case{"Oakhearts", "Oakheart", false},
           Case{"Oakhearts", "", false},
       })
    EXPECT_EQ(readAlike(names.one, names.other), names.alike) << names.one << " / " << names.other;
}

}  // namespace
}  // namespace realm
