// The names that the realm takes for a ruler and a city: as long as the language lets them be, and of plain letters,
// as their refusal says.
#include "net/proto/Names.h"
#include "realm/Names.h"

#include "tests/realm/RealmClient.h"

namespace realm {
namespace {

TEST(Names, PlainNamesAreLettersOfTheLanguagesScriptWithDigitsAndSingleJoins) {
  struct Case {
    const char* name;
    const char* language;
    bool plain;
  };
  for (const Case& name : {
           Case{"Aldric", "en", true},
           Case{"Warden1001", "en", true},
           Case{"Brenna Redhand", "en", true},
           Case{"Hélène d'Arcy", "fr", true},
           Case{"He\u0301le\u0300ne", "fr", true},  // accents that follow their letters
           Case{"Jean-Luc_St.", "fr", true},
           Case{"\uAE40\uCCA0\uC218", "ko", true},    // Hangul in Korean
           Case{"\u674E\u767D", "zs", true},          // Han in Chinese
           Case{"\uAE40\uCCA0\uC218", "en", false},   // but not where the game writes English
           Case{"\u05D3\u05D5\u05D3", "en", false},   // Hebrew
           Case{"Ald\U0001F600ric", "en", false},     // an emoji
           Case{"Brenna R\u0435dhand", "en", false},  // a Cyrillic e among Latin letters
           Case{"Two  blanks", "en", false},
           Case{" Aldric", "en", false},
           Case{"Aldric ", "en", false},
           Case{"\u0301Aldric", "en", false},  // an accent on nothing
           Case{"...", "en", false},
           Case{"<b>Ald", "en", false},
           Case{"[ff0000]Ald", "en", false},
           Case{"Ald\tric", "en", false},
           Case{"Ald\xC3", "en", false},  // cut in the middle of a letter
           Case{"", "en", false},
       })
    EXPECT_EQ(vellgard::names::isPlain(name.name, name.language), name.plain) << name.name << " in " << name.language;
  EXPECT_EQ(vellgard::names::lengthIn("en").fewest, 3u);
  EXPECT_EQ(vellgard::names::lengthIn("fr").most, 15u);
  EXPECT_EQ(vellgard::names::lengthIn("ko").fewest, 1u);
  EXPECT_EQ(vellgard::names::lengthIn("zt").most, 8u);
  // Counted in characters on both sides: a Han character outside the basic plane is one, not two.
  EXPECT_TRUE(vellgard::names::isAllowed("\xF0\xA0\x80\x80\xF0\xA0\x80\x81", "zs"));
  EXPECT_FALSE(vellgard::names::isAllowed("Al", "en"));
  EXPECT_FALSE(vellgard::names::isAllowed("Aldricstonebrook", "en"));
}

class RealmNames : public RealmClient {
 protected:
  void SetUp() override {
    RealmClient::SetUp();
    play([&](World& world) {
      world.player(playerId_).addItems(922, 9);
      world.player(playerId_).addItems(923, 9);
    });
  }
  std::string renamed(const std::string& name, const std::string& language = "en") {
    return refusal(postFrom("one", "changename.php",
                            fmt::format("iid=922&cid={}&displayname={}&lang={}", cityOf("one"), name, language)));
  }
};

TEST_F(RealmNames, ARulerOrCityNameOfTheWrongLengthOrNotPlainIsRefusedAsItsRefusalSays) {
  for (const char* name :
       {"X", "Al", "Aldric%20the%20Sixteenth", "\u05D3\u05D5\u05D3\u05D3", "Ald\U0001F600ric", "%3Cb%3EAldric"})
    EXPECT_EQ(renamed(name), "51") << name;
  EXPECT_EQ(refusal(postFrom("one", "changeCityName.php",
                             fmt::format("iid=923&cid={}&cityname=Ash\U0001F525ford&lang=en", cityOf("one")))),
            "51");
  // A single Hangul letter is a whole name in Korean.
  EXPECT_EQ(renamed("\uAE40", "ko"), "ok");
  EXPECT_EQ(renamed("Ald"), "ok");
  EXPECT_EQ(renamed("H%C3%A9l%C3%A8ne%20d'Arcy", "fr"), "ok");
}

}  // namespace
}  // namespace realm
