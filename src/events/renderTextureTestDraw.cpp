// How the moon page draws itself: the page with its wipe and runes, the touch mesh and the moon's face.
#include <algorithm>
#include <cmath>

#include "engine/gui/Gui.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Clock.h"
#include "events/MoonModel.h"
#include "events/renderTextureTest.h"

namespace vellgard {

using engine::Gui;

// Undoes the mapping by which fingerAt places the glow: (-12, 9) lands on leftTop and (0, 0) on
// the middle of the page.
Vec2 renderTextureTest::pagePoint(Vec2 world) const {
  const float u = (world.x + kHalfWidth) / (2 * kHalfWidth), v = (kHalfHeight - world.y) / (2 * kHalfHeight);
  return {leftTop.x + u * (rightBottom.x - leftTop.x), leftTop.y + v * (rightBottom.y - leftTop.y)};
}

void renderTextureTest::Draw() {
  // Start takes renderTexture from the camera, so without one the page draws nothing.
  if (!shown || !renderTexture) return;
  if (mode == phase1Anim || mode == phase2Anim) {
    if (rendermatAlpha < 1) {
      rendermatAlpha = std::min(1.0f, rendermatAlpha + RMAlphaSpeed * engine::clock::deltaTime());
      // drawPage reads this value back as the ball's alpha, and falls back on rendermatAlpha when
      // there is no material.
      if (testMat) testMat->setNumber("_MyAlpha", rendermatAlpha);
    }
    if (Gui::isRepaint()) drawPage();
    return;
  }
  // Reached in mainChrome as well as on the tab.
  if (Gui::isRepaint()) drawMoon();
}

void renderTextureTest::drawPage() {
  const Rect page{0, kHeight * initHeightRate, kWidth, bgHeight};
  // The end flash shows here: the grey goes from 160 / 255 = 0.63 up to about 0.9 and down to
  // 0.39.
  const float grey = std::clamp(finalHilightbase / 255, 0.0f, 1.0f);
  engine::Paint backdrop;
  backdrop.color = {grey, grey, std::min(1.0f, grey + 0.15f), rendermatAlpha};
  Gui::picture(page, sky, backdrop);

  // The ball in the page's own light: full for the wipe; for a rune dim, until the end flash uncovers it all.
  // A square on the screen, whatever its shape: so many layout units across and down.
  const Vec2 scale = pixelsPerUnit(), side = Vec2(2 * faceRadius() / ballShare()) / scale;
  // The ball itself keeps faceRadius, so a smaller ball share makes a larger square. For a radius
  // of 421.2 pixels and a share of 1 at 1080 by 1920, the 842.4 pixels become 499.2 layout units
  // across and 421.2 down.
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
      // About one dot every 14 layout units. The loop leaves out both ends, where the markers are:
      // 140 units make 10 steps and 9 dots, and the minimum of 2 still puts one dot halfway.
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
      // An unlit point twinkles for 0.4 s in each round. With 5 points and so a round of 6 s, the
      // third one does at 2.1 s and again at 8.1 s. Neighbours start 0.3 s apart, so their
      // twinkles overlap a little. With no interval the cycle is 1, which means no twinkle.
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
    // The end flash swells the glow as it raises mdis: at 3 and a pulse of 1 it is 270 units wide.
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
  // The nearest corner, (-3, -3), is 9.9 away from here, far beyond the usual reach of 1.
  mesh.sharedMaterial->setNumber("_PosY", -10);
}

Vec2 renderTextureTest::gridCorner(int row, int column) const {
  const float across = float(std::max(1, gridSide - 1));
  return {leftTop.x + float(column) / across * (rightBottom.x - leftTop.x),
          leftTop.y + float(row) / across * (rightBottom.y - leftTop.y)};
}

void renderTextureTest::drawTouchMesh(const engine::Picture& picture, const Rect& square) {
  const TouchMesh& mesh = testMeshFilter();
  // A side of 1 would divide by zero below, and colours of another count would be indexed past
  // their end.
  if (gridSide < 2 || mesh.colors.size() != std::size_t(gridSide * gridSide)) return;
  const float rate = mesh.sharedMaterial->number("_DisplayRate");
  const Vec2 finger{mesh.sharedMaterial->number("_PosX"), mesh.sharedMaterial->number("_PosY")};
  // 0 at a rate of 0.55, a half at 0.875 and 1 at 1.2; a rate that overshoots its maximum stays at
  // 1.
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
      // The edge fades across the radius: full at half a feather inside it, 0.5 on it, nothing at
      // half a feather outside.
      const float onFace = std::clamp((radius + feather / 2 - reach) / feather, 0.0f, 1.0f);
      vertex.uv = {float(column) / float(gridSide - 1), float(row) / float(gridSide - 1)};
      // Each factor alone can clear the clouds: the wipe, the face's edge, the end flash or the
      // page's fade.
      vertex.color.a = (1 - uncovered) * onFace * (1 - lifted) * rendermatAlpha;
    } else {
      // The spot under the finger, with a soft edge rather than the grid's steps.
      const float x = float(column) / float(gridSide - 1) * 6 - 3, y = 3 - float(row) / float(gridSide - 1) * 6;
      const float reach = std::hypot(x - finger.x, y - finger.y);
      // Mapped to the ball's square and not to the page, so that the lit face falls exactly on the
      // dim one already drawn there.
      vertex.uv = {(at.x - square.x) / square.width, (at.y - square.y) / square.height};
      // Half strength at a distance of mdis, full from 0.3 inside it and gone 0.3 outside: for
      // mdis 1, between 0.7 and 1.3.
      vertex.color.a = std::clamp((mdis - reach) / 0.6f + 0.5f, 0.0f, 1.0f) * rendermatAlpha;
    }
    return vertex;
  };
  mMesh.clear();
  for (int row = 0; row + 1 < gridSide; ++row)
    for (int column = 0; column + 1 < gridSide; ++column) {
      const engine::Vertex a = corner(row, column), b = corner(row, column + 1), c = corner(row + 1, column + 1),
                           d = corner(row + 1, column);
      // One visible corner is enough to keep a square, or the soft edges would break off in steps.
      if (a.color.a <= 0 && b.color.a <= 0 && c.color.a <= 0 && d.color.a <= 0) continue;
      mMesh.insert(mMesh.end(), {a, b, c, a, c, d});
    }
  if (!mMesh.empty()) Gui::triangles(picture, mMesh);
}

void renderTextureTest::drawMoon() {
  const float width = float(engine::Screen::width()), height = float(std::max(1, engine::Screen::height()));
  MoonRTRect.width = baseRate * kWidth / width;
  MoonRTRect.height = baseRate * kHeight / height;
  // Height is also taken from the screen's width, which makes this square in pixels. At 1080 by
  // 1920 with a baseRate of 0.36 it is 230.4 by 194.4 units, or 388.8 pixels each way.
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
  // After the plate and before the full moon, so the rings lie between the two.
  drawMoonRings(*this, square);
  if (showFullMoonTex) {
    drawThrough(fullMoonTex, square, scaleFull, fullMoonMat, std::max(curFullMoonAlpha, 0.01f));
  } else if (curFullMoonAlpha < 0.8f) {
    Gui::picture(square, liveFace(square.width, movement ? movement->mainLight.get() : nullptr));
  }
}

float renderTextureTest::ballShare() const {
  // An orthographic size of 1.25 gives 0.8; sizes up to 1 count as a ball that fills the square.
  return camera && camera->orthographicSize > 1 ? 1 / camera->orthographicSize : 1;
}

const engine::Picture& renderTextureTest::liveFace(float side, const Node* light) {
  // Static because the function returns a reference, which must outlive the call.
  static const engine::Picture none;
  if (!camera) return none;
  // Twice the pixels that the square takes, so that the ball's edge comes out smooth.
  const float pixels = 2 * side * float(engine::Screen::width()) / kWidth;
  const engine::Picture& live = film.Develop(*camera, face.get(), light, int(std::ceil(pixels)));
  // Taken again after each Develop, so that renderTexture names the film's current texture.
  renderTexture = film.texture();
  return live;
}

}  // namespace vellgard
