#include "engine/render/DrawList.h"

#include "engine/render/Polygon.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

bool marksKept = false;

/// How far outlines, shadows and swashes may reach beyond a text's lines.
constexpr float kInkMargin = 8;
/// Antialiased edges and linear filtering reach a little past a shape's own rectangle.
constexpr float kBleed = 2;

Rect around(const Rect& a, const Rect& b) {
  const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  return {left, top, std::max(a.xMax(), b.xMax()) - left, std::max(a.yMax(), b.yMax()) - top};
}

/// The smallest rectangle of whole pixels around `rect`, with a bleed, inside the screen.
Rect wholePixels(const Rect& rect, const Rect& screen) {
  const float left = std::max(screen.x, std::floor(rect.x - kBleed));
  const float top = std::max(screen.y, std::floor(rect.y - kBleed));
  const float right = std::min(screen.xMax(), std::ceil(rect.xMax() + kBleed));
  const float bottom = std::min(screen.yMax(), std::ceil(rect.yMax() + kBleed));
  return {left, top, std::max(0.f, right - left), std::max(0.f, bottom - top)};
}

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

std::optional<Rect> DrawList::reach(const Command& command) const {
  std::optional<Rect> drawn;
  std::visit(
      [&](const auto& shape) {
        using Shape = std::decay_t<decltype(shape)>;
        if constexpr (std::is_same_v<Shape, PictureShape>) {
          drawn = command.transform.bounds(shape.rect);
        } else if constexpr (std::is_same_v<Shape, TextShape>) {
          const TextPaint& paint = shape.paint;
          const float ink = kInkMargin + paint.outlineWidth +
                            std::max(std::abs(paint.shadowOffset.x), std::abs(paint.shadowOffset.y));
          drawn = command.transform.bounds(shape.layout->bounds.moved(shape.origin).inset(-ink));
        } else if constexpr (std::is_same_v<Shape, MeshShape>) {
          Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
          for (const Vertex& vertex : shape.vertices) {
            const Vec2 at = command.transform(vertex.position);
            low = glm::min(low, at);
            high = glm::max(high, at);
          }
          drawn = Rect(low.x, low.y, high.x - low.x, high.y - low.y);
        }
      },
      command.shape);
  if (drawn) drawn = polygon::intersection(clips_[command.clip].box, *drawn);
  return drawn;
}

std::optional<Rect> DrawList::changedSince(const DrawList& before) const {
  const std::vector<Command>&now = commands_, &then = before.commands_;
  // A custom pass draws again whenever the frame does, and may set its own clipping.
  const auto isCustom = [](const Command& command) { return std::holds_alternative<CustomShape>(command.shape); };
  if (std::ranges::any_of(now, isCustom)) return std::nullopt;
  const auto same = [&](std::size_t i, std::size_t j) {
    return now[i] == then[j] && clips_[now[i].clip] == before.clips_[then[j].clip];
  };
  // Shapes that only move keep their places in the list; one that comes or goes shifts the rest, so then only the
  // ends that both lists share are known to be alike.
  std::vector<std::pair<const DrawList*, const Command*>> changed;
  if (now.size() == then.size()) {
    for (std::size_t i = 0; i < now.size(); ++i)
      if (!same(i, i)) changed.insert(changed.end(), {{this, &now[i]}, {&before, &then[i]}});
  } else {
    const std::size_t shorter = std::min(now.size(), then.size());
    std::size_t head = 0, tail = 0;
    while (head < shorter && same(head, head)) ++head;
    while (tail < shorter - head && same(now.size() - 1 - tail, then.size() - 1 - tail)) ++tail;
    for (std::size_t i = head; i < now.size() - tail; ++i) changed.emplace_back(this, &now[i]);
    for (std::size_t j = head; j < then.size() - tail; ++j) changed.emplace_back(&before, &then[j]);
  }

  const Rect& screen = clips_[0].box;
  std::optional<Rect> damage;
  for (const auto& [list, command] : changed) {
    const std::optional<Rect> reached = list->reach(*command);
    if (!reached) return std::nullopt;
    if (reached->width > 0 && reached->height > 0) damage = damage ? around(*damage, *reached) : *reached;
  }
  return wholePixels(damage.value_or(Rect{}), screen);
}

}  // namespace engine
