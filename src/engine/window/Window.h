#pragma once

#include <future>
#include <memory>
#include <string>

#include "engine/Geometry.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class DrawList;
class Rasteriser;

/// The phone on the desktop: a window with a GL context that shows the screen between black bars and feeds `Input`.
class Window {
 public:
  struct Options {
    std::string title;
    glm::ivec2 size{};       ///< Zero for the largest 2:3 that fits.
    bool offscreen = false;  ///< Needs no display.
  };

  /// Opens a window on a thread of its own, so that the first frame can be made while the window and its renderer
  /// load. What it throws is thrown by the first call that waits for it.
  class Opening {
   public:
    explicit Opening(const Options& options);
    Opening(const Opening&) = delete;
    Opening& operator=(const Opening&) = delete;
    ~Opening();

    /// The window's size in real pixels, which is known long before its renderer is ready.
    glm::ivec2 pixelSize();
    /// Waits for the window, and draws into it from the calling thread from now on. Once only.
    std::unique_ptr<Window> window();

   private:
    std::promise<glm::ivec2> size_;
    std::future<glm::ivec2> sizeKnown_;
    std::future<std::unique_ptr<Window>> window_;
  };

  /// Throws when there is no display or no usable GL.
  explicit Window(const Options& options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// In real pixels.
  glm::ivec2 pixelSize() const;
  /// Handles events for this long, or at least those that are waiting.
  void handleEvents(double seconds);
  bool closed() const { return closed_; }
  bool minimised() const { return minimised_; }

  /// Rasterises and shows the list, unless the window shows it already.
  void present(const DrawList& list);
  Rasteriser& rasteriser() { return *rasteriser_; }

 private:
  struct Video;

  /// Tells the size as soon as it is known, and leaves the GL context current on no thread.
  Window(const Options& options, std::promise<glm::ivec2>& size);
  void open(const Options& options, std::promise<glm::ivec2>* size);
  /// Makes the context the calling thread's, and the renderer that draws with it.
  void takeContext();

  /// Where the screen lies in the window, in pixels.
  Rect viewport() const;
  Vec2 toScreen(int x, int y) const;
  void handle(const SDL_Event& event);
  void handleWindowEvent(int kind);
  void handleKey(int key, bool control, bool repeat);
  void followKeyboard();

  std::unique_ptr<Video> video_;
  std::unique_ptr<Rasteriser> rasteriser_;
  Vec2 mouse_{};
  bool closed_ = false;
  bool minimised_ = false;
  bool exposed_ = true;
  /// The window's size when it last showed a frame.
  glm::ivec2 shownSize_{};
};

}  // namespace engine
