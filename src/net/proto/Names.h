// The rule that the realm holds a name of a ruler or a city to, which the client checks before it asks.
#pragma once

#include <cstddef>
#include <string_view>

namespace vellgard::names {

/// How many characters such a name takes in the language that the game writes: the scripts that write few letters
/// to a word are given shorter names.
struct Length {
  std::size_t fewest, most;
};
Length lengthIn(std::string_view language);

/// Whether a name holds only what a player types as a name in that language: letters of the language's own script
/// (Latin everywhere, Hangul in Korean, Han in Chinese), with their accents, and digits, joined by single blanks or by
/// - _ . and ', with no blank at either end. No symbols, emoji or other scripts, which the other rulers would read as
/// something else or not at all, and nothing that the game's texts read as markup.
bool isPlain(std::string_view name, std::string_view language);

/// Plain, and of as many characters as the language allows.
bool isAllowed(std::string_view name, std::string_view language);

}  // namespace vellgard::names
