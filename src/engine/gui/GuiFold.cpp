// A screen that shares its height out again on a tall screen: what it gathers while painting, and the map it makes.
#include "engine/gui/GuiFold.h"

namespace engine {
namespace {

/// The last screen painted that shares its height out, for what meets the finger outside the passes, if its map moves
/// anything; and that map, kept here from one painting to the next.
std::optional<GuiShareHeight::Active> screenFold;
HeightFold screenMap;

/// Names a screen that shares its height out, with whether its map moves anything.
void share(const GuiShareHeight::Active* screen) {
  guifold::share(screen, screen && screen->fold->folds() ? screen : nullptr);
}

}  // namespace

void guifold::beforePainting() { screenFold.reset(); }

void Gui::keepHeight(const Rect& rect, float keeps) {
  if (!guifold::sharing() || !isRepaint() || keeps <= 0) return;
  const Rect box = guifold::toShared().bounds(rect);
  guifold::sharing()->gathering->push_back({box.y, box.yMax(), keeps, false});
}

void Gui::takeHeight(const Rect& rect) {
  if (!guifold::sharing() || !isRepaint()) return;
  const Rect box = guifold::toShared().bounds(rect);
  guifold::sharing()->gathering->push_back({box.y, box.yMax(), 0, true});
}

Vec2 Gui::unfoldPixel(Vec2 pixel) { return screenFold ? screenFold->unfoldPixel(pixel) : pixel; }

Vec2 GuiShareHeight::Active::unfoldPixel(Vec2 pixel) const {
  Vec2 design = toFold(pixel);
  design.y = fold->unfold(design.y);
  return base(design);
}

GuiShareHeight::GuiShareHeight(GuiHeights& heights, float height) : heights_(heights), outer_(guifold::sharing()) {
  // The map is made again only when the boxes named, the height or the screen's shape change: once a layout.
  const Vec2 stretch = glm::abs(Gui::stretch());
  const Vec2 shape(height, stretch.x > 0 ? stretch.y / stretch.x : 1);
  if (heights.madeFor_ != shape) {
    heights.fold_ = HeightFold(heights.named_, shape.x, shape.y);
    heights.madeFor_ = shape;
  }
  active_.fold = &heights.fold_;
  active_.base = guifold::toPixels();
  active_.toFold = active_.base.inverse();
  heights.gathering_.clear();
  active_.gathering = &heights.gathering_;
  share(&active_);
  if (!Gui::isRepaint()) return;
  if (!heights.fold_.folds()) {
    screenFold.reset();
    return;
  }
  screenMap = heights.fold_;
  screenFold = Active{&screenMap, active_.base, active_.toFold};
}

GuiShareHeight::~GuiShareHeight() {
  if (Gui::isRepaint() && heights_.named_ != heights_.gathering_) {
    heights_.named_.swap(heights_.gathering_);
    heights_.madeFor_.reset();
  }
  share(outer_);
}

}  // namespace engine
