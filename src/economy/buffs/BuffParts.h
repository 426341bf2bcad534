// Takes a buff apart into the boosts that make it up, each with a percent and an end of its own.
#pragma once

#include "economy/BuffRecords.h"

namespace vellgard {

struct BuffInfo {
  std::string Tip;  ///< The percent, or nothing.
  std::string IconImage;
  std::int64_t Secound = 0;  ///< When it ends.
  /// The string key that a part without an end shows in place of a time.
  std::string TimeStr = {};
  std::int64_t StartTime = 0;

  bool Forever() const { return !TimeStr.empty(); }
  bool Enable(std::int64_t now) const { return Forever() || now < Secound; }
};

struct BuffParts {
  static BuffParts of(const BuffDetail& detail, std::int64_t now);

  std::vector<BuffInfo> event, personal, alliance;
};

}  // namespace vellgard
