#include "tools/drive/RedrawCheck.h"

#include <stb_image_write.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <vector>

#include "engine/render/DrawList.h"

namespace drive {
namespace {

/// More frames that differ would only repeat the same fault.
constexpr int kMostFaults = 3;
/// What a camera keeps of the city is drawn into an image with alpha, and copied from it into a window's buffer that
/// has none, where the reference draws the city straight: a renderer blends the two otherwise, by up to 2 levels a
/// channel. Pictures that move by a fraction of a pixel, drawn again only about their edges, and parts that leave out
/// clear texels, differ by no more. Anything beyond is a part left undrawn.
constexpr int kRounding = 2;

struct Difference {
  int pixels = 0;
  int most = 0;                            ///< The most that a channel of one pixel differs by.
  std::uint32_t drawn = 0, reference = 0;  ///< Of the pixel that differs most, as 0xRRGGBB.
  glm::ivec2 low{std::numeric_limits<int>::max()}, high{-1};
};

Difference compare(const std::vector<std::uint8_t>& one, const std::vector<std::uint8_t>& other, glm::ivec2 size) {
  Difference difference;
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x) {
      const std::size_t at = (std::size_t(y) * size.x + x) * 4;
      int most = 0;
      for (std::size_t channel = at; channel < at + 3; ++channel)
        most = std::max(most, std::abs(int(one[channel]) - int(other[channel])));
      if (most <= kRounding) continue;
      ++difference.pixels;
      if (most > difference.most) {
        const auto rgb = [&](const std::vector<std::uint8_t>& image) {
          return std::uint32_t(image[at]) << 16 | std::uint32_t(image[at + 1]) << 8 | image[at + 2];
        };
        difference.drawn = rgb(one);
        difference.reference = rgb(other);
        difference.most = most;
      }
      difference.low = glm::min(difference.low, glm::ivec2(x, y));
      difference.high = glm::max(difference.high, glm::ivec2(x, y));
    }
  return difference;
}

void save(const std::filesystem::path& file, const std::vector<std::uint8_t>& pixels, glm::ivec2 size) {
  std::filesystem::create_directories(file.parent_path());
  if (!stbi_write_png(file.c_str(), size.x, size.y, 4, pixels.data(), 0))
    throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

std::optional<std::string> RedrawCheck::check(engine::Rasteriser& parts, const engine::DrawList& list, glm::ivec2 size,
                                              const std::filesystem::path& shotFolder) {
  // Past the last fault worth telling, the frames are not drawn twice for nothing.
  if (faults_ >= kMostFaults) return std::nullopt;
  parts.draw(list, size);
  const std::vector<std::uint8_t> drawn = parts.readPixels();
  if (!whole_) whole_.emplace();
  // A renderer may blend and filter into the window's buffer otherwise than into an image, by a few levels and at a
  // picture's sharp edge by more: the reference is drawn where the frame was, which then gets the frame back.
  const bool onScreen = parts.drewOnScreen();
  whole_->allowDrawingOnScreen(onScreen);
  whole_->drawNextFromScratch();
  whole_->draw(list, size);
  ++frames_;
  const std::vector<std::uint8_t> reference = whole_->readPixels();
  if (onScreen) parts.writePixels(drawn);
  const Difference difference = compare(drawn, reference, size);
  if (difference.pixels == 0) return std::nullopt;
  ++faults_;
  std::string where;
  if (!shotFolder.empty()) {
    const std::filesystem::path stem = shotFolder / fmt::format("redraw-{}", faults_);
    save(stem.string() + "-parts.png", drawn, size);
    save(stem.string() + "-whole.png", reference, size);
    where = fmt::format(" (see {}-parts.png)", stem.string());
  }
  const glm::ivec2 extent = difference.high - difference.low + 1;
  std::vector<std::string> drawnParts;
  for (const engine::Rect& part : parts.redrawnParts())
    drawnParts.push_back(fmt::format("{}x{} at {},{}", part.width, part.height, part.x, part.y));
  return fmt::format(
      "frame {} drawn in parts ({}) differs from it drawn whole in {} pixels, within {}x{} at {},{}, by "
      "up to {} (#{:06x} for #{:06x}){}",
      frames_, fmt::join(drawnParts, ", "), difference.pixels, extent.x, extent.y, difference.low.x, difference.low.y,
      difference.most, difference.drawn, difference.reference, where);
}

}  // namespace drive
