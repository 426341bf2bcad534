// Two small records about colours.
#pragma once

#include "core/Engine.h"

namespace vellgard {

/// An entry of a palette.
struct ColorWithKey : engine::Described {
  VG_CLASS(ColorWithKey, engine::Described)

  std::string keyName;
  Color colorValue;
};

/// How far a blinking text colour has got.
struct ColorChangedProperty {
  int count = 0;
  int curTimes = 0;
  bool isAdd = true;
};

}  // namespace vellgard
