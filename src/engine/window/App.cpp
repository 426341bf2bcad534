#include "engine/window/App.h"

#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Heap.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Scene.h"
#include "engine/text/TextLayout.h"
#include "engine/window/Window.h"
#include "engine/world/Camera.h"

namespace engine {
namespace {

/// After a stall the game steps by this much, not by the whole gap.
constexpr double kLongestFrame = 1.0 / 3;
constexpr double kPausedPollSeconds = 0.2;

bool isPaused = false;
bool quitting = false;
/// Whether the last frame's interface hid the whole screen.
bool sceneHidden = false;

void runGuiPass(const GuiEvent& event) {
  std::vector<Ref<Component>> components = scene::guiComponents();
  if (event.type == GuiEventType::Repaint) std::reverse(components.begin(), components.end());
  Gui::runPass(event, [&] {
    for (const Ref<Component>& component : components) {
      if (!component || !component->isRunning()) continue;
      log::contain(component->classInfo().name(), [&] {
        const int before = component->guiDepth;
        const int depth = Gui::runClient(before, [&] { component->OnGuiPass(); });
        if (depth != before) component->guiDepth = depth;
      });
    }
  });
}

void runGuiPasses() {
  const Vec2 pointer(Input::pointer().x, Screen::size().y - Input::pointer().y);
  runGuiPass({GuiEventType::Layout, pointer});
  if (const std::optional<GuiEvent> release = Gui::takeHeldRelease()) runGuiPass(*release);
  for (const GuiEvent& event : Input::guiEvents()) runGuiPass(event);
  runGuiPass({GuiEventType::Repaint, pointer});
}

}  // namespace

void App::frame(double seconds) {
  Input::beginFrame(static_cast<float>(seconds));
  DrawList& list = DrawList::current();
  list.reset(Screen::size());
  scene::update(seconds);
  Camera::renderIntoTextures();
  // What the cameras see on the screen lies under the interface, which may hide all of it, as a full-screen menu
  // hides the city. While it does, it is not filmed; in the frame that it shows again, it is filmed after the GUI,
  // at the place that it takes under it.
  const std::size_t underInterface = list.commands().size();
  if (!sceneHidden) Camera::renderOnScreen();
  const std::size_t interfaceStart = list.commands().size();
  runGuiPasses();
  const bool hidden = list.coveredFrom(interfaceStart);
  if (sceneHidden && !hidden) list.insertAt(underInterface, [] { Camera::renderOnScreen(); });
  sceneHidden = hidden;
  scene::endFrame();
  TextLayout::collect();
}

void App::run(Window& window, bool made, const std::function<void()>& afterFirstFrame) {
  double lastFrame = clock::realtime();
  bool shown = false;
  while (!window.closed() && !quitting) {
    setPaused(window.minimised());
    if (isPaused) {
      window.handleEvents(kPausedPollSeconds);
      lastFrame = clock::realtime();
      continue;
    }
    const double start = clock::realtime();
    if (!std::exchange(made, false)) frame(std::min(start - std::exchange(lastFrame, start), kLongestFrame));
    window.present(DrawList::current());
    if (!std::exchange(shown, true)) {
      log::info("first frame shown at {:.3f}", clock::unixTime());
      if (afterFirstFrame) afterFirstFrame();
    }
    heap::keep(clock::realtime());
    window.handleEvents(start + 1.0 / Screen::frameRate() - clock::realtime());
  }
}

void App::setPaused(bool paused) {
  if (std::exchange(isPaused, paused) != paused) scene::notifyPause(paused);
}

void App::quit() { quitting = true; }
bool App::quitRequested() { return quitting; }
void App::reopen() { quitting = false; }

}  // namespace engine
