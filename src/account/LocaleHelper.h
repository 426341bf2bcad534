// Limits that depend on the player's language.
#pragma once

#include <string_view>

#include "app/Datas.h"

namespace vellgard {

class LocaleHelper {
 public:
  /// The fewest and the most characters of a name in the player's language.
  static int GetMinNameLimit();
  static int GetMaxNameLimit();
  /// Whether a name that a ruler gives himself or a city is one that the realm takes, by the rule that both hold
  /// (`names::isAllowed`).
  static bool IsNameAllowed(std::string_view name);

 private:
  static std::string language() { return Datas::Instance().GetLanguageAb(); }
};

}  // namespace vellgard
