/*
 * Queues input as it is posted and plays it back frame by frame, so that game code sees a steady
 * picture of touches, pointer, keys and text. beginFrame clears what held for one frame, ages the
 * touches, then plays events until one does not fit or a break ends the frame; the rest wait. The
 * first real finger down also drives the pointer and the GUI's mouse events. Wheel and pinch
 * events become two made-up fingers, whose steps go back into the same queue. All of it lives in
 * one Player, with no locking.
 */
#include "engine/input/Input.h"

#include "engine/gui/Gui.h"
#include "engine/input/Keyboard.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Clock.h"

namespace engine {
namespace {

constexpr float kZoomPerNotch = 1.12f;
/// The made-up fingers of a pinch, numbered apart from real ones.
constexpr std::array kPinchFingers = {100, 101};
constexpr float kPinchSpanOfWidth = 0.4f;
constexpr int kPinchFrames = 3;
/// A second tap counts up only this soon after the first, and this near it.
constexpr float kMultiTapSeconds = 0.35f;

struct Posted {
  enum Kind { Down, Move, Up, RightDown, RightUp, Wheel, Pinch, KeyPress, Text, FrameBreak } kind;
  int finger = 0;
  Vec2 pixel{};
  // Notches for a wheel, the factor for a pinch.
  float amount = 0;
  Key key = Key::Back;
  std::string text{};
  double at = 0;  ///< A press's moment on the real clock.
};

/// What is true for one frame only.
struct FrameInput {
  std::vector<GuiEvent> guiEvents;
  std::vector<Key> keys;
  std::string typed;
  float wheel = 0;
  float deltaTime = 0;
  bool pressed = false;
  bool released = false;
};

// Pixels and touch positions count height from opposite ends: on a screen 1000 high, 200 becomes
// 800. Applied twice it gives the point back, which is how key events turn the pointer into pixels
// again.
Vec2 flipped(Vec2 point) { return {point.x, Screen::size().y - point.y}; }
bool isPinchFinger(int finger) { return finger >= kPinchFingers.front(); }

class Player {
 public:
  std::deque<Posted> queue;
  std::vector<Touch> touches;
  FrameInput frame;
  Vec2 pointer{};
  std::optional<int> pointerFinger;
  double pressedAt = 0;
  bool rightButton = false;

  void beginFrame(float deltaTime) {
    frame = {.deltaTime = deltaTime};
    sinceLastTap_ += deltaTime;
    // A lifted finger stays listed for the frame in which it ended and goes at the start of the
    // next.
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) {
      touch.phase = TouchPhase::Stationary;
      touch.delta = {};
      touch.deltaTime = deltaTime;
    }
    // The first event that does not fit holds back all those behind it, which keeps their order.
    while (!queue.empty() && fitsInFrame(queue.front())) {
      // Taken out of the queue before it is played, because a pinch inserts its steps at the
      // front.
      const Posted next = std::move(queue.front());
      queue.pop_front();
      if (next.kind == Posted::FrameBreak) break;
      play(next);
    }
  }

 private:
  Touch* find(int finger) {
    const auto at = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.finger == finger; });
    return at == touches.end() ? nullptr : &*at;
  }

  /// A finger shows one phase a frame, and typed text is seen before the key that ends the typing.
  bool fitsInFrame(const Posted& next) {
    const Touch* touch = find(next.finger);
    switch (next.kind) {
      case Posted::Down:
        // A finger that ended in this frame must leave the list first, or press would ignore its
        // new touch.
        return !touch || touch->phase != TouchPhase::Ended;
      case Posted::Move:
        return !touch || touch->phase != TouchPhase::Began;
      case Posted::Up:
        // A finger that began or moved in this frame lifts in a later one, so a tap posted as down
        // and up together still spans two frames.
        return !touch || touch->phase == TouchPhase::Stationary || touch->phase == TouchPhase::Ended;
      case Posted::KeyPress:
        return (next.key != Key::Enter && next.key != Key::Back) || !keysUsed();
      case Posted::Wheel:
      case Posted::Pinch:
        // Waits for a lifted finger to leave the list, since pinch gives up while any touch is
        // there.
        return touches.empty() || touches.front().phase != TouchPhase::Ended;
      default:
        return true;
    }
  }

  bool keysUsed() const { return !frame.typed.empty() || !frame.keys.empty(); }

  void play(const Posted& next) {
    switch (next.kind) {
      case Posted::Down:
        return press(next.finger, next.pixel, next.at);
      case Posted::Move:
        return move(next.finger, next.pixel);
      case Posted::Up:
        return release(next.finger, next.pixel);
      case Posted::RightDown:
      case Posted::RightUp:
        rightButton = next.kind == Posted::RightDown;
        if (!pointerFinger) pointer = flipped(next.pixel);
        return;
      case Posted::Wheel:
        frame.wheel += next.amount;
        pointer = flipped(next.pixel);
        // Eight notches zoom by about 2.48, and more do not zoom further; the wheel's own sum
        // keeps the full count.
        return pinch(next.pixel, std::pow(kZoomPerNotch, std::clamp(next.amount, -8.f, 8.f)));
      case Posted::Pinch:
        return pinch(next.pixel, next.amount);
      case Posted::KeyPress:
        return pressKey(next.key);
      case Posted::Text:
        return type(next.text);
      case Posted::FrameBreak:
        return;
    }
  }

  void press(int finger, Vec2 pixel, double at) {
    if (find(finger)) return;
    touches.push_back({finger, TouchPhase::Began, flipped(pixel), {}, frame.deltaTime});
    // Further fingers and made-up ones are touches only: they count no taps and send no mouse
    // events.
    if (pointerFinger || isPinchFinger(finger)) return;

    const bool near = glm::distance(pixel, lastTap_) < Screen::size().x * multiTapReachOfWidth;
    // Time and distance run from the previous tap, not the first: taps 0.2 seconds apart on one
    // spot count 1, 2, 3, and another 0.4 seconds later counts 1 again.
    tapCount_ = near && sinceLastTap_ < kMultiTapSeconds ? tapCount_ + 1 : 1;
    touches.back().tapCount = tapCount_;
    lastTap_ = pixel;
    sinceLastTap_ = 0;

    pointerFinger = finger;
    pointer = flipped(pixel);
    pressedAt = at;
    frame.pressed = true;
    frame.guiEvents.push_back({GuiEventType::MouseDown, pixel});
    if (const auto keyboard = Keyboard::current(); keyboard && !keyboard->options().staysOpen) keyboard->close();
  }

  void move(int finger, Vec2 pixel) {
    Touch* touch = find(finger);
    if (!touch || touch->phase == TouchPhase::Ended || touch->position == flipped(pixel)) return;
    // Adds up over the frame: a finger going from 10 to 14 and then to 20 shows a delta of 10.
    touch->delta += flipped(pixel) - std::exchange(touch->position, flipped(pixel));
    touch->phase = TouchPhase::Moved;
    if (pointerFinger != finger) return;
    pointer = touch->position;
    // Drags in a row become one event that holds the last place. Any other event between them
    // starts a new one, so the order is kept.
    if (frame.guiEvents.empty() || frame.guiEvents.back().type != GuiEventType::MouseDrag)
      frame.guiEvents.push_back({GuiEventType::MouseDrag});
    frame.guiEvents.back().pixel = pixel;
  }

  void release(int finger, Vec2 pixel) {
    Touch* touch = find(finger);
    if (!touch || touch->phase == TouchPhase::Ended) return;
    // Plays the last stretch first, so that it reaches the delta and the drag event before the
    // finger ends.
    move(finger, pixel);
    touch->phase = TouchPhase::Ended;
    if (pointerFinger != finger) return;
    // The next finger to press becomes the pointer; one that is already down does not take over.
    pointerFinger.reset();
    frame.released = true;
    frame.guiEvents.push_back({GuiEventType::MouseUp, pixel});
  }

  void pinch(Vec2 centre, float factor) {
    // Made-up fingers would mix with those already down, so the pinch is dropped.
    if (!touches.empty()) return;
    std::vector<Posted> steps;
    const auto both = [&](Posted::Kind kind, float spread) {
      // On a screen 1000 wide the fingers start 200 to each side of the centre.
      const Vec2 arm(Screen::size().x * kPinchSpanOfWidth / 2 * spread, 0);
      steps.push_back({kind, kPinchFingers[0], centre - arm});
      steps.push_back({kind, kPinchFingers[1], centre + arm});
      steps.push_back({Posted::FrameBreak});
    };
    // One frame down, three moving and one lifting, each closed by a break. A factor of 2 spreads
    // the fingers to 1.33, 1.67 and 2 times their start.
    both(Posted::Down, 1);
    for (int step = 1; step <= kPinchFrames; ++step)
      both(Posted::Move, std::lerp(1.f, factor, static_cast<float>(step) / kPinchFrames));
    both(Posted::Up, factor);
    // Put in front of what already waits, so that the pinch plays through before later events.
    queue.insert(queue.begin(), steps.begin(), steps.end());
  }

  void pressKey(Key key) {
    // Taken before the key is passed on, so the test for Back below goes by whether a keyboard was
    // there at the press.
    const auto keyboard = Keyboard::current();
    if (keyboard) keyboard->press(key);
    // The back key that puts the keyboard away does nothing else.
    if (keyboard && key == Key::Back) return;
    frame.keys.push_back(key);
    if (key == Key::Backspace) frame.guiEvents.push_back({GuiEventType::KeyDown, flipped(pointer), {}, true});
  }

  void type(const std::string& text) {
    if (const auto keyboard = Keyboard::current()) keyboard->type(text);
    frame.typed += text;
    frame.guiEvents.push_back({GuiEventType::KeyDown, flipped(pointer), text});
  }

  Vec2 lastTap_{};
  // Starts at the full limit, so the first tap cannot count as a second.
  float sinceLastTap_ = kMultiTapSeconds;
  int tapCount_ = 0;
};

Player& player() {
  static Player instance;
  return instance;
}

}  // namespace

// Views the player's own list, so do not keep it past the next beginFrame or reset.
std::span<const Touch> Input::touches() { return player().touches; }
int Input::touchCount() { return static_cast<int>(player().touches.size()); }
// Throws std::out_of_range for an index outside the list.
const Touch& Input::touch(int index) { return player().touches.at(index); }
Vec2 Input::pointer() { return player().pointer; }
bool Input::pointerHeld() { return player().pointerFinger.has_value(); }
bool Input::rightButtonHeld() { return player().rightButton; }
bool Input::pointerPressed() { return player().frame.pressed; }
bool Input::pointerReleased() { return player().frame.released; }
float Input::wheel() { return player().frame.wheel; }
const std::string& Input::typedText() { return player().frame.typed; }

bool Input::keyPressed(Key key) {
  const std::vector<Key>& keys = player().frame.keys;
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

double Input::pointerPressedAt() { return player().pressedAt; }

void Input::postFingerDown(int finger, Vec2 pixel, std::optional<double> at) {
  player().queue.push_back(
      {.kind = Posted::Down, .finger = finger, .pixel = pixel, .at = at.value_or(clock::realtime())});
}
void Input::postFingerMove(int finger, Vec2 pixel) { player().queue.push_back({Posted::Move, finger, pixel}); }
void Input::postFingerUp(int finger, Vec2 pixel) { player().queue.push_back({Posted::Up, finger, pixel}); }
void Input::postPinch(Vec2 pixel, float factor) { player().queue.push_back({Posted::Pinch, 0, pixel, factor}); }
void Input::postKey(Key key) { player().queue.push_back({.kind = Posted::KeyPress, .key = key}); }
void Input::postText(std::string text) { player().queue.push_back({.kind = Posted::Text, .text = std::move(text)}); }

void Input::postRightButton(bool held, Vec2 pixel) {
  player().queue.push_back({held ? Posted::RightDown : Posted::RightUp, 0, pixel});
}

void Input::postWheel(Vec2 pixel, float notches) {
  // Notches that arrive during a pinch make one pinch together, or a fast spin would play on for seconds.
  std::deque<Posted>& queue = player().queue;
  // Only a wheel event at the very end of the queue takes more notches, so none jump ahead of
  // another event.
  if (queue.empty() || queue.back().kind != Posted::Wheel) queue.push_back({Posted::Wheel, 0, pixel});
  queue.back().amount += notches;
}

bool Input::pending() { return !player().queue.empty(); }
void Input::beginFrame(float deltaTime) { player().beginFrame(deltaTime); }
std::span<const GuiEvent> Input::guiEvents() { return player().frame.guiEvents; }
// Drops waiting events, touches and the tap count together.
void Input::reset() { player() = {}; }

}  // namespace engine
