/*
 * Decides whether a typed name is acceptable for a game language. isAllowed counts the characters
 * against lengthIn and then leaves the content to isPlain, which walks the UTF-8 text once, sorts
 * each character with markOf and checks it against the mark before it. An unrecognised language
 * code falls back to the Latin rules.
 */
#include "net/proto/Names.h"

#include <cstdint>

#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

namespace vellgard::names {
namespace {

bool isKorean(std::string_view language) { return language == "ko"; }
// The codes are the game's own "zs" and "zt"; a code such as "zh" would get Latin letters only and
// a length of 3 to 15.
bool isChinese(std::string_view language) { return language == "zs" || language == "zt"; }

enum class Mark { Letter, Accent, Joiner, Blank, Other };

Mark markOf(UChar32 character, std::string_view language) {
  // Digits must be caught before the alphabetic test, which they would fail. Only ASCII digits
  // count.
  if (character >= '0' && character <= '9') return Mark::Letter;
  if (character == ' ') return Mark::Blank;
  if (character == '-' || character == '_' || character == '.' || character == '\'') return Mark::Joiner;
  // Accents are picked out before the script test: U+0301, for one, belongs to the script
  // Inherited and would end as Other.
  const auto kind = u_charType(character);
  if (kind == U_NON_SPACING_MARK || kind == U_COMBINING_SPACING_MARK) return Mark::Accent;
  if (!u_hasBinaryProperty(character, UCHAR_ALPHABETIC)) return Mark::Other;
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(character, &status);
  const bool ours = U_SUCCESS(status) && (script == USCRIPT_LATIN || (isKorean(language) && script == USCRIPT_HANGUL) ||
                                          (isChinese(language) && script == USCRIPT_HAN));
  return ours ? Mark::Letter : Mark::Other;
}

}  // namespace

Length lengthIn(std::string_view language) {
  if (isKorean(language)) return {1, 8};
  if (isChinese(language)) return {2, 8};
  return {3, 15};
}

bool isPlain(std::string_view name, std::string_view language) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(name.data());
  const auto size = static_cast<std::int32_t>(name.size());
  Mark last = Mark::Blank;  // No blank may come first.
  bool anyLetter = false;
  for (std::int32_t at = 0; at < size;) {
    UChar32 character = 0;
    U8_NEXT(bytes, at, size, character);
    // U8_NEXT yields a negative value for malformed UTF-8, so a broken byte sequence refuses the
    // name.
    const Mark mark = character < 0 ? Mark::Other : markOf(character, language);
    // An accent sits on a letter; a blank stands between two words.
    if (mark == Mark::Other || (mark == Mark::Accent && last != Mark::Letter && last != Mark::Accent) ||
        (mark == Mark::Blank && last == Mark::Blank))
      return false;
    anyLetter = anyLetter || mark == Mark::Letter;
    last = mark;
  }
  // Digits count as letters, so "123" passes, while "--" fails for want of one and "Al " fails on
  // its closing blank.
  return anyLetter && last != Mark::Blank;
}

bool isAllowed(std::string_view name, std::string_view language) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(name.data());
  const auto size = static_cast<std::int32_t>(name.size());
  std::size_t count = 0;
  // Counts code points, not bytes: a precomposed é is one, but e followed by U+0301 is two. An
  // empty name counts 0 and falls below every minimum.
  for (std::int32_t at = 0; at < size; ++count) U8_FWD_1(bytes, at, size);
  const auto [fewest, most] = lengthIn(language);
  return count >= fewest && count <= most && isPlain(name, language);
}

}  // namespace vellgard::names
