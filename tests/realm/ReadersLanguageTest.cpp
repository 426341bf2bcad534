// The realm's notices and pages reach a player in the language that his game names, whenever it names it.
#include <gmock/gmock.h>

#include "realm/features/Legal.h"
#include "tests/realm/RuleBook.h"

namespace realm {
namespace {

class SaleNotices : public RuleBook {
 protected:
  SaleNotices() { join(Scenario::Established); }

  /// The titles of the notices in the whole seed and in a refresh.
  std::vector<std::string> titles() {
    std::vector<std::string> seen;
    play([&](World& world) {
      const Json whole = world.playerOfDevice("one")->fullSeed();
      for (const Json& notice : whole["chatSalesChrome"]) seen.push_back(notice["title"]);
    });
    const Json refreshed = call("updateSeed.php", "");
    for (const Json& notice : refreshed["chatSalesChrome"]) seen.push_back(notice["title"]);
    return seen;
  }

  void speak(const std::string& language) {
    play([&](World& world) { world.playerOfDevice("one")->setLanguage(language); });
  }
};

TEST_F(SaleNotices, AreSpokenInTheLanguageThatTheGameNamedAfterTheSeedWasMade) {
  EXPECT_EQ(titles(), (std::vector<std::string>{"Sale", "Harvest Raid", "Sale", "Harvest Raid"}));
  speak("fr");
  EXPECT_EQ(titles(), (std::vector<std::string>{"Promo", "Raid des moissons", "Promo", "Raid des moissons"}));
  speak("en");
  EXPECT_EQ(titles(), (std::vector<std::string>{"Sale", "Harvest Raid", "Sale", "Harvest Raid"}))
      << "the stored notices stay English";
}

TEST_F(SaleNotices, ThePrivacyPolicyAndTermsAreLinkedAndWrittenInThePlayersLanguage) {
  speak("fr");
  std::string address;
  play([&](World& world) { address = world.playerOfDevice("one")->fullSeed()["staticUrl"]["privacyPolicy"]; });
  EXPECT_TRUE(address.ends_with("/legal/privacy?lang=fr")) << address;
  EXPECT_THAT(legalPage("privacy", "fr").value_or(""), testing::HasSubstr("<h1>Politique de confidentialité</h1>"));
  EXPECT_THAT(legalPage("terms", "fr").value_or(""), testing::HasSubstr("Rien n'y coûte d'argent"));
  // A language that the realm does not speak, or a word that is none, reads English, and nothing of it is echoed.
  for (const char* asked : {"en", "xx", "<script>"}) {
    const std::string page = legalPage("terms", asked).value_or("");
    EXPECT_THAT(page, testing::HasSubstr("<h1>Service Terms</h1>")) << asked;
    EXPECT_THAT(page, testing::Not(testing::HasSubstr("script"))) << asked;
  }
  EXPECT_FALSE(legalPage("secrets", "fr"));
}

}  // namespace
}  // namespace realm
