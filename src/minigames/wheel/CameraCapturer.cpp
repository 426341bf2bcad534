#include "minigames/wheel/CameraCapturer.h"

#include <algorithm>

#include "core/CoHelper.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Task.h"
#include "engine/world/Camera.h"

namespace vellgard {
namespace {

engine::Task capture(Ref<engine::Camera> camera, Rect area, Vec3 offset, CameraCapturer::Done callback) {
  const Vec3 place = camera ? camera->node().position() : Vec3{};
  co_await engine::endOfFrame();
  if (!camera || area.width < 1 || area.height < 1) {
    if (callback) callback({});
    co_return;
  }
  const int width = static_cast<int>(area.width), height = static_cast<int>(area.height);
  const auto picture = engine::Texture::renderTarget(width, height);
  // The camera draws its whole view into a target that holds only the area: the view is shifted and scaled so that
  // the area's corner lands on the target's.
  const Rect view = camera->pixelRect();
  const Rect viewport = camera->viewport;
  const auto target = camera->target;
  camera->viewport = {(view.x - area.x) / area.width, (view.y - area.y) / area.height, view.width / area.width,
                      view.height / area.height};
  camera->target = picture;
  camera->node().setPosition(place + offset);
  camera->render();
  camera->node().setPosition(place);
  camera->target = target;
  camera->viewport = viewport;
  if (callback) callback(engine::Picture(picture));
}

}  // namespace

void CameraCapturer::CaptureImage(Ref<engine::Camera> camera, Rect area, Vec3 offset, Done callback) {
  CoHelper::Instance().StartCo(capture(std::move(camera), area, offset, std::move(callback)));
}

}  // namespace vellgard
