#pragma once

// Small operations on UTF-8 text that the standard library lacks.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vellgard::Text {

std::string_view trim(std::string_view text);
/// Empty pieces are kept, so there is always at least one.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::vector<std::string> split(std::string_view text, char separator);
std::string join(std::span<const std::string> pieces, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Writes backslashes, line feeds and carriage returns as backslash escapes.
std::string escapeLine(std::string_view text);
bool contains(std::string_view text, std::string_view part);

std::string lower(std::string_view text);
std::string upper(std::string_view text);
/// A word or a name for the middle of a sentence: its first letter in lower case, as "To" in "from Ashford to
/// Brackwater".
std::string lowerFirst(std::string_view text);
/// A phrase for the start of a line, such as a name that the middle of a sentence writes as "the World Boss".
std::string upperFirst(std::string_view text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);

/// An optional sign and digits, with white space around them; nothing when it is not that, or too large.
std::optional<std::int64_t> parseInteger(std::string_view text);
std::optional<double> parseReal(std::string_view text);

void appendUtf8(std::string& text, char32_t character);
std::u16string toUtf16(std::string_view text);
std::string fromUtf16(std::u16string_view units);
int length(std::string_view text);  ///< In UTF-16 units.
/// Start and count are in UTF-16 units and are clamped to the text.
std::string substring(std::string_view text, int start, int count = INT32_MAX);

}  // namespace vellgard::Text
