// Limits that depend on the player's language.
#pragma once

#include <string_view>

#include "app/Datas.h"

namespace vellgard {

class LocaleHelper {
 public:
  static int GetMinNameLimit() { return language() == "ko" ? 1 : isChinese() ? 2 : 3; }
  static int GetMaxNameLimit() { return language() == "ko" || isChinese() ? 8 : 15; }
  /// Whether a name that a ruler gives himself or a city is one that the realm takes, as its refusal says: of a
  /// length within the limits, and plain: letters of the language's own script (Latin everywhere, Hangul in Korean,
  /// Han in Chinese) with their accents, and digits, joined by single blanks or by - _ . and ', with no blank at
  /// either end.
  static bool IsNameAllowed(std::string_view name);

 private:
  static std::string language() { return Datas::Instance().GetLanguageAb(); }
  static bool isChinese() { return language() == "zs" || language() == "zt"; }
};

}  // namespace vellgard
