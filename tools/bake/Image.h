// Pixels in memory: RGBA, eight bits each, straight alpha, top row first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  Image(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width * height)) {}

  uint32_t* row(int y) { return pixels.data() + static_cast<size_t>(y * width); }
  const uint32_t* row(int y) const { return pixels.data() + static_cast<size_t>(y * width); }

  /// Copies `picture` to (x, y) and repeats its edge `margin` pixels outwards, so that filtering meets no neighbour.
  void paste(const Image& picture, int x, int y, int margin);

  std::string compressed() const;
  static Image fromCompressed(const std::string& bytes, int width, int height);

  std::string toPng() const;
};

}  // namespace bake
