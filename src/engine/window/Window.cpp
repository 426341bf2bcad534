#include "engine/window/Window.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

constexpr int kMouseFinger = 0;
/// Room left for the title bar.
constexpr int kFrameHeight = 60;
constexpr glm::ivec2 kFallbackSize{640, 960};

[[noreturn]] void fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

glm::ivec2 largestThatFits() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kFallbackSize;
  const int unit = std::min(usable.w / 2, (usable.h - kFrameHeight) / 3);
  return unit > 0 ? glm::ivec2(2, 3) * unit : kFallbackSize;
}

/// Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool fellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void paste() {
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  if (text) Input::postText(text.get());
}

}  // namespace

/// What SDL must be given back, even when opening fails half way.
struct Window::Video {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;

  ~Video() {
    gl::setReady(false);
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

Window::Window(const Options& options) : video_(std::make_unique<Video>()) {
  if (options.offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot reach a display");
  if (fellBackToNoDisplay()) throw std::runtime_error("cannot reach a display: set DISPLAY or WAYLAND_DISPLAY");

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const glm::ivec2 size = options.size.x > 0 ? options.size : largestThatFits();
  video_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                    size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!video_->window) fail("cannot open a window with OpenGL ES 3");
  video_->context = SDL_GL_CreateContext(video_->window);
  if (!video_->context) fail("no usable OpenGL ES 3");
  SDL_GL_SetSwapInterval(1);
  gl::setReady(true);
  rasteriser_ = std::make_unique<Rasteriser>();
}

Window::~Window() = default;

glm::ivec2 Window::pixelSize() const {
  glm::ivec2 size{};
  SDL_GL_GetDrawableSize(video_->window, &size.x, &size.y);
  return glm::max(size, 1);
}

Rect Window::viewport() const {
  const Vec2 window = pixelSize(), room = window / Screen::size();
  const Vec2 size = glm::max(glm::round(Screen::size() * std::min(room.x, room.y)), 1.f);
  const Vec2 corner = glm::floor((window - size) / 2.f);
  return {corner.x, corner.y, size.x, size.y};
}

Vec2 Window::toScreen(int x, int y) const {
  glm::ivec2 points{};
  SDL_GetWindowSize(video_->window, &points.x, &points.y);
  const Vec2 pixel = Vec2(x, y) * Vec2(pixelSize()) / Vec2(glm::max(points, 1));
  const Rect view = viewport();
  return (pixel - view.position()) * Screen::size() / view.size();
}

void Window::present(const DrawList& list) {
  const Rect view = viewport();
  const bool changed = rasteriser_->draw(list, view.size());
  if (!std::exchange(exposed_, false) && !changed) return;
  rasteriser_->copyToWindow(view.position());
  SDL_GL_SwapWindow(video_->window);
}

void Window::handleEvents(double seconds) {
  followKeyboard();
  const Uint64 end = SDL_GetTicks64() + saturate<Uint32>(std::round(seconds * 1000));
  SDL_Event event;
  while (!closed_) {
    const Uint64 now = SDL_GetTicks64();
    if (!(now < end ? SDL_WaitEventTimeout(&event, static_cast<int>(end - now)) : SDL_PollEvent(&event))) return;
    handle(event);
  }
}

/// The input method is on only while something is being typed, so that it never pops up over the city.
void Window::followKeyboard() {
  const bool wanted = Keyboard::visible();
  if (wanted == static_cast<bool>(SDL_IsTextInputActive())) return;
  wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      return;
    case SDL_WINDOWEVENT:
      return handleWindowEvent(event.window.event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      mouse_ = toScreen(event.button.x, event.button.y);
      if (event.button.button == SDL_BUTTON_RIGHT) Input::postRightButton(event.type == SDL_MOUSEBUTTONDOWN, mouse_);
      if (event.button.button != SDL_BUTTON_LEFT) return;
      if (event.type == SDL_MOUSEBUTTONUP) return Input::postFingerUp(kMouseFinger, mouse_);
      SDL_Rect candidates{event.button.x, event.button.y, 1, 1};
      SDL_SetTextInputRect(&candidates);
      if (Rect(0, 0, Screen::width(), Screen::height()).contains(mouse_)) Input::postFingerDown(kMouseFinger, mouse_);
      return;
    }
    case SDL_MOUSEMOTION:
      mouse_ = toScreen(event.motion.x, event.motion.y);
      if (event.motion.state & SDL_BUTTON_LMASK) Input::postFingerMove(kMouseFinger, mouse_);
      if (event.motion.state & SDL_BUTTON_RMASK) Input::postRightButton(true, mouse_);
      return;
    case SDL_MOUSEWHEEL:
      if (event.wheel.preciseY != 0) Input::postWheel(mouse_, event.wheel.preciseY);
      return;
    case SDL_TEXTINPUT:
      return Input::postText(event.text.text);
    case SDL_KEYDOWN:
      return handleKey(event.key.keysym.sym, event.key.keysym.mod & KMOD_CTRL, event.key.repeat);
    default:
      return;
  }
}

void Window::handleWindowEvent(int kind) {
  if (kind == SDL_WINDOWEVENT_MINIMIZED) minimised_ = true;
  if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED || kind == SDL_WINDOWEVENT_FOCUS_GAINED)
    minimised_ = false;
  if (kind == SDL_WINDOWEVENT_EXPOSED || kind == SDL_WINDOWEVENT_SIZE_CHANGED) exposed_ = true;
}

void Window::handleKey(int key, bool control, bool repeat) {
  if (key == SDLK_BACKSPACE) return Input::postKey(Key::Backspace);
  if (repeat) return;
  if (key == SDLK_ESCAPE) return Input::postKey(Key::Back);
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return Input::postKey(Key::Enter);
  if (control && key == SDLK_a) return Input::postKey(Key::SelectAll);
  if (control && key == SDLK_v) paste();
}

}  // namespace engine
