/*
 * Records what a frame shows as a list of commands, then compares two such lists to find the
 * pixels that must be drawn again. Each command keeps its transform and the number of its clip;
 * clips are appended and stay until `reset`, while a stack of numbers tells which are open, so a
 * number outlives `popClip`. `changedSince` asks the custom passes first, pairs the other commands
 * by key, lets `addMoves` take out pictures that merely moved, and adds the reach of what is left
 * over. Wherever it cannot tell, it returns nothing instead of a region that might be too small.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/MovedPicture.h"
#include "engine/render/Polygon.h"
#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

// Shared by all lists. While it is off, `mark` and `markControl` return without storing anything.
bool marksKept = false;

/// How far outlines, shadows and swashes may reach beyond a text's lines.
constexpr float kInkMargin = 8;
/// Marks a command of a difference that is told for as a picture that moved.
constexpr std::size_t kMoved = std::numeric_limits<std::size_t>::max();

/// Where a turned picture may show ink, where its texture tells: a glow or a wheel whose corners are clear, turned,
/// reaches no further than the circle of its ink, where the bounds of its turned rectangle reach half as far again.
std::optional<Rect> turnedInk(const Affine& transform, const DrawList::PictureShape& shape) {
  const Texture* texture = shape.picture.texture().get();
  // A sliced picture maps its rectangle onto its texture piece by piece.
  if (!texture || shape.paint.border.value_or(shape.picture.border()) != Insets{}) return std::nullopt;
  // `part` is a share of the picture's own uv: with a whole of x 0.5 and width 0.25, a part of x
  // 0.5 and width 0.5 gives x 0.625 and width 0.125.
  const Rect &whole = shape.picture.uv(), &part = shape.paint.part;
  const Rect uv(whole.x + part.x * whole.width, whole.y + part.y * whole.height, part.width * whole.width,
                part.height * whole.height);
  const std::optional<float> radius = texture->inkRadius(uv, shape.rect.size());
  if (!radius) return std::nullopt;
  const Vec2 middle = transform(shape.rect.center());
  // A circle under a linear map reaches, along each screen axis, its radius times the length of
  // that axis's row of the matrix. Turned by 45 degrees without scaling, a radius of 50 still
  // reaches 50 each way, while the bounds of its 100 by 100 square grow to about 141.
  const Vec2 half = *radius * Vec2(glm::length(Vec2(transform.xAxis.x, transform.yAxis.x)),
                                   glm::length(Vec2(transform.xAxis.y, transform.yAxis.y)));
  // Ink lies both within the turned rectangle and within the circle, so the smaller of the two
  // counts on each side.
  return polygon::intersection(transform.bounds(shape.rect),
                               Rect(middle.x - half.x, middle.y - half.y, 2 * half.x, 2 * half.y));
}
}  // namespace

// The outline is convex and wound so that its inside never has a negative side; a point on an edge
// counts as within. With no outline the box alone decides.
bool DrawList::Clip::contains(Vec2 pixel) const {
  if (!box.contains(pixel)) return false;
  for (std::size_t i = 0; i < outline.size(); ++i)
    if (polygon::side(outline[i], outline[(i + 1) % outline.size()], pixel) < 0) return false;
  return true;
}

// Even a new list needs its first clip, as `clip()` reads the last open one unasked. That clip has
// no size, so fills, pictures and texts are dropped until `reset` is given a real screen.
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
  // Clip 0 is the whole screen. `custom`, `insertAt`, `coversScreen` and `changedSince` all count
  // on finding it at that number.
  clips_.assign(1, Clip{{0, 0, screenSize.x, screenSize.y}, {}});
  openClips_.assign(1, 0);
}

void DrawList::pushClip(const Rect& rect) {
  // An upright rectangle narrows only the box and takes the outer outline over uncut. The outline
  // may then reach beyond the box, which is why `contains` tests both.
  Clip next{polygon::intersection(clip().box, transform_.bounds(rect)), clip().outline};
  if (!transform_.axisAligned()) {
    std::vector<Vec2> turned;
    for (const Vec2 corner : polygon::corners(rect)) turned.push_back(transform_(corner));
    // A mirroring transform turns the winding of the corners round. Left so, every inner point
    // would lie on the negative side of the edges and `contains` would refuse it.
    if (polygon::side(turned[0], turned[1], turned[2]) < 0) std::reverse(turned.begin(), turned.end());
    polygon::cut(turned, next.outline, std::identity(), [](Vec2 a, Vec2 b, float t) { return glm::mix(a, b, t); });
    // Fewer than three corners hold no area. The box has to be emptied as well, since an empty
    // outline by itself means that nothing narrows the box.
    if (turned.size() < 3) next.box = {};
    next.outline = std::move(turned);
  }
  // The size before the push is the number that the new clip gets, so these two lines must keep
  // their order.
  openClips_.push_back(static_cast<std::uint32_t>(clips_.size()));
  clips_.push_back(std::move(next));
}

// Closes the clip but leaves it in `clips_`, where recorded commands still refer to it. The
// screen's own clip stays open however often this is called.
void DrawList::popClip() {
  if (openClips_.size() > 1) openClips_.pop_back();
}

// Looks at the box and not at the outline, so a command wholly outside a turned clip may still be
// recorded. That costs some work but loses nothing visible.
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

// The vertices are copied, as a span does not keep its data alive until the frame is drawn. Unlike
// pictures and texts, a mesh is recorded without being tested against the clip.
void DrawList::triangles(const Picture& picture, std::span<const Vertex> vertices, Effect effect) {
  if (vertices.size() < 3) return;
  commands_.push_back({transform_, openClips_.back(), MeshShape{picture, {vertices.begin(), vertices.end()}, effect}});
}

void DrawList::text(std::shared_ptr<const TextLayout> layout, Vec2 origin, const TextPaint& paint, Vec2 squeeze) {
  if (!layout || layout->plainText.empty() || paint.tint.a <= 0) return;
  // The negative inset grows the box: unscaled, a text that ends 5 pixels left of the clip is
  // still recorded, because its shadow may reach 8.
  if (clippedAway(layout->bounds.moved(origin).inset(-kInkMargin))) return;
  commands_.push_back({transform_, openClips_.back(), TextShape{std::move(layout), origin, paint, squeeze}});
}

Vec2 DrawList::TextShape::drawnAt(const Affine& transform, Vec2 point, std::size_t glyph) const {
  const Vec2 laid = transform(point);
  if (squeeze == Vec2(1, 1)) return laid;
  const auto& lines = layout->lines;
  // Finds the first line whose `glyphsEnd` lies beyond the glyph. With lines ending at 5 and 9,
  // glyph 4 belongs to the first and glyph 5 to the second; glyph 9 has no line and stays
  // unsqueezed.
  const auto line = std::ranges::upper_bound(lines, glyph, {}, &TextLayout::Line::glyphsEnd);
  if (line == lines.end()) return laid;
  const Vec2 anchor = transform(origin + line->anchor);
  // A layout made with narrower letters holds them along its lines already: only across them do they shrink further.
  return anchor + (laid - anchor) * squeeze / Vec2(layout->letterWidth, 1);
}

Rect DrawList::TextShape::drawnBounds(const Affine& transform) const {
  const Rect laid = layout->bounds.moved(origin);
  if (squeeze == Vec2(1, 1) || layout->lines.empty()) return transform.bounds(laid);
  // Each line shrinks towards its anchor: the box of the widest one is shrunk so about each, from the first line's
  // top to the last one's bottom.
  const Vec2 placing = squeeze / Vec2(layout->letterWidth, 1);
  const auto& lines = layout->lines;
  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const TextLayout::Line& line : lines) {
    const Vec2 anchor = transform(origin + line.anchor);
    // Inner lines add only the height of their anchor, since the first line's top and the last
    // one's bottom bound the rest. A single line is both first and last and gets its full height.
    const float top = &line == &lines.front() ? laid.y : origin.y + line.anchor.y;
    const float bottom = &line == &lines.back() ? laid.yMax() : origin.y + line.anchor.y;
    for (const Vec2 corner :
         {Vec2(laid.x, top), Vec2(laid.xMax(), top), Vec2(laid.x, bottom), Vec2(laid.xMax(), bottom)}) {
      const Vec2 drawn = anchor + (transform(corner) - anchor) * placing;
      low = glm::min(low, drawn);
      high = glm::max(high, drawn);
    }
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void DrawList::custom(std::uint64_t signature, std::function<void(const Surface&)> render) {
  // Wraps a plain function as a pass. It does not override `tellsChanges`, so a frame that holds
  // one makes `changedSince` return nothing, and `withoutHidden` keeps it even under a cover.
  struct Function final : CustomPass {
    std::function<void(const Surface&)> work;
    explicit Function(std::function<void(const Surface&)> work) : work(std::move(work)) {}
    void render(const Surface& surface) const override { work(surface); }
  };
  custom(signature, std::make_shared<const Function>(std::move(render)));
}

void DrawList::custom(std::uint64_t signature, std::shared_ptr<const CustomPass> pass) {
  // A pass gets an identity transform and the screen's clip, whatever is current, and is never
  // dropped as out of sight.
  commands_.push_back({{}, 0, CustomShape{signature, std::move(pass)}});
}

// Takes the commands from `place` on off the list, lets `draw` append to the shortened list, then
// puts them back. With A, B, C and place 1, drawing X gives A, X, B, C, and a control marked
// earlier with 2 commands before it then has 3. A place past the end appends.
void DrawList::insertAt(std::size_t place, const std::function<void()>& draw) {
  place = std::min(place, commands_.size());
  std::vector<Command> later(std::make_move_iterator(commands_.begin() + std::ptrdiff_t(place)),
                             std::make_move_iterator(commands_.end()));
  commands_.resize(place);
  const Affine transform = std::exchange(transform_, Affine{});
  // Only the stack of open clips is set aside. Clips that `draw` opens are appended to `clips_`,
  // so the numbers held by the commands taken off stay right.
  const std::vector<std::uint32_t> open = std::exchange(openClips_, {0});
  draw();
  const std::size_t inserted = commands_.size() - place;
  commands_.insert(commands_.end(), std::make_move_iterator(later.begin()), std::make_move_iterator(later.end()));
  transform_ = transform;
  openClips_ = open;
  for (Control& control : controls_)
    if (control.commandsBefore >= place) control.commandsBefore += inserted;
}

bool DrawList::coveredFrom(std::size_t place) const {
  return place < commands_.size() && std::any_of(commands_.begin() + std::ptrdiff_t(place), commands_.end(),
                                                 [&](const Command& command) { return coversScreen(command); });
}

void DrawList::markControl(const Rect& rect) {
  // The count is also the index of the first command drawn after the control, which makes it a
  // fitting `place` for `coveredFrom`.
  if (marksKept && !clippedAway(rect)) controls_.push_back({transform_.bounds(rect), commands_.size()});
}

void DrawList::dropControlsAfter(std::size_t count, const std::optional<Rect>& kept) {
  // Keeps `begin() + count` below within the vector.
  if (count >= controls_.size()) return;
  const auto dropped = [&](const Control& control) { return !kept || !kept->contains(control.pixels.center()); };
  controls_.erase(std::remove_if(controls_.begin() + std::ptrdiff_t(count), controls_.end(), dropped), controls_.end());
}

void DrawList::mark(const void* widget, const Rect& rect, std::optional<Affine> screenToPixels, Vec2 origin) {
  if (!marksKept || clippedAway(rect)) return;
  // `pixels` is cut to the clip's box, so that it covers what can be seen, while `laidOut` keeps
  // the widget's full rectangle.
  marks_.push_back({widget, polygon::intersection(clip().box, transform_.bounds(rect)), rect.moved(origin),
                    screenToPixels.value_or(transform_)});
}

void DrawList::keepMarks(bool keep) { marksKept = keep; }

bool DrawList::showsSameAs(const DrawList& other) const {
  // A clip that nothing is drawn in shows nothing, wherever it stands (a group opened for a cloud that has drifted out
  // of sight, say), and one opened before shifts the numbers of those after it: each command is weighed with the clip
  // that it is drawn in.
  return std::ranges::equal(commands_, other.commands_, [&](const Command& mine, const Command& theirs) {
    // Layouts are compared by pointer and passes by signature: the same words in a newly made
    // layout count as a difference, which costs a redraw but never hides a change.
    return mine.transform == theirs.transform && mine.shape == theirs.shape &&
           clips_[mine.clip] == other.clips_[theirs.clip];
  });
}

bool DrawList::coversScreen(const Command& command) const {
  const auto* shape = std::get_if<PictureShape>(&command.shape);
  // A picture that adds light shows all that lies under it.
  if (!shape || shape->paint.color.a < 1 || shape->paint.effect == Effect::Additive || !command.transform.axisAligned())
    return false;
  const Rect& screen = clips_[0].box;
  const auto holdsScreen = [&](const Rect& box) {
    return box.x <= screen.x && box.y <= screen.y && box.xMax() >= screen.xMax() && box.yMax() >= screen.yMax();
  };
  const Clip& clip = clips_[command.clip];
  // A clip smaller than the screen, or any outline, could leave pixels at the edges uncovered, so
  // both the clip and the picture must hold the whole screen.
  if (!clip.outline.empty() || !holdsScreen(clip.box) || !holdsScreen(command.transform.bounds(shape->rect)))
    return false;
  if (!shape->picture) return true;
  const Rect &uv = shape->picture.uv(), &part = shape->paint.part;
  const Texture* texture = shape->picture.texture().get();
  return texture && texture->opaqueWithin({uv.x + part.x * uv.width, uv.y + part.y * uv.height, part.width * uv.width,
                                           part.height * uv.height});
}

DrawList DrawList::withoutHidden() const {
  DrawList visible;
  // All clips are copied, used or not, as the commands refer to them by number.
  visible.clips_ = clips_;
  const auto cover =
      std::find_if(commands_.rbegin(), commands_.rend(), [&](const Command& command) { return coversScreen(command); });
  if (cover == commands_.rend()) {
    visible.commands_ = commands_;
    return visible;
  }
  // A pass that may draw into a texture stays, as the texture may be shown above the cover.
  const auto firstShown = std::prev(cover.base());
  // A pass that tells its changes draws only on the screen, so it is dropped here with the other
  // hidden commands.
  for (auto command = commands_.begin(); command != firstShown; ++command)
    if (const auto* pass = std::get_if<CustomShape>(&command->shape); pass && !pass->pass->tellsChanges())
      visible.commands_.push_back(*command);
  visible.commands_.insert(visible.commands_.end(), firstShown, commands_.end());
  return visible;
}

// May give more than is truly drawn, never knowingly less, since pixels left out would not be
// drawn again. Thus a turned clip counts with its box alone.
std::optional<Rect> DrawList::reach(const Command& command) const {
  std::optional<Rect> drawn;
  std::visit(
      [&](const auto& shape) {
        using Shape = std::decay_t<decltype(shape)>;
        if constexpr (std::is_same_v<Shape, PictureShape>) {
          drawn = command.transform.bounds(shape.rect);
          if (!command.transform.axisAligned()) drawn = turnedInk(command.transform, shape).value_or(*drawn);
        } else if constexpr (std::is_same_v<Shape, TextShape>) {
          const TextPaint& paint = shape.paint;
          // An outline of 2 with a shadow offset of 3 by 5 gives 8 + 2 + 5 = 15 units on each
          // side; the larger offset is used for both axes.
          const float ink = kInkMargin + paint.outlineWidth +
                            std::max(std::abs(paint.shadowOffset.x), std::abs(paint.shadowOffset.y));
          drawn = command.transform.bounds(shape.layout->bounds.moved(shape.origin).inset(-ink));
        } else if constexpr (std::is_same_v<Shape, MeshShape>) {
          // `triangles` refuses fewer than three vertices, so these starting values are always
          // replaced.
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

std::uint64_t DrawList::keyOf(const Command& command) const {
  std::uint64_t key = 0;
  const auto add = [&](const auto& value) {
    const std::string_view bytes(reinterpret_cast<const char*>(&value), sizeof value);
    // Multiplying before adding makes the order of the values count, so that two swapped values
    // give another key.
    key = key * 0x9e3779b97f4a7c15 + std::hash<std::string_view>()(bytes);
  };
  // The clip goes in by its content, as its number may shift from frame to frame when another clip
  // is opened before it.
  const Clip& clip = clips_[command.clip];
  add(command.transform);
  add(clip.box);
  for (const Vec2 corner : clip.outline) add(corner);
  add(command.shape.index());
  std::visit(
      [&](const auto& shape) {
        using Shape = std::decay_t<decltype(shape)>;
        if constexpr (std::is_same_v<Shape, PictureShape>) {
          add(shape.picture.id());
          add(shape.rect);
          add(shape.paint.color);
          add(shape.paint.effect);
          add(shape.paint.part);
          // Stands for a paint that leaves the border to the picture, so that it differs from one
          // that sets the border to zero.
          add(shape.paint.border.value_or(Insets{-1, -1, -1, -1}));
        } else if constexpr (std::is_same_v<Shape, TextShape>) {
          // The address is enough: each list holds its layouts alive, so two different layouts in
          // the lists compared cannot share one.
          add(shape.layout.get());
          add(shape.origin);
          add(shape.paint);
          add(shape.squeeze);
        } else if constexpr (std::is_same_v<Shape, MeshShape>) {
          add(shape.picture.id());
          add(shape.effect);
          for (const Vertex& vertex : shape.vertices) add(vertex);
        } else {
          add(shape.signature);
        }
      },
      command.shape);
  return key;
}

std::optional<Region> DrawList::changedSince(const DrawList& before) const {
  const std::vector<Command>&now = commands_, &then = before.commands_;
  const auto passesOf = [](const std::vector<Command>& commands) {
    std::vector<const CustomShape*> passes;
    for (const Command& command : commands)
      if (const auto* pass = std::get_if<CustomShape>(&command.shape)) passes.push_back(pass);
    return passes;
  };
  // A custom pass is compared with the one at its place in the frame before, and asked what it changed.
  const std::vector<const CustomShape*> passes = passesOf(now), passesBefore = passesOf(then);
  // Passes are paired by their order, which means nothing once one has come or gone.
  if (passes.size() != passesBefore.size()) return std::nullopt;
  Region damage;
  for (std::size_t i = 0; i < passes.size(); ++i) {
    if (!passes[i]->pass->tellsChanges()) return std::nullopt;
    if (passes[i]->signature == passesBefore[i]->signature) continue;
    const std::optional<Region> passChanged = passes[i]->pass->changedSince(*passesBefore[i]->pass);
    if (!passChanged) return std::nullopt;
    damage.add(*passChanged);
  }

  // Everything else is paired by what it draws, wherever it comes in the list; a pass stands for itself.
  const auto keysOf = [](const DrawList& list) {
    std::vector<std::uint64_t> keys;
    std::uint64_t passes = 0;
    for (const Command& command : list.commands_)
      keys.push_back(std::holds_alternative<CustomShape>(command.shape) ? ++passes : list.keyOf(command));
    return keys;
  };
  FrameDifference difference = compareFrames(keysOf(*this), keysOf(before));
  if (difference.reordered) return std::nullopt;
  // Has to come before the loops below, which add the full reach of each command still in the
  // difference.
  addMoves(before, difference, damage);
  const auto addReach = [&](const DrawList& list, std::size_t place) {
    const std::optional<Rect> reached = list.reach(list.commands_[place]);
    if (reached) damage.add(*reached);
    return reached.has_value();
  };
  // Both the new and the old place are added, as what a vanished command uncovers must be drawn
  // again too. Each command is measured by its own list, whose clips its number refers to.
  for (const std::size_t i : difference.onlyNow)
    if (!addReach(*this, i)) return std::nullopt;
  for (const std::size_t i : difference.onlyBefore)
    if (!addReach(before, i)) return std::nullopt;
  return damage.settled(clips_[0].box);
}

std::optional<PlacedPicture> DrawList::placed(const Command& command) const {
  const auto* shape = std::get_if<PictureShape>(&command.shape);
  const Affine& transform = command.transform;
  // The scales and sizes are divisors further down, so none may be zero. A negative one, which
  // mirrors the picture, is let through.
  if (!shape || !shape->picture.texture() || !shape->picture.texture()->knowsPlainParts() || transform.xAxis.y != 0 ||
      transform.yAxis.x != 0 || transform.xAxis.x == 0 || transform.yAxis.y == 0 || shape->rect.width == 0 ||
      shape->rect.height == 0 || !clips_[command.clip].outline.empty())
    return std::nullopt;
  // Sliced, a picture maps the screen onto its texture piece by piece.
  const Paint& paint = shape->paint;
  if (paint.border.value_or(shape->picture.border()) != Insets{} && paint.part == Paint().part) return std::nullopt;
  const Rect& whole = shape->picture.uv();
  const Rect uv(whole.x + paint.part.x * whole.width, whole.y + paint.part.y * whole.height,
                paint.part.width * whole.width, paint.part.height * whole.height);
  // A point of the screen lies at (point - origin) / scale in the picture's own units, and so in a share of its rect.
  const Vec2 scale(transform.xAxis.x, transform.yAxis.y), size = shape->rect.size();
  // With uv from 0 to 1, a rect at x 10 of width 100, scale 2 and origin 20, `perUnit` is 0.005
  // and `atOrigin` is -0.2. The picture's left edge, at pixel 40, then maps to 0 and its right
  // edge, at 240, to 1.
  const Vec2 perUnit = uv.size() / (size * scale);
  const Vec2 atOrigin = uv.position() - (transform.origin / scale + shape->rect.position()) / size * uv.size();
  PlacedPicture placed{shape->picture.texture().get(), *reach(command), atOrigin, perUnit};
  // The full bounds and the clip are told only where the clip cuts something off the picture.
  if (const Rect whole = transform.bounds(shape->rect); whole != placed.shown) {
    placed.whole = whole;
    placed.clip = clips_[command.clip].box;
  }
  return placed;
}

void DrawList::addMoves(const DrawList& before, FrameDifference& difference, Region& damage) const {
  // Each command of one frame is paired with the first of the other that draws the same picture alike but for where,
  // after the last one paired, with as many unchanged commands before it: then all that lies under and over it is
  // drawn in the same order in both frames.
  constexpr int kMostMoves = 4;
  // Neither the rect's position nor the transform's origin is compared, as a move may change
  // either. Both commands must hold a `PictureShape`, or `std::get` throws.
  const auto sameButWhere = [](const Command& a, const Command& b) {
    const auto &shapeA = std::get<PictureShape>(a.shape), &shapeB = std::get<PictureShape>(b.shape);
    return shapeA.picture == shapeB.picture && shapeA.paint == shapeB.paint &&
           shapeA.rect.size() == shapeB.rect.size() && a.transform.xAxis == b.transform.xAxis &&
           a.transform.yAxis == b.transform.yAxis;
  };
  std::size_t next = 0;
  int moves = 0;
  for (std::size_t n = 0; n < difference.onlyNow.size() && moves < kMostMoves; ++n) {
    const std::size_t place = difference.onlyNow[n];
    const std::optional<PlacedPicture> now = placed(commands_[place]);
    if (!now) continue;
    for (std::size_t b = next; b < difference.onlyBefore.size(); ++b) {
      const std::size_t placeBefore = difference.onlyBefore[b];
      // `place - n` is the number of unchanged commands before this one: place 7 as the third
      // entry (n = 2) has 5, which matches place 6 as the second entry (b = 1). The kind of shape
      // is tested before `sameButWhere` reads it.
      if (place - n != placeBefore - b || !std::holds_alternative<PictureShape>(before.commands_[placeBefore].shape) ||
          !sameButWhere(commands_[place], before.commands_[placeBefore]))
        continue;
      const std::optional<PlacedPicture> then = before.placed(before.commands_[placeBefore]);
      const std::optional<Region> changed = then ? changedByMove(*then, *now) : std::nullopt;
      // When the change cannot be told, the command stays in the difference, and `next` stays too,
      // so the earlier command remains free for another.
      if (!changed) break;
      damage.add(*changed);
      // Entries are overwritten and erased only after the loops, since `n` and `b` must go on
      // counting the paired ones.
      difference.onlyNow[n] = difference.onlyBefore[b] = kMoved;
      next = b + 1;
      ++moves;
      break;
    }
  }
  std::erase(difference.onlyNow, kMoved);
  std::erase(difference.onlyBefore, kMoved);
}

}  // namespace engine
