// A screen that shares its height out again on a tall screen: what it gathers while painting, and the map it makes;
// and where a picture stands in its own shape when the screen stretches the menu around it.
#include "engine/gui/GuiFold.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// A screen that shares its height out, with a copy of its map, kept from one painting to the next.
struct PaintedFold {
  HeightFold map;
  Affine base, toFold;

  Vec2 unfoldPixel(Vec2 pixel) const { return GuiShareHeight::Active{&map, base, toFold}.unfoldPixel(pixel); }
};

/// The last screen that a painting painted among those that share their height out, if its map moves anything: what
/// the finger meets. The painting under way names its own, which the finger meets once it is done, so that all that
/// matches the finger within a frame, in the passes or outside them, meets the same map. The two trade places after
/// each painting, so that their maps keep their room from one frame to the next.
PaintedFold screenFold, paintingFold;
bool screenFolds = false, paintingFolds = false;

/// Names a screen that shares its height out, with whether its map moves anything. One whose map moves nothing, within
/// a screen whose map does, such as a page in a pop-up that keeps its height, is drawn and hit through the outer map.
void share(const GuiShareHeight::Active* screen, const GuiShareHeight::Active* outerFolding) {
  guifold::share(screen, screen && screen->fold->folds() ? screen : outerFolding);
}

}  // namespace

void guifold::beforePainting() { paintingFolds = false; }

void guifold::afterPainting() {
  std::swap(screenFold, paintingFold);
  screenFolds = std::exchange(paintingFolds, false);
}

bool Gui::measuring() { return guifold::walking() || (guifold::sharing() && guifold::sharing()->learns); }

Rect Gui::standingIn(const Rect& box) {
  const Rect pixels = toScreen(box);
  if (box.width <= 0 || box.height <= 0 || pixels.width <= 0 || pixels.height <= 0) return box;
  const float across = pixels.width / box.width, down = pixels.height / box.height;
  const Vec2 size(box.width * std::min(1.f, down / across), box.height * std::min(1.f, across / down));
  return {box.x + (box.width - size.x) / 2, box.yMax() - size.y, size.x, size.y};
}

void Gui::keepHeight(const Rect& rect, float keeps) {
  if (!guifold::sharing() || !(isRepaint() || measuring()) || keeps <= 0) return;
  const Rect box = guifold::toShared().bounds(rect);
  guifold::sharing()->gathering->push_back({box.y, box.yMax(), keeps, false});
}

void Gui::takeHeight(const Rect& rect) {
  if (!guifold::sharing() || !(isRepaint() || measuring())) return;
  const Rect box = guifold::toShared().bounds(rect);
  guifold::sharing()->gathering->push_back({box.y, box.yMax(), 0, true});
}

Vec2 Gui::unfoldPixel(Vec2 pixel) { return screenFolds ? screenFold.unfoldPixel(pixel) : pixel; }

Vec2 GuiShareHeight::Active::unfoldPixel(Vec2 pixel) const {
  Vec2 design = toFold(pixel);
  design.y = fold->unfold(design.y);
  return base(design);
}

// Each corner goes through the map in the screen's own coordinates: heights move, and nothing else.
template <class Map>
Rect GuiHeights::mapped(const Rect& pixels, const Map& map) const {
  if (!fold_.folds()) return pixels;
  const Affine back = laidOutAt_.inverse();
  Vec2 top = back(pixels.position()), bottom = back(pixels.position() + pixels.size());
  top.y = map(top.y);
  bottom.y = map(bottom.y);
  const Vec2 from = laidOutAt_(top), to = laidOutAt_(bottom);
  return {std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y)};
}

Rect GuiHeights::drawnPixels(const Rect& pixels) const {
  return mapped(pixels, [this](float y) { return fold_(y); });
}

Rect GuiHeights::designPixels(const Rect& pixels) const {
  return mapped(pixels, [this](float y) { return fold_.unfold(y); });
}

GuiShareHeight::GuiShareHeight(GuiHeights& heights, float height, const std::function<void()>& layOut)
    : heights_(heights), outer_(guifold::sharing()), outerFolding_(guifold::folding()) {
  const Vec2 stretch = glm::abs(Gui::stretch());
  const Vec2 shape(height, stretch.x > 0 ? stretch.y / stretch.x : 1);
  constexpr float kSameShape = 1e-4f;
  const bool tall = shape.y > 1 + kSameShape;
  active_.learns = tall && Gui::rawEventType() == GuiEventType::Layout && !guifold::walking();
  // Laid out where the screen stood before, as while it slides in, its boxes would be where it no longer is.
  const bool stale = heights.stale_ || !(heights.laidOutAt_ == guifold::toPixels());
  if (layOut && stale && Gui::isRepaint() && tall && !guifold::walking()) {
    active_.base = guifold::toPixels();
    active_.toFold = active_.base.inverse();
    active_.fold = &heights.fold_;
    heights.gathering_.clear();
    active_.gathering = &heights.gathering_;
    guifold::share(&active_, nullptr);
    guifold::walk(layOut);
    if (heights.named_ != heights.gathering_) {
      heights.named_.swap(heights.gathering_);
      heights.madeFor_.reset();
    }
  }
  // The map is made again only when the boxes named, the height or the screen's shape change: once a layout.
  if (heights.madeFor_ != shape) {
    heights.fold_ = HeightFold(heights.named_, shape.x, shape.y);
    heights.madeFor_ = shape;
  }
  active_.fold = &heights.fold_;
  active_.base = guifold::toPixels();
  active_.toFold = active_.base.inverse();
  heights.gathering_.clear();
  active_.gathering = &heights.gathering_;
  share(&active_, outerFolding_);
  if (!Gui::isRepaint()) return;
  if (!heights.fold_.folds()) {
    // The finger meets the outer map, which named itself as it began, where there is one.
    if (!outerFolding_) paintingFolds = false;
    return;
  }
  paintingFold.map = heights.fold_;
  paintingFold.base = active_.base;
  paintingFold.toFold = active_.toFold;
  paintingFolds = true;
}

GuiShareHeight::~GuiShareHeight() {
  if (Gui::isRepaint() || active_.learns) {
    if (heights_.named_ != heights_.gathering_) {
      heights_.named_.swap(heights_.gathering_);
      heights_.madeFor_.reset();
    }
    heights_.stale_ = false;
    heights_.laidOutAt_ = active_.base;
  } else if (Gui::rawEventType() == GuiEventType::MouseUp && Gui::eventType() == GuiEventType::Used) {
    // A tap that the screen took may have switched what it shows, as a tab does.
    heights_.stale_ = true;
  }
  guifold::share(outer_, outerFolding_);
}

}  // namespace engine
