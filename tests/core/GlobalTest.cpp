/*
 * Pins the conversions, formats and small helpers of the core to tables of inputs and expected
 * results, chosen mostly at the edges where two similar functions disagree. The format tests set
 * no language and expect English marks, so they depend on no other language being in force. The
 * build settings and the log are shared static state: the tests that change them finish with an
 * empty apply, which puts the defaults back. A test added here that alters either has to do the
 * same.
 */
#include "core/Global.h"

#include <gmock/gmock.h>

#include <tuple>
#include <vector>

#include "core/BaseVO.h"
#include "core/BuildSetting.h"
#include "core/Constant.h"
#include "core/LogStack.h"
#include "core/TArray.h"
#include "core/Text.h"
#include "core/Util.h"

namespace vellgard {
namespace {

using Assets::Script::Common::Utility;
using engine::Value;
using testing::ElementsAre;

// The actual texts are computed by the caller while the list is built, so a form that throws ends
// the test before any pair is compared.
void expectTexts(std::initializer_list<std::pair<std::string, const char*>> cases) {
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

// Global::INT32 is strict with texts and integers but forgiving with reals: a text with a point or
// a comma, or an integer past 32 bits, throws, while a real too large stops at INT32_MAX and NAN
// becomes 0.
TEST(Conversions, Integers) {
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where rounding up would give 3
  // and 4. Empty text and an empty Value read as 0, and a leaf is read through to its text.
  const std::pair<Value, int> cases[] = {{2.5, 2}, {3.5, 4},  {-2.5, -2},    {-0.5, 0}, {1e10, INT32_MAX},   {NAN, 0},
                                         {"", 0},  {true, 1}, {" +42 ", 42}, {{}, 0},   {Hash::leaf("7"), 7}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(Global::INT32(value), expected);
  for (const Value& bad : {Value("4.0"), Value("1,000"), Value("+-1"), Value(1LL << 40)})
    EXPECT_THROW(Global::INT32(bad), ConversionError);

  // This is 2^53 + 1, which a double cannot hold; it survives only if the text is read as an
  // integer throughout.
  EXPECT_EQ(Global::INT64("9007199254740993"), 9007199254740993);
  // Where INT32 throws on this text, INT64 answers 0, so a caller cannot tell a bad text from a
  // zero.
  EXPECT_EQ(Global::INT64("4.0"), 0);
  EXPECT_EQ(Global::INT64(1e19), 0);
  // A text loses its fraction, -4.7 to -4, whereas a real is rounded, 4.7 to 5.
  EXPECT_EQ(Util::ToInt64("-4.7"), -4);
  EXPECT_EQ(Util::ToInt64(4.7), 5);
  // Unlike Global::INT32, which stops the same value at INT32_MAX.
  EXPECT_THROW(Util::ToInt32(1e10), ConversionError);
  // The text is 2^32 + 1, and the lowest 32 bits of that are 1.
  EXPECT_EQ(tools::Number("4294967297"), 1);
  // Rounds towards positive infinity, so a negative number moves closer to zero: -2.7 gives -2.
  EXPECT_EQ(Global::CeilToInt64(2.3f), 3);
  EXPECT_EQ(Global::CeilToInt64(-2.7f), -2);
}

// Sets the strict readers beside the lenient ones: for "x", DOULBE64 gives 0 and FLOAT throws.
TEST(Conversions, RealsAndTruthValues) {
  EXPECT_EQ(Global::parseTime("90.5"), 90.5);
  EXPECT_EQ(Global::parseTime(Hash::leaf(90.5)), 90.5);
  // A bare real gives 0, although the same number as a text or inside a leaf is read.
  EXPECT_EQ(Global::parseTime(90.5), 0);
  EXPECT_EQ(Global::DOULBE64("x"), 0);
  EXPECT_THROW(Global::FLOAT("x"), ConversionError);
  EXPECT_TRUE(Global::ToBool(" TRUE "));
  EXPECT_TRUE(Global::ToBool("7"));
  EXPECT_FALSE(Global::ToBool("0"));
  EXPECT_THROW(Global::ToBool("yes"), ConversionError);
  // ToBool takes a real in a leaf as true when it is not zero; GetBoolean refuses the same leaf.
  EXPECT_TRUE(Global::ToBool(Hash::leaf(0.5)));
  EXPECT_THROW(_Global::GetBoolean(Hash::leaf(0.5)), ConversionError);
}

TEST(Conversions, Texts) {
  const std::pair<Value, const char*> cases[] = {{3.0, "3"},
                                                 {0.0001, "0.0001"},
                                                 {1e-5, "1E-05"},
                                                 {123456789012345.0, "123456789012345"},
                                                 {1e15, "1E+15"},
                                                 {0.1f, "0.1"},
                                                 {1234567.875, "1234567.875"},
                                                 {true, "True"},
                                                 {Hash::make(), ""}};
  for (const auto& [value, text] : cases) EXPECT_EQ(Global::GetString(value), text);
}

// Turns "de " before a placeholder into "d'" when the argument of that number begins with a vowel,
// accented ones included, and leaves the placeholder for a later Format. The word must stand
// alone, so "Code {0}" and "Mode {0}" stay; a capital D is kept; a number, an empty text or an H
// brings no change.
TEST(Formats, FrenchElision) {
  const std::tuple<const char*, std::vector<Value>, const char*> cases[] = {
      {"Compétences de {0}", {"Aldous Fenwick"}, "Compétences d'{0}"},
      {"Compétences de {0}", {"Brenna Marsh"}, "Compétences de {0}"},
      {"De {0} à {1}", {"Ashford", "Ébène"}, "D'{0} à {1}"},
      {"Les troupes de {1} ont quitté {0}.", {"Ashford", "Élise"}, "Les troupes d'{1} ont quitté {0}."},
      {"Un groupe de {0} archers", {8}, "Un groupe de {0} archers"},
      {"Butin de {0}", {"Hydre"}, "Butin de {0}"},
      {"Le prix de {0}", {""}, "Le prix de {0}"},
      {"Code {0}", {"Aldous"}, "Code {0}"},
      {"Mode {0}", {"Aldous"}, "Mode {0}"},
      {"(de {0})", {"Ashford"}, "(d'{0})"}};
  for (const auto& [pattern, arguments, elided] : cases)
    EXPECT_EQ(Global::ElideBeforeVowels(pattern, arguments), elided) << pattern;
}

TEST(Formats, Amounts) {
  // Figures are cut and not rounded, so that 99999 stays 99.9k and never shows as 100k. A decimal
  // part of zero goes: 1099 cuts to 1.0 and is written 1k.
  const std::pair<std::int64_t, const char*> shortForms[] = {
      {-5000, "-5000"},    {999, "999"},        {1099, "1k"},          {1999, "1.9k"},
      {99999, "99.9k"},    {123456, "123k"},    {1009999, "1m"},       {1050000, "1.05m"},
      {12345678, "12.3m"}, {123456789, "123m"}, {1500000000, "1.50b"}, {1234500000000, "1234b"}};
  for (const auto& [n, text] : shortForms) EXPECT_EQ(Global::NumSimlify(n), text);
  // INT64_MIN has no positive counterpart in 64 bits, so its sign cannot simply be turned before
  // grouping. NumFormatText groups the digits of the text itself, which lets it take 21 of them,
  // and returns a text that is no whole number as it came.
  expectTexts({
      {Global::NumFormat(-123456), "-123,456"},
      {Global::NumFormat(INT64_MIN), "-9,223,372,036,854,775,808"},
      {Global::NumFormatText("25000"), "25,000"},
      {Global::NumFormatText("-1234"), "-1,234"},
      {Global::NumFormatText("123456789012345678901"), "123,456,789,012,345,678,901"},
      {Global::NumFormatText("2.5k"), "2.5k"},
      {Global::NumFormatText("-"), "-"},
      {Global::NumFormatText(""), ""},
      {Global::NumOnlyToMillion(1000000), "1,000,000"},
      {Global::NumOnlyToMillion(1995000), "2.00M"},
      {Global::NumFormatSimlify(999, 4), "999"},
      {Global::NumFormatSimlify(12345, 4), "12k"},
      {Global::NumFormatSimlify(1234567890123, 4), "1,234b"},
      {Global::NumFormatSimlifyNoPartition(1234567, 6), "1234k"},
      {Global::NumSimlifyWithDemicalLength(1500, 2), "1.5k"},
      {Global::NumSimlifyWithDemicalLength(1000999, 1), "1001k"},
      {Global::NumSimlifyWithDemicalLength(1001000, 1), "1m"},
      {Global::NumSimlifyWithDemicalLength(5000000000000, 1), "5000b"},
      {Global::NumSimlify2(2000000000), "2,000,000k"},
      {Utility::NumberSimlify(1000), "1.0k"},
      {Utility::NumberSimlify(1000000000000), "999b"},
  });
}

// One millisecond before the epoch has to fall in the second before it, 23:59:59:999; a division
// that cuts towards zero would land on 1970 instead. The last row shows five minutes past midnight
// as 12:05 on the twelve-hour clock.
TEST(Formats, DurationsAndDates) {
  expectTexts({
      {Global::timeFormatStr(90061), "1d1h1m"},
      {Global::timeFormatStr(3600), "1h0m0s"},
      {Global::timeFormatStr(-5), "-5s"},
      {Global::timeFormatStrPlus(-5), "0s"},
      {Global::timeHHMMSSStr(93784), "1d 02:03:04"},
      {Global::timeHHMMStr(-1), "00:00"},
      {Global::timeMMSSStr(3725), "02:05"},
      {Global::timeFormatStrShort(3725), "1h 2m"},
      {Global::timeFormatShortStr(0, true), ""},
      {Global::timeFormatShortStr(90000, false), "25h0m"},
      {Global::timeFormatShortStr(3725, true), "1h 2m 5s"},
      {Global::timeFormatExceptDate(3900), "1:05"},
      {Global::CurNewDateTime(1709210096), "2024-02-29 12:34:56"},
      {Global::NewDateTime(-1), "1969-12-31 23:59:59:999"},
      {Util::FormatUnixTime(300, "MMM d h:mm tt"), "Jan 1 12:05\u00a0AM"},
  });
  // A time beyond what the calendar can express is refused and not wrapped to some other date.
  EXPECT_THROW(Global::CurNewDateTime(INT64_MAX), ConversionError);
}

TEST(Helpers, Texts) {
  // Format fills placeholders one number after another over the whole text, so the {1} that the
  // first argument brings in is filled as well: "a{1}-{1}" becomes "ab-b". ReplaceAt counts
  // characters and not bytes, or the two-byte é would be split. ColorToHex leaves out alpha, and a
  // channel of 300 is held at ff.
  expectTexts({
      {Global::Format("{0}-{1}", {"a{1}", "b"}), "ab-b"},
      {Global::TrimStringByAsciiLength("龙龙龙", 3), "龙龙"},
      {Global::TrimStringByAsciiLength("😀😀", 1), "😀"},
      {Global::ReplaceAt("héllo", 2, 9, "y"), "héy"},
      {Util::GetStringParam("a=1&tab=2&c", "tab=", "&"), "2"},
      {Global::ColorToHex(Global::ARGB("0x00FF8000")), "ff8000"},
      {Constant::ColorValue::ToHTMLHexString(5, 300, 0), "#05ff00"},
      {Constant::Map::TileServerBlockName(5, 6), "bl_0_bt_5"},
      {Util::getMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72"},
      {UtilityTools::ComputeSHA1HexStringFromString(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
  });
  // The entries are parted by colons, and of each the piece after the last underscore is taken.
  EXPECT_EQ(Global::GetStringListByStr("u_1_50:u_2_7"), (std::vector<std::string>{"50", "7"}));
  EXPECT_TRUE(Global::GetStringListByStr("").empty());
  EXPECT_EQ(Util::GetCRCHash("123456789"), 0xCBF43926u);
  EXPECT_EQ(UtilityTools::GetNumberInt("tab12"), 12);
  EXPECT_EQ(UtilityTools::GetNumberInt("1.5"), -1);
  // Any of the separators ends a piece, and the empty piece between two commas is dropped.
  EXPECT_THAT(Util::GetStrings("a--b,,c", {"--", ","}), ElementsAre("a", "b", "c"));
  EXPECT_THAT(BaseVO::getIntArrayFromString("3, 4,,5", ','), ElementsAre(3, 4, 5));
  EXPECT_TRUE(UtilityTools::IsValidEmail("o'neil.a+b@my-host.example"));
  // Among the faults here are a domain without a dot, two @ signs, a blank, two dots in a row, a
  // closing dot, and a plus sign in the domain, though one before the @ is accepted above.
  for (const char* bad : {"", "a@host", "a@@b.c", "a b@c.d", "a..b@c.d", "a@b.", "a@b+c.d"})
    EXPECT_FALSE(UtilityTools::IsValidEmail(bad)) << bad;
}

TEST(Helpers, TextsEqualIgnoringCase) {
  // The brackets guard the folding: '[' and '{' differ by the same bit as 'A' and 'a', so folding
  // by that bit alone would call them equal. Letters beyond ASCII fold too, as Ä with ä.
  const std::vector<std::tuple<std::string_view, std::string_view, bool>> cases{{"messageId", "MESSAGEID", true},
                                                                                {"unixTime", "unixtime", true},
                                                                                {"abc", "abd", false},
                                                                                {"ab", "abc", false},
                                                                                {"", "", true},
                                                                                {"[a]", "{A}", false},
                                                                                {"Ärger", "äRGER", true},
                                                                                {"a", "ä", false},
                                                                                {"straße", "STRAßE", true}};
  for (const auto& [a, b, equal] : cases) EXPECT_EQ(Text::equalsIgnoreCase(a, b), equal) << a << " " << b;
}

// ARGB reads alpha first and then red, green and blue, from the right: "80FF0000" is red at
// 128/255, and missing leading digits count as zero. HexToColor instead reads red, green and blue
// from the left, needs six digits and ignores what follows them.
TEST(Helpers, ColoursAndStoneFamilies) {
  using engine::Color;
  EXPECT_EQ(Global::ARGB("0xFFFFFFFF"), Color::white());
  EXPECT_EQ(Global::ARGB(""), Color::white());
  EXPECT_EQ(Global::ARGB("FF8000"), Color::rgb(0xFF8000, 0));  // six digits leave alpha at 0
  EXPECT_EQ(Global::ARGB("80FF0000"), Color::rgb(0xFF0000, 128.0f / 255));
  EXPECT_EQ(Global::HexToColor("ff8000zz"), Color::rgb(0xFF8000));
  // No digits, a letter that is not hexadecimal, more than 32 bits, and a sign.
  for (const char* bad : {"0x", "GG0000", "0x1FFFFFFFF", "-1"}) EXPECT_THROW(Global::ARGB(bad), ConversionError) << bad;
  EXPECT_THROW(Global::HexToColor("ff80"), ConversionError);
  // A family is the item rounded down to a hundred, 42199 to 42100, within 42000 to 42399; outside
  // that range the answer is -1.
  const std::pair<int, int> stones[] = {{42000, 42000}, {42199, 42100}, {42399, 42300}, {41999, -1}, {42400, -1}};
  for (const auto& [item, family] : stones) EXPECT_EQ(Global::GetStoneType(item), family) << item;
}

// Paths are split at dots, and a step that is missing anywhere, even the first of "x.b.c", reads
// as zero or empty text and does not throw. A table asked for a number, like "a", reads as 0 too.
TEST(Helpers, ARecordReadsMissingPathsAsNothing) {
  BaseVO record;
  record.mergeDataFrom(Hash{{"a", Hash{{"n", "12"}, {"f", "1.5"}}}, {"t", Hash::make()}});
  EXPECT_EQ(record.getInt("a.n"), 12);
  EXPECT_EQ(record.getLong("a.n"), 12);
  EXPECT_FLOAT_EQ(record.getFloat("a.f"), 1.5f);
  EXPECT_EQ(record.getInt("a.b"), 0);
  EXPECT_EQ(record.getInt("x.b.c"), 0);
  EXPECT_EQ(record.getFloat("a"), 0);
  EXPECT_EQ(record.getString("t"), "");
  EXPECT_EQ(record.getString("a.b"), "");
  EXPECT_TRUE(BaseVO::getIntArrayFromString("", ',').empty());
  // Merging an empty Hash clears the record; it does not leave the earlier data standing.
  record.mergeDataFrom(Hash());
  EXPECT_EQ(record.getInt("a.n"), 0);
}

// A value that is already an integer gives the default, as does a text with anything after its
// digits.
TEST(Helpers, ParametersMustBeTexts) {
  const Hash node{{"number", 7}, {"text", "7"}, {"junk", "7x"}};
  EXPECT_EQ(Global::GetParamIntFromHashObj(node, "text", -1), 7);
  EXPECT_EQ(Global::GetParamIntFromHashObj(node, "number", -1), -1);
  EXPECT_EQ(Global::GetParamIntFromHashObj(node, "junk", -1), -1);
}

TEST(TArray, BehavesLikeAScriptArray) {
  TArray list{3};
  // Puts the new entries in front and returns the new length, 4.
  EXPECT_EQ(list.Unshift(0, {1, 2}), 4);
  // A negative index counts from the end, so -2 takes the last two and an end of -1 leaves out the
  // last.
  EXPECT_EQ(list.slice(-2).ToString(), "2,3");
  EXPECT_EQ(list.slice(0, -1).ToString(), "0,1,2");
  EXPECT_THROW(list.slice(3, 1), std::out_of_range);
  // Removes two entries from index 1 and puts the 9 in their place, giving 0,9,3. Writing index 4
  // then leaves a gap at 3, which prints as empty text and sorts first.
  list.splice(1, 2, {9});
  list.SetItem(4, 1.5);
  EXPECT_EQ(list.ToString(), "0,9,3,,1.5");
  EXPECT_EQ(list.Sort().join("|"), "|0|1.5|3|9");
  EXPECT_THROW(TArray().pop(), std::out_of_range);
}

// A value ends at a second equals sign and the first line for a name wins, so CLIENT_VERSION is
// 1.2 and neither 3 nor 9. A line without a name is passed over, and a list is split at its commas
// with the blanks kept.
TEST(BuildSetting, ReadsItsLines) {
  BuildSetting::apply(
      "INTERNAL_VERSION=off\r\nCLIENT_VERSION=1.2=3\nCLIENT_VERSION=9\n=x\n#ANDROID_CATES=1, 2\nDEBUG_MODE");
  EXPECT_EQ(BuildSetting::INTERNAL_VERSION, 0);
  EXPECT_EQ(BuildSetting::DEBUG_MODE, 1);
  EXPECT_EQ(BuildSetting::CLIENT_VERSION, "1.2");
  EXPECT_THAT(BuildSetting::ANDROID_CATES, ElementsAre("1", " 2"));
  // Applying an empty text restores the defaults, which later tests rely on.
  BuildSetting::apply("");
  EXPECT_EQ(BuildSetting::CLIENT_VERSION, "16.6.3");
}

TEST(Log, KeepsFortyLinesAndOnlyInInternalBuilds) {
  BuildSetting::load(true);
  for (int i = 0; i < 41; ++i) Global::Log(fmt::format("line {} #", i));
  BuildSetting::load(false);
  Global::Log("dropped");
  ASSERT_EQ(LogStack::Logs().size(), 40u);
  EXPECT_THAT(LogStack::Logs().front(), testing::MatchesRegex("line 1 #[0-9]+"));
  BuildSetting::apply("");
}

}  // namespace
}  // namespace vellgard
