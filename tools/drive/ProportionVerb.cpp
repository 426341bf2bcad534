// The proportions of a picture as the player sees it, in the screen's own pixels, whatever the screen's shape.
#include <algorithm>
#include <charconv>

#include "engine/render/Screen.h"
#include "tools/drive/Sight.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

using engine::Rect;
using engine::Vec2;

/// How far the seen proportion may stray from the asked one: a frame around a plot stays one, a bar stays a bar.
constexpr float kSlack = 0.08f;
constexpr Vec2 kDesignSize{640, 960};

float number(const std::string& text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value <= 0)
    throw UsageFailure("proportion picture NAME WIDTH:HEIGHT");
  return value;
}

/// Every showing of the picture together, such as the pieces that a stretched frame is drawn in, in pixels.
std::optional<Vec2> drawnSize(const std::string& name) {
  const auto places = visiblePictures(name);
  if (places.empty()) return std::nullopt;
  Vec2 low = places.front().position(), high = low + places.front().size();
  for (const Rect& place : places) {
    low = glm::min(low, place.position());
    high = glm::max(high, place.position() + place.size());
  }
  return (high - low) * engine::Screen::size() / kDesignSize;
}

}  // namespace

VG_VERB(proportion,
        "proportion picture NAME WIDTH:HEIGHT: the picture, all its showings together, is drawn on the screen as wide "
        "for its height as that, within a twelfth, as a lit frame around a plot of the city is on every phone") {
  const auto colon = step.size() == 3 ? step.word(2).find(':') : std::string::npos;
  if (step.word(0) != "picture" || colon == std::string::npos)
    throw UsageFailure("proportion picture NAME WIDTH:HEIGHT");
  const float wanted = number(step.word(2).substr(0, colon)) / number(step.word(2).substr(colon + 1));
  std::optional<Vec2> seen;
  const auto right = [&] {
    seen = drawnSize(step.word(1));
    return seen && seen->y > 0 && std::abs(seen->x / seen->y / wanted - 1) <= kSlack;
  };
  if (driver.runUntil(right, 1)) return;
  if (!seen) throw Failure(fmt::format("picture {} is not on screen", step.word(1)));
  throw Failure(
      fmt::format("picture {} is drawn {:.0f} pixels wide and {:.0f} tall, {:.2f} times as wide for its height as "
                  "{}",
                  step.word(1), seen->x, seen->y, seen->x / std::max(seen->y, 1.f) / wanted, step.word(2)));
}

}  // namespace drive
