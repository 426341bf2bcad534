/*
 * Three independent tools. Monitor counts frames in a FrameWindow and writes each closed window's
 * figures into a ScreenText that it creates and destroys itself. FPSMonitor runs once as a task:
 * it waits, samples, perhaps switches the listed objects off, then switches off its own node.
 * QVRProfiler keeps a stack of heap readings, pushed on method entry and popped on exit, and logs
 * the growth between the two.
 */
#include "debug/Monitors.h"

#include <fmt/format.h>

#include "core/BuildSetting.h"
#include "engine/device/Device.h"
#include "engine/gui/Gui.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"

namespace vellgard {
namespace {

constexpr double kMegabyte = 0.0009765625 * 0.0009765625;
/// The menus draw at 1, a test stage's panes at 10.
constexpr int kScreenTextDepth = 5;

// Stands in for whichever heap source is null; with neither set, both logged figures measure the
// same memory.
std::int64_t heapInUse() { return engine::device::memoryInUse(); }

}  // namespace

VG_DESCRIBE(ScreenText) { VG_FIELDS(text, fontSize); }
VG_DESCRIBE(Monitor) { VG_FIELDS(updateInterval); }
VG_DESCRIBE(FPSMonitor) {
  VG_FIELDS(objectsToSwitchOff, MinimalFPS, IntervalToSample, MaxSampleCount, TimeToStartMonitor);
}

void ScreenText::OnGuiPass() {
  if (text.empty()) return;
  const engine::Vec3 place = node().position();
  const float height = static_cast<float>(engine::Screen::height());
  const float x = place.x * static_cast<float>(engine::Screen::width()) + pixelOffset.x;
  // The place counts upwards from the bottom, while the label's y counts down from the top. With
  // height 1000, place.y 0.3, offset 150 and font size 26, fromBottom is 450 and the label's top
  // is 1000 - 450 - 31.2 = 518.8.
  const float fromBottom = place.y * height + pixelOffset.y;
  engine::Style style;
  style.text.size = fontSize;
  style.normal.textColor = engine::Color{1, 1, 1, 1};
  // On a band of its own, so that the figures read over whatever the screen shows there.
  style.normal.fill = engine::Color{0, 0, 0, 0.85f};
  style.padding = {6, 0, 6, 0};
  const float width = style.widthOf(text);
  engine::Gui::label({x, height - fromBottom - fontSize * 1.2f, width, fontSize * 1.2f}, text, style);
}

// Starts the window at the present clock; from a start of 0 the first window would span all the
// time before this component began.
void Monitor::Start() { window = FrameWindow{updateInterval, engine::clock::realtime(), 0}; }

void Monitor::Update() {
  if (!BuildSetting::INTERNAL_VERSION) return;
  // Copied on each update, so a changed updateInterval already applies to the open window.
  window.interval = updateInterval;
  if (!window.count(engine::clock::realtime())) return;
  fps = window.fps;
  // Created only once there are figures to show, and again after OnDisable has cleared the
  // reference.
  if (!gui) {
    Node& display = Node::create("FPSDisplay");
    display.setPosition({0, 0.3f, 0});
    auto& text = display.add<ScreenText>();
    text.pixelOffset = {50, 150};
    // Over the panes of a test stage, under the menus and the dialogs that they open.
    text.guiDepth = kScreenTextDepth;
    gui = &text;
  }
  gui->fontSize = 26;
  gui->text = fmt::format("{:.1f}ms {:.2f}FPS", window.ms, window.fps);
}

void Monitor::OnDisable() {
  if (gui) engine::destroyNodeOf(gui.get());
  gui = {};
}

void FPSMonitor::Start() { startTask(sample()); }

// With the defaults it waits 5 s, then takes five delta times 0.5 s apart, so the verdict falls
// after about 7.5 s.
engine::Task FPSMonitor::sample() {
  co_await engine::seconds(TimeToStartMonitor);
  do {
    totalDeltaTime += engine::clock::deltaTime();
    co_await engine::seconds(IntervalToSample);
    ++sampleCount;
    engine::log::info("TotalDeltaTime:{} sampleCount:{}", totalDeltaTime, sampleCount);
  } while (sampleCount < MaxSampleCount);
  const float average = totalDeltaTime / static_cast<float>(MaxSampleCount);
  engine::log::info("average time:{}", average);
  // MinimalFPS is a float, so this is no integer division: 15 gives a limit of 0.067 s. A total of
  // 0.4 s over five samples averages 0.08 s and switches the objects off.
  if (average >= 1 / MinimalFPS) DeactiveObjects();
  node().setActive(false);
}

void FPSMonitor::DeactiveObjects() {
  for (const Ref<Node>& object : objectsToSwitchOff)
    if (object) object->setActive(false);
}

std::vector<QVRProfiler::ProfilingEvent>& QVRProfiler::events() {
  // Allocated once and never destroyed, so hooks that run during static destruction still find it.
  // The object counts below are kept the same way.
  static auto& stack = *new std::vector<ProfilingEvent>;
  return stack;
}

std::map<std::string, int>& QVRProfiler::objectCounts() {
  static auto& counts = *new std::map<std::string, int>;
  return counts;
}

void QVRProfiler::OnEnterMethod(const std::string&) {
  events().push_back(
      {(managedHeapBytes ? managedHeapBytes : heapInUse)(), (engineHeapBytes ? engineHeapBytes : heapInUse)()});
}

// Takes the latest entry without checking the name, which is why calls must nest strictly. An
// outer method's growth includes that of the methods it called.
void QVRProfiler::OnExitMethod(const std::string& methodName) {
  if (events().empty()) return;
  const ProfilingEvent entered = events().back();
  events().pop_back();
  const std::int64_t managed = (managedHeapBytes ? managedHeapBytes : heapInUse)() - entered.tavroUsedMemory;
  const std::int64_t engineGrowth = (engineHeapBytes ? engineHeapBytes : heapInUse)() - entered.loomHeapSize;
  // Growth in one heap is enough to log both, so the other figure may be negative: +2097152 and
  // -1048576 bytes log as 2 and -1.
  if (managed > 0 || engineGrowth >= 1)
    Log(methodName, static_cast<float>(static_cast<double>(managed) * kMegabyte),
        static_cast<float>(static_cast<double>(engineGrowth) * kMegabyte));
}

void QVRProfiler::Log(const std::string& methodName, float managedGrowth, float engineGrowth) {
  engine::log::info("<PROFILING>~{} TAVRO:{} LOOM:{}", methodName, managedGrowth, engineGrowth);
}

// A type not seen before starts from 0.
void QVRProfiler::AddObjectCount(const std::string& typeName) { ++objectCounts()[typeName]; }
void QVRProfiler::ReduceObjectCount(const std::string& typeName) { --objectCounts()[typeName]; }

int QVRProfiler::objectCount(const std::string& typeName) {
  // Uses find because operator[] would add an entry for each type merely asked about.
  const auto found = objectCounts().find(typeName);
  return found == objectCounts().end() ? 0 : found->second;
}

}  // namespace vellgard
