// A small offscreen window to draw into, and the pictures that tests of what is drawn draw.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Rasteriser.h"
#include "engine/render/Texture.h"
#include "engine/window/Window.h"

namespace engine {

constexpr int kSide = 200;
constexpr std::uint32_t kRed = 0xff0000, kBlue = 0x0000ff, kWhite = 0xffffff, kBlack = 0;

/// Blue, in a red frame two texels wide that is also its nine-slice border.
inline Picture framedPicture() {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const bool edge = std::min(x, y) < 2 || std::max(x, y) >= 6;
      pixels.insert(pixels.end(), {std::uint8_t(edge ? 255 : 0), 0, std::uint8_t(edge ? 0 : 255), 255});
    }
  return Picture({.texture = Texture::fromPixels(8, 8, pixels), .size = {8, 8}, .border = {2, 2, 2, 2}});
}

/// The colour at a point of a square picture `side` wide, read back from the screen, from its top left, as 0xRRGGBB.
inline std::uint32_t colorOf(const std::vector<std::uint8_t>& pixels, int side, int x, int y) {
  const int at = (y * side + x) * 4;
  return pixels[at] << 16 | pixels[at + 1] << 8 | pixels[at + 2];
}

struct RasteriserTest : testing::Test {
  RasteriserTest() { list.reset(Vec2(kSide)); }

  bool draw() { return window.rasteriser().draw(list, glm::ivec2(kSide)); }
  std::uint32_t colorAt(int x, int y) {
    draw();
    return colorOf(window.rasteriser().readPixels(), kSide, x, y);
  }

  Window window{{.size = {1, 1}, .offscreen = true}};
  DrawList list;
  Picture framed = framedPicture();
};

/// Of `side` texels square, opaque red but for the texels at and right of `clearFrom`, which are transparent.
inline std::shared_ptr<Texture> redUpTo(int side, int clearFrom) {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) pixels.insert(pixels.end(), {255, 0, 0, std::uint8_t(x < clearFrom ? 255 : 0)});
  return Texture::fromPixels(side, side, pixels);
}

/// Of `width` x `height` texels, in columns of one texel that are red and blue in turn.
inline std::shared_ptr<Texture> stripes(int width, int height) {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels.insert(pixels.end(), {std::uint8_t(x % 2 ? 0 : 255), 0, std::uint8_t(x % 2 ? 255 : 0), 255});
  return Texture::fromPixels(width, height, pixels);
}

/// Of `side` x `side` texels, black and red in turn like a chessboard: what a mipmap turns dark red, and filtering
/// alone does not. It makes its mipmaps only when first drawn small.
inline std::shared_ptr<Texture> chessboard(int side) {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) pixels.insert(pixels.end(), {std::uint8_t((x + y) % 2 ? 255 : 0), 0, 0, 255});
  const auto texture = Texture::fromPixels(side, side, pixels);
  texture->setMipmapped(true);
  return texture;
}

/// Of `width` x `height` texels, as a cloud is: clear around an oval that is white and translucent throughout, with a
/// grey band of shadow along its lower edge.
inline std::shared_ptr<Texture> cloud(int width, int height) {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const float across = (x + 0.5f) / width * 2 - 1, down = (y + 0.5f) / height * 2 - 1;
      const float reach = across * across + down * down;
      const bool inside = reach < 1, shadow = inside && down > 0.4f && reach > 0.7f;
      const std::uint8_t shade = shadow ? 160 : 255, alpha = !inside ? 0 : shadow ? 200 : 140;
      pixels.insert(pixels.end(), {shade, shade, std::uint8_t(shadow ? 180 : 255), alpha});
    }
  return Texture::fromPixels(width, height, pixels);
}

}  // namespace engine
