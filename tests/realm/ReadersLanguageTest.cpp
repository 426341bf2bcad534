// The realm's notices and pages reach a player in the language that his game names, whenever it names it.
#include <gmock/gmock.h>

#include "realm/features/Legal.h"
#include "realm/world/Tile.h"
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
  EXPECT_EQ(titles(), (std::vector<std::string>{"Promo", "Pillards\u00a0!", "Promo", "Pillards\u00a0!"}));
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

TEST_F(SaleNotices, TheRealmsLordsChatAndWriteInTheReadersLanguage) {
  play([](World& world) { computerLords(world); });
  speak("fr");
  // A refresh brings the neighbour's letter, and a poll of the chat makes a lord speak on the quiet world channel.
  call("updateSeed.php", "");
  const Json letters = call("getEmail.php", "requestType=GET_ALL_MESSAGES_FOR_USER_INBOX&boxType=inbox&maxmailid=0");
  ASSERT_EQ(letters["message"].size(), 1u) << letters.dump();
  EXPECT_EQ(letters["message"][0]["subject"], "Bons voisins");
  EXPECT_THAT(text(letters["message"][0]["message"]), testing::StartsWith("Nos routes se croisent au gué."));
  const Json chat = call("getChat.php", "ctype=1");
  ASSERT_EQ(chat["data"]["newChats"]["1"].size(), 1u) << chat.dump();
  EXPECT_EQ(chat["data"]["newChats"]["1"][0][3], "Le grain est bon marché à Greywatch cette semaine.");
  speak("en");
  EXPECT_EQ(call("getChat.php", "ctype=1&curNewest1=0")["data"]["newChats"]["1"][0][3],
            "Grain is cheap at Greywatch this week.")
      << "the realm keeps what its lords said in English";
}

}  // namespace
}  // namespace realm
