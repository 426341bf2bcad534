// The moon of the moon runes as the HUD shows it: a lit ball whose light `MoonMovement` turns with the first phase's
// progress, filmed into a texture that `MoonModelCtr` draws as a small square, with a burst of rings over the full
// moon when the reward waits.
#pragma once

#include <initializer_list>
#include <memory>

#include "core/Engine.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "engine/world/Camera.h"
#include "engine/world/Renderer.h"

namespace vellgard {

/// The live moon as a camera films it into a texture. The film is taken again only when the light on the face has
/// turned far enough to be seen, or the texture had to change its size or lost its pixels; in every other frame the
/// texture keeps the last picture and costs no more than drawing it.
class MoonFilm {
 public:
  /// The least turn of the light, in degrees, that is filmed again: on a phone's moon it moves no pixel.
  static constexpr float kSeenTurn = 0.5f;

  /// Gives the camera a texture of `pixels` a side, unless it has one of that size.
  void Load(engine::Camera& camera, int pixels);
  /// The picture of the face lit from `light`'s node, filmed at this point of the GUI repaint when it is out of date.
  const engine::Picture& Develop(engine::Camera& camera, engine::Renderer* face, const Node* light, int pixels);
  const std::shared_ptr<engine::Texture>& texture() const { return target; }
  /// How many times the moon has been filmed.
  int Takes() const { return takes; }

 private:
  std::shared_ptr<engine::Texture> target;
  engine::Picture picture;
  Vec3 filmedLight{0};
  /// Set once the last film has been rasterised.
  std::shared_ptr<bool> developed;
  int takes = 0;
};

/// Draws a picture through a material, as the moon's rings and full face are drawn: the material's "_Color" becomes
/// white at `alpha`, and tints the picture in the square grown about its centre by `scale`. Without a material the
/// picture is drawn at `alpha`.
void drawThrough(const engine::Picture& picture, const Rect& square, float scale,
                 const Shared<engine::Material>& material, float alpha);
/// Gives each material that is missing a copy of `from`, when there is one.
void copyMissing(const Shared<engine::Material>& from, std::initializer_list<Shared<engine::Material>*> materials);

/// Moves `current` towards `target` as a critically damped spring would, in about `smoothTime` seconds.
float smoothTowards(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// The two rings that ripple out from the full moon, the second a little after the first, again after a pause, as
/// often as `loopTimes` says (-1: for ever). Steps them; true once the last ripple has run out.
template <class Moon>
bool stepMoonRings(Moon& moon, float dt) {
  if (moon.layer2alpha > 0) {
    moon.layer1alpha -= moon.loopAlphaSpeed * dt;
    moon.layer1scale = smoothTowards(moon.layer1scale, moon.maxLoopScale, moon.refLoop1Speed, moon.loopScaleSpeed, dt);
    if (1 - moon.layer1alpha > moon.IntervalAlpha) {
      moon.layer2alpha -= moon.loopAlphaSpeed * dt;
      moon.layer2scale =
          smoothTowards(moon.layer2scale, moon.maxLoopScale, moon.refLoop2Speed, moon.loopScaleSpeed, dt);
    }
    return false;
  }
  moon.curLoopInterval += dt;
  if (moon.curLoopInterval < moon.loopInterval) return false;
  moon.curLoopInterval = 0;
  moon.layer1alpha = moon.layer2alpha = 1;
  moon.layer1scale = moon.layer2scale = moon.minLoopScale;
  moon.curLoopTime = moon.loopTimes == -1 ? -10 : moon.curLoopTime + 1;
  return moon.loopTimes != -1 && moon.curLoopTime >= moon.loopTimes;
}

/// Draws the two rings at their step; a burst that has faded out turns into the rings' first ripple.
template <class Moon>
void drawMoonRings(Moon& moon, const Rect& square) {
  if (moon.mState == Moon::bomb) {
    if (moon.layer1alpha <= 0) {
      moon.mState = Moon::loopEdge;
      moon.layer1alpha = moon.layer2alpha = 1;
      moon.layer1scale = moon.layer2scale = moon.minLoopScale;
    }
    drawThrough(moon.circleTex2, square, moon.layer1scale, moon.layer1Mat, moon.layer1alpha);
  } else if (moon.mState == Moon::loopEdge) {
    drawThrough(moon.circleTex1, square, moon.layer1scale, moon.layer1Mat, moon.layer1alpha);
    drawThrough(moon.circleTex1, square, moon.layer2scale, moon.layer2Mat, moon.layer2alpha);
  }
}

class MoonMovement : public Component {
  VG_CLASS(MoonMovement, Component)

 public:
  void Init();
  void UpdateMove(float completeProcess);
  void UpdatePersent(float completeProcess) { m_angle = totalAngle * completeProcess; }
  float Angle() const { return m_angle; }

  Ref<Node> mainLight;
  float m_angle = 210, totalAngle = 359, baseAngle = 200;

 private:
  void turnLight() const;
};

class MoonModelCtr : public Component {
  VG_CLASS(MoonModelCtr, Component)

 public:
  enum ShowState { idle, bomb, loopEdge, allDone };

  void Start() override;
  void Update() override;
  /// The rings' step of a frame: the burst, then the ripples, then the full moon.
  void UpdateMoonModelEffect();
  void Init();
  void ShowFBX();
  void Draw();
  ShowState MoonModelState() const { return mState; }
  void SetMoonModelState(ShowState state) { mState = state; }
  bool ShowFullMoonTex() const { return showFullMoonTex; }
  void SetShowFullMoonTex(bool shown) { showFullMoonTex = shown; }
  /// Pixels, y up, to the 640 x 960 layout, y down.
  static Vec2 TransCoordFromScrren(Vec2 point);
  /// The live face as the camera last filmed it, filmed again first when the light has turned.
  const engine::Picture& LivePicture();
  const MoonFilm& Film() const { return film; }

  // Placement: x and y as shares of the layout; the side from `baseRate`, a share of the screen's width.
  Rect posRate{0.875f, 0.367f, 0, 0};
  float baseRate = 0.1125f;
  engine::Picture fullMoonTex, circleTex1, circleTex2;
  /// The moon's ball, which the camera films in the movement's light.
  Ref<engine::Renderer> face;
  /// The camera's target texture, filmed at twice the square's pixels so that the ball's edge comes out smooth.
  std::shared_ptr<engine::Texture> renderTexture;
  /// What the film is drawn through, and the material whose copies the rings and the full face are drawn through.
  Shared<engine::Material> testMat, hilightMat, layer1Mat, layer2Mat, flashTextMat, fullMoonMat;
  float scaleFull = 1.2f, fullMoonAlphaSpeed = 0.4f, curFullMoonAlpha = 0, refFullAlpha = 0;
  bool showFullMoonTex = false;
  float bombAlphaSpeed = 0.8f, bombScaleSpeed = 0.6f, maxbomblayer1scale = 2.2f, minbomblayer1scale = 1, refSpeed = 0;
  float loopAlphaSpeed = 0.7f, loopScaleSpeed = 0.7f, maxLoopScale = 2, minLoopScale = 1, IntervalAlpha = 0.45f;
  int loopTimes = 2, curLoopTime = 0;
  float loopInterval = 1.5f, curLoopInterval = 0, refLoop1Speed = 0, refLoop2Speed = 0;
  float layer1alpha = 1, layer1scale = 1, layer2alpha = 1, layer2scale = 1;
  ShowState mState = idle;
  bool m_bDisable = false;

 private:
  Rect baseSquare() const;
  int filmPixels() const;

  Ref<MoonMovement> movement;
  Ref<engine::Camera> camera;
  MoonFilm film;
};

}  // namespace vellgard
