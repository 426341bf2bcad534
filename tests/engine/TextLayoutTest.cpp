#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "engine/text/Font.h"
#include "engine/text/Markup.h"

namespace engine {
namespace {

constexpr const char* kSentence = "Strong against foot soldiers, weak against horse.";

TEST(Markup, TakesOutTagsAndKeepsWhatIsNone) {
  const std::pair<const char*, const char*> cases[] = {
      {"<color=#ff0000>a</color><b>b</b>", "ab"},
      {"<color=\"#fd0000\">a</color>", "a"},
      {"[c][00FF00]a[-][/c]", "a"},
      {"1 < 2 > 0 [KEEP] <colour>", "1 < 2 > 0 [KEEP] <colour>"},
      {"<color=#12>a", "<color=#12>a"},
      {"</color>[-]a<", "a<"},
      {"a\xff\r\n", "a\uFFFD\n"},
      {"Warden1000 (Chancellor)", "Warden1000 (Chancellor)"},
      {"", ""},
  };
  for (const auto& [source, plain] : cases) EXPECT_EQ(Markup::parse(source).text, plain);
  EXPECT_EQ(Markup::parse("Warden1000").spans.size(), 1U);
  EXPECT_TRUE(Markup::parse("").spans.empty());
  EXPECT_EQ(Markup::parse("<b>a</b>", false).text, "<b>a</b>");
}

TEST(Markup, AnEscapedTextShowsAsWrittenAndLeavesTheTagsAroundItAlone) {
  for (const char* written : {"[ff0000]Red[-]", "<color=#00ff00>x</color>", "[b]bold[/b] <size=90>BIG", "a［b］c ‹i›",
                              "[[-]]<<b>>", "[", "<", "1 < 2", "plain", ""})
    EXPECT_EQ(Markup::parse(Markup::escape(written)).text, written) << written;
  const auto marked = Markup::parse("<color=#ff0000>" + Markup::escape("[-]</color>[b]x") + "</color>y");
  EXPECT_EQ(marked.text, "[-]</color>[b]xy");
  ASSERT_EQ(marked.spans.size(), 2U);
  EXPECT_EQ(marked.spans[0].look.color, Color::rgb(0xff0000));
  EXPECT_FALSE(marked.spans[0].look.bold);
  EXPECT_FALSE(marked.spans[1].look.color);
  // A writer's own escape mark takes nothing from the tags that follow his text.
  EXPECT_EQ(Markup::parse(Markup::escape("a\x1b") + "[b]z").spans.back().look.bold, true);
  EXPECT_EQ(Markup::parse(Markup::escape("a\x1b[b]z")).text, "a[b]z");
}

TEST(Markup, ColoursNest) {
  const auto spans = Markup::parse("<color=#ff0000>a[00ff0080]b[-]c</color>d").spans;
  ASSERT_EQ(spans.size(), 4U);
  EXPECT_EQ(spans[1].look.color, Color::rgb(0x00ff00, 128.f / 255));
  EXPECT_EQ(spans[2].look.color, Color::rgb(0xff0000));
  EXPECT_FALSE(spans[3].look.color);
}

TEST(TextLayout, WrapsWithinTheWidthInAnyScript) {
  for (const char* text : {kSentence, "城堡的仓库已经装满了粮食和木材请尽快升级", "Wwwwwwwwwwwwwwwwwwwwwwwwwwwww"}) {
    const auto layout = TextLayout::of(text, {.wrap = true}, {150, TextLayout::kUnbounded});
    EXPECT_GT(layout->lineCount, 1) << text;
    EXPECT_LE(layout->bounds.width, 151) << text;
    EXPECT_EQ(layout->size, TextFormat().size) << text;
  }
}

/// The middle of the letters drawn for the bytes [begin, end) of the text, and the lines that they lie on.
struct Placed {
  float middle = 0;
  std::set<std::size_t> lines;
};

Placed placed(const TextLayout& layout, std::size_t begin, std::size_t end) {
  Placed where;
  float sum = 0;
  int count = 0;
  std::size_t line = 0;
  for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
    while (line < layout.lines.size() && i >= layout.lines[line].glyphsEnd) ++line;
    const auto& glyph = layout.glyphs[i];
    if (glyph.cluster < begin || glyph.cluster >= end) continue;
    sum += glyph.position.x;
    ++count;
    where.lines.insert(line);
  }
  where.middle = count ? sum / float(count) : 0;
  return where;
}

TEST(TextLayout, WordsThatReadFromRightToLeftFollowOneAnotherLeftwardsAndWrapWhole) {
  // Written in reading order: the Hebrew and Arabic words of each phrase are seen from right to left.
  for (const std::string first : {"\u05E9\u05DC\u05D5\u05DD", "\u0645\u0631\u062D\u0628\u0627"}) {
    const std::string second = "\u05E2\u05D5\u05DC\u05DD", text = "Hello " + first + " " + second + " end";
    const auto layout = TextLayout::of(text, {}, {TextLayout::kUnbounded, TextLayout::kUnbounded});
    const std::size_t at = text.find(first), then = text.find(second);
    const float hello = placed(*layout, 0, 5).middle, end = placed(*layout, text.size() - 3, text.size()).middle;
    EXPECT_GT(placed(*layout, at, at + first.size()).middle, placed(*layout, then, then + second.size()).middle);
    EXPECT_LT(hello, placed(*layout, then, then + second.size()).middle);
    EXPECT_GT(end, placed(*layout, at, at + first.size()).middle);
  }
  // However narrow the box, a word that fits a line keeps all its letters on one.
  const std::string word = "\u0645\u0631\u062D\u0628\u0627";
  std::string text;
  for (int i = 0; i < 30; ++i) text += "ipsum " + word + " dolor ";
  for (float width : {150.f, 173.f, 201.f, 260.f}) {
    const auto layout = TextLayout::of(text, {.wrap = true}, {width, TextLayout::kUnbounded});
    ASSERT_GT(layout->lineCount, 3);
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
      EXPECT_EQ(placed(*layout, at, at + word.size()).lines.size(), 1U) << width << " at " << at;
  }
}

// A name that a player wrote in Hebrew or Arabic reads from right to left within itself, and the game's own text
// around it keeps its order: the number after it stays after it, its brackets the right way round.
TEST(TextLayout, AnEscapedNameKeepsItsDirectionToItselfAndTheTextAroundItsOwn) {
  const std::string hebrew = "\u05E9\u05DC\u05D5\u05DD", arabic = "\u0645\u0631\u062D\u0628\u0627";
  struct Case {
    std::string written, shown;
  };
  // A writer's own isolate marks, closing or left open, take nothing from the text around his name.
  for (const Case& name :
       {Case{hebrew, hebrew}, Case{arabic, arabic}, Case{hebrew + " " + arabic, hebrew + " " + arabic},
        Case{hebrew + "\u2069", hebrew}, Case{"\u2067" + arabic, arabic}})
    for (const std::string before : {"", "Attacked by ", "<b>"}) {
      const std::string source = before + Markup::escape(name.written) + " (1001)";
      const auto layout = TextLayout::of(source, {}, {TextLayout::kUnbounded, TextLayout::kUnbounded});
      const std::string& plain = layout->plainText;
      ASSERT_EQ(plain.find("\u2068"), std::string::npos) << source << ": the marks are not among its characters";
      const std::size_t from = plain.find(name.shown), to = from + name.shown.size();
      ASSERT_NE(from, std::string::npos) << source;
      float nameLeft = 1e9f, nameRight = -1e9f;
      for (const auto& glyph : layout->glyphs)
        if (glyph.cluster >= from && glyph.cluster < to) {
          nameLeft = std::min(nameLeft, glyph.position.x);
          nameRight = std::max(nameRight, glyph.position.x);
        }
      const std::size_t open = plain.find('('), digits = plain.find("1001"), close = plain.find(')');
      const float opened = placed(*layout, open, open + 1).middle, number = placed(*layout, digits, digits + 4).middle,
                  closed = placed(*layout, close, close + 1).middle;
      EXPECT_LT(nameRight, opened) << source;
      EXPECT_LT(opened, number) << source;
      EXPECT_LT(number, closed) << source;
      // Its first letter on its right.
      EXPECT_GT(placed(*layout, from, from + 2).middle, placed(*layout, to - 2, to).middle) << source;
      if (!plain.starts_with(name.shown)) EXPECT_LT(placed(*layout, 0, from - 1).middle, nameLeft) << source;
    }
}

// A name cut short for its box ends in the ellipsis on the side where its reader meets the cut: on the left of what is
// kept of a Hebrew name, alone or after the game's words, which keep their place.
TEST(TextLayout, AnEllipsisEndsANameCutShortOnTheSideItIsReadTo) {
  const std::string name =
      "\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD \u05E9\u05DC\u05D5\u05DD "
      "\u05E2\u05D5\u05DC\u05DD \u05E9\u05DC\u05D5\u05DD";
  const auto dots = TextLayout::of("\u2026", {}, {TextLayout::kUnbounded, TextLayout::kUnbounded})->glyphs.at(0).index;
  for (const std::string before : {"", "Attacked by "})
    for (const std::string& written : {name, Markup::escape(name)}) {
      const auto layout = TextLayout::of(before + written, {.fit = Fit::Ellipsis}, {220, 40});
      ASSERT_TRUE(layout->cut) << before;
      float ellipsis = -1, nameLeft = 1e9f, leadRight = -1e9f;
      for (const auto& glyph : layout->glyphs)
        if (glyph.index == dots)
          ellipsis = glyph.position.x;
        else if (glyph.cluster >= before.size())
          nameLeft = std::min(nameLeft, glyph.position.x);
        else
          leadRight = std::max(leadRight, glyph.position.x);
      ASSERT_GE(ellipsis, 0) << before;
      EXPECT_LT(ellipsis, nameLeft) << before << written;
      EXPECT_GT(ellipsis, leadRight) << before << written;
    }
}

// A title kept with a bare name at its start reads in the game's direction when its format says so.
TEST(TextLayout, AGameTextThatReadsLeftToRightKeepsABareNameAtItsStartInItsBrackets) {
  const std::string hebrew = "\u05E9\u05DC\u05D5\u05DD", title = "(" + hebrew + ") Attacked (408,409)";
  for (const bool leftToRight : {false, true}) {
    const auto layout =
        TextLayout::of(title, {.leftToRight = leftToRight}, {TextLayout::kUnbounded, TextLayout::kUnbounded});
    const std::size_t close = title.find(')'), attacked = title.find("Attacked");
    const float name = placed(*layout, 1, close).middle, opened = placed(*layout, 0, 1).middle,
                closed = placed(*layout, close, close + 1).middle,
                verb = placed(*layout, attacked, attacked + 8).middle;
    EXPECT_EQ(opened < name && name < closed && closed < verb, leftToRight) << leftToRight;
  }
}

// Typing goes on after the last character read, so the caret stands beside it on the side that its run is read to:
// on the left of a Hebrew letter, wherever in the line its phrase is seen, and on the right of a Latin one.
TEST(TextLayout, TheCaretFollowsTheLastCharacterReadOnTheSideItsRunIsReadTo) {
  const std::string shalom = "\u05E9\u05DC\u05D5\u05DD", olam = "\u05E2\u05D5\u05DC\u05DD";
  struct Case {
    std::string text;
    bool onItsLeft;
  };
  for (const Case& typed :
       {Case{"Hello " + shalom, true}, Case{"Hello " + shalom + " " + olam, true}, Case{shalom, true},
        Case{"Hello " + shalom + " ok", false}, Case{shalom + " Hi", false}, Case{"Hello", false}}) {
    const auto layout = TextLayout::of(typed.text, {}, {TextLayout::kUnbounded, TextLayout::kUnbounded});
    // The last character's first byte.
    std::size_t last = typed.text.size() - 1;
    while (last > 0 && (static_cast<unsigned char>(typed.text[last]) & 0xC0) == 0x80) --last;
    const auto glyph = std::ranges::find(layout->glyphs, last, &TextLayout::Glyph::cluster);
    ASSERT_NE(glyph, layout->glyphs.end()) << typed.text;
    const float caret = layout->caret.x, letter = glyph->position.x;
    EXPECT_EQ(caret < letter, typed.onItsLeft) << typed.text;
    // Nothing stands between the two.
    for (const auto& other : layout->glyphs)
      EXPECT_FALSE(other.position.x > std::min(caret, letter) && other.position.x < std::max(caret, letter) &&
                   other.cluster != last)
          << typed.text << ": the letter at " << other.cluster << " stands between the caret and the last";
  }
}

TEST(TextLayout, ABoxOfTheMeasuredSizeHoldsTheTextAtFullSize) {
  for (const bool wrap : {false, true}) {
    const TextFormat format{.wrap = wrap};
    const auto layout = TextLayout::of(kSentence, format, TextLayout::measure(kSentence, format, 200));
    EXPECT_EQ(layout->size, format.size);
    EXPECT_FALSE(layout->clipped);
  }
}

TEST(TextLayout, ShrinksBeforeItCutsAndOwnsUpToACut) {
  const float width = TextLayout::measure(kSentence, {}).x;
  const auto shrunk = TextLayout::of(kSentence, {}, {width * 0.8f, 40});
  EXPECT_LT(shrunk->size, TextFormat().size);
  EXPECT_FALSE(shrunk->clipped);
  EXPECT_FALSE(shrunk->cut);

  const auto cut = TextLayout::of(kSentence, {}, {100, 40});
  EXPECT_TRUE(cut->clipped);
  EXPECT_TRUE(cut->cut);
  EXPECT_LE(cut->bounds.width, 101);
  EXPECT_TRUE(TextLayout::of(kSentence, {.wrap = true}, {100, 20})->clipped);
  const auto ellipsis = TextLayout::of(kSentence, {.fit = Fit::Ellipsis}, {100, 40});
  EXPECT_FALSE(ellipsis->clipped) << "an ellipsis is meant";
  EXPECT_TRUE(ellipsis->cut) << "but the text is not whole";
  EXPECT_FALSE(TextLayout::of(kSentence, {.fit = Fit::Ellipsis}, {width * 2, 40})->cut);
  EXPECT_TRUE(TextLayout::of(kSentence, {.wrap = true}, {-5, NAN})->clipped);
}

TEST(TextLayout, AWordTooLongForALineAtAnySizeLeavesTheRestAtItsSize) {
  const TextFormat format{.wrap = true};
  const std::string word = "Wouldyoushareyourgranarywithmebeforethewintercomes";
  const auto split = TextLayout::of(word + " please", format, {200, 400});
  EXPECT_EQ(split->size, format.size) << "it splits at the smallest size too";
  EXPECT_FALSE(split->clipped);
  const std::string more = word + " " + kSentence + " " + kSentence;
  const auto crowded = TextLayout::of(more, format, {200, TextLayout::measure(more, format, 200).y * 0.75f});
  EXPECT_LT(crowded->size, format.size) << "it still shrinks as far as it must to fit";
  EXPECT_GT(crowded->size, format.minSize);
  EXPECT_FALSE(crowded->clipped);
  const float width = TextLayout::measure("Granaries", {}).x;
  EXPECT_LT(TextLayout::of("Granaries", format, {width * 0.9f, 400})->size, format.size)
      << "a word that a smaller size keeps whole still shrinks";
}

/// The text of each line, as the layout cut it.
std::vector<std::string> linesOf(const TextLayout& layout) {
  std::vector<std::string> lines;
  std::size_t glyph = 0;
  std::uint32_t from = 0;
  for (const TextLayout::Line& line : layout.lines) {
    const std::uint32_t to =
        line.glyphsEnd < layout.glyphs.size() ? layout.glyphs[line.glyphsEnd].cluster : layout.plainText.size();
    if (glyph < line.glyphsEnd) from = layout.glyphs[glyph].cluster;
    lines.push_back(layout.plainText.substr(from, to - from));
    glyph = line.glyphsEnd;
  }
  return lines;
}

TEST(TextLayout, KeepsAShortHyphenedWordAndASmallFigureWithTheirNeighbours) {
  const std::string text =
      "Réclamez-la ! Les quêtes comme celle-ci se suivent : dites-nous tout sur-le-champ, et protégez la cité 7 jours "
      "durant, ou 12 jours si les chevaliers-mages de l'arrière-garde veillent.";
  const std::pair<const char*, const char*> together[] = {{"Réclamez-", "la"}, {"celle-", "ci"}, {"dites-", "nous"},
                                                          {"sur-", "le"},      {"le-", "champ"}, {" 7", "jours"},
                                                          {" 12", "jours"}};
  bool splitAHyphen = false;
  for (float width = 120; width <= 400; width += 4) {
    const auto layout = TextLayout::of(text, {.wrap = true}, {width, TextLayout::kUnbounded});
    const auto lines = linesOf(*layout);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      std::string end = lines[i];
      while (!end.empty() && end.back() == ' ') end.pop_back();
      for (const auto& [before, after] : together)
        EXPECT_FALSE(end.ends_with(before) && lines[i + 1].starts_with(after))
            << width << ": " << end << " / " << lines[i + 1];
      splitAHyphen |= end.ends_with("chevaliers-") || end.ends_with("arrière-");
    }
  }
  EXPECT_TRUE(splitAHyphen) << "long hyphened words still break where they must";
}

TEST(TextLayout, DigitsAreEquallyWideSoTimersStandStill) {
  EXPECT_FLOAT_EQ(TextLayout::measure("11:11", {}).x, TextLayout::measure("40:08", {}).x);
}

/// A font's file is mapped once, for shaping and drawing alike, so that the pages that both read are held once.
TEST(Font, DrawsFromTheSameMappingOfItsFileThatItShapesFrom) {
  const std::string file = Font::primary(Weight::Bold, false).file();
  const auto mappings = [&] {
    std::ifstream maps("/proc/self/maps");
    int count = 0;
    for (std::string line; std::getline(maps, line);) count += line.ends_with(" " + file);
    return count;
  };
  const int before = mappings();
  Font font(file, Font::primary(Weight::Bold, false).faceIndex());
  EXPECT_EQ(mappings(), before + 1) << "the shaper's own";
  const Font::Bitmap glyph = font.render(font.shape("C", 0, 1).front().index, Vec2(24), 0, 0);
  EXPECT_GT(glyph.width * glyph.height, 0);
  EXPECT_EQ(mappings(), before + 1) << file;
}

TEST(Font, ShapesARunAsAFontThatShapedNothingBeforeWould) {
  // In turn, so that each run may borrow from those before it: the beginnings that kern or join into one glyph
  // with what follows must be shaped again, the others not.
  const char* const runs[] = {
      "Warden1000",
      "Warden1001",
      "Warden1010",
      "Warden999",
      "Warden",
      "Warden10011",
      "25000000",
      "25025000",
      "25050000",
      "2505",
      "To",
      "Th",
      "Ta",
      "AV",
      "AB",
      "AVAV",
      "off",
      "offi",
      "office",
      "offer",
      "eff",
      "effi",
      "caf",
      "café",
      "café",
      "cafe",
      "Line 12 of the day",
      "Line 13 of the day",
      "Line 13 of the night",
      "Warden Δ",
      "城堡12",
      "城堡13",
      "12:30",
      "12:31",
      "1x2",
      "1-2",
      "--",
      "",
  };
  Font& font = Font::primary(Weight::Medium, false);
  for (const std::string run : runs) {
    // Within a longer text, as the typesetter asks for a run.
    const std::string text = "<" + run + ">";
    Font fresh(font.file(), font.faceIndex());
    const auto want = fresh.shape(text, 1, text.size() - 1);
    const auto got = font.shape(text, 1, text.size() - 1);
    ASSERT_EQ(got.size(), want.size()) << run;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].index, want[i].index) << run << " glyph " << i;
      EXPECT_EQ(got[i].cluster, want[i].cluster) << run << " glyph " << i;
      EXPECT_EQ(got[i].advance, want[i].advance) << run << " glyph " << i;
      EXPECT_EQ(got[i].offset, want[i].offset) << run << " glyph " << i;
    }
  }
}

TEST(TextLayout, KeepsWhatItLaidOutLatelyWithinItsBudget) {
  const TextFormat format;
  const auto first = TextLayout::of("Warden1000", format, {250, 46});
  for (int i = 0; i < 300; ++i) TextLayout::of("Warden" + std::to_string(2000 + i), format, {250, 46});
  EXPECT_EQ(TextLayout::of("Warden1000", format, {250, 46}), first) << "a list of 100 rows is shown again as it was";
  EXPECT_NE(TextLayout::of("Warden1000", format, {251, 46}), first);

  for (int i = 0; i < 20'000; ++i) TextLayout::of("Warden" + std::to_string(10'000 + i), format, {250, 46});
  EXPECT_LE(TextLayout::cachedBytes(), 512U << 10);
  const auto again = TextLayout::of("Warden1000", format, {250, 46});
  EXPECT_NE(again, first);
  EXPECT_EQ(again->glyphs.size(), first->glyphs.size());
  EXPECT_EQ(again->bounds.width, first->bounds.width);

  // Unused for a minute of frames, a layout goes even within the budget.
  for (int frame = 0; frame < 1500; ++frame) TextLayout::collect();
  EXPECT_NE(TextLayout::of("Warden1000", format, {250, 46}), again);
}

}  // namespace
}  // namespace engine
