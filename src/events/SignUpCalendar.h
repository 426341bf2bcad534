// The calendar of daily sign-in rewards.
#pragma once

#include <functional>

#include "core/Engine.h"
#include "core/Unbuilt.h"

namespace vellgard {

class SignUpCalendar {
 public:
  static void Init(const std::function<void()>& /*callback*/) { VG_UNBUILT(); }
  static void Update() { VG_UNBUILT(); }
  static int Year() {
    VG_UNBUILT();
    return {};
  }
  static int MonthInt() {
    VG_UNBUILT();
    return {};
  }
};

}  // namespace vellgard
