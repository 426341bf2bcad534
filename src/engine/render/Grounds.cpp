/*
 * Keeps the shapes drawn so far as flat coloured layers, in drawing order, and blends them at one
 * point to tell what a text stands on. `add` and `addUnknown` append layers, and `at` reads them
 * from the top down. The static `underLetters` fills a fresh set from the commands below a text
 * and asks at the middle of its bounds.
 */
#include "engine/render/Grounds.h"

#include <algorithm>

#include "engine/text/TextLayout.h"

namespace engine {
namespace {

/// Below this much of a point still to be told, what lies further down hardly shows.
constexpr float kSeenThrough = 0.02f;
/// A ground of which more than this is unknown is not told at all.
constexpr float kMostlyUnknown = 0.5f;

// The weights add up to 1, so white stays white.
Color greyOf(Color color) {
  const float grey = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  return {grey, grey, grey, color.a};
}

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, std::clamp(a.a * b.a, 0.f, 1.f)}; }

}  // namespace

void Grounds::add(const DrawList::PictureShape& shape, const Rect& pixels, const Rect& clip) {
  const Paint& paint = shape.paint;
  // Light added to what is behind changes little of which ink reads on it.
  if (paint.effect == Effect::Additive) return;
  Color color = paint.color;
  if (shape.picture) {
    const Color middle = shape.picture.middle();
    // A silhouette takes only its alpha from the picture; its colour stays the tint.
    if (paint.effect == Effect::Silhouette)
      color.a *= middle.a;
    else
      color = times(paint.effect == Effect::Grey ? greyOf(middle) : middle, paint.color);
  }
  if (color.a > 0) layers_.push_back({pixels, clip, color});
}

void Grounds::addUnknown(const Rect& clip) { layers_.push_back({clip, clip, std::nullopt}); }

// `left` is the share of the point still uncovered. White at alpha 0.5 over opaque black adds 0.5,
// then 0, and gives mid grey.
std::optional<Color> Grounds::at(Vec2 pixel) const {
  float left = 1;
  Color seen{0, 0, 0, 0};
  for (auto layer = layers_.rbegin(); layer != layers_.rend() && left > kSeenThrough; ++layer) {
    if (!layer->pixels.contains(pixel) || !layer->clip.contains(pixel)) continue;
    // What lies below an unknown layer cannot count, but what was gathered above it still does.
    if (!layer->color) break;
    const Color& color = *layer->color;
    const float share = left * std::min(color.a, 1.f);
    seen.r += color.r * share;
    seen.g += color.g * share;
    seen.b += color.b * share;
    left -= share;
  }
  if (left > kMostlyUnknown) return std::nullopt;
  // At least 0.5 here, so the division is sound. It scales the known part up to full: red at alpha
  // 0.6 over nothing gives plain red.
  const float told = 1 - left;
  return Color{seen.r / told, seen.g / told, seen.b / told, 1};
}

std::optional<Color> Grounds::underLetters(const TextPaint& paint, Vec2 pixel) const {
  if (paint.outlineWidth > 0 && paint.outlineColor.a > 0) return paint.outlineColor.withAlpha(1);
  return at(pixel);
}

std::optional<Color> Grounds::underLetters(const DrawList& list, std::size_t command) {
  const auto& commands = list.commands();
  const auto* text = command < commands.size() ? std::get_if<DrawList::TextShape>(&commands[command].shape) : nullptr;
  // An index past the end, or a command that is not a text, has no ground.
  if (!text) return std::nullopt;
  Grounds grounds;
  for (std::size_t below = 0; below < command; ++below) {
    const DrawList::Command& drawn = commands[below];
    const Rect& clip = list.clips()[drawn.clip].box;
    if (const auto* picture = std::get_if<DrawList::PictureShape>(&drawn.shape))
      grounds.add(*picture, drawn.transform.bounds(picture->rect), clip);
    else if (std::holds_alternative<DrawList::CustomShape>(drawn.shape))
      grounds.addUnknown(clip);
  }
  return grounds.underLetters(text->paint,
                              commands[command].transform.bounds(text->layout->bounds.moved(text->origin)).center());
}

}  // namespace engine
