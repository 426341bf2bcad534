/*
 * Runs the moon page's state from frame to frame, while its drawing reads what is left here. Start
 * lays out the page rectangle and UpdateMode then picks what a frame does: the wipe and the rune
 * share touchStep, the tab's moon has moonEffectStep. A touch passes through fingerAt into the
 * current mesh's material, and touchStep reads it back to set the alphas of the grid's corners.
 * Enough wiped corners, or a rune with its markers all lit, set moveEnd, which stops input and
 * lets endFlashStep run. SetPoints has to come before UpdateMode(phase2Anim), because layRune
 * builds the markers from those points.
 */
#include "events/renderTextureTest.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/Codecs.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Codecs.h"
#include "engine/world/Codecs.h"
#include "events/MoonModel.h"

namespace vellgard {
namespace {

// In the page's units, not pixels: 2 units are about 53 layout pixels across but 71 down, since 24
// units span the width and 18 the height of a 640 by 640 page.
constexpr float kTouchRadius = 2;
constexpr float kWipedShare = 0.4f;
// The moon's face takes this share of the page's side.
constexpr float kFaceShare = 0.78f;

}  // namespace

VG_DESCRIBE(TweenHilightRune) {
  VG_FIELDS(scaleControl, alphaControl, syncAS, basicScale, rateSFloat, scaleSpeed, rateAFloat, alphaSpeed, initARate,
            disapearSSpeed, disapearASpeed);
}

VG_DESCRIBE(renderTextureTest) {
  VG_FIELDS(MoonGroup, Phase1Group, Phase2Group, face, pageLight, testMat, hilightMat, initHeightRate, bgHeight,
            initOffset, initPosRect, gridSide, testStaticPoint, activeAlpha, inactiveAlpha, lineAlpha, flashTimeDur,
            HilightPoint, finalHilightbase, finalHilightMini, maxFinalFLashRate, finalHilightSpeedUp,
            finalHilightSpeedDown, _MaxDisplayRate, disScaleSpeed, RMAlphaSpeed, MoonRTRect, rectRate, fullMoonTex,
            circleTex1, circleTex2, flashTextBg, sky, clouds, point, activeTex, glow, line, scaleFull,
            fullMoonAlphaSpeed, bombAlphaSpeed, bombScaleSpeed, maxbomblayer1scale, loopAlphaSpeed, loopScaleSpeed,
            maxLoopScale, minLoopScale, IntervalAlpha, loopTimes, loopInterval, minTxtAlpha, maxTxtAlpha,
            textAlphaSpeedBomb, textAlphaSpeedLoop);
}

// The glow's pulse

void TweenHilightRune::Start() {
  initSRate = curSRate = 1;
  curARate = initARate;
  sDir = aDir = 1;
  disapearSControl = disapearAControl = false;
}

void TweenHilightRune::Disappear() {
  scaleControl = alphaControl = false;
  disapearSControl = disapearAControl = true;
}

void TweenHilightRune::Update() {
  const float dt = engine::clock::deltaTime();
  if (scaleControl) {
    // The direction is assigned at each limit rather than negated, so a long frame that overshoots
    // cannot make it flip back and forth outside the band. With the defaults the scale climbs from
    // 1 to 1.12 in 0.24 s, then falls to 0.88 in 0.48 s.
    curSRate += scaleSpeed * dt * float(sDir);
    if (curSRate >= 1 + rateSFloat) sDir = -1;
    if (curSRate <= 1 - rateSFloat) sDir = 1;
  }
  if (alphaControl) {
    if (curARate >= initARate + rateAFloat) aDir = -1;
    if (curARate <= initARate - rateAFloat) aDir = 1;
    // With syncAS the alpha follows the scale's direction, so its own limits above no longer turn
    // it.
    curARate += alphaSpeed * dt * float(syncAS ? sDir : aDir);
  }
  if (disapearSControl) curSRate += disapearSSpeed * dt;
  // The alpha stops at 0 while the scale goes on growing; from 0.8 the fade takes about 0.67 s.
  if (disapearAControl) curARate = std::max(0.0f, curARate - disapearASpeed * dt);
}

// The page

void renderTextureTest::OnCreate() {
  if (MoonGroup) movement = MoonGroup->get<MoonMovement>();
  const auto cells = std::size_t(gridSide * gridSide);
  for (TouchMesh* mesh : {&Phase1Mesh, &Phase2Mesh}) {
    // One colour for each grid corner, 576 for a side of 24. The loops index them as row *
    // gridSide + column, so gridSide must keep its value from here on.
    mesh->colors.assign(cells, Color{1, 1, 1, 0});
    liftFinger(*mesh);
  }
}

void renderTextureTest::Start() {
  moveEnd = false;
  leftTop = {0, kHeight * initHeightRate};
  rightBottom = {kWidth, bgHeight + kHeight * initHeightRate};
  finished = pressed = false;
  const float aspect = float(engine::Screen::height()) / float(std::max(1, engine::Screen::width()));
  // Rounded to two decimals: a 1080 by 1920 screen gives 1.778 * 0.2 = 0.3556, so 0.36.
  baseRate = std::round(aspect * 0.2f * 100) / 100;
  heightBaseOffset = float(engine::Screen::width()) - 60;
  camera = node().get<engine::Camera>();
  if (camera) {
    film.Load(*camera, int(std::ceil(2 * baseRate * float(engine::Screen::width()))));
    renderTexture = camera->target;
  }
}

void renderTextureTest::InitMoonModelEffect() {
  copyMissing(hilightMat, {&layer1Mat, &layer2Mat, &flashTextMat, &fullMoonMat});
  // Also called when the rings have run out, so the alphas of the full moon and the text are left
  // as they are.
  mState = idle;
  curLoopTime = 0;
  curLoopInterval = 0;
  showFullMoonTex = false;
  layer1alpha = 1;
}

void renderTextureTest::UpdateMode(ShowMode next) {
  mode = next;
  const auto show = [](const Ref<Node>& group, bool on) {
    if (group) group->setActive(on);
  };
  switch (next) {
    case moonTabUI:
      InitMoonModelEffect();
      show(Phase1Group, false), show(Phase2Group, false), show(MoonGroup, true);
      break;
    case phase2Anim:
      show(Phase1Group, false), show(MoonGroup, false), show(Phase2Group, true);
      layRune();
      break;
    case phase1Anim:
      show(Phase1Group, true), show(Phase2Group, false), show(MoonGroup, false);
      setUpWipe();
      break;
    case mainChrome:
      break;
  }
}

void renderTextureTest::setUpWipe() {
  glowOn = true;
  glowAt = {0, 0};
  hilightScale = 1200.0f / 612;
  // During the wipe touchStep raises alphas and does not lower them, so what an earlier wipe
  // uncovered has to be cleared here.
  for (Color& corner : Phase1Mesh.colors) corner.a = 0;
  liftFinger(Phase1Mesh);
  // 0.55 is the rate at which drawTouchMesh counts the clouds as not lifted at all.
  _DisplayRate = 0.55f;
  Phase1Mesh.sharedMaterial->setNumber("_DisplayRate", _DisplayRate);
}

void renderTextureTest::layRune() {
  rendermatAlpha = 0;
  disScaleEnd = false;
  mdis = 1;
  markers.clear();
  // Each point's turn comes round again after this time: 5 chosen points give 6 seconds.
  PathFLashInterval = 1.2f * float(choosenPoints.size());
  for (std::size_t k = 0; k < choosenPoints.size(); ++k) {
    const auto index = std::size_t(choosenPoints[k]);
    // A negative index has become a huge unsigned one by now, so this one test drops it too. A
    // dropped point still uses up its k, and the later points keep their delays: k = 2 waits 2 *
    // 0.3 + 1.5 = 2.1 s.
    if (index >= testStaticPoint.size()) continue;
    markers.push_back({testStaticPoint[index], false, float(k) * flashTimeDur + 1.5f});
  }
  if (!markers.empty()) {
    // The path starts with its first point lit, as fingerAt lights no further point while none is
    // lit.
    litMarker(markers.front());
    glowAt = markers.front().position;
    glowOn = false;
    hilightScale = 1;
  }
  for (Color& corner : Phase2Mesh.colors) corner.a = 0;
  liftFinger(Phase2Mesh);
  _DisplayRate = 0.55f;
  Phase2Mesh.sharedMaterial->setNumber("_DisplayRate", _DisplayRate);
}

void renderTextureTest::SetPhase2Color(float r, float g, float b, float a) { runeColor = {r, g, b, a}; }

void renderTextureTest::SetHilightScale(float x, float, float) {
  hilightScale = x;
  if (HilightPoint) HilightPoint->basicScale = {x, x, x};
}

void renderTextureTest::SkipPhase1FullAnim() {
  mState = bomb;
  // Already at its target, so the bomb step has nothing left to fade in.
  curFullMoonAlpha = 1;
}

void renderTextureTest::Reset() {
  posX = posY = 0;
  TouchMesh& mesh = testMeshFilter();
  mesh.sharedMaterial->setNumber("_PosX", 0);
  mesh.sharedMaterial->setNumber("_PosY", 0);
  for (Color& corner : mesh.colors) corner.a = 0;
}

Vec2 renderTextureTest::TransCoordFromScrren(Vec2 point) { return MoonModelCtr::TransCoordFromScrren(point); }

void renderTextureTest::litMarker(Marker& marker) { marker.lit = true; }

int renderTextureTest::LitMarkers() const {
  return int(std::ranges::count_if(markers, [](const Marker& marker) { return marker.lit; }));
}

Vec2 renderTextureTest::pixelsPerUnit() {
  return {float(engine::Screen::width()) / kWidth, float(engine::Screen::height()) / kHeight};
}

float renderTextureTest::faceRadius() const {
  const Vec2 scale = pixelsPerUnit();
  // The shorter side in pixels decides. At 1080 by 1920 a 640 by 640 page measures 1080 by 1280
  // pixels, so the radius is 1080 * 0.78 / 2 = 421.2.
  return std::min((rightBottom.x - leftTop.x) * scale.x, (rightBottom.y - leftTop.y) * scale.y) * kFaceShare / 2;
}

bool renderTextureTest::onFace(Vec2 layout) const {
  // Round on the screen, which a layout of another shape than the screen's stretches.
  const Vec2 centre{(leftTop.x + rightBottom.x) / 2, (leftTop.y + rightBottom.y) / 2}, scale = pixelsPerUnit();
  return std::hypot((layout.x - centre.x) * scale.x, (layout.y - centre.y) * scale.y) <= faceRadius();
}

float renderTextureTest::UncoveredShare() const {
  // Only the points over the moon's face count: the sky around it has nothing to wipe.
  int face = 0, uncovered = 0;
  const float cell = (rightBottom.x - leftTop.x) / float(std::max(1, gridSide - 1));
  const float rowStep = (rightBottom.y - leftTop.y) / float(std::max(1, gridSide - 1));
  for (int row = 0; row < gridSide; ++row)
    for (int column = 0; column < gridSide; ++column) {
      if (!onFace({leftTop.x + float(column) * cell, leftTop.y + float(row) * rowStep})) continue;
      ++face;
      // The wipe writes exactly 1 into a corner it reaches, so there are no half-wiped corners to
      // weigh.
      uncovered += testMeshFilter().colors[std::size_t(row * gridSide + column)].a >= 1 ? 1 : 0;
    }
  return face == 0 ? 0 : float(uncovered) / float(face);
}

void renderTextureTest::Update() {
  const float dt = engine::clock::deltaTime();
  if (mode == phase1Anim || mode == phase2Anim) touchStep(dt);
  if (mode == moonTabUI) moonEffectStep(dt);
}

void renderTextureTest::touchStep(float dt) {
  runeClock += dt;
  if (rendermatAlpha >= 1) glowOn = true;
  if (!disScaleEnd && !moveEnd) {
    using engine::Input;
    // A drag counts only if it began inside initPosRect: until a press there sets `pressed`,
    // sliding onto the page does nothing. Once begun, the drag may leave the rectangle.
    if (pressed && Input::pointerHeld()) {
      fingerAt(TransCoordFromScrren(Input::pointer()));
    } else if (Input::pointerPressed()) {
      initScreenPos = TransCoordFromScrren(Input::pointer());
      if (initPosRect.contains(initScreenPos)) {
        mdis = 1;
        curScreenPos = initScreenPos;
        fingerAt(initScreenPos);
        pressed = true;
      }
    }
    // Lifting the finger leaves "_PosX" and "_PosY" alone, so on a rune the lit spot stays where
    // the finger left it.
    if (!Input::pointerHeld()) pressed = false;
  }
  // Before the corners are set, so that they see this frame's mdis. Growing by 6 a second from 1,
  // it passes 8.49, the grid's diagonal, after about 1.25 s and so uncovers the whole grid from a
  // finger anywhere on it.
  endFlashStep(dt);
  TouchMesh& mesh = testMeshFilter();
  posX = mesh.sharedMaterial->number("_PosX");
  posY = mesh.sharedMaterial->number("_PosY");
  const float side = float(gridSide - 1);
  for (int row = 0; row < gridSide; ++row)
    for (int column = 0; column < gridSide; ++column) {
      // The same units as in fingerAt, and the two must agree: x runs from -3 to 3 and y from 3 at
      // the top to -3. Corners lie 6 / 23 = 0.26 apart, so a radius of 1 reaches nearly four of
      // them.
      const float x = float(column) / side * 6 - 3, y = 3 - float(row) / side * 6;
      const bool near = std::hypot(x - posX, y - posY) < mdis;
      float& alpha = mesh.colors[std::size_t(row * gridSide + column)].a;
      // A wiped corner stays wiped, while on a rune it closes again once the finger has moved on.
      if (mode == phase1Anim)
        alpha = near ? 1.0f : alpha;
      else
        alpha = near ? 1.0f : 0.0f;
    }
  // Set after endFlashStep, so the flash of a finished wipe begins on the next frame.
  if (mode == phase1Anim && !moveEnd && UncoveredShare() >= kWipedShare) moveEnd = true;
}

void renderTextureTest::fingerAt(Vec2 layout) {
  curScreenPos = layout;
  const float u = (layout.x - leftTop.x) / (rightBottom.x - leftTop.x);
  const float v = (layout.y - leftTop.y) / (rightBottom.y - leftTop.y);
  // The page's top left becomes (-3, 3) in the grid and (-12, 9) for the glow; its centre is (0,
  // 0) in both.
  testMeshFilter().sharedMaterial->setNumber("_PosX", 6 * u - 3);
  testMeshFilter().sharedMaterial->setNumber("_PosY", 3 - 6 * v);
  glowAt = {2 * kHalfWidth * u - kHalfWidth, kHalfHeight - 2 * kHalfHeight * v};
  if (mode != phase2Anim || markers.empty() || LitMarkers() == 0) return;
  // Points light in whatever order the finger meets them; the path's order matters only for
  // drawing and flashing.
  for (Marker& marker : markers)
    if (!marker.lit && std::hypot(marker.position.x - glowAt.x, marker.position.y - glowAt.y) < kTouchRadius)
      litMarker(marker);
  if (LitMarkers() == int(markers.size())) moveEnd = true;
}

void renderTextureTest::endFlashStep(float dt) {
  if (!moveEnd) return;
  // Runs once. With the markers gone, LitMarkers() and Markers() both return 0 and the rune's line
  // and points are no longer drawn, so completion shows in moveEnd, not in these counts.
  if (!flashBegun) {
    flashBegun = true;
    markers.clear();
    if (HilightPoint) HilightPoint->Disappear();
  }
  if (_DisplayRate < _MaxDisplayRate) {
    _DisplayRate += 0.8f * dt;
    testMeshFilter().sharedMaterial->setNumber("_DisplayRate", _DisplayRate);
  }
  // The brightness rises from 160 to just over 230 in about 0.44 s and falls to 100 in about 1.1
  // s. Only the end of the fall sets disScaleEnd.
  if (flashDir == 0) {
    if (finalHilightbase <= maxFinalFLashRate)
      finalHilightbase += finalHilightSpeedUp * dt;
    else
      flashDir = 1;
  } else if (finalHilightbase > finalHilightMini) {
    finalHilightbase -= finalHilightSpeedDown * dt;
  } else {
    finalHilightbase = finalHilightMini;
    disScaleEnd = true;
  }
  mdis += disScaleSpeed * dt;
}

void renderTextureTest::moonEffectStep(float dt) {
  switch (mState) {
    case bomb:
      layer1alpha -= bombAlphaSpeed * dt;
      layer1scale = smoothTowards(layer1scale, maxbomblayer1scale, refSpeed, bombScaleSpeed, dt);
      showFullMoonTex = true;
      // Once the rings have run out, a later bomb leaves both alphas where they are.
      if (!txtShownDone) {
        curTextAlpha = smoothTowards(curTextAlpha, 1, refTxtAlpha, textAlphaSpeedBomb, dt);
        curFullMoonAlpha = smoothTowards(curFullMoonAlpha, 1, refFullAlpha, fullMoonAlphaSpeed, dt);
      }
      break;
    case loopEdge:
      curTextAlpha += textAlphaSpeedLoop * dt * float(txtAlphaDir);
      if (curTextAlpha <= minTxtAlpha) txtAlphaDir = 1;
      if (curTextAlpha >= maxTxtAlpha) txtAlphaDir = -1;
      if (stepMoonRings(*this, dt)) {
        // This puts the state back to idle and hides the full moon, so the flags below have to be
        // set after it.
        InitMoonModelEffect();
        txtShownDone = showFullMoonTex = true;
      }
      break;
    case idle:
    case allDone:
      break;
  }
}

}  // namespace vellgard
