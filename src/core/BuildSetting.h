#pragma once

// The settings that differ between builds of the client.

#include <string>
#include <string_view>
#include <vector>

namespace vellgard {

/// Set once at start-up, before any other thread exists, and only read afterwards.
class BuildSetting {
 public:
  static inline int INTERNAL_VERSION = 1;  ///< Not 0 in a tester's build.
  static inline int DEBUG_MODE = 1;
  static inline std::string CLIENT_VERSION = "16.6.3";
  static inline std::vector<std::string> ANDROID_CATES{"0", "1", "2"};
  static inline std::string ANDROID_PUBLISH_VERSION = "Google";

  /// Takes the built-in text "BuildSetting"; `internal` then turns a player's build into a tester's.
  static void load(bool internal = false);
  /// Returns to the defaults, then applies KEY=value lines.
  static void apply(std::string_view text);
};

}  // namespace vellgard
