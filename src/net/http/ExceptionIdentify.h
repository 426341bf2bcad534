#pragma once

#include <string_view>

namespace vellgard {

/// Sorts the text of a failure by what mends it.
class ExceptionIdentify {
 public:
  enum Kind { Syntax = 0, Cast = 1, Other = 2 };

  /// An answer of the wrong type (`Cast`) or malformed text (`Syntax`) is mended by reloading; anything else takes a
  /// restart.
  static Kind Parse(std::string_view message) {
    if (message.find("InvalidCastException") != message.npos) return Cast;
    if (message.find("SyntaxError") != message.npos) return Syntax;
    return Other;
  }
};

}  // namespace vellgard
