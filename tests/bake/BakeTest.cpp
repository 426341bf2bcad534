// Runs the real bake on small content folders.
#include <gmock/gmock.h>

#include "engine/content/PictureIndex.h"
#include "engine/content/Resources.h"
#include "engine/device/Files.h"
#include "engine/render/Texture.h"
#include "tests/realm/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Each test has its own folder: content goes to in/, results to out/, and the cache and log lie
// beside them. Two bakes in one test share out/ and the cache, which is what the tests of repeated
// bakes rely on.
struct BakeTest : testing::Test {
  void put(const std::string& path, std::string_view text) { engine::files::writeAtomically(at("in/" + path), text); }
  fs::path at(const std::string& path) const { return folder.path() / path; }
  // A file that was not made reads as "none", so a test can check for its absence with the same
  // comparison.
  std::string made(const std::string& path) const { return engine::files::read(at("out/" + path)).value_or("none"); }

  /// What it complains of; empty when it succeeds.
  std::string bake() {
    // The only glyph is dot, so an icon that names another one is a fault.
    engine::files::writeAtomically(at("icons.json"), R"({"icons": {"dot": {"body": "<circle r='99'/>"}}})");
    // The command runs inside the scratch folder, which lets every path but the program's be
    // relative. Each run overwrites the log.
    const std::string command =
        fmt::format("cd '{}' && '{}' --content in --icons icons.json --out out --cache cache 2>log",
                    folder.path().string(), (engine::resources::root() / "../vellgard-bake").string());
    // Only the exit status decides. Complaints of a bake that succeeds stay in the log, where a
    // test can read them itself.
    return std::system(command.c_str()) == 0 ? "" : "failed: " + engine::files::read(at("log")).value();
  }

  ScratchFolder folder;
};

// Nested keys are joined with a dot and the lines are sorted by key. Lord@2 replaces Lord in the
// file of race 2 only, which also carries the shared keys. A line break inside a value is written
// as \n and a backslash is doubled, so each entry keeps to one line.
TEST_F(BakeTest, MergesStringsByRace) {
  put("strings/a.yaml", "Common: {OK: Yes}\nLord: King\nLord@2: Chief");
  put("strings/b.yaml", R"(Lines: "a\nb\\c")");
  ASSERT_EQ(bake(), "");
  EXPECT_EQ(made("Data/s_en_1.txt"), "Common.OK:Yes\nLines:a\\nb\\\\c\nLord:King\n");
  EXPECT_THAT(made("Data/s_en_sub_2.txt"), testing::EndsWith("c\nLord:Chief\n"));
}

TEST_F(BakeTest, BakesATranslationBesideTheEnglish) {
  put("strings/a.yaml", "Common: {OK: Yes}\nLord: King\nLord@2: Chief\nGot: \"{0} gold\\n[ffcc00]now[-]\"");
  put("strings/fr/a.yaml", "Common: {OK: Oui}\nLord: Roi\nLord@2: Chef\nGot: \"{0} or\\n[ffcc00]maintenant[-]\"");
  ASSERT_EQ(bake(), "");
  EXPECT_EQ(made("Data/s_fr_1.txt"), "Common.OK:Oui\nGot:{0} or\\n[ffcc00]maintenant[-]\nLord:Roi\n");
  EXPECT_THAT(made("Data/s_fr_sub_2.txt"), testing::EndsWith("Lord:Chef\n"));
  EXPECT_EQ(made("Data/s_en_1.txt"), "Common.OK:Yes\nGot:{0} gold\\n[ffcc00]now[-]\nLord:King\n");

  // b.yaml has no counterpart under fr, and no config offers French here, so this is no fault.
  put("strings/b.yaml", "Later: Soon");
  ASSERT_EQ(bake(), "") << "a file not translated yet lends its English";
  EXPECT_THAT(made("Data/s_fr_1.txt"), HasSubstr("Later:Soon\n"));
}

// Each French line breaks one rule: Count repeats {0} and loses {1}, Lines loses its line break,
// Colour its closing [-], and Up gains a second full stop. All the faults must come from one run,
// so the bake may not stop at the first.
TEST_F(BakeTest, AnOfferedLanguageMustHaveEveryKeyWithItsPlaceholders) {
  put("strings/a.yaml",
      "Kept: Yes\nLost: Gone\nCount: \"{0} of {1}\"\nLines: \"a\\nb\"\nColour: \"[ff0000]red[-]\"\nUp: Level {0}.\n"
      "Wait: Soon...");
  put("strings/fr/a.yaml",
      "Kept: Oui\nCount: \"{0} sur {0}\"\nLines: a b\nColour: \"[ff0000]rouge\"\nExtra: En trop\nUp: Niveau {0}..\n"
      "Wait: Bientôt...");
  put("strings/fr/gone.yaml", "Kept: Oui");
  // Listing French without disable is what makes it an offered language, and its gaps faults.
  put("Data/config.json",
      R"({"lan": [{"langKey": "English", "fileName": "en"}, {"langKey": "French", "fileName": "fr"}]})");
  const std::string faults = bake();
  for (const char* fault :
       {"a.yaml:2: 'Lost' has no fr text", "fr/a.yaml:2: 'Count' does not keep", "fr/a.yaml:3: 'Lines' does not keep",
        "fr/a.yaml:4: 'Colour' does not keep", "fr/a.yaml:5: 'Extra' has no English text",
        "fr/gone.yaml translates no English file", "fr/a.yaml:6: 'Up' ends a sentence with two full stops"})
    EXPECT_THAT(faults, HasSubstr(fault));
  EXPECT_THAT(faults, testing::Not(HasSubstr("'Kept'")));
  EXPECT_THAT(faults, testing::Not(HasSubstr("'Wait'"))) << "an ellipsis is no doubled stop";
}

// With disable set, the same gaps no longer fail the bake. Lost and the faulty Count fall back to
// English, and Extra is left out because English has no such key. The log still names them for the
// translator.
TEST_F(BakeTest, ALanguageStillBeingTranslatedLendsTheEnglishWhereItFallsShort) {
  put("strings/a.yaml", "Kept: Yes\nLost: Gone\nCount: \"{0} of {1}\"");
  put("strings/fr/a.yaml", "Kept: Oui\nCount: \"{0} sur {0}\"\nExtra: En trop");
  put("Data/config.json", R"({"lan": [{"langKey": "French", "fileName": "fr", "disable": 1}]})");
  ASSERT_EQ(bake(), "");
  EXPECT_EQ(made("Data/s_fr_1.txt"), "Count:{0} of {1}\nKept:Oui\nLost:Gone\n");
  EXPECT_THAT(engine::files::read(at("log")).value_or(""), HasSubstr("'Lost' has no fr text"));
}

TEST_F(BakeTest, NamesEveryFaultWithItsPlace) {
  put("strings/a.yaml", "Key: One");
  put("strings/b.yaml", "\nKey: Two\nCount: {0}x");
  put("strings/c.yaml", "\nKey: Three");
  put("art/definitions.svg", R"(<svg><linearGradient id="palette-gold"></linearGradient></svg>)");
  put("a.icons.yaml", "icons:\n  a: nothing\n  b: {glyph: dot, palette: mud}\naliases: {c: gone}");
  put("a.sounds.yaml", "beep: {tracks: [{voice: bell, notes: H4}]}");
  put("broken.py", "raise SystemExit(1)");
  const std::string faults = bake();
  for (const char* fault :
       {"strings/b.yaml:3:", "c.yaml:2: 'Key' is already defined at content/strings/a.yaml:1",
        "a.icons.yaml:2: there is no glyph 'nothing'", "a.icons.yaml:3: 'palette-mud'",
        "a.icons.yaml:4: there is no picture 'gone'", "a.sounds.yaml:1: 'H4'", "broken.py: the generator"})
    EXPECT_THAT(faults, HasSubstr(fault));
  // The second run finds the cache of the first and must still complain.
  EXPECT_THAT(bake(), HasSubstr("no glyph 'nothing'")) << "a failure is not cached";
}

// Only _value.py changes between the bakes. make.py stays the same, so value.txt turns to "two"
// only if the script runs again when a module it imports has changed.
TEST_F(BakeTest, RemakesWhatChangedAndRemovesWhatIsGone) {
  put("Data/kept.txt", "kept");
  put("Data/gone.txt", "gone");
  put("_value.py", "VALUE = 'one'");
  put("make.py", "import os\nfrom _value import VALUE\nopen(os.environ['BAKE_OUT'] + '/value.txt', 'w').write(VALUE)");
  ASSERT_EQ(bake(), "");
  const auto written = fs::last_write_time(at("out/Data/kept.txt"));
  put("_value.py", "VALUE = 'two'");
  fs::remove(at("in/Data/gone.txt"));
  ASSERT_EQ(bake(), "");
  EXPECT_EQ(made("value.txt"), "two");
  EXPECT_EQ(made("Data/gone.txt"), "none");
  // An unchanged write time shows that the second bake left the file alone instead of writing
  // equal contents over it.
  EXPECT_EQ(fs::last_write_time(at("out/Data/kept.txt")), written);
}

TEST_F(BakeTest, TheEngineFindsAPictureWhereTheBakePutIt) {
  static constexpr char kSvg[] =
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 20" width="10" height="20" {}>{}</svg>)";
  put("Art/Empty.svg", fmt::format(kSvg, "", ""));
  put("Art/Top Half.svg", fmt::format(kSvg, R"(data-border="1 2 3 4")", R"(<rect width="10" height="10"/>)"));
  put("Art/Paper.svg", fmt::format(kSvg, "", R"(<rect width="10" height="20" fill="#e8d8b0"/>)"));
  ASSERT_EQ(bake(), "");
  engine::PictureIndex index(made("pictures.index"),
                             [&](const std::string& file) { return engine::Texture::fromFile(at("out/" + file)); });
  // Names and paths are found whatever their case: "top half" finds Art/Top Half.svg, and
  // "ART/empty" finds Art/Empty.svg on the same sheet.
  const engine::Picture picture = index.named("top half");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture.texture(), index.atPath("ART/empty").texture());
  EXPECT_EQ(picture.size(), engine::Vec2(10, 20));
  EXPECT_EQ(picture.border(), (engine::Insets{1, 2, 3, 4}));
  engine::Texture& sheet = *picture.texture();
  // uv() is a fraction of the sheet, so it is scaled to pixels and rounded, as the float product
  // may fall just beside the whole number.
  const glm::ivec2 corner = glm::round(picture.uv().position() * engine::Vec2(sheet.width(), sheet.height()));
  // The sheet holds two pixels for each unit of the SVG. The rectangle is 10 units high, so pixel
  // row 19 is its last and row 20 is already clear, while size() still answers in units.
  EXPECT_EQ(sheet.alphaAt(corner.x + 19, corner.y + 19), 1);
  EXPECT_EQ(sheet.alphaAt(corner.x + 19, corner.y + 20), 0);

  // The colour of each middle, inside its border, is what a text drawn on the picture stands on.
  const auto near = [](engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a) < 0.02f;
  };
  EXPECT_TRUE(near(index.named("paper").middle(), engine::Color::rgb(0xe8d8b0)));
  // The border takes 2 from the top and 4 from the bottom of 20, leaving 14 units. The black
  // covers 8 of them, so the mean alpha is 8/14, about 0.57.
  EXPECT_TRUE(near(picture.middle(), engine::Color::rgb(0, 8.f / 14))) << "black down to y 10 of 2 to 16";
  EXPECT_EQ(index.named("empty").middle().a, 0);
}

/// An icon's caption, or a picture's, ends its line of the index, for the game to write over it; the lettering of
/// `text` stays in the picture.
TEST_F(BakeTest, ACaptionGoesIntoTheIndexBesideItsPicture) {
  put("art/definitions.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><defs><linearGradient id="palette-gold">)"
                             R"(<stop stop-color="#fc0"/></linearGradient></defs></svg>)");
  put("Art/badges.icons.yaml",
      "folder: Atlas/badges\n"
      "icons:\n"
      "  timed: {glyph: dot, caption: IconCaption.s60}\n"
      "  lettered: {glyph: dot, text: '5'}\n");
  put("Art/disc.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" data-caption="Common.Lv" )"
                      R"(data-caption-at="middle"><circle cx="5" cy="5" r="5"/></svg>)");
  ASSERT_EQ(bake(), "");
  // Returns the index line from the tab before the path up to the line's end. The path must be
  // given in lower case, as the index writes it.
  const auto captionOf = [&](std::string_view path) {
    const std::string text = made("pictures.index");
    const std::size_t line = text.find(fmt::format("\t{}\t", path));
    return line == std::string::npos ? "no line" : text.substr(line, text.find('\n', line) - line);
  };
  EXPECT_THAT(captionOf("atlas/badges/timed"), testing::EndsWith("\tIconCaption.s60"));
  // The value of data-caption-at follows the key after a space; the icon above gives no place, and
  // its line ends with the key.
  EXPECT_THAT(captionOf("art/disc"), testing::EndsWith("\tCommon.Lv middle"));
  EXPECT_THAT(captionOf("atlas/badges/lettered"), testing::Not(HasSubstr("Caption")));
}

}  // namespace
