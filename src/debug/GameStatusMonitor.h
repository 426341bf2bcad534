// The frame rate and memory line of a tester's build, drawn above every menu behind a toggle.
#pragma once

#include <cstdint>
#include <string>

#include "core/Singleton.h"
#include "engine/Geometry.h"
#include "engine/gui/Style.h"

namespace vellgard {

/// One measuring window of frames, as the status line and the frame-rate text share it.
struct FrameWindow {
  float interval = 1;
  double windowStart = 0;
  int frames = 0;
  float fps = 0;
  float ms = 0;

  /// Counts a frame at `now`; true when that closed the window and the figures are new.
  bool count(double now);
};

class GameStatusMonitor : public SingletonComponent<GameStatusMonitor> {
 public:
  /// Called by the menus' draw pass after all else; nothing happens below debug mode 1.
  static void Draw();
  std::string BuildFPSInfo() const;
  /// The status line for these figures; the memory in bytes.
  static std::string FormatFPSInfo(float ms, float fps, std::int64_t memoryBytes);

  void Update() override;
  bool showsStatus() const { return mShowStatus; }

  engine::Rect switchBtnRect{186, 2, 116, 60};
  engine::Rect contentRect{156, 62, 500, 200};

 protected:
  void Init() override;

 private:
  void draw();

  bool mShowStatus = false;
  engine::Style mContentGuiStyle;
  FrameWindow window;
};

}  // namespace vellgard
