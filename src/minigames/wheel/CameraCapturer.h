// One picture of what a camera sees, taken after everything else of a frame has been drawn.
#pragma once

#include <functional>

#include "core/Engine.h"
#include "engine/render/Picture.h"

namespace engine {
class Camera;
}

namespace vellgard {

class CameraCapturer {
 public:
  using Done = std::function<void(engine::Picture)>;

  /// At the end of this frame renders `camera` once, moved by `offset` and then put back, and hands the `area` of its
  /// view (pixels from the bottom left) to `callback` as a new picture, which then belongs to the callback's owner.
  /// A camera that is gone by then gives an empty picture.
  static void CaptureImage(Ref<engine::Camera> camera, Rect area, Vec3 offset, Done callback);
};

}  // namespace vellgard
