#include <fmt/format.h>
#include <gtest/gtest.h>

#include "debug/GameStatusMonitor.h"
#include "debug/Monitors.h"
#include "engine/runtime/Log.h"
#include "tests/support/Sandbox.h"

namespace vellgard {
namespace {

TEST(FrameWindow, ClosesOnlyAfterTheIntervalAndMeasuresTheWholeWindow) {
  FrameWindow window;
  window.windowStart = 10;
  for (int frame = 1; frame < 30; ++frame) EXPECT_FALSE(window.count(10 + frame * 0.01)) << frame;
  EXPECT_TRUE(window.count(11.5));
  EXPECT_FLOAT_EQ(window.fps, 20);
  EXPECT_FLOAT_EQ(window.ms, 50);
  EXPECT_EQ(window.frames, 0);
  EXPECT_FALSE(window.count(12.5));  // exactly one interval later is not yet past it
  EXPECT_TRUE(window.count(12.6));
}

TEST(GameStatusLine, ShowsFrameTimeRateAndMegabytes) {
  EXPECT_EQ(GameStatusMonitor::FormatFPSInfo(50, 20, 1572864), "50.0ms 20.00FPS,Memory is 1.5");
  EXPECT_EQ(GameStatusMonitor::FormatFPSInfo(16.6667f, 60, 0), "16.7ms 60.00FPS,Memory is 0");
}

struct ProfilerHeaps : ::testing::Test {
  static inline std::int64_t managed = 0, loom = 0;
  void SetUp() override {
    QVRProfiler::managedHeapBytes = [] { return managed; };
    QVRProfiler::engineHeapBytes = [] { return loom; };
  }
  void TearDown() override { QVRProfiler::managedHeapBytes = QVRProfiler::engineHeapBytes = nullptr; }
};

TEST_F(ProfilerHeaps, LogsGrowthInMegabytesPerNestedMethodAndNothingWhenMemoryWasFreed) {
  std::vector<std::string> lines;
  const int listener = engine::log::listen([&](engine::log::Level, std::string_view line) {
    if (line.find("<PROFILING>") != std::string_view::npos) lines.emplace_back(line);
  });
  managed = 0, loom = 0;
  QVRProfiler::OnEnterMethod("outer");
  managed = 1 << 20;
  QVRProfiler::OnEnterMethod("inner");
  managed = 3 << 20, loom = 1 << 19;
  QVRProfiler::OnExitMethod("inner");
  QVRProfiler::OnEnterMethod("freeing");
  managed = 1 << 20, loom = 0;
  QVRProfiler::OnExitMethod("freeing");
  QVRProfiler::OnExitMethod("outer");
  QVRProfiler::OnExitMethod("unpaired");
  engine::log::unlisten(listener);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("<PROFILING>~inner TAVRO:2 LOOM:0.5"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("<PROFILING>~outer TAVRO:1 LOOM:0"), std::string::npos) << lines[1];
}

TEST(ProfilerCounts, CountFromZeroAndMayGoBelow) {
  // The counts last as long as the process: names of this run's own, so that a repeated run counts from zero too.
  static int run = 0;
  const std::string gone = fmt::format("Scratch.Gone{}", ++run), kept = fmt::format("Scratch.Kept{}", run);
  QVRProfiler::ReduceObjectCount(gone);
  EXPECT_EQ(QVRProfiler::objectCount(gone), -1);
  QVRProfiler::AddObjectCount(kept);
  QVRProfiler::AddObjectCount(kept);
  EXPECT_EQ(QVRProfiler::objectCount(kept), 2);
}

// The sampler waits five seconds, then takes five frames half a second apart; an average frame of a fifteenth of a
// second or longer switches the scene's listed objects off. Either way it switches itself off.
class StartUpSampler : public Sandbox {
 protected:
  bool lightened(double frameSeconds) {
    engine::Node& heavy = engine::Node::create("heavy");
    engine::Node& sampler = engine::Node::create("sampler");
    sampler.add<FPSMonitor>().objectsToSwitchOff = {&heavy};
    frames(int(9 / frameSeconds), frameSeconds);
    EXPECT_FALSE(sampler.active());
    return !heavy.active();
  }
};

TEST_F(StartUpSampler, SwitchesObjectsOffWhenTheFramesComeTooSlowly) { EXPECT_TRUE(lightened(0.07)); }

TEST_F(StartUpSampler, LeavesThemOnWhenTheFramesComeFastEnough) { EXPECT_FALSE(lightened(0.05)); }

}  // namespace
}  // namespace vellgard
