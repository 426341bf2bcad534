// What the GUI remembers of the last clicks, so that the second tap of a double tap reaches nothing new.
#include <algorithm>

#include "engine/gui/GuiClicks.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Clock.h"

namespace engine {
namespace {

/// The click whose place the next painting watches, and what that painting shows there.
struct WatchedClick {
  Gui::Id clicked = nullptr;
  Vec2 pixel{};
  Gui::Id shown = nullptr;
  /// The controls ready for touches about it, with the pixels where each took them.
  std::vector<std::pair<Gui::Id, Rect>> near;
};
std::optional<WatchedClick> watched;
bool changedUnderFinger = false;

/// The last click: what it clicked, where, at what moment of frame time, and, once painted, the controls that the
/// painting after it showed about its place.
struct LastClick {
  Gui::Id clicked = nullptr;
  Vec2 pixel{};
  double at = 0;
  std::optional<std::vector<std::pair<Gui::Id, Rect>>> near;
};

float tapReach() { return Screen::size().x * multiTapReachOfWidth; }
std::optional<LastClick> lastClick;

/// Whether a finger that came down `waited` seconds ago at `pixel` came soon after the last click, and in its place.
bool nearLastClick(Vec2 pixel, double waited) {
  return lastClick && clock::unscaledTime() - lastClick->at - waited < Gui::tapGuardSeconds &&
         glm::distance(pixel, lastClick->pixel) < tapReach();
}

}  // namespace

namespace guiclicks {

void beforePainting() {
  if (!watched) return;
  watched->shown = nullptr;
  watched->near.clear();
}

void afterPainting() {
  if (!watched) return;
  changedUnderFinger = changedUnderFinger || watched->shown != watched->clicked;
  if (lastClick && lastClick->clicked == watched->clicked) lastClick->near = std::move(watched->near);
  watched.reset();
}

}  // namespace guiclicks

void Gui::noteClick(Id id) {
  // A click in the painting pass itself (a tool's) has no painting after it in this frame; the next one watches.
  watched = WatchedClick{.clicked = id, .pixel = Gui::event().pixel};
  lastClick = LastClick{.clicked = id, .pixel = Gui::event().pixel, .at = clock::unscaledTime()};
}

bool Gui::tapsThrough(Id id) {
  // What stood under the finger when the click had been painted was there for the second tap to reach: the button
  // tapped again, or the row around it.
  const Vec2 pixel = Gui::event().pixel;
  if (!lastClick || lastClick->clicked == id || !lastClick->near ||
      std::ranges::any_of(*lastClick->near,
                          [&](const auto& seen) { return seen.first == id && seen.second.contains(pixel); }))
    return false;
  // A press that waited out a slow frame is judged by when it came, not by when the frame played it.
  return nearLastClick(pixel, std::max(0.0, clock::realtime() - Input::pointerPressedAt()));
}

bool Gui::guardsPressAt(Vec2 pixel) { return nearLastClick(pixel, 0); }

void Gui::forgetClicks() {
  watched.reset();
  lastClick.reset();
  changedUnderFinger = false;
}

std::optional<Vec2> Gui::watchedClick() {
  if (!watched) return std::nullopt;
  return watched->pixel;
}

void Gui::noteTouchableAtClick(Id id, const Rect& pixels) {
  if (!watched || !Gui::isRepaint()) return;
  if (pixels.contains(watched->pixel)) watched->shown = id;
  const Vec2 reach(tapReach());
  const Rect about(watched->pixel.x - reach.x, watched->pixel.y - reach.y, 2 * reach.x, 2 * reach.y);
  if (pixels.overlaps(about)) watched->near.emplace_back(id, pixels);
}

bool Gui::takeChangeUnderFinger() { return std::exchange(changedUnderFinger, false); }

}  // namespace engine
