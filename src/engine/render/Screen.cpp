#include "engine/render/Screen.h"

namespace engine {
namespace {

/// The screen is taken to be as wide as a small phone's, so that distances in inches keep their share of it.
constexpr float kWidthInInches = 2;

int screenWidth = 640;
int screenHeight = 960;
int screenFrameRate = 60;

}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }
Vec2 Screen::size() { return {screenWidth, screenHeight}; }
float Screen::dpi() { return static_cast<float>(screenWidth) / kWidthInInches; }

void Screen::setSize(int width, int height) {
  screenWidth = std::max(width, 1);
  screenHeight = std::max(height, 1);
}

int Screen::frameRate() { return screenFrameRate; }
void Screen::setFrameRate(int framesPerSecond) { screenFrameRate = std::max(framesPerSecond, 1); }

}  // namespace engine
