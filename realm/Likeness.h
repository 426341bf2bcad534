#pragma once

#include <string_view>

namespace realm {

/// Whether two names read as one on the screen: the same letters in any case, or letters of other scripts that are
/// drawn alike, such as a Cyrillic "е" for a Latin "e".
bool readAlike(std::string_view one, std::string_view other);

}  // namespace realm
