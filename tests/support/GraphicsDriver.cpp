// The tests that open a window each load the software GL driver with it, and closing the last window unloaded the
// driver again. The leak checker then read the main thread's storage for the unloaded driver at exit and died, every
// test passed or not. So the video layer and its GL library are held from the first test to the end of the process:
// every window opens and closes over a driver that stays, as it does in the game, which opens one window for its run.
#include <SDL.h>
#include <gtest/gtest.h>

namespace {

class GraphicsDriver final : public testing::Environment {
 public:
  void SetUp() override {
    // The same offscreen driver that the tests' windows ask for; a process with no display opens none otherwise.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Where there is no driver, a window test fails on its own and says why.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SDL_GL_LoadLibrary(nullptr);
  }
  // Nothing is given back: unloading the driver before the process ends is what tripped the leak checker.
};

[[maybe_unused]] testing::Environment* const kept = testing::AddGlobalTestEnvironment(new GraphicsDriver);

}  // namespace
