#pragma once

// One set of localized strings, in the line format "key:value" with backslash escapes.

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace vellgard {

class Strings {
 public:
  /// The sets by race id. The table writer merges into them, so hold `mutex` while using the map or its sets.
  static std::map<int, Strings> StringsDict;
  static std::mutex mutex;
  /// The campaign's set; main thread only.
  static std::unique_ptr<Strings> PVEStrings;

  static void free();
  static int HexToInt(char digit);  ///< -1 for anything else.

  Strings() = default;
  explicit Strings(std::string_view bytes) { parseBytes(bytes); }

  /// Adds and replaces entries. Text after the last line end is ignored.
  void parseBytes(std::string_view bytes);

  std::string LoadStr(std::string_view key) const { return GetStr(key, key); }
  std::string operator[](std::string_view key) const { return LoadStr(key); }
  std::string GetStr(std::string_view key, std::string_view fallback) const;
  bool Contains(std::string_view key) const { return strings_.contains(key); }
  std::string ToString() const;

 private:
  std::map<std::string, std::string, std::less<>> strings_;
};

}  // namespace vellgard
