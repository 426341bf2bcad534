/*
 * Turns a node's place and the camera's settings into matrices, converts points between world and
 * screen, and draws the running cameras in order. `halfView` gives both projections their extent,
 * so the projection matrix and the conversions agree on what is visible. To render, a camera lets
 * the renderers on its layers add themselves to a shot, then submits it. Enabling and disabling
 * maintain the list that the drawing passes and `main` walk.
 */
#include "engine/world/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Codecs.h"
#include "engine/world/Backdrop.h"
#include "engine/world/Renderer.h"
#include "engine/world/Shot.h"

namespace engine {
namespace {

std::vector<Camera*>& running() {
  static auto& cameras = *new std::vector<Camera*>;
  return cameras;
}

}  // namespace

VG_DESCRIBE(Camera) {
  VG_FIELDS(orthographic, orthographicSize, fieldOfView, nearClip, farClip, fixedAspect, viewport, cullingMask, order,
            clears, background, fogColor, fogRange);
  description.key("layers", [](Camera& camera, const Data& layers) {
    // The list replaces the default mask instead of adding to it: [0, 8] gives 1 | 256 = 257.
    camera.cullingMask = 0;
    for (const Data& layer : layers.list()) camera.cullingMask |= maskOf(saturate<int>(layer.number()));
  });
}

void Camera::OnEnable() { running().push_back(this); }
void Camera::OnDisable() {
  std::erase(running(), this);
  backdrop_.reset();
}

const std::shared_ptr<Backdrop>& Camera::backdrop() const {
  if (!backdrop_) backdrop_ = std::make_shared<Backdrop>();
  return backdrop_;
}

Rect Camera::pixelRect() const {
  const Vec2 whole = target ? Vec2(target->width(), target->height()) : Screen::size();
  return {viewport.x * whole.x, viewport.y * whole.y, viewport.width * whole.x, viewport.height * whole.y};
}

float Camera::aspect() const {
  const Rect pixels = pixelRect();
  // At least one pixel each way, so that an empty viewport does not divide by zero.
  return fixedAspect > 0 ? fixedAspect : std::max(pixels.width, 1.f) / std::max(pixels.height, 1.f);
}

// Only a perspective view widens with distance: at 60 degrees and 10 ahead, half the height is 10
// * tan(30°), about 5.77.
Vec2 Camera::halfView(float distance) const {
  return Vec2(aspect(), 1) * (orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2));
}

Mat4 Camera::viewMatrix() const {
  // The inverse of the node's place: the point is first moved, then turned back, as `translate`
  // applies its offset before the matrix it is given. The node's scale plays no part.
  return glm::translate(glm::mat4_cast(glm::conjugate(node().rotation())), -node().position());
}

Mat4 Camera::projectionMatrix() const {
  const Vec2 half = halfView(nearClip);
  return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                      : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::worldToScreen(Vec3 point) const {
  const Vec3 seen = viewMatrix() * Vec4(point, 1);
  const Vec2 half = halfView(seen.z);
  const Rect pixels = pixelRect();
  // A perspective view has no extent at distance 0, so such a point lands in the middle. Behind
  // the camera the extent is negative and mirrors the point; callers can tell by a negative z.
  return {pixels.center() + (half.y == 0 ? Vec2(0) : Vec2(seen) / half) * pixels.size() / 2.f, seen.z};
}

Vec3 Camera::screenToWorld(Vec3 point) const {
  const Rect pixels = pixelRect();
  const Vec2 share = (Vec2(point) - pixels.center()) * 2.f / glm::max(pixels.size(), Vec2(1));
  return node().position() + node().rotation() * Vec3(share * halfView(point.z), point.z);
}

Ray Camera::screenToRay(Vec2 pixel) const {
  const Vec3 origin = screenToWorld({pixel, nearClip});
  // Aiming at the same pixel on the far plane suits both projections: orthographic rays come out
  // parallel, perspective ones spread.
  return {origin, glm::normalize(screenToWorld({pixel, farClip}) - origin)};
}

void Camera::render() const {
  Shot shot(*this);
  for (const Renderer* renderer : Renderer::all())
    if (cullingMask & maskOf(renderer->node().layer)) renderer->show(shot);
  std::move(shot).submit();
}

namespace {

void renderInOrder(bool onScreen) {
  std::vector<const Camera*> cameras;
  for (const Camera* camera : running())
    if (!camera->target == onScreen) cameras.push_back(camera);
  // Cameras of equal order keep the order in which they were enabled.
  std::stable_sort(cameras.begin(), cameras.end(), [](auto* a, auto* b) { return a->order < b->order; });
  for (const Camera* camera : cameras) camera->render();
}

}  // namespace

// Textures come first, as what is drawn on the screen may show them.
void Camera::renderIntoTextures() { renderInOrder(false); }
void Camera::renderOnScreen() { renderInOrder(true); }

Camera* Camera::main() {
  Camera* firstOnScreen = nullptr;
  for (Camera* camera : running()) {
    // A tagged camera wins even when an untagged candidate came earlier, so the loop runs on after
    // finding one.
    if (camera->node().tag == "MainCamera") return camera;
    if (!firstOnScreen && !camera->target && camera->clears) firstOnScreen = camera;
  }
  return firstOnScreen;
}

}  // namespace engine
