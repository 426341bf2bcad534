/*
 * Checks the lists and input rules behind the choice screens: the country table, the language
 * entries, the shortening of long country names and the login form's format check. The tests share
 * no state, and the rule tests are tables of input and expected result, so a new case is one more
 * row. The country tests read one fixed table and rely on its order as well as its content.
 */
#include <gtest/gtest.h>

#include <set>

#include "account/ChoiceRows.h"
#include "account/CountryCode.h"
#include "account/ZorvikPages.h"
#include "core/JSONParse.h"
#include "core/LocaleUtil.h"

namespace vellgard {
namespace {

// An entry without a colon comes back whole, since find then gives npos.
std::string codeOf(const std::string& entry) { return entry.substr(0, entry.find(':')); }

TEST(CountryCodeTest, HoldsEveryCountryOnceGroupedByTheFirstLetterOfItsCode) {
  const auto& codes = CountryCode::codes();
  std::set<std::string> seen;
  // The group letter may only stay or rise from one entry to the next, so a code placed back in an
  // earlier letter's group fails at that entry.
  char group = 'A';
  for (const std::string& entry : codes) {
    // Stops the test at a malformed entry, as the code must be exactly two characters before the
    // colon.
    ASSERT_EQ(entry[2], ':') << entry;
    EXPECT_TRUE(seen.insert(codeOf(entry)).second) << entry;
    EXPECT_GE(entry[0], group) << entry;
    group = entry[0];
  }
  EXPECT_EQ(seen.size(), 249u);
  EXPECT_EQ(codes[0], "AF:AFGHANISTAN");
  EXPECT_EQ(codes[1], "AX:\u00C5LAND ISLANDS");
  EXPECT_EQ(codes[2], "AL:ALBANIA");
  EXPECT_EQ(codes[248], "ZW:ZIMBABWE");
  EXPECT_EQ(codes[247], "ZM:ZAMBIA");
  EXPECT_EQ(codes[246], "ZA:SOUTH AFRICA");
}

// Within a letter the entries follow the country names, not the codes. So "AE:UNITED ARAB
// EMIRATES" comes last of the A group although AE sorts early, and "DZ:ALGERIA" opens the D group.
TEST(CountryCodeTest, GroupsKeepTheOrderOfTheNames) {
  const auto& codes = CountryCode::codes();
  // An entry that is not found gives the size of the table, 249, which is why the accented names
  // below are checked to be less than 249.
  const auto indexOf = [&](std::string_view entry) {
    return std::find(codes.begin(), codes.end(), entry) - codes.begin();
  };
  // Each closes or opens its group.
  EXPECT_EQ(codeOf(codes[indexOf("AE:UNITED ARAB EMIRATES") + 1])[0], 'B');
  EXPECT_EQ(codeOf(codes[indexOf("DZ:ALGERIA") - 1])[0], 'C');
  EXPECT_EQ(codeOf(codes[indexOf("CH:SWITZERLAND") + 1])[0], 'D');
  EXPECT_EQ(codeOf(codes[indexOf("BL:SAINT BARTH\u00C9LEMY") + 1])[0], 'C');
  for (const char* accented : {"CI:C\u00D4TE D'IVOIRE", "CW:CURA\u00C7AO", "RE:R\u00C9UNION"})
    EXPECT_LT(indexOf(accented), 249) << accented;
}

// A langId outranks the id looked up from langKey, so 41 works even with the unknown "Elvish". The
// shown text is strKey, or langKey when strKey is missing. Of the disable values here, 1 turns the
// entry off and 2 does not.
TEST(SysLangTest, ReadsAnEntryAndDropsOneThatNamesNoLanguage) {
  const struct {
    const char* entry;
    bool enable;
    int id;
    const char* strKey;
  } cases[] = {
      {R"({"langKey":"english","fileName":"en"})", true, 10, "english"},
      {R"({"langKey":"German","strKey":"Deutsch","disable":2})", true, 15, "Deutsch"},
      {R"({"langKey":"French","disable":1})", false, 14, "French"},
      {R"({"langKey":"Elvish"})", false, 0, "Elvish"},
      {R"({"fileName":"xx"})", false, 0, ""},
      {R"({"langId":41,"langKey":"Elvish"})", true, 41, "Elvish"},
      {R"({"langId":"41"})", true, 41, ""},
      // An id that is no number makes the entry useless, rather than the whole list unreadable.
      {R"({"langId":"forty","langKey":"English"})", false, 0, "English"},
      {R"({"langId":"4.5","langKey":"English"})", false, 0, "English"},
  };
  for (const auto& c : cases) {
    SysLang language;
    language.initWithHashObject(JSONParse::Parse(c.entry));
    EXPECT_EQ(language.enable, c.enable) << c.entry;
    EXPECT_EQ(language.id, c.id) << c.entry;
    EXPECT_EQ(language.strKey, c.strKey) << c.entry;
  }
}

// The limit is 37 characters: a name of exactly 37 stays whole, while the 44 of the longest one
// are cut to the first 37, including the closing blank, followed by three dots.
TEST(CountryItemTest, CutsOnlyNamesLongerThanItsLimit) {
  const std::string longest = "SOUTH GEORGIA AND THE SOUTH SANDWICH ISLANDS";
  EXPECT_EQ(CountryItem::shownName(longest), "SOUTH GEORGIA AND THE SOUTH SANDWICH ...");
  EXPECT_EQ(CountryItem::shownName(std::string(37, 'A')), std::string(37, 'A'));
  EXPECT_EQ(CountryItem::shownName("R\u00C9UNION"), "R\u00C9UNION");
}

// The lengths 7, 8, 20 and 21 pin both ends of the range. "a@bc" fails for want of a dot and
// "ab.c" for want of an at sign, each with a password of valid length.
TEST(ZorvikLoginTest, AsksForAnAddressAndAPasswordOfEightToTwentyCharacters) {
  const struct {
    const char* email;
    std::string password;
    bool ok;
  } cases[] = {
      {"a@b.c", std::string(8, 'x'), true},
      {"a@b.c", std::string(20, 'x'), true},
      {"a@b.c", std::string(7, 'x'), false},
      {"a@b.c", std::string(21, 'x'), false},
      {"a@bc", std::string(10, 'x'), false},
      {"ab.c", std::string(10, 'x'), false},
      {"a@b.c", "\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9", true},
  };
  for (const auto& c : cases) EXPECT_EQ(ZorvikLogin::CheckFormate(c.email, c.password), c.ok) << c.email << c.password;
}

}  // namespace
}  // namespace vellgard
