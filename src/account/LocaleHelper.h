// Limits that depend on the player's language.
#pragma once

#include "app/Datas.h"

namespace vellgard {

class LocaleHelper {
 public:
  static int GetMinNameLimit() { return language() == "ko" ? 1 : isChinese() ? 2 : 3; }
  static int GetMaxNameLimit() { return language() == "ko" || isChinese() ? 8 : 15; }

 private:
  static std::string language() { return Datas::Instance().GetLanguageAb(); }
  static bool isChinese() { return language() == "zs" || language() == "zt"; }
};

}  // namespace vellgard
