/*
 * Drives the Datas singleton, and the languages, strings, figures and phrases that depend on it,
 * over a scratch device. The fixture registers languages, saves a language choice and starts Datas
 * with world 12 and race 2, which is why those numbers turn up in file names and preference keys
 * below. Tests of what is remembered call relaunch(), which throws the singleton away and builds
 * it again, so that only stored state can pass. Datas, LocaleUtil, Strings and the preferences are
 * shared by the whole process, so a test that needs other languages registers them before it picks
 * one.
 */
#include "app/Datas.h"

#include <gmock/gmock.h>
#include <malloc.h>

#include "app/Phrases.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "core/LocaleUtil.h"
#include "engine/content/Resources.h"
#include "engine/device/Files.h"
#include "engine/device/Preferences.h"
#include "engine/text/TextLayout.h"
#include "events/RewardLine.h"
#include "gamedata/Strings.h"
#include "gamedata/assets/TextureType.h"
#include "tests/support/GivenStrings.h"
#include "tests/support/ScratchDevice.h"

namespace vellgard {
namespace {

namespace files = engine::files;
namespace preferences = engine::preferences;
using engine::device::Platform;

// The base for the tests that need a device with files and preferences. The two Strings tests use
// plain TEST, since they work on sets of their own and need none of this.
class DatasTest : public ScratchDevice {
 protected:
  DatasTest() {
    // Of these five entries three make the list that the tests expect: French is disabled and
    // Elvish drops out too. The name "english" is matched despite its small letter, and the last
    // entry brings its own id, 41, but no culture.
    LocaleUtil::Instance().initLanguages(JSONParse::Parse(R"([
        {"langKey":"French", "fileName":"fr", "disable":1}, {"langKey":"Elvish", "fileName":"el"},
        {"langKey":"english", "fileName":"en", "cultureName":"en-US"},
        {"langKey":"German", "fileName":"de", "cultureName":"de-DE"}, {"langId":41, "fileName":"zt"}])"));
    // Saved before relaunch(), so that the new Datas can find it when init() runs.
    preferences::setInt("language", SysLang::kEnglish);
    Strings::free();
    relaunch();
    // These act on the current instance, so they come after relaunch(), which replaces it.
    datas().setWorldid(12);
    datas().setRaceId(2);
  }

  ~DatasTest() override {
    // Only ADamagedTreeGivesWayToTheBuiltInCopy mounts "test", but it is unmounted here for each
    // test, so that its built-in file cannot reach a later one even if an assertion ends that test
    // early.
    engine::resources::unmount("test");
    Strings::free();
    Datas::free();
  }

  static Datas& datas() { return Datas::Instance(); }
  // Asks Datas for the folder on each call, so the path follows a change of platform or data
  // folder once relaunch() has run.
  static std::filesystem::path cached(const char* name) {
    return std::filesystem::path(datas().applicationTxtDir()) / name;
  }

  // Acts out a restart of the game: the instance goes first, then the preferences are read again,
  // then a new instance sets itself up from them. Anything held only in memory is lost on the way.
  static void relaunch() {
    Datas::free();
    preferences::reload();
    datas().init();
  }
};

TEST_F(DatasTest, RemembersIdsAndKeepsVersionsPerWorldAndRace) {
  // The race was set in the fixture's constructor, after its own relaunch, so it can only come
  // back here from storage.
  relaunch();
  EXPECT_EQ(datas().getRaceId(), 2);
  EXPECT_EQ(datas().scencelevel(), 3);
  datas().setGDSVer(1);
  datas().setTroopVer(1);
  datas().setPVEVer(1);
  datas().setGearVer(1);
  datas().setStrVer(1, 3);
  // The keys differ in what they count by. The first has race before world (2_12), the troop key
  // world before race (12_2), the PVE and gear keys the world alone, and the strings key the
  // number handed to setStrVer, here 3.
  for (const char* key : {"gdsverion_2_12", "troopverion_12_2", "pveverion_12", "gearverion12", "strverion3"})
    EXPECT_EQ(preferences::getInt(key), 1) << key;
  datas().setWorldid(13);
  // In world 13 the gear version is looked up under another key, which was never written, so it
  // reads as 0 and not as the 1 kept for world 12.
  EXPECT_EQ(datas().getGearVer(), 0);
}

TEST_F(DatasTest, ANewClientVersionWipesTheCacheOnPhonesOnly) {
  for (const Platform platform : {Platform::Android, Platform::Desktop}) {
    engine::device::setPlatform(platform);
    // The first relaunch brings Datas up on the chosen platform, so that cached() gives that
    // platform's folder. The second one, after CVER is set to another version, is the one that may
    // wipe.
    relaunch();
    for (const char* name : {"d_2_12.txt", "mail.db", "x.bytes"}) files::writeAtomically(cached(name), "x");
    preferences::setString("CVER", "1.0");
    relaunch();
    EXPECT_EQ(files::exists(cached("d_2_12.txt")), platform == Platform::Desktop);
    EXPECT_EQ(files::exists(cached("mail.db")), platform == Platform::Desktop);
    // The wipe picks its files: on Android the .txt and .db files go while this one stays.
    EXPECT_TRUE(files::exists(cached("x.bytes")));
  }
}

TEST_F(DatasTest, TheAccessTokenNeverStaysAmongThePreferences) {
  // Planted as a plain preference. The relaunch has to take it out of the preferences file and
  // still be able to hand it back through getAccessToken().
  preferences::setString("access_token", "hush");
  relaunch();
  datas().clearClientUserData();
  // The token outlives clearClientUserData() and goes only with clearPrefs(), unlike the signature
  // in the next test, which goes with either.
  EXPECT_EQ(datas().getAccessToken(), "hush");
  EXPECT_THAT(*files::read(folder / "preferences"), testing::Not(testing::HasSubstr("hush")));
  datas().clearPrefs();
  EXPECT_EQ(datas().getAccessToken(), "");
}

TEST_F(DatasTest, TheGameServicesProofIsKeptAsASecretAndGoesWithTheIds) {
  // Runs once for each way of clearing. The id and the signature are set anew in each round, since
  // the round before has emptied them.
  for (const bool everything : {false, true}) {
    Datas::SetGameCenterPlayerId("G:1");
    Datas::SetGameCenterSignature("hush");
    EXPECT_EQ(Datas::GetGameCenterSignature(), "hush");
    EXPECT_THAT(*files::read(folder / "preferences"), testing::Not(testing::HasSubstr("hush")));
    if (everything)
      datas().clearPrefs();
    else
      datas().clearClientUserData();
    EXPECT_EQ(Datas::GetGameCenterSignature(), "");
    EXPECT_EQ(Datas::GetGameCenterPlayerId(), "");
  }
}

TEST_F(DatasTest, ThePlayersMapChoiceBeatsTheServers) {
  Datas::applyMapStyle(2);
  EXPECT_TRUE(Datas::b3D);
  // With the client setting opened and the player's choice at 0, the same server style 2 that
  // turned 3D on above now leaves it off.
  Datas::SetOpenClientMapSetting(1);
  Datas::SetClientMapSetting(0);
  Datas::applyMapStyle(2);
  EXPECT_FALSE(Datas::b3D);
}

TEST_F(DatasTest, TheServersMapStyleSetsOnlyWhatItNames) {
  struct Case {
    std::optional<int> style;
    bool was3D, wasEffects;
    bool is3D, showsEffects, offered;
  };
  // Style 2 turns on both 3D and the effects; style 1 turns 3D on and the effects off; style 0
  // turns 3D off. Style 3 leaves both as they were and only offers the choice, which is why it has
  // two rows with different starts. Without a style nothing changes and the choice is not offered.
  for (const Case& c : {Case{2, false, false, true, true, true}, Case{1, false, true, true, false, true},
                        Case{0, true, true, false, true, false}, Case{3, false, false, false, false, true},
                        Case{3, true, false, true, false, true}, Case{std::nullopt, true, true, true, true, false}}) {
    SCOPED_TRACE(c.style.value_or(-1));
    Datas::b3D = c.was3D;
    Datas::bShowMapEffect = c.wasEffects;
    // The setting starts at the opposite of what the row expects, so a row passes only if
    // applyMapStyle() really writes it.
    Datas::SetClientMapSetting(c.offered ? 0 : 1);
    Datas::applyMapStyle(c.style);
    EXPECT_EQ(Datas::b3D, c.is3D);
    EXPECT_EQ(Datas::bShowMapEffect, c.showsEffects);
    EXPECT_EQ(Datas::GetClientMapSetting(), c.offered);
  }
}

TEST_F(DatasTest, TheMobileIdBelongsToTheDataFolderOnEveryPlatform) {
  for (const Platform platform : {Platform::Android, Platform::IOS, Platform::Desktop}) {
    engine::device::setPlatform(platform);
    // The folder is changed before the relaunch, so the new instance looks for its id there. Going
    // back to "one" must give the first id again, which shows that the id is kept in the folder
    // and not made afresh at each start.
    const auto idIn = [&](const char* name) {
      engine::device::setDataFolder(folder / name);
      relaunch();
      return datas().getDeviceInfo().mobileId;
    };
    const std::string first = idIn("one");
    EXPECT_NE(idIn("two"), first);
    EXPECT_EQ(idIn("one"), first);
  }
}

// The system's whole major version counts: an iPhone on 10.3 is past the sixth system, not at the first.
TEST_F(DatasTest, GameCenterChallengesNeedAnIPhoneFromTheSixthSystemOn) {
  struct Case {
    Platform platform;
    const char* version;
    bool supported;
  };
  // A version that does not begin with a number counts as unsupported, and so does an empty one.
  // Android is refused even with 10.3, as the platform has to fit as well as the version.
  for (const Case& c :
       {Case{Platform::IOS, "5.1", false}, Case{Platform::IOS, "6.0", true}, Case{Platform::IOS, "10.3", true},
        Case{Platform::IOS, "17", true}, Case{Platform::IOS, "UNKNOWN", false}, Case{Platform::IOS, "", false},
        Case{Platform::Android, "10.3", false}}) {
    SCOPED_TRACE(c.version);
    engine::device::setPlatform(c.platform);
    // A DeviceInfo made by hand carries only the version. The platform comes from the device set
    // above, so no relaunch is needed.
    Datas::DeviceInfo info;
    info.osVersion = c.version;
    EXPECT_EQ(info.IsSupportGameCenterV6(), c.supported);
  }
}

TEST_F(DatasTest, LanguagesAndTheirDates) {
  const LocaleUtil& locale = LocaleUtil::Instance();
  EXPECT_EQ(locale.getLangList().size(), 3u);
  // A name need not match an entry exactly: both ways of writing Chinese for Taiwan reach "zt",
  // and Austrian German reaches the one German entry. French is disabled, so it falls back to
  // English.
  EXPECT_EQ(locale.getLangIdByFN("zh-Hant-TW"), 41);
  EXPECT_EQ(locale.getLangIdByFN("zh", "TW"), 41);
  EXPECT_EQ(locale.getLangIdByFN("de-AT"), 15);
  EXPECT_EQ(locale.getLangIdByFN("fr", "FR"), SysLang::kEnglish);

  // 49,500 seconds into 1 May 2024 in UTC, which is 13:45. Taking off 12 hours gives 1:45 on the
  // same day, so the two checks below differ only in their half of the day.
  constexpr std::int64_t kMayDay = 1714571100;
  EXPECT_EQ(Global::DateTime(kMayDay), "May 1, 1:45\u00a0PM");
  EXPECT_EQ(Global::DateTime(kMayDay - 12 * 3600), "May 1, 1:45\u00a0AM");
  datas().setGameLanguage(15);
  EXPECT_EQ(Global::DateTime24(kMayDay), "1 Mai\n 13:45") << "the culture writes the day first";
  datas().setGameLanguage(41);
  // Language 41 has no culture, so the date is written in figures, year first.
  EXPECT_EQ(Global::DateTime24(kMayDay), "2024-05-01, 13:45");
}

TEST_F(DatasTest, AClockKeepsItsDayHalfOnItsLineWhereverTheTextWraps) {
  constexpr std::int64_t kAfternoon = 1714571100 + 28 * 60;  // May 1, 2:13 PM
  const std::string text = "You cannot start again until " + Global::DateTime(kAfternoon) + ". Try then.";
  bool wrapped = false;
  // Steps of three units move the line breaks through the sentence bit by bit, so that the clock
  // gets its turn at the end of a line.
  for (float width = 80; width <= 420; width += 3) {
    const auto layout = engine::TextLayout::of(text, {.wrap = true}, {width, engine::TextLayout::kUnbounded});
    wrapped |= layout->lines.size() > 1;
    // The last line is left out, because no break follows it.
    for (std::size_t i = 0; i + 1 < layout->lines.size(); ++i) {
      // One past the line's last glyph, so it is the index of the first glyph on the next line.
      // That glyph's cluster is used as an offset into the plain text, and all text before it lies
      // on this line or earlier ones. The ASSERT below guards that index.
      const std::size_t end = layout->lines[i].glyphsEnd;
      ASSERT_LT(end, layout->glyphs.size());
      std::string before = layout->plainText.substr(0, layout->glyphs[end].cluster);
      while (before.ends_with(' ')) before.pop_back();
      EXPECT_FALSE(before.ends_with("2:13")) << width << ": a line ends at " << before;
    }
  }
  // Without this the test would pass unnoticed if the text never wrapped, since the inner loop
  // would then have nothing to check.
  EXPECT_TRUE(wrapped);
}

TEST_F(DatasTest, FiguresAndDaysAreWrittenAsTheGamesLanguageWritesThem) {
  // Replaces the fixture's list, in which French is disabled.
  LocaleUtil::Instance().initLanguages(
      JSONParse::Parse(R"([{"langKey":"English", "fileName":"en", "cultureName":"en-US"},
      {"langKey":"French", "fileName":"fr", "cultureName":"fr-FR"}])"));
  // A lambda and not a fixed list, because the figures are written in whichever language is set at
  // the time of the call.
  const auto figures = [] {
    return std::vector<std::string>{Global::NumFormat(25000),
                                    Global::NumFormat(-1234567),
                                    Global::NumDecimal(0.23, 2),
                                    Global::NumDecimal(1500.25, 2),
                                    Global::NumDecimal(-0.001, 2),
                                    Global::NumShortest(2.50, 4),
                                    Global::NumGeneral(1720.32f),
                                    Global::NumGeneral(0.5),
                                    Global::NumSimlify(2500000),
                                    Global::NumOnlyToMillion(1995000),
                                    Global::timeFormatStrShort(2 * 86400 + 5 * 3600),
                                    Global::timeHHMMSSStr(93784)};
  };
  datas().setGameLanguage(SysLang::kEnglish);
  // Some values are chosen for their edges: -0.001 rounds to zero and loses its minus sign,
  // 1,995,000 rounds up to 2.00M, and 93,784 seconds are 86,400 + 7,384, so one day and 02:03:04.
  EXPECT_THAT(figures(), testing::ElementsAre("25,000", "-1,234,567", "0.23", "1,500.25", "0.00", "2.5", "1,720.32",
                                              "0.5", "2.50m", "2.00M", "2d 5h", "1d 02:03:04"));
  datas().setGameLanguage(LocaleUtil::Instance().getLangId("fr"));
  // French groups with a narrow space that no line breaks at.
  EXPECT_THAT(figures(), testing::ElementsAre("25\u202F000", "-1\u202F234\u202F567", "0,23", "1\u202F500,25", "0,00",
                                              "2,5", "1\u202F720,32", "0,5", "2,50m", "2,00M", "2j 5h", "1j 02:03:04"));
  // The day before the month, on a clock of 24 hours.
  constexpr std::int64_t kMayDay = 1714571100;
  EXPECT_EQ(Global::DateTime(kMayDay), "1 mai, 13:45");
  EXPECT_EQ(Global::CultureDay(2026, 7, 4), "4 juil.   2026");
  // Going back to English must bring back the English forms for the same moments, so nothing may
  // be kept from the French ones.
  datas().setGameLanguage(SysLang::kEnglish);
  EXPECT_EQ(Global::DateTime(kMayDay), "May 1, 1:45\u00a0PM");
  EXPECT_EQ(Global::CultureDay(2026, 7, 4), "Jul 4   2026");
}

TEST_F(DatasTest, ColonsPercentAndTimesSignsAreSetAsTheGamesLanguageSetsThem) {
  LocaleUtil::Instance().initLanguages(
      JSONParse::Parse(R"([{"langKey":"English", "fileName":"en", "cultureName":"en-US"},
      {"langKey":"French", "fileName":"fr", "cultureName":"fr-FR"}])"));
  // Figures given as text keep their own digits and separators: "1,5" stays so in English and
  // "12.50" in French. Only the number 1500.25 is written by the language, and as it lies exactly
  // halfway it goes up to 1,500.3. The last two show that French also turns the letter x of a
  // pattern into a times sign.
  const auto marks = [] {
    return std::vector<std::string>{withColon("Owned"),    withPercent("25"),
                                    withPercent("1,5"),    withPercentApart("12.50"),
                                    withPercentApart("?"), captionedClosely("Storage", "10/54"),
                                    afterColon("12"),      withPercentApart(1500.25, 1),
                                    timesCount("X {}", 3), timesCount("x{}", "1.2K")};
  };
  datas().setGameLanguage(SysLang::kEnglish);
  EXPECT_THAT(marks(), testing::ElementsAre("Owned:", "25%", "1,5%", "12.50 %", "? %", "Storage:10/54", ": 12",
                                            "1,500.3 %", "X 3", "x1.2K"));
  datas().setGameLanguage(LocaleUtil::Instance().getLangId("fr"));
  // French keeps each mark off what it follows, with a space that no line breaks at, and groups thousands with a
  // narrower one.
  EXPECT_THAT(marks(), testing::ElementsAre("Owned\u00A0:", "25\u00A0%", "1,5\u00A0%", "12.50\u00A0%", "?\u00A0%",
                                            "Storage\u00A0: 10/54", "\u00A0: 12", "1\u202F500,3\u00A0%",
                                            "\u00D7\u00A03", "\u00D71.2K"));
}

TEST_F(DatasTest, ACountOfOneTakesTheSingularWhereTheStringsHaveIt) {
  LocaleUtil::Instance().initLanguages(
      JSONParse::Parse(R"([{"langKey":"English", "fileName":"en", "cultureName":"en-US"},
      {"langKey":"French", "fileName":"fr", "cultureName":"fr-FR"}])"));
  // The singular is found under the same key with "One" added. Only T has one here; Gems and Loss
  // do not, so a count of one falls back to their only form and gives "1 gems".
  const GivenStrings strings(datas().getRaceId(),
                             "T:{0} troops from {1}\nTOne:{0} troop from {1}\nGems:{0} gems\nLoss:perte de {0}\n");
  const auto counts = [] {
    return std::vector<std::string>{countPhrase("T", 1, {"Ashford"}), countPhrase("T", 0, {"Ashford"}),
                                    countPhrase("T", 1200, {"Ashford"}), countPhrase("Gems", 1),
                                    countPhrase("Loss", 1)};
  };
  datas().setGameLanguage(SysLang::kEnglish);
  EXPECT_THAT(counts(), testing::ElementsAre("1 troop from Ashford", "0 troops from Ashford",
                                             "1,200 troops from Ashford", "1 gems", "perte de 1"));
  // French names nothing in the singular as well, and groups with a narrow space.
  datas().setGameLanguage(LocaleUtil::Instance().getLangId("fr"));
  EXPECT_THAT(counts(), testing::ElementsAre("1 troop from Ashford", "0 troop from Ashford",
                                             "1\u202F200 troops from Ashford", "1 gems", "perte de 1"));
}

TEST_F(DatasTest, ALeadRunsIntoTheNameAfterItAsTheGamesLanguageElides) {
  LocaleUtil::Instance().initLanguages(
      JSONParse::Parse(R"([{"langKey":"English", "fileName":"en", "cultureName":"en-US"},
      {"langKey":"French", "fileName":"fr", "cultureName":"fr-FR"}])"));
  datas().setGameLanguage(SysLang::kEnglish);
  EXPECT_EQ(leadInto("Troops moved from", "Ashford"), "Troops moved from Ashford");
  datas().setGameLanguage(LocaleUtil::Instance().getLangId("fr"));
  // The expected phrase stands first and the name second. "Élancourt" shows that an accented vowel
  // elides too, while the H of "Hautmont" does not.
  const std::pair<std::string_view, std::string_view> cases[] = {{"Troupes déplacées d'Ashford", "Ashford"},
                                                                 {"Troupes déplacées d'Élancourt", "Élancourt"},
                                                                 {"Troupes déplacées de Brackwater", "Brackwater"},
                                                                 {"Troupes déplacées de Hautmont", "Hautmont"}};
  for (const auto& [phrase, name] : cases) EXPECT_EQ(leadInto("Troupes déplacées de", name), phrase);
  // Only a closing "de" that is a word of its own elides.
  EXPECT_EQ(leadBefore("Retour depuis", "Ashford"), "Retour depuis");
  // leadBefore() gives the lead alone, changed to suit the name, whereas leadInto() joins the name
  // to it. "Monde" ends in the same two letters but stays whole.
  EXPECT_EQ(leadBefore("Troupes de", "Ashford"), "Troupes d'");
  EXPECT_EQ(leadBefore("Monde", "Ashford"), "Monde");
}

TEST_F(DatasTest, ADownloadIsMergedCachedAndLookedUp) {
  // Each section opens with a line of equals signs and six characters that are skipped: "FILLER"
  // shows up in none of the cached files.
  const auto section = [](std::string lines) { return "==========\r\nFILLER" + lines; };
  ASSERT_TRUE(datas().setStrings(
      0, "head" + section("Hi:own {0}\nitemDesc.i910:to {0}\n") + section("Hi:other\n") + section("Hi:third\n\n")));
  // The first section is the ruler's own set, and the next two are cached as sub sets 1 and 3. The
  // doubled line end of the third is stored as a single one.
  EXPECT_EQ(files::read(cached("s_en_sub_1.txt")), "Hi:other\n");
  EXPECT_EQ(files::read(cached("s_en_sub_3.txt")), "Hi:third\n");
  EXPECT_EQ(Datas::getArString(4, "Hi"), "other");
  // The text holds {0} and no argument is given, yet it reads "to 10", so the lookup fills in the
  // value for this item by itself.
  EXPECT_EQ(Datas::getArString("itemDesc.i910"), "to 10");
  EXPECT_EQ(Datas::getArString("Nope"), "Nope");
  EXPECT_EQ(Datas::getArString("Nope", "fallback"), "fallback");

  // The sets in memory are dropped first, so that the next lookup can be answered only from the
  // cached file. The argument 2.0 is written as "2".
  Strings::free();
  datas().LoadCurrentRaceStrings();
  EXPECT_EQ(Datas::getArString("Hi", {2.0}), "own 2");

  // A file of no length, or one cut short in its last line, holds no whole set: it is fetched again.
  for (const char* damaged : {"", "Hi:own {0}\nitemDesc.i9"}) {
    // The second text is cut off before its closing line end, and that is how a file cut short is
    // told from a whole one.
    files::writeAtomically(cached("s_en_2.txt"), damaged);
    EXPECT_FALSE(datas().IsStrGDSFileExist());
    datas().LoadCurrentRaceStrings();
    // "Hi" still has the text loaded earlier, so a damaged file does not replace it. Placeholders
    // are filled one after another in the growing text: "own {0}" becomes "own a{1}", whose {1}
    // then takes "b".
    EXPECT_EQ(Datas::getArString("Hi", {"a{1}", "b"}), "own ab");
  }
  files::writeAtomically(cached("s_en_sub_3.txt"), "Hi:thi");
  EXPECT_FALSE(datas().IsStringFileExist(3));

  EXPECT_FALSE(datas().setStrings(0, "no markers"));
  // Two sections are too few and the call throws, but only after the first has been merged:
  // "newer" is already in use below.
  EXPECT_ANY_THROW(datas().setStrings(0, section("Hi:newer\n") + section("Hi:lost\n")));
  EXPECT_EQ(Datas::getArString("Hi"), "newer");
  EXPECT_EQ(Datas::getArString(1, "Hi", ""), "Hi");
}

// An item is named by its id or by the id's digits; one the strings do not know, as a damaged record may carry, has
// no name rather than its lookup key.
TEST_F(DatasTest, AnItemTheStringsDoNotKnowHasNoName) {
  EXPECT_EQ(Datas::getItemName(7), "");  // before any strings are read, every lookup reads as its key
  // The strings of the fixture ruler's race.
  const GivenStrings strings(2, "itemName.i7:Lantern\nitemDesc.i7:It glows.\nitemDesc.i910:to {0}\n");
  EXPECT_EQ(Datas::getItemName(7), "Lantern");
  EXPECT_EQ(Datas::getItemName("7"), "Lantern");
  EXPECT_EQ(Datas::getItemDesc(7), "It glows.");
  EXPECT_EQ(Datas::getItemDesc(910), "to 10");
  for (const std::string_view unknown : {"8", "", "i7", "7x"}) EXPECT_EQ(Datas::getItemName(unknown), "") << unknown;
  EXPECT_EQ(Datas::getItemDesc(8), "");
  // Each entry is an id and an amount. The unknown item 8 is left out, and the two entries of item
  // 7 stay apart instead of being added up.
  EXPECT_EQ(rewardLine({{7, 2}, {8, 1}, {7, 1}}), "Lantern × 2, Lantern × 1");
}

TEST(Strings, ReadsEscapesAndWritesThemBackWhole) {
  const Strings set("\uFEFFA:1\r\nB\nC:x:y\nD:\\u0041\\u4x\\ud83d\\ude00\nE\\:nb\nF:a\\\\n\\r\\n\nH::gone\nG:cut");
  const Strings saved(set.ToString());
  const std::pair<const char*, const char*> cases[] = {{"A", "1"},   {"B", "B"},        {"C", "x:y"}, {"D", "Ax😀"},
                                                       {"E", "\nb"}, {"F", "a\\n\r\n"}, {"G", "G"},   {"H:", "gone"}};
  for (const auto& [key, text] : cases) {
    EXPECT_EQ(set[key], text);
    EXPECT_EQ(saved[key], text);
  }
}

/// Lines read later replace what a set holds, the last of one key counting, and it writes them out in the order of
/// their keys. Thousands of short texts take little more memory than their own bytes.
TEST(Strings, MergesLaterLinesAndHoldsItsTextsCompactly) {
  Strings set("b:1\na:2\nc:3\n");
  // "c" comes twice in this one text and the later "drei" wins over both "three" and the earlier
  // 3, while "a" and "b", not named again, stay.
  set.parseBytes("c:three\nd:4\nc:drei\na0:x\n");
  EXPECT_EQ(set.ToString(), "a:2\na0:x\nb:1\nc:drei\nd:4\n");
  EXPECT_TRUE(set.Contains("a0"));
  EXPECT_FALSE(set.Contains("a1"));
  EXPECT_EQ(set.GetStr("", "none"), "none");

  std::string lines;
  for (int line = 0; line < 5000; ++line)
    lines += fmt::format("Menu.label{}:The label of the {}th thing\n", line, line);
  // Adds the bytes in use in the ordinary heap to those in blocks mapped on their own, since a
  // large buffer may land in either.
  const auto heapInUse = [] {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
  };
  // Measured after the lines are built, so that their own bytes are not counted against the set.
  const std::size_t before = heapInUse();
  const Strings many(lines);
  [[maybe_unused]] const std::size_t held = heapInUse() - before;  // weighed only without a sanitizer
  EXPECT_EQ(many["Menu.label4321"], "The label of the 4321th thing");
#if !defined(__has_feature) || !(__has_feature(address_sanitizer) || __has_feature(thread_sanitizer))
  // Half as much again as the raw lines is the limit. A sanitizer brings its own allocator, which
  // these heap figures do not describe, so the check is left out then.
  EXPECT_LT(held, lines.size() * 3 / 2) << "for " << lines.size() << " bytes of lines";
#endif
}

TEST_F(DatasTest, ATreeIsCachedOnlyWhenTheAnswerIsOk) {
  // Two answers that must leave no file: one that is not ok, and one that is ok but whose data is
  // a text and not a tree.
  EXPECT_FALSE(datas().setData(R"({"ok":false,"data":{"v":1}})", true));
  EXPECT_FALSE(datas().setData(R"({"ok":true,"data":"later"})", true));
  EXPECT_FALSE(datas().IsGameDataGDSFileExist());
  EXPECT_TRUE(datas().setData(R"({"ok":true,"data":{"imageResourceData":{"hall_2":[0,"elfHall"]}}})", false));
  // With false as the second argument the tree is written to the cache but not taken into use, so
  // it is there only after loadDataFromLocal(). The file itself must not show its names in plain
  // text.
  EXPECT_FALSE(datas().getGameData());
  EXPECT_THAT(*files::read(cached("d_2_12.txt")), testing::Not(testing::HasSubstr("elfHall")));
  datas().loadDataFromLocal();
  // The race is added to the name, so "hall" looks up "hall_2" and takes the second value of its
  // entry. "farm_2" has no entry, and the built key itself serves as the name.
  EXPECT_EQ(datas().LoadTileNameFromSetting("hall", TextureType::BUILDING), "elfHall");
  EXPECT_EQ(datas().LoadTileNameFromSetting("farm", TextureType::BUILDING), "farm_2");
}

TEST_F(DatasTest, ADamagedTreeGivesWayToTheBuiltInCopy) {
  engine::resources::mount("test", {{"Data/d_9.json", R"({"data":{"v":"built in"}})"}});
  datas().setRaceId(9);
  // Taken after the race is set, because the file name carries it.
  const std::string path = datas().getFullDataFilePath();
  // Covers both ways a cached tree can be damaged: a file that decrypts to broken JSON, and one
  // that does not decrypt at all. Either way the file must be deleted, so that it is not met
  // again.
  for (const bool decrypts : {true, false}) {
    if (decrypts)
      Datas::WriteToEncryptedFile("{not json", path);
    else
      files::writeAtomically(path, "not ciphertext");
    datas().loadDataFromLocal();
    EXPECT_EQ(datas().getGameData()["v"].toText(), "built in");
    EXPECT_FALSE(files::exists(path));
  }
}

TEST_F(DatasTest, TheErrorLogStopsGrowing) {
  // With its line end this entry leaves the log one byte under the limit, so "last" is still
  // accepted and takes it past. Only then is "dropped" refused: the size is checked before
  // writing, and the log may exceed the limit by one entry.
  datas().saveErrorLog(std::string(Datas::ERROR_LOG_MAX_SIZE - 2, 'x'));
  datas().saveErrorLog("last");
  datas().saveErrorLog("dropped");
  EXPECT_THAT(datas().getErrorLog(), testing::EndsWith("x\nlast\n"));
  datas().delErroLog();
  EXPECT_EQ(datas().getErrorLog(), "");
}

}  // namespace
}  // namespace vellgard
