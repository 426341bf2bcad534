// One error pop-up that waits its turn.
#pragma once

#include <functional>
#include <string>

#include "engine/Geometry.h"

namespace vellgard {

struct Error {
  std::string title;
  std::string errorMsg;
  std::string btnName;
  std::function<void()> action;
  /// The content area; without a size the dialog uses its own.
  engine::Rect rect;
  bool closeAble = false;
};

}  // namespace vellgard
