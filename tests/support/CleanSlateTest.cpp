// What one test changes of the phone is gone when the next begins. In the order written, the second test here runs
// after the first; shuffled, it may run before it and see the screen that the run began with all the same.
#include <gtest/gtest.h>

#include "core/ServiceLocator.h"
#include "engine/render/Screen.h"
#include "gear/GearSysController.h"
#include "tutorial/first_time/FTEMgr.h"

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

TEST(CleanSlate, ATestEndsWithTheServicesOfAGame) {
  using vellgard::ServiceLocator;
  ServiceLocator::RegisterGearSysController(std::make_shared<vellgard::GearSysController>());
  ServiceLocator::RegisterFteMgr(std::make_shared<vellgard::FTEMgr>());
  ServiceLocator::EnableFteMgr(true);
  EXPECT_NE(ServiceLocator::GetFteMgr(), nullptr);
}

TEST(CleanSlate, TheNextFindsNone) {
  using vellgard::ServiceLocator;
  EXPECT_EQ(ServiceLocator::GetGearSysController(), nullptr);
  EXPECT_EQ(ServiceLocator::GetFteMgr(), nullptr);
  ServiceLocator::RegisterFteMgr(std::make_shared<vellgard::FTEMgr>());
  EXPECT_EQ(ServiceLocator::GetFteMgr(), nullptr) << "nor does it ask the first-time tutorial before the game does";
}

}  // namespace
