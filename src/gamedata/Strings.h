#pragma once

// One set of localized strings, in the line format "key:value" with backslash escapes.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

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
  bool Contains(std::string_view key) const { return find(key) != nullptr; }
  /// Every entry in the order of its key, in the line format.
  std::string ToString() const;

 private:
  /// Where a key and its value lie in `text_`.
  struct Entry {
    std::uint32_t key, keyLength, value, valueLength;
  };
  std::string_view keyOf(const Entry& entry) const {
    return std::string_view(text_).substr(entry.key, entry.keyLength);
  }
  std::string_view valueOf(const Entry& entry) const {
    return std::string_view(text_).substr(entry.value, entry.valueLength);
  }
  const Entry* find(std::string_view key) const;

  /// A set holds thousands of short texts, so they lie end to end in one buffer, in the order of their keys, rather
  /// than each in a node and a buffer of its own.
  std::string text_;
  std::vector<Entry> entries_;  ///< In the order of their keys, one for each key.
};

}  // namespace vellgard
