// The shipped strings count one thing in the singular, in English and in French, wherever a screen counts.
#include <gmock/gmock.h>

#include <string_view>
#include <vector>

#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/JSONParse.h"
#include "core/LocaleUtil.h"
#include "engine/content/Resources.h"
#include "engine/device/Files.h"
#include "gamedata/Strings.h"
#include "tests/support/GivenStrings.h"
#include "tests/support/ScratchDevice.h"

namespace vellgard {
namespace {

// One row of a table: the arguments to pass and the answer each language must give. The last two
// fields hold whole phrases in the first test and names of keys in the second, which checks
// countKey instead of countPhrase.
struct Case {
  const char* key;
  long long count;
  /// The values after the count; a vector, since an initializer list in a case would outlive the array behind it.
  std::vector<std::string_view> more;
  const char* english;
  const char* french;
};

class CountPhrasesTest : public ScratchDevice {
 protected:
  // made() turns a file name such as "fr" into a language id, so both languages have to be
  // registered before a test body runs.
  CountPhrasesTest() {
    LocaleUtil::Instance().initLanguages(
        JSONParse::Parse(R"([{"langKey":"English", "fileName":"en", "cultureName":"en-US"},
        {"langKey":"French", "fileName":"fr", "cultureName":"fr-FR"}])"));
  }
  // The strings and Datas are reached through statics and would outlive the fixture, so they are
  // dropped here and the next test starts without them.
  ~CountPhrasesTest() override {
    Strings::free();
    Datas::free();
  }

  /// What `make` gives for each case, in the game's `language` with the strings that the game ships.
  template <typename Make>
  static std::vector<std::string> made(const char* language, const std::vector<Case>& cases, Make make) {
    // For "fr" this reads Data/s_fr_1.txt. The 1 in the name is the same 1 that GivenStrings takes
    // below.
    const auto shipped = engine::files::read(engine::resources::root() / fmt::format("Data/s_{}_1.txt", language));
    // An ASSERT cannot be used here, since it returns nothing and this function returns a value. A
    // missing file is therefore noted as a failure and the run goes on with empty text.
    EXPECT_TRUE(shipped.has_value()) << language;
    // A named local, so that the strings stay in place until the loop has made the last text. The
    // texts are strings of their own and may outlive it.
    const GivenStrings strings(1, shipped.value_or(""));
    Datas::Instance().setGameLanguage(LocaleUtil::Instance().getLangId(language));
    std::vector<std::string> texts;
    for (const Case& one : cases) texts.push_back(make(one));
    return texts;
  }

  static std::vector<std::string> phrases(const char* language, const std::vector<Case>& cases) {
    // A braced list has its length fixed when the code is compiled, so the vector cannot be passed
    // on as it stands and each length needs its own branch. A row with three values needs a new
    // case here. All branches must return the same type, as the lambda's return type is deduced.
    return made(language, cases, [](const Case& one) {
      switch (one.more.size()) {
        case 0:
          return countPhrase(one.key, one.count);
        case 1:
          return countPhrase(one.key, one.count, {one.more[0]});
        case 2:
          return countPhrase(one.key, one.count, {one.more[0], one.more[1]});
        default:
          ADD_FAILURE() << one.key << " gives more values than this table passes on";
          return std::string();
      }
    });
  }

  static std::vector<std::string> expected(const std::vector<Case>& cases, bool french) {
    std::vector<std::string> texts;
    // One text for each row, in the order of the rows, because ElementsAreArray compares position
    // by position with what made() returns.
    for (const Case& one : cases) texts.emplace_back(french ? one.french : one.english);
    return texts;
  }
};

TEST_F(CountPhrasesTest, ACountOfOneReadsInTheSingularAndFrenchCountsNoneAsOne) {
  // The count fills {0} and picks the form; the further values fill {1} and {2} and have no say in
  // it. In Allw.SpeedupMore the count is the price: with 1 and {"2", "5"} the text ends in "1 gem"
  // although it speaks of 5 chances, and with 20 it ends in "20 gems".
  const std::vector<Case> cases = {
      {"Alliance.APGainedMessage",
       1,
       {"1"},
       "The alliance gained 1 point and you 1 loyalty.",
       "L'alliance a gagné 1 point et vous 1 de loyauté."},
      {"Alliance.APGainedAndAllianceUpgradeMessage",
       1,
       {"1", "3"},
       "The alliance gained 1 point and you 1 loyalty. It has risen to level 3!",
       "L'alliance a gagné 1 point et vous 1 de loyauté. Elle est montée au niveau 3 !"},
      {"Alliance.AvailableEntrustTimes", 1, {}, "1 donation left today", "1 don restant ce jour"},
      {"AllianceInstruction.AP_Text3_2",
       1,
       {},
       "Your own purchases brought you 1 point.",
       "Points rapportés par vos propres achats : 1"},
      {"AllianceInstruction.AP_Text3_3",
       0,
       {},
       "You have claimed 0 points from your allies' purchases.",
       "Points réclamés sur les achats de vos alliés : 0"},
      {"Allianceboss.Cleartext",
       1,
       {},
       "End your troops' rest now for 1 gem?",
       "Mettre fin au repos de vos troupes pour 1 gemme ?"},
      {"Allianceboss.Cleartext",
       0,
       {},
       "End your troops' rest now for 0 gems?",
       "Mettre fin au repos de vos troupes pour 0 gemme ?"},
      {"Allw.Speedup",
       1,
       {},
       "You have no chance to attack left. Buy one for 1 gem?",
       "Il ne vous reste aucune chance d'attaque. En acheter une pour 1 gemme ?"},
      {"Allw.SpeedupMore",
       1,
       {"2", "5"},
       "You have 2 of 5 chances to attack. Buy one more for 1 gem?",
       "Chances d'attaque : 2 sur 5. En acheter une de plus pour 1 gemme ?"},
      {"Allw.SpeedupMore",
       20,
       {"2", "5"},
       "You have 2 of 5 chances to attack. Buy one more for 20 gems?",
       "Chances d'attaque : 2 sur 5. En acheter une de plus pour 20 gemmes ?"},
      {"Generals.UnlockAsk",
       1,
       {},
       "This knight serves only with a Letter of Patronage. Buy one for 1 gem?",
       "Ce chevalier ne sert qu'avec une Lettre de patronage. En acheter une pour 1 gemme ?"},
      {"Common.IAP_Coupon_Success", 1, {}, "Your coupon gave you 1 gem.", "Votre coupon vous a donné 1 gemme."},
      {"Starsilver.BuyStarsilverGetAP",
       1,
       {"4", "2"},
       " You earned 1 alliance point and your alliance 4 (2 for each member).",
       " Vous avez gagné 1 point d'alliance et votre alliance 4 (2 pour chaque membre)."},
      {"PVERank.NextTier", 1, {}, "Climb 1 place to reach it", "Gagnez 1 place pour l'atteindre"},
      {"LogInCalendar.XDays", 1, {}, "1 day", "1 jour"},
      {"LogInCalendar.XDays", 7, {}, "7 days", "7 jours"},
      {"March.Losses", 1, {}, "1 lost", "1 perdu"},
      {"Battlereport.ReinforceCitydestroyed", 1, {}, " The walls fell: 1 lost.", " Les murs sont tombés : 1 perdu."},
      {"MemoryGame.ButtonBuyOneTurn", 1, {}, "+1 turn", "+1 tour"},
      {"PersonalBoss.Tips_UesLimit",
       1,
       {},
       "You can have only 1 summoned at a time.",
       "Vous ne pouvez avoir que 1 invocation à la fois."},
      {"PersonalBoss.Tips_UesLimit",
       2,
       {},
       "You can have only 2 summoned at a time.",
       "Vous ne pouvez avoir que 2 invocations à la fois."},
      {"PersonalBoss.Tips_DailyLimit",
       1,
       {"the Ogre"},
       "You can summon the Ogre only 1 time a day.",
       "Vous ne pouvez invoquer the Ogre que 1 fois par jour."},
      {"WarHall.BuyUse_text2",
       1,
       {},
       "You have bought your 1 lure for today.",
       "Vous avez acheté votre 1 appât du jour."},
      {"PersonalBoss.Tips_MarchLimit",
       1,
       {},
       "You can send at most 1 march against this boss.",
       "Vous pouvez envoyer au plus 1 marche contre ce boss."},
      {"Mount.SellConfirm",
       1,
       {},
       "Sell this mount for 1 soul? It is gone for good.",
       "Vendre cette monture pour 1 âme ? Elle part pour de bon."},
      {"Mount.ConvertToaster", 1, {}, "You gained 1 soul.", "Vous avez gagné 1 âme."},
  };
  EXPECT_THAT(phrases("en", cases), testing::ElementsAreArray(expected(cases, false)));
  // The same rows run again in French, where zero parts the two languages: Allianceboss.Cleartext
  // with 0 reads "0 gems" in English but "0 gemme" in French.
  EXPECT_THAT(phrases("fr", cases), testing::ElementsAreArray(expected(cases, true)));
}

TEST_F(CountPhrasesTest, ACountShownInColourPicksItsFormByTheNumber) {
  // Both expected columns name keys here. One takes the key ending in "One" in both languages, 40
  // takes the plain key in both, and 0 takes the plain key in English but the "One" key in French.
  const std::vector<Case> cases = {{"Mount.SoulsDesc", 1, {}, "Mount.SoulsDescOne", "Mount.SoulsDescOne"},
                                   {"Mount.SoulsDesc", 0, {}, "Mount.SoulsDesc", "Mount.SoulsDescOne"},
                                   {"Mount.SoulsDesc", 40, {}, "Mount.SoulsDesc", "Mount.SoulsDesc"}};
  // Goes through made() as well, so that countKey runs with the shipped strings loaded and the
  // language set, just as countPhrase does.
  const auto keys = [&cases](const char* language) {
    return made(language, cases, [](const Case& one) { return countKey(one.key, one.count); });
  };
  EXPECT_THAT(keys("en"), testing::ElementsAreArray(expected(cases, false)));
  EXPECT_THAT(keys("fr"), testing::ElementsAreArray(expected(cases, true)));
}

}  // namespace
}  // namespace vellgard
