// Rectangles compared within a hundredth of a unit, for places that a scale has moved.
#pragma once

#include <gtest/gtest.h>

#include "engine/Geometry.h"

namespace engine {

inline void expectNear(const Rect& seen, const Rect& wanted, const char* what) {
  EXPECT_NEAR(seen.x, wanted.x, 0.01f) << what;
  EXPECT_NEAR(seen.y, wanted.y, 0.01f) << what;
  EXPECT_NEAR(seen.width, wanted.width, 0.01f) << what;
  EXPECT_NEAR(seen.height, wanted.height, 0.01f) << what;
}

}  // namespace engine
