#pragma once

#include "engine/Geometry.h"

namespace engine {

/// The phone's display: the part of the window that the game draws on, in pixels. Its size is fixed for a run, as a
/// phone's is; a resized window shows it scaled between black bars.
class Screen {
 public:
  static int width();
  static int height();
  static Vec2 size();
  static float dpi();
  static void setSize(int width, int height);

  /// The most frames a second that the loop runs.
  static int frameRate();
  static void setFrameRate(int framesPerSecond);
};

}  // namespace engine
