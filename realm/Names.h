#pragma once

#include <cstddef>
#include <string_view>

#include "realm/Form.h"

namespace realm {

/// How many letters a name of a ruler or a city takes in the language that the game writes ("lang"): the scripts
/// that write few letters to a word are given shorter names.
struct NameLength {
  std::size_t fewest, most;
};
NameLength nameLength(std::string_view language);

/// Whether a name holds only what a player types as a name in that language, as its refusal says: letters of the
/// language's own script (Latin everywhere, Hangul in Korean, Han in Chinese), with their accents, and digits, joined
/// by single blanks or by - _ . and '. No symbols, emoji or other scripts, which the other rulers would read as
/// something else or not at all, and nothing that the game's texts read as markup.
bool isPlainName(std::string_view name, std::string_view language);

/// Refuses the request with `code` unless the name is trimmed, plain and of a length that the language allows, in
/// the language that the form's "lang" names (English without one).
void requireName(const Form& form, std::string_view name, int code);

}  // namespace realm
