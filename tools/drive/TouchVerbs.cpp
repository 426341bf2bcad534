// What a player does: touches, keys and letting time pass.
#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"
#include "engine/runtime/Clock.h"
#include "engine/window/App.h"
#include "tools/drive/Sight.h"
#include "tools/drive/Target.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

using engine::Input;
using engine::Key;
using engine::Vec2;

constexpr int kFinger = 0;
constexpr int kDragFrames = 8;
constexpr int kFlickFrames = 3;
/// A finger that rests this long before it lifts leaves nothing gliding.
constexpr int kRestFrames = 4;
constexpr Vec2 kScreenMiddle{320, 480};
constexpr Vec2 kListMiddle{320, 640};
constexpr float kScrollStride = 200;
constexpr int kMostScrolls = 60;
/// How far inside its list's window a row that a scroll brought up stands.
constexpr float kRowClearance = 8;
/// A stroke shorter than this may not scroll at all, and is then a touch of whatever lies under the finger.
constexpr float kShortestStroke = kScrollStride / 4;
constexpr int kMostSettlingStrokes = 6;
/// Where a sideways scroll grips by default: the city's strip of buttons along the foot of the screen.
constexpr Vec2 kStripMiddle{480, 900};

/// The way a list is dragged: up, or to the left.
struct Way {
  bool sideways = false;
  Vec2 by(float distance) const { return sideways ? Vec2(distance, 0) : Vec2(0, distance); }
  float along(Vec2 point) const { return sideways ? point.x : point.y; }
  float start(const engine::Rect& r) const { return sideways ? r.x : r.y; }
  float end(const engine::Rect& r) const { return sideways ? r.xMax() : r.yMax(); }
  float length(const engine::Rect& r) const { return sideways ? r.width : r.height; }
};

Vec2 reach(Driver& driver, const Step& step, std::size_t& next) { return Target(step, next).awaitReachable(driver); }

void press(Driver& driver, Vec2 point) {
  Input::postFingerDown(kFinger, toPixels(point));
  driver.frame();
}

void lift(Driver& driver, Vec2 point) {
  Input::postFingerUp(kFinger, toPixels(point));
  driver.settle();
}

Vec2 fingerPlace() {
  const Vec2 pixel = Input::pointer();
  return Vec2(pixel.x, toPixels(2.f * kScreenMiddle).y - pixel.y) / toPixels({1, 1});
}

void moveFinger(Driver& driver, Vec2 from, Vec2 to, int frames, int restFrames) {
  for (int i = 1; i <= frames + restFrames; ++i) {
    const float share = std::min(static_cast<float>(i) / static_cast<float>(frames), 1.f);
    Input::postFingerMove(kFinger, toPixels(glm::mix(from, to, share)));
    driver.frame();
  }
}

void stroke(Driver& driver, Vec2 from, Vec2 to, int frames, int restFrames) {
  press(driver, from);
  moveFinger(driver, from, to, frames, restFrames);
  lift(driver, to);
}

void strokeBetweenTargets(Driver& driver, const Step& step, int frames, int restFrames) {
  std::size_t next = 0;
  const Vec2 from = reach(driver, step, next);
  stroke(driver, from, reach(driver, step, next), frames, restFrames);
}

/// Moves what the list at `grip` holds up (or left) by `distance`, or back where it is negative.
void moveList(Driver& driver, Vec2 grip, float distance, Way way) {
  // A short stroke might press a slider's track in a row rather than scroll, so the list goes the other way first and
  // then back past where it was.
  if (std::abs(distance) < kShortestStroke) {
    const float away = std::copysign(kScrollStride / 2, distance);
    stroke(driver, grip, grip + way.by(away), kDragFrames, kRestFrames);
    distance += away;
  }
  stroke(driver, grip, grip - way.by(distance), kDragFrames, kRestFrames);
}

bool holds(const engine::Rect& outer, const engine::Rect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.xMax() >= inner.xMax() && outer.yMax() >= inner.yMax();
}

/// The row of a list that holds `middle`: the largest place drawn around it that does not hold the whole window, as the
/// list's content does. A row of a list that goes up and down is no wider than the list, unlike the screen behind a
/// dialog that keeps its shape on a tall phone; a strip's buttons may stand out of it.
std::optional<engine::Rect> rowAround(Vec2 middle, const engine::Rect& window, Way way) {
  constexpr float kSlack = 1;
  const auto across = [&](const engine::Rect& place) {
    return way.sideways || (place.x >= window.x - kSlack && place.xMax() <= window.xMax() + kSlack);
  };
  std::optional<engine::Rect> row;
  for (const engine::Rect& place : drawnPlacesLaidOut())
    if (place.contains(middle) && !holds(place, window) && across(place) &&
        (!row || place.width * place.height > row->width * row->height))
      row = place;
  return row;
}

/// How far the list's content must move up for the target's row to stand whole in the window, or, for a row too tall
/// for that, for the target to stand in its middle.
std::optional<float> shortOfWhole(Vec2 middle, const engine::Rect& window, Way way) {
  const std::optional<engine::Rect> row = rowAround(middle, window, way);
  if (!row) return std::nullopt;
  if (way.length(*row) > way.length(window) - 2 * kRowClearance) return way.along(middle - window.center());
  if (way.start(*row) < way.start(window) + kRowClearance) return way.start(*row) - (way.start(window) + kRowClearance);
  return std::max(way.end(*row) - (way.end(window) - kRowClearance), 0.f);
}

/// Brings the whole row of what a scroll found into the list's window, clear of its edges.
void settleRow(Driver& driver, const Target& target, Vec2 grip, Way way) {
  const std::vector<engine::Rect> windows = listWindows(way.sideways);
  const auto window = std::find_if(windows.rbegin(), windows.rend(), [&](auto& w) { return w.contains(grip); });
  if (window == windows.rend()) return;
  std::optional<Vec2> middle = target.find();
  for (int strokes = 0; middle && strokes < kMostSettlingStrokes; ++strokes) {
    const std::optional<float> distance = shortOfWhole(*middle, *window, way);
    if (!distance || std::abs(*distance) < 1) return;
    moveList(driver, grip, *distance, way);
    const std::optional<Vec2> before = std::exchange(middle, target.find());
    // The list has come to its end.
    if (middle == before) return;
  }
}

/// The texts that the list at `grip` shows in its window.
std::vector<SeenText> textsInList(Vec2 grip, Way way) {
  const std::vector<engine::Rect> windows = listWindows(way.sideways);
  const auto window = std::find_if(windows.rbegin(), windows.rend(), [&](auto& w) { return w.contains(grip); });
  std::vector<SeenText> texts;
  if (window == windows.rend()) return texts;
  for (SeenText& text : visibleTexts())
    if (window->contains(text.place.center())) texts.push_back(std::move(text));
  return texts;
}

/// Whether a list's content moved between the two looks: a text that both show stands elsewhere, or none is left. A
/// count-down that ticks meanwhile is not a move.
bool moved(const std::vector<SeenText>& before, const std::vector<SeenText>& after) {
  bool shared = false;
  for (const SeenText& now : after)
    for (const SeenText& then : before)
      if (then.text == now.text) {
        if (then.place != now.place) return true;
        shared = true;
      }
  return !shared;
}

void typeText(Driver& driver, const std::string& text) {
  driver.waitFor("the keyboard: tap a field first", engine::Keyboard::visible, 1);
  Input::postText(text);
  driver.settle();
}

}  // namespace

VG_VERB(tap,
        "tap TARGET: \"Text\" [2nd | near \"Other\" | under \"Heading\"] [in front], Menu.field, picture NAME or X "
        "Y, then [low] for just above its lower edge or [at 45% 75%] for a place inside it, by shares of its width and "
        "height") {
  std::size_t next = 0;
  const Vec2 point = reach(driver, step, next);
  if (next < step.size()) throw UsageFailure(fmt::format("'{}' is one argument too many", step.word(next)));
  press(driver, point);
  lift(driver, point);
}

VG_VERB(doubletap,
        "doubletap TARGET [GAP] [slow FRAME]: two quick taps in the same place, the second a frame or GAP after the "
        "first; with slow, each frame meanwhile takes FRAME, as on a slow device, and the touches wait in line for "
        "them, each stamped with the moment it came") {
  std::size_t next = 0;
  const Vec2 point = reach(driver, step, next);
  const double gap = next < step.size() && step.word(next) != "slow" ? step.duration(next++) : 0;
  std::optional<double> slowFrame;
  if (next + 1 < step.size() && step.word(next) == "slow") {
    slowFrame = step.duration(next + 1);
    next += 2;
  }
  if (next < step.size()) throw UsageFailure(fmt::format("'{}' is one argument too many", step.word(next)));
  const double first = engine::clock::realtime();
  if (slowFrame) {
    // Every touch of both taps is in line before the game has played the first.
    Input::postFingerDown(kFinger, toPixels(point));
    Input::postFingerUp(kFinger, toPixels(point));
    Input::postFingerDown(kFinger, toPixels(point), first + gap);
    Input::postFingerUp(kFinger, toPixels(point));
    while (Input::pending()) driver.frame(*slowFrame);
    driver.settle();
    return;
  }
  press(driver, point);
  Input::postFingerUp(kFinger, toPixels(point));
  driver.frame();
  // The finger comes down again when a player's would, whatever the first tap set going meanwhile.
  while (engine::clock::realtime() - first < gap) driver.frame();
  press(driver, point);
  lift(driver, point);
}

VG_VERB(hold, "hold TARGET DURATION: a long press") {
  std::size_t next = 0;
  const Vec2 point = reach(driver, step, next);
  press(driver, point);
  driver.wait(step.duration(next));
  lift(driver, point);
}

VG_VERB(rightclick, "rightclick X Y: the right mouse button, down for one frame") {
  for (const bool held : {true, false}) {
    Input::postRightButton(held, toPixels(onScreen({step.number(0), step.number(1)})));
    driver.frame();
  }
  driver.settle();
}

VG_VERB(rightdrag, "rightdrag X Y X Y: holds the right mouse button from the first point to the second, and lets go") {
  const Vec2 from = onScreen({step.number(0), step.number(1)}), to = onScreen({step.number(2), step.number(3)});
  for (int i = 0; i <= kDragFrames; ++i) {
    Input::postRightButton(true, toPixels(glm::mix(from, to, static_cast<float>(i) / kDragFrames)));
    driver.frame();
  }
  Input::postRightButton(false, toPixels(to));
  driver.settle();
}

VG_VERB(press, "press TARGET: puts the finger down and leaves it there") {
  std::size_t next = 0;
  press(driver, reach(driver, step, next));
}

VG_VERB(slide, "slide TARGET: moves the finger that is down, and keeps it down") {
  std::size_t next = 0;
  const Vec2 from = fingerPlace(), to = Target(step, next).await(driver);
  moveFinger(driver, from, to, kDragFrames, kRestFrames);
}

VG_VERB(note,
        "note NAME TARGET: keeps where the target stands now, once it is at rest, for `noted NAME` to touch there "
        "later, as a finger that aims before the screen moves") {
  if (step.size() < 2) throw UsageFailure("note NAME TARGET");
  std::size_t next = 1;
  const Vec2 place = reach(driver, step, next);
  if (next < step.size()) throw UsageFailure(fmt::format("'{}' is one argument too many", step.word(next)));
  Target::note(step.word(0), place);
}

VG_VERB(release, "release [TARGET]: lifts the finger, there or where it is") {
  std::size_t next = 0;
  lift(driver, step.size() > 0 ? Target(step, next).await(driver) : fingerPlace());
}

VG_VERB(carried,
        "carried picture NAME: the picture shows over the finger that is down, or just above it, as what the finger "
        "holds up to drop follows it") {
  if (step.size() != 2 || step.word(0) != "picture") throw UsageFailure("carried picture NAME");
  /// How far from the finger the picture's nearest edge may stand.
  constexpr float kReach = 30;
  const std::string& name = step.word(1);
  const Vec2 finger = fingerPlace();
  std::vector<engine::Rect> seen;
  const auto near = [&](const engine::Rect& r) {
    const float dx = std::max({r.x - finger.x, 0.f, finger.x - r.xMax()});
    const float dy = std::max({r.y - finger.y, 0.f, finger.y - r.yMax()});
    return dx * dx + dy * dy <= kReach * kReach;
  };
  const bool right = driver.runUntil(
      [&] {
        seen = visiblePictures(name);
        return std::ranges::any_of(seen, near);
      },
      1);
  if (right) return;
  if (seen.empty()) throw Failure(fmt::format("picture {} is not on screen", name));
  std::string places;
  for (const engine::Rect& r : seen)
    places += fmt::format(" [{:.0f}, {:.0f}, {:.0f}, {:.0f}]", r.x, r.y, r.width, r.height);
  throw Failure(
      fmt::format("picture {} is drawn at{}, not by the finger at {:.0f}, {:.0f}", name, places, finger.x, finger.y));
}

VG_VERB(drag, "drag TARGET TARGET: moves the finger, rests, and lifts it") {
  strokeBetweenTargets(driver, step, kDragFrames, kRestFrames);
}

VG_VERB(flick, "flick TARGET TARGET: a quick stroke that leaves things gliding") {
  strokeBetweenTargets(driver, step, kFlickFrames, 0);
}

VG_VERB(scroll,
        "scroll TARGET [sideways] [X Y]: drags the list at X Y upwards (sideways: to the left, by default the city's "
        "strip of buttons) until the target shows, and back the other way if the list comes to its end first; then "
        "until its whole row (or button) stands inside the list, or the target in its middle if the row is taller") {
  std::size_t next = 0;
  const Target target(step, next);
  Way way;
  if (next < step.size() && step.word(next) == "sideways") {
    way.sideways = true;
    ++next;
  }
  const Vec2 grip =
      next < step.size() ? reach(driver, step, next) : onScreen(way.sideways ? kStripMiddle : kListMiddle);
  if (next < step.size()) throw UsageFailure(fmt::format("'{}' is one argument too many", step.word(next)));
  int scrolls = 0;
  // A list already scrolled past its target comes to its end without showing it, and is then dragged back the other
  // way, once. It must stand still for two strokes, since a list that fetches more rows at its end may wait for them.
  float stride = kScrollStride;
  bool turned = false;
  int still = 0;
  for (; !target.find(); ++scrolls) {
    if (scrolls == kMostScrolls) throw Failure(fmt::format("scrolling does not bring \"{}\" on screen", target.name()));
    const std::vector<SeenText> before = textsInList(grip, way);
    stroke(driver, grip, grip - way.by(stride), kDragFrames, kRestFrames);
    still = target.find() || moved(before, textsInList(grip, way)) ? 0 : still + 1;
    if (still < 2) continue;
    if (turned) throw Failure(fmt::format("\"{}\" is at neither end of the list", target.name()));
    turned = true;
    still = 0;
    stride = -stride;
  }
  // What has only just come into view is brought clear of the edge with the rest of its row. A list that did not move
  // is left as the screen showed it, unless a button of a strip stands cut by its edge.
  if (scrolls > 0 || way.sideways) settleRow(driver, target, grip, way);
}

VG_VERB(pinch, "pinch FACTOR [TARGET]: two fingers; above 1 spreads them") {
  std::size_t next = 1;
  const Vec2 centre = step.size() > 1 ? reach(driver, step, next) : onScreen(kScreenMiddle);
  Input::postPinch(toPixels(centre), static_cast<float>(step.number(0)));
  driver.settle();
}

VG_VERB(type, "type \"TEXT\": replaces what the keyboard holds and confirms it") {
  Input::postKey(Key::SelectAll);
  Input::postKey(Key::Backspace);
  typeText(driver, step.word(0));
  const auto keyboard = engine::Keyboard::current();
  if (keyboard && keyboard->options().multiline)
    keyboard->close();
  else
    Input::postKey(Key::Enter);
  driver.settle();
}

VG_VERB(keys, "keys \"TEXT\": types on, and leaves the keyboard up") { typeText(driver, step.word(0)); }

VG_VERB(key, "key selectall|backspace: presses that key of the keyboard, which stays up") {
  driver.waitFor("the keyboard: tap a field first", engine::Keyboard::visible, 1);
  const std::string& name = step.word(0);
  if (name != "selectall" && name != "backspace") throw UsageFailure("key takes selectall or backspace");
  Input::postKey(name == "selectall" ? Key::SelectAll : Key::Backspace);
  driver.settle();
}

VG_VERB(copy, "copy \"TEXT\": types the number in the text on screen that contains TEXT, as a code is copied") {
  const auto shown = visibleTexts(step.word(0));
  if (shown.empty()) throw Failure(fmt::format("\"{}\" is not on screen", step.word(0)));
  const std::string& text = shown.back().text;
  const auto first = std::find_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  const auto last = std::find_if(first, text.end(), [](char c) { return c < '0' || c > '9'; });
  if (first == text.end()) throw Failure(fmt::format("\"{}\" holds no number", text));
  Input::postKey(Key::SelectAll);
  Input::postKey(Key::Backspace);
  typeText(driver, std::string(first, last));
  Input::postKey(Key::Enter);
  driver.settle();
}

VG_VERB(back, "back: the back key") {
  Input::postKey(Key::Back);
  driver.settle();
}

VG_VERB(wait, "wait DURATION: lets game time pass, as in 1.5s, 21m or 2h30m") { driver.wait(step.duration(0)); }

VG_VERB(freeze, "freeze DURATION: one frame that long, as when the device hangs") {
  driver.frame(step.duration(0));
  driver.settle();
}

VG_VERB(pause, "pause DURATION: sends the game to the background for so long") {
  const double seconds = step.duration(0);
  engine::App::setPaused(true);
  // What the game asks as it leaves is answered at that moment, not at some moment of the time away that the realm's
  // thread happens to read.
  driver.awaitRequests();
  engine::clock::advance(seconds);
  engine::App::setPaused(false);
  driver.settle();
}

}  // namespace drive
