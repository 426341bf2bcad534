/*
 * Measures the frame rate and draws it with the app's memory as one line behind a toggle button.
 * Update feeds the frame window on each call, even while the line is hidden, so the figures are
 * already there when it opens; the draw pass only formats the last closed window.
 */
#include "debug/GameStatusMonitor.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "account/bridge/NativeCaller.h"
#include "core/BuildSetting.h"
#include "engine/gui/Gui.h"
#include "engine/runtime/Clock.h"
#include "ui/widgets/Widget.h"

namespace vellgard {

using engine::Gui;

// Divides by the time that really passed, not by the interval: 61 frames in 1.02 s give 59.8 FPS
// and 16.7 ms. Until the next window closes, the old figures stand.
bool FrameWindow::count(double now) {
  ++frames;
  if (now <= windowStart + interval) return false;
  fps = static_cast<float>(frames / (now - windowStart));
  ms = 1000 / std::max(fps, 0.00001f);
  frames = 0;
  windowStart = now;
  return true;
}

void GameStatusMonitor::Init() {
  mContentGuiStyle = engine::Style{};
  mContentGuiStyle.text.size = 26;
  mContentGuiStyle.text.minSize = 14;
  mContentGuiStyle.normal.textColor = engine::Color{1, 0, 0, 1};
  // Dark enough that the red figures read over any screen.
  mContentGuiStyle.normal.fill = engine::Color{0, 0, 0, 0.8f};
}

void GameStatusMonitor::Draw() {
  if (BuildSetting::DEBUG_MODE < 1) return;
  Instance().draw();
}

void GameStatusMonitor::draw() {
  // Drawn before the early return, so the button stays reachable while the status is hidden.
  if (Gui::button(this, switchBtnRect, "Game Status", themeStyle("statusToggle"))) mShowStatus = !mShowStatus;
  if (!mShowStatus) return;
  engine::GuiGroup group(contentRect);
  // Shrunk to what the screen leaves of the group, so that the memory figure is never cut off.
  const float width = std::min(500.f, UIConstants::SCREEN_WIDTH - contentRect.x);
  Gui::label({0, 0, width, 28}, BuildFPSInfo(), mContentGuiStyle);
}

void GameStatusMonitor::Update() {
  if (BuildSetting::DEBUG_MODE > 0) window.count(engine::clock::realtime());
}

std::string GameStatusMonitor::BuildFPSInfo() const {
  return FormatFPSInfo(window.ms, window.fps, NativeCaller::getInstance().GetAppMemeory());
}

std::string GameStatusMonitor::FormatFPSInfo(float ms, float fps, std::int64_t memoryBytes) {
  // 0.0009765625 is 1/1024, so 52428800 bytes become 50.
  const double megabytes = static_cast<double>(memoryBytes) * 0.0009765625 * 0.0009765625;
  char memory[32];
  // std::to_chars writes no terminating zero, so the text's length comes from the returned end
  // pointer.
  const auto end = std::to_chars(memory, memory + sizeof memory, megabytes).ptr;
  return fmt::format("{:.1f}ms {:.2f}FPS,Memory is {}", ms, fps, std::string_view(memory, end - memory));
}

}  // namespace vellgard
