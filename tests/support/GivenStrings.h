// The texts of one race for as long as the test holds them: the strings are the process's own, so they go with it.
#pragma once

#include <string_view>

#include "gamedata/Strings.h"

namespace vellgard {

class GivenStrings {
 public:
  /// `lines` as a strings file has them, one `key:text` a line.
  GivenStrings(int race, std::string_view lines) { Strings::StringsDict[race] = Strings(lines); }
  ~GivenStrings() { Strings::free(); }
  GivenStrings(const GivenStrings&) = delete;
  GivenStrings& operator=(const GivenStrings&) = delete;
};

}  // namespace vellgard
