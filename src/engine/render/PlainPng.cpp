#include "engine/render/PlainPng.h"

#include <libdeflate.h>

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace engine::png {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kChunkFrame = 12;  // its length, its type and, after its body, its check
constexpr std::size_t kHeaderLength = 13;
constexpr std::uint8_t kEightBits = 8, kRgba = 6;

std::uint32_t bigEndian(const std::uint8_t* at) {
  return std::uint32_t(at[0]) << 24 | std::uint32_t(at[1]) << 16 | std::uint32_t(at[2]) << 8 | at[3];
}

/// The image data, where the header tells the shape asked for. Of several chunks, `joined` holds it end to end.
std::span<const std::uint8_t> compressedRows(std::span<const std::uint8_t> bytes, int width, int height,
                                             std::vector<std::uint8_t>& joined) {
  if (bytes.size() < kSignature.size() || std::memcmp(bytes.data(), kSignature.data(), kSignature.size()) != 0)
    return {};
  bool headed = false;
  std::span<const std::uint8_t> first;
  for (std::size_t at = kSignature.size(); bytes.size() - at >= kChunkFrame;) {
    const std::size_t length = bigEndian(&bytes[at]);
    if (length > bytes.size() - at - kChunkFrame) return {};
    const std::string_view type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
    const std::span<const std::uint8_t> body = bytes.subspan(at + 8, length);
    if (type == "IHDR") {
      // Eight-bit RGBA, the usual compression and filters, and not interlaced.
      if (length != kHeaderLength || bigEndian(&body[0]) != std::uint32_t(width) ||
          bigEndian(&body[4]) != std::uint32_t(height) || body[8] != kEightBits || body[9] != kRgba || body[10] != 0 ||
          body[11] != 0 || body[12] != 0)
        return {};
      headed = true;
    } else if (type == "IDAT") {
      if (!headed) return {};
      if (first.empty()) {
        first = body;
      } else {
        if (joined.empty()) joined.assign(first.begin(), first.end());
        joined.insert(joined.end(), body.begin(), body.end());
      }
    } else if (type == "IEND") {
      return joined.empty() ? first : std::span<const std::uint8_t>(joined);
    } else if (type == "PLTE" || type == "tRNS" || type == "gAMA" || type == "cHRM" || type == "iCCP" ||
               type == "sRGB" || type == "sBIT") {
      return {};  // what would change the colours read
    }
    at += length + kChunkFrame;
  }
  return {};
}

}  // namespace

std::unique_ptr<std::uint8_t[], void (*)(void*)> readPlain(std::span<const std::uint8_t> bytes, int width, int height) {
  std::unique_ptr<std::uint8_t[], void (*)(void*)> none(nullptr, std::free);
  if (width < 1 || height < 1) return none;
  std::vector<std::uint8_t> joined;
  const std::span<const std::uint8_t> compressed = compressedRows(bytes, width, height, joined);
  if (compressed.empty()) return none;
  // Each row is its filter's number, then its pixels; the rows are inflated where the pixels end, and moved up.
  const std::size_t rowBytes = std::size_t(width) * 4, rows = std::size_t(height);
  std::unique_ptr<std::uint8_t[], void (*)(void*)> pixels(
      static_cast<std::uint8_t*>(std::malloc((rowBytes + 1) * rows)), std::free);
  const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  if (!pixels || !inflater ||
      libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(), pixels.get(),
                                 (rowBytes + 1) * rows, nullptr) != LIBDEFLATE_SUCCESS)
    return none;
  for (std::size_t row = 0; row < rows; ++row) {
    const std::uint8_t* from = &pixels[row * (rowBytes + 1)];
    if (*from != 0) return none;  // a filtered row, which the bake never writes
    std::memmove(&pixels[row * rowBytes], from + 1, rowBytes);
  }
  return pixels;
}

}  // namespace engine::png
