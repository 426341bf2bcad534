#pragma once

// Reads JSON text into a value tree.

#include <stdexcept>
#include <string_view>

#include "core/HashObject.h"

namespace vellgard {

/// Malformed JSON. The message gives the reason and the position, and quotes the whole text.
class JsonSyntaxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Every number is read as a double; `[]`, `{}` and `null` all become empty nodes. Usable from any thread.
class JSONParse {
 public:
  static constexpr int kMaxDepth = 256;

  /// A reader keeps nothing between texts, so a new one and the shared one are alike.
  static JSONParse Instance() { return {}; }
  static JSONParse defaultInst() { return {}; }

  /// The root of an object or array; empty for a bare scalar or blank text. Throws JsonSyntaxError.
  static Hash Parse(std::string_view source);

 private:
  class Reader;
};

}  // namespace vellgard
