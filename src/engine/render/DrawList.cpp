#include "engine/render/DrawList.h"

#include "engine/render/Polygon.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

bool marksKept = false;

/// How far outlines, shadows and swashes may reach beyond a text's lines.
constexpr float kInkMargin = 8;

}  // namespace

bool DrawList::Clip::contains(Vec2 pixel) const {
  if (!box.contains(pixel)) return false;
  for (std::size_t i = 0; i < outline.size(); ++i)
    if (polygon::side(outline[i], outline[(i + 1) % outline.size()], pixel) < 0) return false;
  return true;
}

DrawList::DrawList() { reset({}); }

DrawList& DrawList::current() {
  static DrawList list;
  return list;
}

void DrawList::reset(Vec2 screenSize) {
  transform_ = {};
  commands_.clear();
  marks_.clear();
  controls_.clear();
  clips_.assign(1, Clip{{0, 0, screenSize.x, screenSize.y}, {}});
  openClips_.assign(1, 0);
}

void DrawList::pushClip(const Rect& rect) {
  Clip next{polygon::intersection(clip().box, transform_.bounds(rect)), clip().outline};
  if (!transform_.axisAligned()) {
    std::vector<Vec2> turned;
    for (const Vec2 corner : polygon::corners(rect)) turned.push_back(transform_(corner));
    if (polygon::side(turned[0], turned[1], turned[2]) < 0) std::reverse(turned.begin(), turned.end());
    polygon::cut(turned, next.outline, std::identity(), [](Vec2 a, Vec2 b, float t) { return glm::mix(a, b, t); });
    if (turned.size() < 3) next.box = {};
    next.outline = std::move(turned);
  }
  openClips_.push_back(static_cast<std::uint32_t>(clips_.size()));
  clips_.push_back(std::move(next));
}

void DrawList::popClip() {
  if (openClips_.size() > 1) openClips_.pop_back();
}

bool DrawList::clippedAway(const Rect& rect) const {
  const Rect& box = clip().box;
  return box.width <= 0 || box.height <= 0 || !box.overlaps(transform_.bounds(rect));
}

void DrawList::picture(const Picture& picture, const Rect& rect, const Paint& paint) {
  if (!picture || paint.color.a <= 0 || clippedAway(rect)) return;
  commands_.push_back({transform_, openClips_.back(), PictureShape{picture, rect, paint}});
}

void DrawList::fill(const Rect& rect, Color color) {
  if (color.a <= 0 || clippedAway(rect)) return;
  commands_.push_back({transform_, openClips_.back(), PictureShape{{}, rect, {color}}});
}

void DrawList::triangles(const Picture& picture, std::span<const Vertex> vertices, Effect effect) {
  if (vertices.size() < 3) return;
  commands_.push_back({transform_, openClips_.back(), MeshShape{picture, {vertices.begin(), vertices.end()}, effect}});
}

void DrawList::text(std::shared_ptr<const TextLayout> layout, Vec2 origin, const TextPaint& paint) {
  if (!layout || layout->plainText.empty() || paint.tint.a <= 0) return;
  if (clippedAway(layout->bounds.moved(origin).inset(-kInkMargin))) return;
  commands_.push_back({transform_, openClips_.back(), TextShape{std::move(layout), origin, paint}});
}

void DrawList::custom(std::uint64_t signature, std::function<void(const Surface&)> render) {
  commands_.push_back({{}, 0, CustomShape{signature, std::move(render)}});
}

void DrawList::markControl(const Rect& rect) {
  if (marksKept && !clippedAway(rect)) controls_.push_back({transform_.bounds(rect), commands_.size()});
}

void DrawList::mark(const void* widget, const Rect& rect) {
  if (!marksKept || clippedAway(rect)) return;
  marks_.push_back({widget, polygon::intersection(clip().box, transform_.bounds(rect))});
}

void DrawList::keepMarks(bool keep) { marksKept = keep; }

bool DrawList::showsSameAs(const DrawList& other) const {
  return commands_ == other.commands_ && clips_ == other.clips_;
}

}  // namespace engine
