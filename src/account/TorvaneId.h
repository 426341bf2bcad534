// The settings page of the publisher's account.
#pragma once

#include "core/Engine.h"

namespace vellgard {

class TorvaneId {
 public:
  static inline int BIPosition = 0;
};

}  // namespace vellgard
