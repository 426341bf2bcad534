/*
 * Posts finger, wheel, text and key events to Input, steps frames by hand, and checks what each
 * frame hands out as touches, pointer and keyboard text. Each test posts first, calls frame(),
 * then reads the state. Input is reached through static calls and so outlives a test, which is why
 * the fixture resets it on destruction.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/input/Keyboard.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

struct InputTest : testing::Test {
  ~InputTest() override { Input::reset(); }
  static void frame() { Input::beginFrame(0.05f); }
};

TEST_F(InputTest, EachPhaseOfAFastDoubleTapLastsAFrame) {
  for (int tap = 0; tap < 2; ++tap) {
    Input::postFingerDown(0, {10, 60});
    Input::postFingerUp(0, {10, 60});
  }
  // Both taps are queued before the first frame, yet no phase may be merged or lost: four events
  // take four frames, with one touch in each.
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
    frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).phase, phase);
  }
  EXPECT_EQ(Input::touch(0).tapCount, 2);
  // Fingers are posted with y down from the top, while the pointer counts up from the bottom,
  // hence height minus 60.
  EXPECT_EQ(Input::pointer(), Vec2(10, Screen::height() - 60));
  frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TheWheelIsAPinchThatPressesNothing) {
  Input::postWheel({300, 300}, 1);
  std::vector<float> spans;
  // One notch plays out over several frames, so the loop runs until nothing is pending and keeps
  // the finger distance of those with two touches.
  while (Input::pending()) {
    frame();
    EXPECT_FALSE(Input::pointerHeld());
    if (Input::touchCount() == 2) spans.push_back(glm::distance(Input::touch(0).position, Input::touch(1).position));
  }
  ASSERT_GE(spans.size(), 3U);
  EXPECT_GT(spans.back(), spans.front());
  frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, AFieldSeesTheLastTextBeforeTheKeyboardGoes) {
  const auto keyboard = Keyboard::open("5", {.type = KeyboardType::NumberPad});
  Input::postText("1x20");
  // Enter arrives in the same batch as the text, but closing waits one frame, so "120", with the x
  // dropped, can be read while the keyboard is still visible.
  Input::postKey(Key::Enter);
  frame();
  EXPECT_EQ(keyboard->text(), "120");
  EXPECT_TRUE(Keyboard::visible());
  frame();
  EXPECT_TRUE(keyboard->done());
  EXPECT_FALSE(Keyboard::visible());
}

TEST_F(InputTest, BackspaceTakesAWholeCharacterAndBackOnlyClosesTheKeyboard) {
  // The second character takes three bytes in UTF-8, so removing a single byte would leave broken
  // text instead of "a".
  const auto keyboard = Keyboard::open("a城");
  Input::postKey(Key::Backspace);
  frame();
  EXPECT_EQ(keyboard->text(), "a");
  Input::postKey(Key::Back);
  frame();
  EXPECT_TRUE(keyboard->cancelled());
  EXPECT_FALSE(Input::backPressed());
}

TEST_F(InputTest, PastedBreaksAndTabsPartWordsOnOneLineAndStayBreaksOnSeveral) {
  const struct {
    bool multiline;
    std::string pasted, typed;
  } cases[] = {
      {false, "first line\nsecond\r\nthird\rfourth\tend", "first line second third fourth end"},
      {true, "first line\nsecond\r\nthird\rfourth\tend", "first line\nsecond\nthird\nfourth end"},
      {false,
       "\x01"
       "a\x1b",
       "a"},
      // A line copied whole, with the break that ended it and perhaps some before it.
      {false, "K7Q2-PX91\n", "K7Q2-PX91"},
      {false, "\r\n\nK7Q2 \r\n\r\n", "K7Q2 "},
      {false, "\n\r\n", ""},
      // Empty lines between part the words once, whatever the breaks.
      {false, "first\n\nsecond\r\n\r\n\r\nthird\r\rfourth\n\r\nend", "first second third fourth end"},
      // Where breaks are kept, empty lines and the last break are too.
      {true, "\nfirst\r\n\r\nsecond\n", "\nfirst\n\nsecond\n"},
  };
  for (const auto& paste : cases) {
    const auto keyboard = Keyboard::open("", {.multiline = paste.multiline});
    Input::postText(paste.pasted);
    frame();
    EXPECT_EQ(keyboard->text(), paste.typed) << paste.pasted;
  }
  const auto pad = Keyboard::open("", {.type = KeyboardType::NumberPad});
  // A number pad drops breaks and tabs outright, where a plain field would turn them into spaces.
  Input::postText("1\n2\t0");
  frame();
  EXPECT_EQ(pad->text(), "120");
  // With everything selected, the paste replaces "120"; appended, it would read "12042".
  Input::postKey(Key::SelectAll);
  Input::postText("\r\n4\n\n2\n");
  frame();
  EXPECT_EQ(pad->text(), "42");
}

}  // namespace
}  // namespace engine
