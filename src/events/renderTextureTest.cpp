#include "events/renderTextureTest.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/Codecs.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Codecs.h"
#include "engine/world/Codecs.h"
#include "events/MoonModel.h"

namespace vellgard {
namespace {

using engine::Gui;

constexpr float kWidth = 640, kHeight = 960;
// The page's own units, in which the glow and the rune's points move: x -12 to 12, y -9 to 9.
constexpr float kHalfWidth = 12, kHalfHeight = 9;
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
    curSRate += scaleSpeed * dt * float(sDir);
    if (curSRate >= 1 + rateSFloat) sDir = -1;
    if (curSRate <= 1 - rateSFloat) sDir = 1;
  }
  if (alphaControl) {
    if (curARate >= initARate + rateAFloat) aDir = -1;
    if (curARate <= initARate - rateAFloat) aDir = 1;
    curARate += alphaSpeed * dt * float(syncAS ? sDir : aDir);
  }
  if (disapearSControl) curSRate += disapearSSpeed * dt;
  if (disapearAControl) curARate = std::max(0.0f, curARate - disapearASpeed * dt);
}

// The page

void renderTextureTest::OnCreate() {
  if (MoonGroup) movement = MoonGroup->get<MoonMovement>();
  const auto cells = std::size_t(gridSide * gridSide);
  for (TouchMesh* mesh : {&Phase1Mesh, &Phase2Mesh}) {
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
  for (Color& corner : Phase1Mesh.colors) corner.a = 0;
  liftFinger(Phase1Mesh);
  _DisplayRate = 0.55f;
  Phase1Mesh.sharedMaterial->setNumber("_DisplayRate", _DisplayRate);
}

void renderTextureTest::layRune() {
  rendermatAlpha = 0;
  disScaleEnd = false;
  mdis = 1;
  markers.clear();
  PathFLashInterval = 1.2f * float(choosenPoints.size());
  for (std::size_t k = 0; k < choosenPoints.size(); ++k) {
    const auto index = std::size_t(choosenPoints[k]);
    if (index >= testStaticPoint.size()) continue;
    markers.push_back({testStaticPoint[index], false, float(k) * flashTimeDur + 1.5f});
  }
  if (!markers.empty()) {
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
    if (!Input::pointerHeld()) pressed = false;
  }
  endFlashStep(dt);
  TouchMesh& mesh = testMeshFilter();
  posX = mesh.sharedMaterial->number("_PosX");
  posY = mesh.sharedMaterial->number("_PosY");
  const float side = float(gridSide - 1);
  for (int row = 0; row < gridSide; ++row)
    for (int column = 0; column < gridSide; ++column) {
      const float x = float(column) / side * 6 - 3, y = 3 - float(row) / side * 6;
      const bool near = std::hypot(x - posX, y - posY) < mdis;
      float& alpha = mesh.colors[std::size_t(row * gridSide + column)].a;
      if (mode == phase1Anim)
        alpha = near ? 1.0f : alpha;
      else
        alpha = near ? 1.0f : 0.0f;
    }
  if (mode == phase1Anim && !moveEnd && UncoveredShare() >= kWipedShare) moveEnd = true;
}

void renderTextureTest::fingerAt(Vec2 layout) {
  curScreenPos = layout;
  const float u = (layout.x - leftTop.x) / (rightBottom.x - leftTop.x);
  const float v = (layout.y - leftTop.y) / (rightBottom.y - leftTop.y);
  testMeshFilter().sharedMaterial->setNumber("_PosX", 6 * u - 3);
  testMeshFilter().sharedMaterial->setNumber("_PosY", 3 - 6 * v);
  glowAt = {2 * kHalfWidth * u - kHalfWidth, kHalfHeight - 2 * kHalfHeight * v};
  if (mode != phase2Anim || markers.empty() || LitMarkers() == 0) return;
  for (Marker& marker : markers)
    if (!marker.lit && std::hypot(marker.position.x - glowAt.x, marker.position.y - glowAt.y) < kTouchRadius)
      litMarker(marker);
  if (LitMarkers() == int(markers.size())) moveEnd = true;
}

void renderTextureTest::endFlashStep(float dt) {
  if (!moveEnd) return;
  if (!flashBegun) {
    flashBegun = true;
    markers.clear();
    if (HilightPoint) HilightPoint->Disappear();
  }
  if (_DisplayRate < _MaxDisplayRate) {
    _DisplayRate += 0.8f * dt;
    testMeshFilter().sharedMaterial->setNumber("_DisplayRate", _DisplayRate);
  }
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
        InitMoonModelEffect();
        txtShownDone = showFullMoonTex = true;
      }
      break;
    case idle:
    case allDone:
      break;
  }
}

Vec2 renderTextureTest::pagePoint(Vec2 world) const {
  const float u = (world.x + kHalfWidth) / (2 * kHalfWidth), v = (kHalfHeight - world.y) / (2 * kHalfHeight);
  return {leftTop.x + u * (rightBottom.x - leftTop.x), leftTop.y + v * (rightBottom.y - leftTop.y)};
}

void renderTextureTest::Draw() {
  if (!shown || !renderTexture) return;
  if (mode == phase1Anim || mode == phase2Anim) {
    if (rendermatAlpha < 1) {
      rendermatAlpha = std::min(1.0f, rendermatAlpha + RMAlphaSpeed * engine::clock::deltaTime());
      if (testMat) testMat->setNumber("_MyAlpha", rendermatAlpha);
    }
    if (Gui::isRepaint()) drawPage();
    return;
  }
  if (Gui::isRepaint()) drawMoon();
}

void renderTextureTest::drawPage() {
  const Rect page{0, kHeight * initHeightRate, kWidth, bgHeight};
  const float grey = std::clamp(finalHilightbase / 255, 0.0f, 1.0f);
  engine::Paint backdrop;
  backdrop.color = {grey, grey, std::min(1.0f, grey + 0.15f), rendermatAlpha};
  Gui::picture(page, sky, backdrop);

  // The ball in the page's own light: full for the wipe; for a rune dim, until the end flash uncovers it all.
  // A square on the screen, whatever its shape: so many layout units across and down.
  const Vec2 scale = pixelsPerUnit(), side = Vec2(2 * faceRadius() / ballShare()) / scale;
  const Rect square{page.x + (page.width - side.x) / 2, page.y + (page.height - side.y) / 2, side.x, side.y};
  engine::Paint moon;
  moon.color.a = testMat ? testMat->number("_MyAlpha") : rendermatAlpha;
  if (mode == phase2Anim) {
    const float uncovered = moveEnd ? std::clamp((mdis - 1) / 6, 0.0f, 1.0f) : 0;
    moon.color = {0.45f + 0.55f * uncovered, 0.5f + 0.5f * uncovered, 0.7f + 0.3f * uncovered, moon.color.a};
  }
  Gui::picture(square, liveFace(side.x, pageLight.get()), moon);

  // The clouds that the finger has not wiped away, which the end flash lifts; on a rune, the lit moon under the finger.
  drawTouchMesh(mode == phase1Anim ? clouds : liveFace(side.x, pageLight.get()), square);

  if (mode == phase2Anim) {
    for (std::size_t k = 1; k < markers.size(); ++k) {
      const Vec2 from = pagePoint(markers[k - 1].position), to = pagePoint(markers[k].position);
      const int steps = std::max(2, int(std::hypot(to.x - from.x, to.y - from.y) / 14));
      engine::Paint paint;
      paint.color = {runeColor.r, runeColor.g, runeColor.b, lineAlpha * rendermatAlpha};
      for (int step = 1; step < steps; ++step) {
        const float t = float(step) / float(steps);
        const Vec2 at{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        Gui::picture({at.x - 5, at.y - 5, 10, 10}, point, paint);
      }
    }
    for (const Marker& marker : markers) {
      const Vec2 at = pagePoint(marker.position);
      const float cycle =
          PathFLashInterval > 0 ? std::fmod(std::max(0.0f, runeClock - marker.idleTime), PathFLashInterval) : 1;
      const bool twinkle = !marker.lit && runeClock >= marker.idleTime && cycle < 0.4f;
      engine::Paint paint;
      paint.color = {runeColor.r, runeColor.g, runeColor.b,
                     (marker.lit ? activeAlpha
                      : twinkle  ? 1.0f
                                 : inactiveAlpha) *
                         rendermatAlpha};
      const float size = marker.lit ? 64 : twinkle ? 58 : 48;
      Gui::picture({at.x - size / 2, at.y - size / 2, size, size}, marker.lit ? activeTex : point, paint);
    }
  }
  if (glowOn || pressed) {
    const float pulse = HilightPoint ? HilightPoint->Scale() : 1, alpha = HilightPoint ? HilightPoint->Alpha() : 0.8f;
    const float size = 90 * pulse * std::max(1.0f, mdis);
    const Vec2 at = pressed || moveEnd ? pagePoint(glowAt) : pagePoint(glowAt);
    engine::Paint paint;
    paint.color = {runeColor.r, runeColor.g, runeColor.b, std::clamp(alpha, 0.0f, 1.0f) * rendermatAlpha};
    if (mode == phase1Anim) paint.color = {1, 0.97f, 0.85f, paint.color.a};
    if (pressed || moveEnd) Gui::picture({at.x - size / 2, at.y - size / 2, size, size}, glow, paint);
  }
}

void renderTextureTest::liftFinger(TouchMesh& mesh) {
  // Off the grid: until a finger comes down, nothing is uncovered.
  mesh.sharedMaterial->setNumber("_PosX", -10);
  mesh.sharedMaterial->setNumber("_PosY", -10);
}

Vec2 renderTextureTest::gridCorner(int row, int column) const {
  const float across = float(std::max(1, gridSide - 1));
  return {leftTop.x + float(column) / across * (rightBottom.x - leftTop.x),
          leftTop.y + float(row) / across * (rightBottom.y - leftTop.y)};
}

void renderTextureTest::drawTouchMesh(const engine::Picture& picture, const Rect& square) {
  const TouchMesh& mesh = testMeshFilter();
  if (gridSide < 2 || mesh.colors.size() != std::size_t(gridSide * gridSide)) return;
  const float rate = mesh.sharedMaterial->number("_DisplayRate");
  const Vec2 finger{mesh.sharedMaterial->number("_PosX"), mesh.sharedMaterial->number("_PosY")};
  const float lifted = std::clamp((rate - 0.55f) / std::max(0.01f, _MaxDisplayRate - 0.55f), 0.0f, 1.0f);
  // The clouds lie on the face only, with an edge as soft as two squares of the grid.
  const Vec2 scale = pixelsPerUnit(), centre{(leftTop.x + rightBottom.x) / 2, (leftTop.y + rightBottom.y) / 2};
  const float radius = faceRadius(), feather = 2 * (rightBottom.x - leftTop.x) * scale.x / float(gridSide - 1);
  const auto corner = [&](int row, int column) {
    const Vec2 at = gridCorner(row, column);
    const float uncovered = mesh.colors[std::size_t(row * gridSide + column)].a;
    engine::Vertex vertex{at, {}, {1, 1, 1, 0}};
    if (mode == phase1Anim) {
      const float reach = std::hypot((at.x - centre.x) * scale.x, (at.y - centre.y) * scale.y);
      const float onFace = std::clamp((radius + feather / 2 - reach) / feather, 0.0f, 1.0f);
      vertex.uv = {float(column) / float(gridSide - 1), float(row) / float(gridSide - 1)};
      vertex.color.a = (1 - uncovered) * onFace * (1 - lifted) * rendermatAlpha;
    } else {
      // The spot under the finger, with a soft edge rather than the grid's steps.
      const float x = float(column) / float(gridSide - 1) * 6 - 3, y = 3 - float(row) / float(gridSide - 1) * 6;
      const float reach = std::hypot(x - finger.x, y - finger.y);
      vertex.uv = {(at.x - square.x) / square.width, (at.y - square.y) / square.height};
      vertex.color.a = std::clamp((mdis - reach) / 0.6f + 0.5f, 0.0f, 1.0f) * rendermatAlpha;
    }
    return vertex;
  };
  mMesh.clear();
  for (int row = 0; row + 1 < gridSide; ++row)
    for (int column = 0; column + 1 < gridSide; ++column) {
      const engine::Vertex a = corner(row, column), b = corner(row, column + 1), c = corner(row + 1, column + 1),
                           d = corner(row + 1, column);
      if (a.color.a <= 0 && b.color.a <= 0 && c.color.a <= 0 && d.color.a <= 0) continue;
      mMesh.insert(mMesh.end(), {a, b, c, a, c, d});
    }
  if (!mMesh.empty()) Gui::triangles(picture, mMesh);
}

void renderTextureTest::drawMoon() {
  const float width = float(engine::Screen::width()), height = float(std::max(1, engine::Screen::height()));
  MoonRTRect.width = baseRate * kWidth / width;
  MoonRTRect.height = baseRate * kHeight / height;
  const Rect square{MoonRTRect.x * kWidth, MoonRTRect.y * kHeight, width * MoonRTRect.width, width * MoonRTRect.height};
  if (flashTextMat) flashTextMat->setColor(engine::Material::kColor, {1, 1, 1, curTextAlpha});
  if (mState == bomb || mState == loopEdge) {
    engine::Paint plate;
    plate.color.a = std::clamp(flashTextMat ? flashTextMat->color().a : curTextAlpha, 0.0f, 1.0f);
    const float plateWidth = square.width * rectRate * 1.45f, plateHeight = square.height * rectRate;
    Gui::picture({square.x + (square.width - plateWidth) / 2, square.y + (square.height - plateHeight) / 2, plateWidth,
                  plateHeight},
                 flashTextBg, plate);
  }
  if (mState == bomb) {
    if (layer1alpha <= 0) {
      mState = loopEdge;
      layer1alpha = layer2alpha = 1;
      layer1scale = layer2scale = minLoopScale;
    }
    drawThrough(circleTex2, square, layer1scale, layer1Mat, layer1alpha);
  } else if (mState == loopEdge) {
    drawThrough(circleTex1, square, layer1scale, layer1Mat, layer1alpha);
    drawThrough(circleTex1, square, layer2scale, layer2Mat, layer2alpha);
  }
  if (showFullMoonTex) {
    drawThrough(fullMoonTex, square, scaleFull, fullMoonMat, std::max(curFullMoonAlpha, 0.01f));
  } else if (curFullMoonAlpha < 0.8f) {
    Gui::picture(square, liveFace(square.width, movement ? movement->mainLight.get() : nullptr));
  }
}

float renderTextureTest::ballShare() const {
  return camera && camera->orthographicSize > 1 ? 1 / camera->orthographicSize : 1;
}

const engine::Picture& renderTextureTest::liveFace(float side, const Node* light) {
  static const engine::Picture none;
  if (!camera) return none;
  // Twice the pixels that the square takes, so that the ball's edge comes out smooth.
  const float pixels = 2 * side * float(engine::Screen::width()) / kWidth;
  const engine::Picture& live = film.Develop(*camera, face.get(), light, int(std::ceil(pixels)));
  renderTexture = film.texture();
  return live;
}

}  // namespace vellgard
