#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/Geometry.h"

namespace engine {

struct GuiEvent;

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Positions are pixels, y up.
struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
  Vec2 delta{};  ///< Since the last frame.
  float deltaTime = 0;
  int tapCount = 1;
};

enum class Key : std::uint8_t { Back, Enter, Backspace, SelectAll };

/// A second tap is one finger's again when it comes this near the first, in shares of the screen's width.
inline constexpr float multiTapReachOfWidth = 0.06f;

/// The fingers and keys of this frame. The mouse is a finger and the wheel a pinch. However fast a tap is, each of
/// its phases lasts a whole frame.
class Input {
 public:
  static std::span<const Touch> touches();
  static int touchCount();
  /// Throws when there is no such touch.
  static const Touch& touch(int index);

  /// The first finger, or where it last was: pixels, y up.
  static Vec2 pointer();
  static bool pointerHeld();
  /// It is no finger, but the pointer follows the mouse while it is down.
  static bool rightButtonHeld();
  /// True for the one frame in which it happened.
  static bool pointerPressed();
  static bool pointerReleased();
  /// When the first finger came down, on the real clock: however late a slow frame plays the press, this is when the
  /// player pressed, as a moment to weigh against what the screen showed then.
  static double pointerPressedAt();
  static bool keyPressed(Key key);
  static bool backPressed() { return keyPressed(Key::Back); }
  /// Notches turned in this frame, positive away from the user.
  static float wheel();
  static const std::string& typedText();

  /// What the window and the journey driver feed in, for the coming frames. Positions are pixels, y down. `at` is
  /// when the finger came down, on the real clock, where it came before it was posted; by default the moment of
  /// posting.
  static void postFingerDown(int finger, Vec2 pixel, std::optional<double> at = std::nullopt);
  static void postFingerMove(int finger, Vec2 pixel);
  static void postFingerUp(int finger, Vec2 pixel);
  /// Two fingers about `pixel` whose distance grows by `factor`, over a few frames.
  static void postPinch(Vec2 pixel, float factor);
  static void postRightButton(bool held, Vec2 pixel);
  static void postWheel(Vec2 pixel, float notches);
  static void postKey(Key key);
  static void postText(std::string text);
  /// Whether something posted has yet to be played.
  static bool pending();

  /// For the frame loop: plays what was posted, as far as one frame can hold.
  static void beginFrame(float deltaTime);
  static std::span<const GuiEvent> guiEvents();
  /// Forgets every finger and everything posted.
  static void reset();
};

}  // namespace engine
