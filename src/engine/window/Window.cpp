#include "engine/window/Window.h"

#include <SDL.h>

#include <thread>

#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"
#include "engine/render/Gl.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Clock.h"

namespace engine {
namespace {

constexpr int kMouseFinger = 0;
/// Room left for the title bar.
constexpr int kFrameHeight = 60;
constexpr glm::ivec2 kFallbackSize{640, 960};

/// When an event that SDL stamped came, on the game's clock: a press that waited out a long frame in SDL's queue
/// happened well before it is read.
double cameAt(Uint32 stamp) {
  const Uint32 age = SDL_GetTicks() - stamp;
  return clock::realtime() - (age < 60'000 ? age / 1000.0 : 0.0);
}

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

/// A software renderer starts a thread for every core, and on a phone's screen, where a frame mostly draws a few
/// small parts again, they spend more on waking and waiting for one another than on pixels: two draw a whole frame in
/// time and wait least. One that the player sets is kept.
void limitRendererThreads() {
  constexpr unsigned kRendererThreads = 2;
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kRendererThreads);
  setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

/// Under X11 with a renderer that draws on the CPU, what has changed is shown by copying it alone from the back
/// buffer to the window, which leaves the back buffer as it was, where a swap would copy every pixel and leave the
/// back buffer undefined, to be filled whole again. The renderer spends as much on a whole copy as on drawing all that
/// moves in an idle city.
class PartialPresenter {
 public:
  /// Null where the context is not GLX's, or draws on a GPU, or has no copy of a part of its back buffer.
  static std::unique_ptr<PartialPresenter> forCurrentContext() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    if (name.find("llvmpipe") == std::string_view::npos && name.find("softpipe") == std::string_view::npos)
      return nullptr;
    const auto display = reinterpret_cast<void* (*)()>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    const auto drawable = reinterpret_cast<unsigned long (*)()>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    const auto copy = reinterpret_cast<CopyPart>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (!display || !drawable || !copy || !display() || !drawable()) return nullptr;
    return std::unique_ptr<PartialPresenter>(new PartialPresenter(display(), drawable(), copy));
  }

  /// Shows these pixels of the back buffer, counted from its bottom left.
  void show(const Rect& pixels) const {
    if (pixels.width > 0 && pixels.height > 0)
      copy_(display_, drawable_, int(pixels.x), int(pixels.y), int(pixels.width), int(pixels.height));
  }

 private:
  /// The display, the drawable, and a rectangle from the bottom left.
  using CopyPart = void (*)(void*, unsigned long, int, int, int, int);
  PartialPresenter(void* display, unsigned long drawable, CopyPart copy)
      : display_(display), drawable_(drawable), copy_(copy) {}

  void* display_;
  unsigned long drawable_;
  CopyPart copy_;
};

}  // namespace

/// What SDL must be given back, even when opening fails half way.
struct Window::Video {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::unique_ptr<PartialPresenter> partial;
  bool offscreen = false;

  ~Video() {
    gl::setReady(false);
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

Window::Window(const Options& options) : video_(std::make_unique<Video>()) {
  limitRendererThreads();
  open(options, nullptr);
  takeContext();
}

Window::Window(const Options& options, std::promise<glm::ivec2>& size) : video_(std::make_unique<Video>()) {
  open(options, &size);
  SDL_GL_MakeCurrent(video_->window, nullptr);
}

void Window::open(const Options& options, std::promise<glm::ivec2>* sizeKnown) {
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
  // A window of a display without high density has as many pixels as points, and the screen is sized before its
  // renderer is ready; were it larger after all, it would show the screen scaled, as when it is resized.
  if (sizeKnown) sizeKnown->set_value(size);
  video_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                    size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!video_->window) fail("cannot open a window with OpenGL ES 3");
  video_->context = SDL_GL_CreateContext(video_->window);
  if (!video_->context) fail("no usable OpenGL ES 3");
  SDL_GL_SetSwapInterval(1);
  video_->offscreen = options.offscreen;
}

void Window::takeContext() {
  if (SDL_GL_MakeCurrent(video_->window, video_->context) != 0) fail("cannot draw into the window");
  if (!video_->offscreen) video_->partial = PartialPresenter::forCurrentContext();
  gl::setReady(true);
  rasteriser_ = std::make_unique<Rasteriser>();
}

Window::Opening::Opening(const Options& options) : sizeKnown_(size_.get_future()) {
  // The environment is the process's, and the thread that builds the first frame reads it meanwhile.
  limitRendererThreads();
  window_ = std::async(std::launch::async, [this, options] {
    // What the video layer keeps for this thread alone goes with the thread, which it does not start itself.
    const struct ThreadEnd {
      ~ThreadEnd() { SDL_TLSCleanup(); }
    } threadEnd;
    try {
      return std::unique_ptr<Window>(new Window(options, size_));
    } catch (...) {
      if (sizeKnown_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        size_.set_exception(std::current_exception());
      throw;
    }
  });
}

Window::Opening::~Opening() {
  if (window_.valid()) window_.wait();
}

glm::ivec2 Window::Opening::pixelSize() { return sizeKnown_.get(); }

std::unique_ptr<Window> Window::Opening::window() {
  std::unique_ptr<Window> window = window_.get();
  window->takeContext();
  return window;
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
  const PartialPresenter* partial = video_->partial.get();
  // A back buffer that is only ever copied from keeps its old size when the window is resized, and would show the
  // image moved and the window's new rows never drawn. A swap makes the driver take the new size; the whole image is
  // then shown again, as after an exposure.
  if (const glm::ivec2 size = pixelSize(); partial && size != shownSize_) {
    if (shownSize_ != glm::ivec2{}) SDL_GL_SwapWindow(video_->window);
    shownSize_ = size;
    exposed_ = true;
  }
  // Otherwise the back buffer is not swapped, so it still holds the last image, and only the parts drawn again change.
  // Where it is just as large as the image, the image is drawn straight into it.
  rasteriser_->allowDrawingOnScreen(partial && view.position() == Vec2(0) && view.size() == Vec2(pixelSize()));
  const bool changed = rasteriser_->draw(list, view.size());
  const bool exposed = std::exchange(exposed_, false);
  if (!exposed && !changed) return;
  if (!partial) {
    rasteriser_->copyToWindow(view.position(), pixelSize());
    SDL_GL_SwapWindow(video_->window);
    return;
  }
  if (exposed) {
    rasteriser_->copyToWindow(view.position(), pixelSize());
    return partial->show(Rect(0, 0, float(pixelSize().x), float(pixelSize().y)));
  }
  std::vector<Rect> copied;
  for (const Rect& part : rasteriser_->redrawnParts())
    copied.push_back(rasteriser_->copyToWindow(view.position(), part));
  for (const Rect& pixels : copied) partial->show(pixels);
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
      if (Rect(0, 0, Screen::width(), Screen::height()).contains(mouse_))
        Input::postFingerDown(kMouseFinger, mouse_, cameAt(event.button.timestamp));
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
