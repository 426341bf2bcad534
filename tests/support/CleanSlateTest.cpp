// What one test changes of the phone is gone when the next begins. In the order written, the second test here runs
// after the first; shuffled, it may run before it and see the screen that the run began with all the same.
#include <gtest/gtest.h>

#include "engine/render/Screen.h"

namespace {

TEST(CleanSlate, ATestEndsOnATallPhoneAtThirtyFrames) {
  engine::Screen::setSize(1080, 2340);
  engine::Screen::setFrameRate(30);
  EXPECT_EQ(engine::Screen::size(), engine::Vec2(1080, 2340));
}

TEST(CleanSlate, TheNextBeginsOnTheScreenThatTheRunBeganWith) {
  EXPECT_EQ(engine::Screen::size(), engine::Vec2(640, 960));
  EXPECT_EQ(engine::Screen::frameRate(), 60);
}

}  // namespace
