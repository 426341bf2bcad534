#pragma once

#include <functional>

namespace engine {

class Window;

/// The frame loop. A window runs it in real time; the journey driver and tests step it by hand.
class App {
 public:
  /// Input, the scene's update, cameras, the GUI passes, then the end of the frame. It fills `DrawList::current()`
  /// and rasterises nothing.
  static void frame(double seconds);
  /// Runs frames at the screen's rate until the window is closed or `quit` is called. The first shows the current
  /// draw list as it is when it has been `made` already, as while the window opened. What can wait for the first
  /// frame to be shown runs `afterFirstFrame`.
  static void run(Window& window, bool made = false, const std::function<void()>& afterFirstFrame = {});

  /// Tells the components, if it is a change.
  static void setPaused(bool paused);
  /// Ends `run` after this frame.
  static void quit();
  static bool quitRequested();
  /// Forgets a quit that nothing acted on: a driver that steps the frames itself opens the game again.
  static void reopen();
};

}  // namespace engine
