#pragma once

#include <string>

namespace vellgard {

/// Opens links that lead out of the game, and says so when none could be opened.
class URLManager {
 public:
  static void OpenURL(const std::string& url);
};

}  // namespace vellgard
