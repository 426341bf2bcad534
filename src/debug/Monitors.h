// Frame-rate tools of a tester's build: a frame-rate text, a start-up sampler that lightens a slow scene, and the
// hooks that instrumented methods call to log the memory they add.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "debug/GameStatusMonitor.h"

namespace vellgard {

/// A line of text at a fixed place on the screen.
class ScreenText : public Component {
  VG_CLASS(ScreenText, Component)

  void OnGuiPass() override;

  std::string text;
  float fontSize = 22;
  engine::Vec2 pixelOffset{};  ///< From the node's place on the screen, upwards from the bottom left.
};

/// The frame-rate text, while the build is a tester's.
class Monitor : public Component {
  VG_CLASS(Monitor, Component)

  void Start() override;
  void Update() override;
  void OnDisable() override;
  float getCurFrameRate() const { return fps; }

  Ref<ScreenText> gui;
  float updateInterval = 1;

 private:
  FrameWindow window;
  float fps = 0;
};

/// Samples the first seconds of a scene and switches its listed objects off when the frames come too slowly.
class FPSMonitor : public Component {
  VG_CLASS(FPSMonitor, Component)

  void Start() override;
  void DeactiveObjects();

  std::vector<Ref<Node>> objectsToSwitchOff;
  float MinimalFPS = 15;
  float IntervalToSample = 0.5f;
  int MaxSampleCount = 5;
  float TimeToStartMonitor = 5;

 private:
  engine::Task sample();

  int sampleCount = 0;
  float totalDeltaTime = 0;
};

/// Logs what a profiled method added to the heaps. Entry and exit must be strictly nested, on the main thread.
class QVRProfiler {
 public:
  struct ProfilingEvent {
    std::int64_t tavroUsedMemory = 0;
    std::int64_t loomHeapSize = 0;
  };

  static void OnEnterMethod(const std::string& methodName);
  static void OnExitMethod(const std::string& methodName);
  static void Log(const std::string& methodName, float managedGrowth, float engineGrowth);
  static void AddObjectCount(const std::string& typeName);
  static void ReduceObjectCount(const std::string& typeName);
  static int objectCount(const std::string& typeName);

  /// Where the heap figures come from; tests put their own here.
  static inline std::int64_t (*managedHeapBytes)() = nullptr;
  static inline std::int64_t (*engineHeapBytes)() = nullptr;

 private:
  static std::vector<ProfilingEvent>& events();
  static std::map<std::string, int>& objectCounts();
};

/// Marks for instrumented methods: profile this one, or leave this one out.
struct ProfilingAttribute {};
struct ProfilingIgnoreAttribute {};

}  // namespace vellgard
