#include "events/MoonModel.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/Codecs.h"
#include "engine/gui/Gui.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Codecs.h"

namespace vellgard {

using engine::Gui;

VG_DESCRIBE(MoonMovement) { VG_FIELDS(mainLight, m_angle, totalAngle, baseAngle); }

VG_DESCRIBE(MoonModelCtr) {
  VG_FIELDS(posRate, baseRate, fullMoonTex, circleTex1, circleTex2, phasePrefix, phaseCount, scaleFull,
            fullMoonAlphaSpeed, bombAlphaSpeed, bombScaleSpeed, maxbomblayer1scale, minbomblayer1scale, loopAlphaSpeed,
            loopScaleSpeed, maxLoopScale, minLoopScale, IntervalAlpha, loopTimes, loopInterval);
}

float smoothTowards(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  if (deltaTime <= 0) return current;
  const float omega = 2 / smoothTime, x = omega * deltaTime;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target, temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = 0;
  }
  return result;
}

// The light

void MoonMovement::Init() {
  m_angle = baseAngle;
  if (mainLight) mainLight->setLocalRotation(engine::fromEuler({0, m_angle - 160, 0}));
}

void MoonMovement::UpdateMove(float completeProcess) {
  if (!(completeProcess >= 0)) return;
  m_angle = completeProcess > 1 ? totalAngle : baseAngle + (totalAngle - baseAngle) * completeProcess;
  if (m_angle <= totalAngle) turnLight();
}

void MoonMovement::turnLight() const {
  if (mainLight) mainLight->setRotation(engine::fromEuler({0, m_angle, 0}));
}

float MoonMovement::LightShare() const {
  if (totalAngle <= baseAngle) return 1;
  return std::clamp((m_angle - baseAngle) / (totalAngle - baseAngle), 0.0f, 1.0f);
}

// The drawing

void MoonModelCtr::Start() {
  for (Node* at = &node(); at && !movement; at = at->parent()) movement = at->get<MoonMovement>();
  Init();
}

void MoonModelCtr::Init() {
  curLoopTime = 0;
  curLoopInterval = 0;
  layer1alpha = 1;
  curFullMoonAlpha = 0;
  mState = idle;
  posRate.width = baseRate * 640 / float(std::max(1, engine::Screen::width()));
  posRate.height = baseRate * 960 / float(std::max(1, engine::Screen::height()));
}

void MoonModelCtr::ShowFBX() {
  showFullMoonTex = false;
  curFullMoonAlpha = 0;
}

Vec2 MoonModelCtr::TransCoordFromScrren(Vec2 point) {
  return {point.x / float(engine::Screen::width()) * 640, 960 - point.y / float(engine::Screen::height()) * 960};
}

void MoonModelCtr::Update() {
  const float dt = engine::clock::deltaTime();
  switch (mState) {
    case bomb:
      layer1alpha -= bombAlphaSpeed * dt;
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
        curFullMoonAlpha = 1;
      }
      break;
    case idle:
    case allDone:
      break;
  }
}

Rect MoonModelCtr::baseSquare() const {
  const float width = float(engine::Screen::width());
  return {posRate.x * 640, posRate.y * 960, width * posRate.width, width * posRate.height};
}

void MoonModelCtr::drawRing(const engine::Picture& picture, const Rect& square, float scale, float alpha) const {
  if (!picture || alpha <= 0) return;
  const float side = square.width * scale, tall = square.height * scale;
  const Rect ring{square.x + (square.width - side) / 2, square.y + (square.height - tall) / 2, side, tall};
  engine::Paint paint;
  paint.color.a = std::clamp(alpha, 0.0f, 1.0f);
  Gui::picture(ring, picture, paint);
}

engine::Picture MoonModelCtr::LivePicture() const {
  const float share = movement ? movement->LightShare() : 1;
  const int frame = std::clamp(int(std::lround(share * float(phaseCount - 1))), 0, phaseCount - 1);
  char name[16];
  std::snprintf(name, sizeof name, "%02d", frame);
  return engine::Picture::load(phasePrefix + name);
}

void MoonModelCtr::Draw() {
  if (!Gui::isRepaint() || m_bDisable) return;
  const Rect square = baseSquare();
  if (mState == bomb) {
    if (layer1alpha <= 0) {
      mState = loopEdge;
      layer1alpha = layer2alpha = 1;
      layer1scale = layer2scale = minLoopScale;
    }
    drawRing(circleTex2, square, layer1scale, layer1alpha);
  } else if (mState == loopEdge) {
    drawRing(circleTex1, square, layer1scale, layer1alpha);
    drawRing(circleTex1, square, layer2scale, layer2alpha);
  }
  if (showFullMoonTex) {
    drawRing(fullMoonTex, square, scaleFull, curFullMoonAlpha);
  } else if (curFullMoonAlpha < 0.8f) {
    Gui::picture(square, LivePicture());
  }
}

}  // namespace vellgard
