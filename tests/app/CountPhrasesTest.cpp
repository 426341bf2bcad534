// The shipped strings count one thing in the singular, in English and in French, wherever a screen counts.
#include <gmock/gmock.h>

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

struct Case {
  const char* key;
  long long count;
  std::initializer_list<std::string_view> more;
  const char* english;
  const char* french;
};

class CountPhrasesTest : public ScratchDevice {
 protected:
  CountPhrasesTest() {
    LocaleUtil::Instance().initLanguages(
        JSONParse::Parse(R"([{"langKey":"English", "fileName":"en", "cultureName":"en-US"},
        {"langKey":"French", "fileName":"fr", "cultureName":"fr-FR"}])"));
  }
  ~CountPhrasesTest() override {
    Strings::free();
    Datas::free();
  }

  /// Each case's phrase as the game's `language` reads it from the strings that the game ships.
  static std::vector<std::string> phrases(const char* language, const std::vector<Case>& cases) {
    const auto shipped = engine::files::read(engine::resources::root() / fmt::format("Data/s_{}_1.txt", language));
    EXPECT_TRUE(shipped.has_value()) << language;
    const GivenStrings strings(1, shipped.value_or(""));
    Datas::Instance().setGameLanguage(LocaleUtil::Instance().getLangId(language));
    std::vector<std::string> made;
    for (const Case& one : cases) made.push_back(countPhrase(one.key, one.count, one.more));
    return made;
  }

  static std::vector<std::string> expected(const std::vector<Case>& cases, bool french) {
    std::vector<std::string> texts;
    for (const Case& one : cases) texts.emplace_back(french ? one.french : one.english);
    return texts;
  }
};

TEST_F(CountPhrasesTest, ACountOfOneReadsInTheSingularAndFrenchCountsNoneAsOne) {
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
      {"Alliance.AvailableEntrustTimes", 1, {}, "1 donation left today", "Dons restants aujourd'hui : 1"},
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
  };
  EXPECT_THAT(phrases("en", cases), testing::ElementsAreArray(expected(cases, false)));
  EXPECT_THAT(phrases("fr", cases), testing::ElementsAreArray(expected(cases, true)));
}

}  // namespace
}  // namespace vellgard
