/*
 * Walks a draw list in order, carries each shape into target pixels, clips it and gathers its
 * triangles in shape_ until flush hands them to a batch. The add overloads set source_ first,
 * since the polygon code and flush both read it. Reordering is limited by a coarse grid that
 * remembers the last batch painted in each cell: a shape may move to an earlier batch, but not
 * below what shares its cells. The transform, clip and source are members set per command, so the
 * steps in build depend on their order.
 */
#include "engine/render/Batcher.h"

#include "engine/render/GlyphAtlas.h"
#include "engine/render/Polygon.h"
#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

// Shapes that share a cell count as overlapping even if their pixels do not. That can cost an
// extra batch, but does not upset the order.
constexpr float kCellPixels = 4;
/// The rasteriser's shader reads a texture's first mipmap from two texels a pixel on; a margin below that covers how
/// a rasteriser rounds the rate.
constexpr float kMinifiedFrom = 1.5f;
constexpr float kLargestGlyphPixels = 400;

// The comparison in unit also turns NaN into 0. Adding 0.5 rounds the conversion to bytes: red at
// alpha 0.5 gives 127.5 and is stored as (128, 0, 0, 128).
glm::u8vec4 pack(const Color& color, Effect effect = Effect::None) {
  const auto unit = [](float value) { return value > 0 ? std::min(value, 1.f) : 0; };
  const float alpha = unit(color.a) * 255;
  // With premultiplied blending, a colour without alpha adds light.
  return Vec4(unit(color.r) * alpha, unit(color.g) * alpha, unit(color.b) * alpha,
              effect == Effect::Additive ? 0 : alpha) +
         0.5f;
}

// The additive effect already lives in the vertex alpha, so it is dropped here and additive
// pictures can share a batch with plain ones of the same texture.
Batcher::Source sourceOf(const Picture& picture, Effect effect) {
  return {picture.texture().get(), 0, effect == Effect::Additive ? Effect::None : effect};
}

Rect partOf(const Rect& whole, const Rect& part) {
  return {whole.x + part.x * whole.width, whole.y + part.y * whole.height, part.width * whole.width,
          part.height * whole.height};
}

Rect between(Vec2 from, Vec2 to) { return {from.x, from.y, to.x - from.x, to.y - from.y}; }

std::uint16_t toSteps(float pixels) {
  return saturate<std::uint16_t>(std::min(pixels, kLargestGlyphPixels) * GlyphAtlas::kSteps + 0.5f);
}

// Used where clipping makes a new corner on an edge. The 0.5 rounds the mixed colour instead of
// truncating it.
Batcher::Point blend(const Batcher::Point& a, const Batcher::Point& b, float t) {
  return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t),
          glm::mix(Vec4(a.color), Vec4(b.color), t) + 0.5f};
}

/// Whether what a shape may touch, in pixels of the target, lies wholly outside every part: a rasteriser may round a
/// pixel beyond it, so it must miss each by a margin.
bool outsideAll(const Rect& reach, std::span<const Rect> parts) {
  constexpr float kMarginPixels = 2;
  const Rect pixels = reach.inset(-kMarginPixels);
  // This is also true for an empty span, so build leaves the reach unset when no parts are given;
  // otherwise everything would be skipped.
  return std::none_of(parts.begin(), parts.end(), [&](const Rect& part) { return part.overlaps(pixels); });
}

}  // namespace

// The returned span views batches_, which the next call overwrites, so it must be used before
// then.
std::span<const Batcher::Batch> Batcher::build(const DrawList& list, glm::ivec2 target, std::span<const Rect> parts) {
  glyphs_.trim();
  used_ = floor_ = 0;
  // Rounding up keeps a partial cell at the far edges: a target 1001 pixels wide gets 251 columns.
  gridSize_ = glm::ceil(Vec2(target) / kCellPixels);
  topBatch_.assign(static_cast<std::size_t>(gridSize_.x) * gridSize_.y, 0);
  grounds_.clear();

  // The first clip's box is taken as the whole screen. The floor of 1 avoids dividing by an empty
  // one.
  const Vec2 zoom = Vec2(target) / glm::max(list.clips().front().box.size(), Vec2(1));
  for (const DrawList::Command& command : list.commands()) {
    const Affine& local = command.transform;
    transform_ = {local.xAxis * zoom, local.yAxis * zoom, local.origin * zoom};
    clip_ = list.clips()[command.clip];
    clip_.box = between(clip_.box.position() * zoom, (clip_.box.position() + clip_.box.size()) * zoom);
    for (Vec2& corner : clip_.outline) corner *= zoom;
    // A picture reaches no further than its rectangle, turned or not; words as far as their outline and shadow. What
    // reaches no part would be cut from every one, yet it still tells the inks of words over it.
    std::optional<Rect> reach;
    if (const auto* picture = std::get_if<DrawList::PictureShape>(&command.shape); picture && !parts.empty()) {
      reach = polygon::intersection(clip_.box, transform_.bounds(picture->rect));
    } else if (std::holds_alternative<DrawList::TextShape>(command.shape) && !parts.empty()) {
      if (const std::optional<Rect> units = list.reach(command))
        reach = Rect(units->x * zoom.x, units->y * zoom.y, units->width * zoom.x, units->height * zoom.y);
    }
    if (!reach || !outsideAll(*reach, parts)) {
      std::visit([this](const auto& shape) { add(shape); }, command.shape);
      // Flushing after each command ends its shape and resets source_ and the minified mark, so
      // nothing leaks into the next command.
      flush();
    }
    // Recorded after the shape is added, so that words are judged against what lies before them in
    // the list.
    if (const auto* picture = std::get_if<DrawList::PictureShape>(&command.shape))
      grounds_.add(*picture, transform_.bounds(picture->rect), clip_.box);
    else if (std::holds_alternative<DrawList::CustomShape>(command.shape))
      grounds_.addUnknown(clip_.box);
  }
  return {batches_.data(), used_};
}

// Rounds in target pixels, then goes back to local units, because the caller transforms the point
// again. With scale 1.5 and origin 0.25, 10 lands on 15.25, is rounded to 15 and returns as 9.83.
// A zero scale gives a value that is not finite, which addPolygon drops.
Vec2 Batcher::snapped(Vec2 point) const {
  if (!transform_.axisAligned()) return point;
  const Vec2 scale(transform_.xAxis.x, transform_.yAxis.y);
  return (glm::round(point * scale + transform_.origin) - transform_.origin) / scale;
}

void Batcher::add(const DrawList::PictureShape& shape) {
  const auto& [picture, rect, paint] = shape;
  source_ = sourceOf(picture, paint.effect);
  const glm::u8vec4 color = pack(paint.color, paint.effect);
  // Without a texture the source means glyph page 0, whose solid spot fills the rectangle, so
  // plain boxes can share batches with text.
  if (!picture.texture()) return addQuad(transform_, rect, GlyphAtlas::solidUv(), color);

  const Insets border = paint.border.value_or(picture.border());
  if (border == Insets{} || paint.part != Paint().part)
    addQuad(transform_, rect, partOf(picture.uv(), paint.part), color);
  else
    addSliced(rect, picture, border, color);
}

void Batcher::addSliced(const Rect& rect, const Picture& picture, const Insets& border, glm::u8vec4 color) {
  const Vec2 before(border.left, border.top), after(border.right, border.bottom);
  // Corners that do not fit shrink alike on both axes, so that round ones stay round.
  const Vec2 room = glm::abs(rect.size()) / glm::max(before + after, Vec2(1e-3f));
  // The smaller ratio rules both axes: side borders of 30 each in a width of 40 give 40 / 60, so
  // all borders shrink to two thirds. The sign makes borders run inward in a rectangle of negative
  // size too.
  const Vec2 inward = glm::sign(rect.size()) * std::min({room.x, room.y, 1.f});
  const Vec2 start = rect.position(), end = start + rect.size();
  // Neighbouring pieces take their shared line from the same entry, so snapping cannot open a gap
  // between them.
  const std::array<Vec2, 4> edges = {snapped(start), snapped(start + before * inward), snapped(end - after * inward),
                                     snapped(end)};

  const Rect uv = picture.uv();
  const Vec2 uvPerUnit = uv.size() / glm::max(picture.size(), Vec2(1)), uvEnd = uv.position() + uv.size();
  // A border wider than the picture must not reach into its neighbours in the atlas.
  const Vec2 uvPerBorder = uvPerUnit * glm::min(picture.size() / glm::max(before + after, Vec2(1e-3f)), Vec2(1));
  const std::array<Vec2, 4> cuts = {uv.position(), uv.position() + before * uvPerBorder, uvEnd - after * uvPerBorder,
                                    uvEnd};
  const auto piece = [](const std::array<Vec2, 4>& lines, int column, int row) {
    return between({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
  };
  // Strips without width or height, as where a border is 0, are dropped by addQuad.
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      addQuad(transform_, piece(edges, column, row), piece(cuts, column, row), color);
}

// Each pass covers the whole text before the next begins, so one letter's outline or shadow does
// not cover the face of its neighbour.
void Batcher::add(const DrawList::TextShape& shape) {
  const TextPaint& paint = shape.paint;
  source_ = {};
  if (paint.shadowColor.a > 0) addGlyphs(shape, paint.shadowOffset, paint.outlineWidth, &paint.shadowColor);
  if (paint.outlineWidth > 0) addGlyphs(shape, {}, paint.outlineWidth, &paint.outlineColor);
  addGlyphs(shape, {}, 0, nullptr);
}

// A null colour means the face of the letters, in the text's own colour or that of its markup;
// shadow and outline pass one colour for all.
void Batcher::addGlyphs(const DrawList::TextShape& shape, Vec2 offset, float outline, const Color* color) {
  // A squeezed text shrinks in pixels, each line towards its anchor, and its letters with it.
  const TextLayout& layout = *shape.layout;
  const Vec2 xAxis = transform_.xAxis * shape.squeeze, yAxis = transform_.yAxis * shape.squeeze;
  const Vec2 scale(glm::length(xAxis), glm::length(yAxis));
  const bool upright = transform_.axisAligned() && xAxis.x > 0 && yAxis.y > 0;
  // Markup colours the letters of a word alike, so their ink is worked out once for the run.
  std::optional<Color> marked;
  Color markedInk;
  // What the letters stand on, told once a letter needs it.
  std::optional<std::optional<Color>> ground;
  for (std::size_t at = 0; at < layout.glyphs.size(); ++at) {
    const TextLayout::Glyph& glyph = layout.glyphs[at];
    const Vec2 size = glyph.size * scale;
    Vec2 pen = shape.drawnAt(transform_, shape.origin + offset + glyph.position, at);
    // The box is widened by twice the letter's larger side, because the pen is one point and the
    // ink may reach in from outside.
    if (!clip_.box.inset(-2 * std::max(size.x, size.y)).contains(pen)) continue;
    GlyphAtlas::Key key{glyph.font, glyph.index, toSteps(size.x), toSteps(size.y), toSteps(outline * scale.y), 0};

    // Upright text is drawn texel for pixel; turned text goes through the filter.
    Affine placement{xAxis / scale.x, yAxis / scale.y, pen};
    if (upright) {
      // Rounding to a step comes before the split into whole pixel and fraction, so an x just
      // below a pixel moves to the next one with shift 0 rather than keeping a full pixel as its
      // shift. The height is rounded to whole pixels.
      pen.x = std::round(pen.x * GlyphAtlas::kSteps) / GlyphAtlas::kSteps;
      placement = {.origin = {std::floor(pen.x), std::round(pen.y)}};
      key.shift = toSteps(pen.x - placement.origin.x);
    }
    const GlyphAtlas::Entry& entry = glyphs_.find(key);
    // A batch reads one page, so the letters gathered so far must leave before the source changes.
    if (entry.page != source_.glyphPage) flush({.glyphPage = entry.page});
    if (!color && glyph.color && glyph.color != marked) {
      // The outer optional tells whether the ground was looked up, the inner one whether a colour
      // was found, so a failed lookup is not repeated.
      if (!ground)
        ground = grounds_.underLetters(shape.paint, transform_.bounds(layout.bounds.moved(shape.origin)).center());
      markedInk = markupInk(*(marked = glyph.color), shape.paint.color, *ground);
    }
    const Color own = color ? *color : glyph.color ? markedInk : shape.paint.color;
    addQuad(placement, entry.pixels, entry.uv, pack(own * shape.paint.tint));
  }
}

void Batcher::add(const DrawList::MeshShape& shape) {
  source_ = sourceOf(shape.picture, shape.effect);
  const Rect uv = source_.texture ? shape.picture.uv() : GlyphAtlas::solidUv();
  const auto point = [&](std::size_t index) {
    const Vertex& vertex = shape.vertices[index];
    return Point{transform_(vertex.position), uv.position() + vertex.uv * uv.size(), pack(vertex.color, shape.effect)};
  };
  // Vertices left over after the last full triangle are ignored: seven make two triangles.
  for (std::size_t i = 0; i + 2 < shape.vertices.size(); i += 3)
    addPolygon(std::array{point(i), point(i + 1), point(i + 2)});
}

void Batcher::add(const DrawList::CustomShape& shape) {
  source_ = {.custom = &shape};
  // Starting the search at used_ finds nothing to join, so the pass gets its own batch. Raising
  // the floor above it keeps later shapes from slipping underneath.
  floor_ = batchFor(used_) + 1;
}

void Batcher::addQuad(const Affine& transform, const Rect& rect, const Rect& uv, glm::u8vec4 color) {
  // Only exact zeros are skipped; negative sizes go through and draw mirrored.
  if (rect.width == 0 || rect.height == 0) return;
  const auto corners = polygon::corners(rect), uvs = polygon::corners(uv);
  std::array<Point, 4> quad;
  for (std::size_t i = 0; i < quad.size(); ++i) quad[i] = {transform(corners[i]), uvs[i], color};
  addPolygon(quad);
}

bool Batcher::minified(std::span<const Point> corners) const {
  if (!source_.texture || !source_.texture->lacksMipmaps() || corners.size() < 3) return false;
  // Within a flat polygon, texels change with pixels at one rate: the one that maps two of its edges onto theirs.
  const glm::mat2 edges(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
  const float area = glm::determinant(edges);
  // A sliver has no dependable inverse, so it does not ask for mipmaps.
  if (!std::isfinite(area) || std::abs(area) < 1e-6f) return false;
  const Vec2 texels(source_.texture->heldSize());
  const glm::mat2 uvEdges((corners[1].uv - corners[0].uv) * texels, (corners[2].uv - corners[0].uv) * texels);
  const glm::mat2 perPixel = uvEdges * glm::inverse(edges);
  // Each column holds the texels crossed in one pixel step along x or y. A side of 100 texels
  // drawn over 50 pixels gives 2 and passes; over 80 pixels it gives 1.25 and does not.
  return std::max(glm::length(perPixel[0]), glm::length(perPixel[1])) >= kMinifiedFrom;
}

// Expects corners in order around a convex polygon, since what remains after clipping is split as
// a fan from the first corner: four corners give two triangles, and fewer than three give none.
void Batcher::addPolygon(std::span<const Point> corners) {
  if (!shapeMinified_ && minified(corners)) shapeMinified_ = true;
  // The box grows by a hair so that corners on its edge, off by float error, do not cause a
  // needless cut.
  const Rect reach = clip_.box.inset(-0.01f);
  bool inside = clip_.outline.empty();
  for (const Point& corner : corners) {
    // The sum stops being finite if either coordinate is NaN or infinite. One such corner discards
    // the whole polygon before it can spoil the bounds in flush.
    if (!std::isfinite(corner.position.x + corner.position.y)) return;
    inside = inside && reach.contains(corner.position);
  }
  std::vector<Point> cut;
  if (!inside) {
    if (clip_.box.width <= 0 || clip_.box.height <= 0) return;
    cut.assign(corners.begin(), corners.end());
    polygon::cut(cut, polygon::corners(clip_.box), std::mem_fn(&Point::position), blend);
    polygon::cut(cut, clip_.outline, std::mem_fn(&Point::position), blend);
    corners = cut;
  }
  for (std::size_t i = 2; i < corners.size(); ++i) {
    shape_.push_back(corners[0]);
    shape_.push_back(corners[i - 1]);
    shape_.push_back(corners[i]);
  }
}

// Returns the earliest batch from `lowest` on with the current source, or opens a new one. A
// reused slot keeps the memory of its points, so its other fields must be reset by hand.
std::size_t Batcher::batchFor(std::size_t lowest) {
  for (std::size_t i = lowest; i < used_; ++i)
    if (batches_[i].source == source_) return i;
  if (used_ == batches_.size()) batches_.emplace_back();
  batches_[used_].source = source_;
  batches_[used_].points.clear();
  batches_[used_].minified = false;
  return used_++;
}

void Batcher::flush(const Source& next) {
  if (!shape_.empty()) {
    Vec2 low = shape_.front().position, high = low;
    for (const Point& point : shape_) {
      low = {std::min(low.x, point.position.x), std::min(low.y, point.position.y)};
      high = {std::max(high.x, point.position.x), std::max(high.y, point.position.y)};
    }
    const auto cell = [](float pixel, int count) {
      return std::clamp(saturate<int>(pixel / kCellPixels), 0, count - 1);
    };
    // Only the pixels whose centres are covered count, so shapes that merely touch do not overlap.
    constexpr float kToCentre = 0.49f;
    // A shape from 0 to 8 pixels takes cells 0 and 1, and its neighbour from 8 starts at cell 2,
    // so the two stay independent. A sliver between pixel centres may take no cell at all. Shapes
    // beyond the target are clamped to the edge cells.
    const int left = cell(low.x + kToCentre, gridSize_.x), right = cell(high.x - kToCentre, gridSize_.x);
    const int top = cell(low.y + kToCentre, gridSize_.y), bottom = cell(high.y - kToCentre, gridSize_.y);
    const auto forEachCell = [&](auto visit) {
      for (int row = top; row <= bottom; ++row) {
        std::uint32_t* cells = &topBatch_[static_cast<std::size_t>(row) * gridSize_.x];
        for (int column = left; column <= right; ++column) visit(cells[column]);
      }
    };

    std::size_t lowest = floor_;
    // Joining the very batch on top is allowed, because points within a batch keep the order in
    // which they were appended.
    forEachCell([&](std::uint32_t batch) { lowest = std::max<std::size_t>(lowest, batch); });
    const std::size_t index = batchFor(lowest);
    // The index is at least the highest found in these cells, so a cell's number does not go down
    // during a build.
    forEachCell([&](std::uint32_t& batch) { batch = static_cast<std::uint32_t>(index); });
    std::vector<Point>& points = batches_[index].points;
    points.insert(points.end(), shape_.begin(), shape_.end());
    batches_[index].minified = batches_[index].minified || shapeMinified_;
    shape_.clear();
  }
  shapeMinified_ = false;
  source_ = next;
}

}  // namespace engine
