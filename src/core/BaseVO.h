#pragma once

// The base of records that wrap one node of an answer or of the seed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/HashObject.h"

namespace vellgard {

/// Keys are dotted paths; what is missing reads as 0 or "".
class BaseVO : public engine::Record {
 public:
  virtual void mergeDataFrom(const Hash& src) { rawData = src; }

  Hash getValue(std::string_view keyPath) const { return rawData.at(keyPath); }
  int getInt(std::string_view keyPath) const { return getValue(keyPath).toInt(); }
  std::int64_t getLong(std::string_view keyPath) const { return getValue(keyPath).toLong(); }
  float getFloat(std::string_view keyPath) const { return getValue(keyPath).toFloat(); }
  std::string getString(std::string_view keyPath) const { return getValue(keyPath).toText(); }

  /// "3, 4,,5" gives 3, 4 and 5.
  static std::vector<int> getIntArrayFromString(std::string_view text, char split);

  Hash rawData;
};

}  // namespace vellgard
