/*
 * Turns a light with the task's progress, films the lit ball into a texture and draws that film,
 * or the full moon with its rings, as a small square. Start finds the movement and the camera that
 * the film needs; Update then steps the fades and Draw paints on a repaint. The two share the ring
 * state: the change from burst to ripples is made while drawing, and the return to idle while
 * updating. The film is renewed only from within the drawing of the live face.
 */
#include "events/MoonModel.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/Codecs.h"
#include "engine/gui/Gui.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Codecs.h"
#include "engine/world/Codecs.h"

namespace vellgard {

using engine::Gui;

VG_DESCRIBE(MoonMovement) { VG_FIELDS(mainLight, m_angle, totalAngle, baseAngle); }

VG_DESCRIBE(MoonModelCtr) {
  VG_FIELDS(posRate, baseRate, fullMoonTex, circleTex1, circleTex2, face, hilightMat, testMat, scaleFull,
            fullMoonAlphaSpeed, bombAlphaSpeed, bombScaleSpeed, maxbomblayer1scale, minbomblayer1scale, loopAlphaSpeed,
            loopScaleSpeed, maxLoopScale, minLoopScale, IntervalAlpha, loopTimes, loopInterval);
}

// The caller keeps the velocity between calls, one for each animated value. The polynomial in
// decay stands in for exp(-x). From 0 to 1 at rest, with a smoothTime of 1 and a step of 0.5, x is
// 1, decay about 0.368 and the result about 0.26.
float smoothTowards(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  if (deltaTime <= 0) return current;
  const float omega = 2 / smoothTime, x = omega * deltaTime;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target, temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // True once the step has passed the target from either side: rising from 0 to 1, a result of 1.1
  // becomes 1, and the velocity is dropped so that the next step does not carry on beyond it.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = 0;
  }
  return result;
}

// The film

namespace {

/// Drawn after a film in the same frame; once it is rasterised, the film has reached its texture.
class Developed final : public engine::CustomPass {
 public:
  // The flag is shared with the film, so a pass that is still queued can set it even after the
  // film has moved on to a newer one.
  explicit Developed(std::shared_ptr<bool> done) : done_(std::move(done)) {}
  void render(const engine::Surface&) const override { *done_ = true; }
  bool mayNeedDepth() const override { return false; }

 private:
  std::shared_ptr<bool> done_;
};

}  // namespace

void MoonFilm::Load(engine::Camera& camera, int pixels) {
  pixels = std::clamp(pixels, 16, 1024);
  if (target && target->width() == pixels && camera.target == target) return;
  target = engine::Texture::renderTarget(pixels, pixels);
  // One picture for as long as the texture lasts: a new one in every frame would tell the frame that it changed.
  picture = engine::Picture(target, "moon_film");
  camera.target = target;
  // The new texture holds no film yet; clearing the flag makes Develop take one.
  developed = nullptr;
}

const engine::Picture& MoonFilm::Develop(engine::Camera& camera, engine::Renderer* face, const Node* light,
                                         int pixels) {
  Load(camera, pixels);
  Vec3 toLight = light ? light->rotation() * Vec3(0, 0, -1) : Vec3(0, 0, -1);
  // Brings the direction into the face's own frame, so turning the ball calls for a new film just
  // as turning the light does.
  if (face) toLight = glm::inverse(face->node().rotation()) * toLight;
  // Filmed again when the last film was never rasterised (a frame that was not drawn, as in the background), when
  // the texture lost its pixels with the GL context, or when the light has turned far enough to be seen.
  const bool kept = developed && *developed && target->onGpu();
  // For unit vectors the dot product is the cosine of the angle between them, so a larger value
  // means a smaller turn. The comparison is with the direction last filmed, not with the last
  // frame's, so slow turns add up until they pass half a degree.
  if (kept && glm::dot(filmedLight, toLight) >= std::cos(glm::radians(kSeenTurn))) return picture;
  if (face) {
    // The material has to hold the new direction before the camera renders, or the film would show
    // the old light.
    engine::Material& material = face->material();
    material.setNumber("_LightX", toLight.x);
    material.setNumber("_LightY", toLight.y);
    material.setNumber("_LightZ", toLight.z);
  }
  camera.render();
  // A fresh flag for each take, so that an earlier pass cannot mark this one as done. The pass is
  // queued after the camera's render, since it reports that what came before it was rasterised.
  developed = std::make_shared<bool>(false);
  engine::DrawList::current().custom(std::uint64_t(++takes), std::make_shared<const Developed>(developed));
  filmedLight = toLight;
  return picture;
}

// The light

void MoonMovement::Init() {
  m_angle = baseAngle;
  if (mainLight) mainLight->setLocalRotation(engine::fromEuler({0, m_angle - 160, 0}));
}

void MoonMovement::UpdateMove(float completeProcess) {
  // Written as a negation so that NaN is turned away along with negative values.
  if (!(completeProcess >= 0)) return;
  // With the default angles, half the progress gives 200 + 159 * 0.5 = 279.5 degrees, and anything
  // above 1 stays at 359.
  m_angle = completeProcess > 1 ? totalAngle : baseAngle + (totalAngle - baseAngle) * completeProcess;
  if (m_angle <= totalAngle) turnLight();
}

void MoonMovement::turnLight() const {
  if (mainLight) mainLight->setRotation(engine::fromEuler({0, m_angle, 0}));
}

// The drawing

void MoonModelCtr::Start() {
  // Takes the nearest movement, from this node upwards; without one, the face is filmed from the
  // default light direction.
  for (Node* at = &node(); at && !movement; at = at->parent()) movement = at->get<MoonMovement>();
  camera = node().get<engine::Camera>();
  if (camera) {
    film.Load(*camera, filmPixels());
    renderTexture = camera->target;
  }
  Init();
}

// Twice the drawn side: a screen 1080 wide gives about 243 at the default rate, before the film
// clamps it to 16 to 1024.
int MoonModelCtr::filmPixels() const { return int(std::ceil(2 * baseRate * float(engine::Screen::width()))); }

void MoonModelCtr::Init() {
  // Each layer gets its own copy because drawThrough writes the alpha into the material. Init runs
  // again after the ripples, and the copies already made are kept.
  copyMissing(hilightMat, {&layer1Mat, &layer2Mat, &flashTextMat, &fullMoonMat});
  curLoopTime = 0;
  curLoopInterval = 0;
  layer1alpha = 1;
  curFullMoonAlpha = 0;
  mState = idle;
  posRate.width = baseRate * 640 / float(std::max(1, engine::Screen::width()));
  posRate.height = baseRate * 960 / float(std::max(1, engine::Screen::height()));
}

// The alpha is reset too, because Draw leaves out the live face from 0.8 upwards.
void MoonModelCtr::ShowFBX() {
  showFullMoonTex = false;
  curFullMoonAlpha = 0;
}

// Both axes are scaled separately: on a 1280 x 1920 screen, the pixel (640, 1920) at the top
// becomes (320, 0).
Vec2 MoonModelCtr::TransCoordFromScrren(Vec2 point) {
  return {point.x / float(engine::Screen::width()) * 640, 960 - point.y / float(engine::Screen::height()) * 960};
}

void MoonModelCtr::Update() { UpdateMoonModelEffect(); }

void MoonModelCtr::UpdateMoonModelEffect() {
  const float dt = engine::clock::deltaTime();
  switch (mState) {
    case bomb:
      layer1alpha -= bombAlphaSpeed * dt;
      // Despite its name, bombScaleSpeed is passed as the smoothing time, so a larger value makes
      // the burst grow more slowly; the same holds for fullMoonAlphaSpeed below.
      layer1scale = smoothTowards(layer1scale, maxbomblayer1scale, refSpeed, bombScaleSpeed, dt);
      showFullMoonTex = true;
      curFullMoonAlpha = std::max(curFullMoonAlpha, 0.6f);
      curFullMoonAlpha = smoothTowards(curFullMoonAlpha, 1, refFullAlpha, fullMoonAlphaSpeed, dt);
      break;
    case loopEdge:
      if (curFullMoonAlpha < 0.5f) curFullMoonAlpha = 1;
      if (stepMoonRings(*this, dt)) {
        Init();
        showFullMoonTex = true;
        // Init has just set the alpha to 0, at which drawThrough draws nothing, so it must be set
        // again after that call.
        curFullMoonAlpha = 1;
      }
      break;
    case idle:
    case allDone:
      break;
  }
}

// The result is in layout units, and its sides differ so that they match in pixels. On a 1080 x
// 1920 screen the default rate gives 72 by 60.75, and both come to 121.5 pixels.
Rect MoonModelCtr::baseSquare() const {
  const float width = float(engine::Screen::width());
  return {posRate.x * 640, posRate.y * 960, width * posRate.width, width * posRate.height};
}

void drawThrough(const engine::Picture& picture, const Rect& square, float scale,
                 const Shared<engine::Material>& material, float alpha) {
  // Set before the early return, so the material follows the alpha even when nothing is drawn.
  if (material) material->setColor(engine::Material::kColor, {1, 1, 1, alpha});
  if (!picture || alpha <= 0) return;
  const float side = square.width * scale, tall = square.height * scale;
  engine::Paint paint;
  paint.color = material ? material->color() : Color{1, 1, 1, alpha};
  paint.color.a = std::clamp(paint.color.a, 0.0f, 1.0f);
  // Half of the growth goes to each side: a width of 72 at scale 1.2 becomes 86.4 and starts 7.2
  // further left.
  Gui::picture({square.x + (square.width - side) / 2, square.y + (square.height - tall) / 2, side, tall}, picture,
               paint);
}

void copyMissing(const Shared<engine::Material>& from, std::initializer_list<Shared<engine::Material>*> materials) {
  if (!from) return;
  for (Shared<engine::Material>* material : materials)
    if (!*material) *material = makeShared<engine::Material>(*from);
}

const engine::Picture& MoonModelCtr::LivePicture() {
  // Static because the function returns a reference, which has to stay valid after the call.
  static const engine::Picture none;
  if (!camera) return none;
  const engine::Picture& live =
      film.Develop(*camera, face.get(), movement ? movement->mainLight.get() : nullptr, filmPixels());
  // Develop may have replaced the texture, for instance after a change of screen width, so the
  // public handle is renewed here.
  renderTexture = film.texture();
  return live;
}

void MoonModelCtr::Draw() {
  if (!Gui::isRepaint() || m_bDisable || !renderTexture) return;
  const Rect square = baseSquare();
  // Drawn first, so the rings lie beneath the moon; this call may also turn the burst into the
  // first ripple.
  drawMoonRings(*this, square);
  if (showFullMoonTex) {
    drawThrough(fullMoonTex, square, scaleFull, fullMoonMat, curFullMoonAlpha);
  } else if (curFullMoonAlpha < 0.8f) {
    engine::Paint paint;
    if (testMat) paint.color = testMat->color();
    Gui::picture(square, LivePicture(), paint);
  }
}

}  // namespace vellgard
