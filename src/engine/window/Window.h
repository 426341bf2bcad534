#pragma once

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
};

}  // namespace engine
