// Every figure, amount and duration form, side by side in each language that the game ships and in a language that
// names no culture: English writes "1,234.5", French "1 234,5" with a narrow space that no line breaks at, and a
// language without a culture falls back to the English marks.
#include <gmock/gmock.h>

#include "app/Datas.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "core/LocaleUtil.h"
#include "core/Util.h"
#include "engine/device/Preferences.h"
#include "tests/support/ScratchDevice.h"

namespace vellgard {
namespace {

using Assets::Script::Common::Utility;

/// One form: what it writes in English, in French and in a language that names no culture.
struct Case {
  // The call is wrapped so that it runs inside the loop of expectForms, after the language has
  // been switched; a text computed while the table is built would come out in whatever language
  // was set before.
  std::function<std::string()> form;
  const char* name;
  const char* english;
  const char* french;
  // Expected under "de", the language that the fixture registers without a cultureName.
  const char* plain;
};

// Fills the first two fields of a Case from one call: the lambda that makes it and its source
// text, which names the row in a failure. The lambda captures nothing, so a form can use literals
// and constants but no local variable.
#define FORM(call) [] { return call; }, #call

// Fixture that registers three languages of its own, one per expected column of Case, and then
// lets expectForms switch between them. The language lives in Datas, which outlasts a single test,
// so it is freed on both sides of each one.
class FormatTables : public ScratchDevice {
 protected:
  FormatTables() {
    // German has no cultureName here, and that absence is what the third column tests. Giving it
    // one would change the marks and dates that the column expects.
    LocaleUtil::Instance().initLanguages(JSONParse::Parse(R"([
        {"langKey":"English", "fileName":"en", "cultureName":"en-US"},
        {"langKey":"French", "fileName":"fr", "cultureName":"fr-FR"},
        {"langKey":"German", "fileName":"de"}])"));
    engine::preferences::setInt("language", SysLang::kEnglish);
    Datas::free();
    Datas::Instance().init();
  }

  // expectForms ends with "de" set, so Datas is freed lest the next test start in that language.
  ~FormatTables() override { Datas::free(); }

  /// Runs each form in each language and names the form that writes something else.
  void expectForms(std::initializer_list<Case> cases) {
    // Pointers to members tie a language code to its column, so that one loop reads the whole
    // table three times. A further language needs a field in Case, an entry here and a
    // registration in the constructor.
    const std::pair<const char*, const char * Case::*> languages[] = {
        {"en", &Case::english}, {"fr", &Case::french}, {"de", &Case::plain}};
    for (const auto& [code, column] : languages) {
      Datas::Instance().setGameLanguage(LocaleUtil::Instance().getLangId(code));
      // The left side is a std::string, so the texts are compared and not the pointers. EXPECT
      // lets the loop go on after a mismatch, so one run reports all the rows that differ.
      for (const Case& form : cases) EXPECT_EQ(form.form(), form.*column) << form.name << " in " << code;
    }
  }
};

// U+202F takes three bytes in UTF-8 and looks like a plain space in a failure message, though a
// plain space would not match.
constexpr const char* kFrGroup = "\u202F";

TEST_F(FormatTables, ThousandsMarksAndAbbreviations) {
  // The French column is built from its marks so that the table lines up.
  const auto fr = [](std::string text) {
    // The search resumes at the place just replaced; the mark put there contains no underscore, so
    // the loop comes to an end.
    for (std::size_t at = 0; (at = text.find('_', at)) != std::string::npos;) text.replace(at, 1, kFrGroup);
    return text;
  };
  // Case keeps bare pointers, so these texts need an owner that lives until expectForms returns.
  // The rows refer to them by index: a text added in the middle shifts the ones after it.
  static const std::string frCases[] = {fr("1_234_567"), fr("-1_234"), fr("1_000_000"), fr("1,00M"),
                                        fr("1,23M"),     fr("1_234b"), fr("999_999"),   fr("2_000_000k")};
  // Rounding differs by function. NumSimlify cuts: 1999 gives 1.9k, and 1009999 gives 1m, because
  // its second decimal only becomes 1 at 1010000. NumSimlifyWithDemicalLength rounds and drops
  // closing zeros: 1250 with one decimal gives 1.3k, 2000 with three gives 2k. NumOnlyToMillion
  // writes exactly a million in full and abbreviates from 1000001 on.
  expectForms({
      {FORM(Global::NumFormat(0)), "0", "0", "0"},
      {FORM(Global::NumFormat(999)), "999", "999", "999"},
      {FORM(Global::NumFormat(1234567)), "1,234,567", frCases[0].c_str(), "1,234,567"},
      {FORM(Global::NumFormat(-1234)), "-1,234", frCases[1].c_str(), "-1,234"},
      {FORM(Global::NumOnlyToMillion(0)), "0", "0", "0"},
      {FORM(Global::NumOnlyToMillion(1000000)), "1,000,000", frCases[2].c_str(), "1,000,000"},
      {FORM(Global::NumOnlyToMillion(1000001)), "1.00M", frCases[3].c_str(), "1.00M"},
      {FORM(Global::NumOnlyToMillion(1234567)), "1.23M", frCases[4].c_str(), "1.23M"},
      {FORM(Global::NumFormatSimlify(999, 4)), "999", "999", "999"},
      {FORM(Global::NumFormatSimlify(12345, 4)), "12k", "12k", "12k"},
      {FORM(Global::NumFormatSimlify(1234567, 4)), "1m", "1m", "1m"},
      {FORM(Global::NumFormatSimlify(1234567890123, 4)), "1,234b", frCases[5].c_str(), "1,234b"},
      {FORM(Global::NumFormatSimlifyNoPartition(1234567890123, 4)), "1234b", "1234b", "1234b"},
      {FORM(Global::NumSimlifyWithDemicalLength(1000, 2)), "1000", "1000", "1000"},
      {FORM(Global::NumSimlifyWithDemicalLength(1500, 1)), "1.5k", "1,5k", "1.5k"},
      {FORM(Global::NumSimlifyWithDemicalLength(1250, 1)), "1.3k", "1,3k", "1.3k"},
      {FORM(Global::NumSimlifyWithDemicalLength(1500, 0)), "2k", "2k", "2k"},
      {FORM(Global::NumSimlifyWithDemicalLength(1500, -1)), "2k", "2k", "2k"},
      {FORM(Global::NumSimlifyWithDemicalLength(2000, 3)), "2k", "2k", "2k"},
      {FORM(Global::NumSimlifyWithDemicalLength(1000999, 0)), "1001k", "1001k", "1001k"},
      {FORM(Global::NumSimlifyWithDemicalLength(1001000, 2)), "1m", "1m", "1m"},
      {FORM(Global::NumSimlify(-5000)), "-5000", "-5000", "-5000"},
      {FORM(Global::NumSimlify(999)), "999", "999", "999"},
      {FORM(Global::NumSimlify(1000)), "1k", "1k", "1k"},
      {FORM(Global::NumSimlify(1100)), "1.1k", "1,1k", "1.1k"},
      {FORM(Global::NumSimlify(1999)), "1.9k", "1,9k", "1.9k"},
      {FORM(Global::NumSimlify(12345)), "12.3k", "12,3k", "12.3k"},
      {FORM(Global::NumSimlify(123456)), "123k", "123k", "123k"},
      {FORM(Global::NumSimlify(1009999)), "1m", "1m", "1m"},
      {FORM(Global::NumSimlify(1010000)), "1.01m", "1,01m", "1.01m"},
      {FORM(Global::NumSimlify(12345678)), "12.3m", "12,3m", "12.3m"},
      {FORM(Global::NumSimlify(1500000000)), "1.50b", "1,50b", "1.50b"},
      {FORM(Global::NumSimlify(15500000000)), "15.5b", "15,5b", "15.5b"},
      {FORM(Global::NumSimlify2(999999)), "999,999", frCases[6].c_str(), "999,999"},
      {FORM(Global::NumSimlify2(1234567)), "1.23m", "1,23m", "1.23m"},
      {FORM(Global::NumSimlify2(2000000000)), "2,000,000k", frCases[7].c_str(), "2,000,000k"},
      {FORM(Utility::NumberSimlify(999)), "999", "999", "999"},
      {FORM(Utility::NumberSimlify(1000)), "1.0k", "1,0k", "1.0k"},
      {FORM(Utility::NumberSimlify(2500000)), "2.5m", "2,5m", "2.5m"},
      {FORM(Utility::NumberSimlify(999999999999)), "1000.0b", "1000,0b", "1000.0b"},
      {FORM(Utility::NumberSimlify(1000000000000)), "999b", "999b", "999b"},
      {FORM(Global::FilterStringToNumberStr("a1,2 3")), "123", "123", "123"},
  });
}

// 90061 seconds are 86400 + 3600 + 60 + 1, a day, an hour, a minute and a second; timeFormatStr
// leaves out the seconds once there is a day. In these rows French differs by its letter for the
// day alone, j for d.
TEST_F(FormatTables, Durations) {
  // The functions part ways at the edges. Of -5, timeFormatStr keeps the sign while
  // timeFormatStrPlus stops at 0s. Of 3725, timeMMSSStr drops the full hour and writes 02:05. Of
  // 90000, timeFormatShortStr counts 25 hours, while timeFormatExceptDate takes the day away and
  // leaves 1:00.
  expectForms({
      {FORM(Global::timeFormatStr(90061)), "1d1h1m", "1j1h1m", "1d1h1m"},
      {FORM(Global::timeFormatStr(86400)), "1d0h0m", "1j0h0m", "1d0h0m"},
      {FORM(Global::timeFormatStr(3725)), "1h2m5s", "1h2m5s", "1h2m5s"},
      {FORM(Global::timeFormatStr(65)), "1m5s", "1m5s", "1m5s"},
      {FORM(Global::timeFormatStr(0)), "0s", "0s", "0s"},
      {FORM(Global::timeFormatStr(-5)), "-5s", "-5s", "-5s"},
      {FORM(Global::timeFormatStrPlus(-5)), "0s", "0s", "0s"},
      {FORM(Global::timeHHMMSSStr(0)), "00:00:00", "00:00:00", "00:00:00"},
      {FORM(Global::timeHHMMSSStr(59)), "00:00:59", "00:00:59", "00:00:59"},
      {FORM(Global::timeHHMMSSStr(93784)), "1d 02:03:04", "1j 02:03:04", "1d 02:03:04"},
      {FORM(Global::timeHHMMStr(0)), "00:00", "00:00", "00:00"},
      {FORM(Global::timeHHMMStr(93784)), "1d 02:03", "1j 02:03", "1d 02:03"},
      {FORM(Global::timeMMSSStr(3725)), "02:05", "02:05", "02:05"},
      {FORM(Global::timeMMSSStr(-3)), "00:00", "00:00", "00:00"},
      {FORM(Global::timeFormatStrShort(90061)), "1d 1h", "1j 1h", "1d 1h"},
      {FORM(Global::timeFormatStrShort(3725)), "1h 2m", "1h 2m", "1h 2m"},
      {FORM(Global::timeFormatStrShort(65)), "1m 5s", "1m 5s", "1m 5s"},
      {FORM(Global::timeFormatStrShort(5)), "5s", "5s", "5s"},
      {FORM(Global::timeFormatShortStr(0, true)), "", "", ""},
      {FORM(Global::timeFormatShortStr(5, false)), "5s", "5s", "5s"},
      {FORM(Global::timeFormatShortStr(65, true)), "1m5s", "1m5s", "1m5s"},
      {FORM(Global::timeFormatShortStr(3725, true)), "1h 2m 5s", "1h 2m 5s", "1h 2m 5s"},
      {FORM(Global::timeFormatShortStr(90000, false)), "25h0m", "25h0m", "25h0m"},
      {FORM(Global::timeFormatExceptDate(3900)), "1:05", "1:05", "1:05"},
      {FORM(Global::timeFormatExceptDate(90000)), "1:00", "1:00", "1:00"},
  });
}

TEST_F(FormatTables, Dates) {
  // Being constexpr, it can be read by the lambdas of FORM, which capture nothing.
  constexpr std::int64_t kMayDay = 1714571100;  // 2024-05-01 13:45 UTC
  // The mark before PM is a no-break space, U+00A0. Without a culture the date turns to
  // year-month-day but the clock of DateTime stays at twelve hours. NewDateTime takes
  // milliseconds, hence the factor of 1000, and the 7 added comes out as :007.
  expectForms({
      {FORM(Global::DateTime(kMayDay)), "May 1, 1:45\u00a0PM", "1 mai, 13:45", "2024-05-01, 1:45\u00a0PM"},
      {FORM(Global::DateTime24(kMayDay)), "May 1\n 13:45", "1 mai\n 13:45", "2024-05-01, 13:45"},
      {FORM(Global::CurNewDateTime(kMayDay)), "2024-05-01 13:45:00", "2024-05-01 13:45:00", "2024-05-01 13:45:00"},
      {FORM(Global::NewDateTime(kMayDay * 1000 + 7)), "2024-05-01 13:45:00:007", "2024-05-01 13:45:00:007",
       "2024-05-01 13:45:00:007"},
      {FORM(Util::FormatUnixTime(kMayDay, "HH:mm")), "13:45", "13:45", "13:45"},
      {FORM(Utility::DateTime(kMayDay, "yyyy/MM/dd")), "2024/05/01", "2024/05/01", "2024/05/01"},
  });
}

// These helpers give the same text in all three languages. A wide character counts as two and the
// one that reaches the limit is kept whole: in the second row "a" makes 1, the next makes 3, and
// the cut at 2 falls after it. ReplaceAt takes a start and a length, and a length past the end
// stops at the end.
TEST_F(FormatTables, TextsCutByWidth) {
  expectForms({
      {FORM(Global::TrimStringByAsciiLength("abc", 0)), "", "", ""},
      {FORM(Global::TrimStringByAsciiLength("a\u9f99b", 2)), "a\u9f99", "a\u9f99", "a\u9f99"},
      {FORM(Global::ReplaceAt("hello", 1, 2, "XY")), "hXYlo", "hXYlo", "hXYlo"},
      {FORM(Global::ReplaceAt("hello", 3, 9, "!")), "hel!", "hel!", "hel!"},
      {FORM(Util::GetStringParam("a=1&b=2", "c=", "&")), "", "", ""},
      {FORM(Util::GetStringParam("a=1&b=2", "b=", "&")), "2", "2", "2"},
  });
}

}  // namespace
}  // namespace vellgard
