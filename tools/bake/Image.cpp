/*
 * Copies pictures into larger ones and turns pixels into bytes, either as a bare zlib stream for
 * the cache or as a PNG file. Both go through `deflated`, but only the PNG records its size; the
 * bare stream needs it from the caller again.
 */
#include "Image.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>

namespace bake {

namespace {

constexpr int kCompression = 2;  // the bake is waited for; the files are not shipped over a network

// `compressBound` gives the worst case, and `compress2` puts the true length into `length`, to
// which the string is then cut.
std::string deflated(const void* data, size_t size) {
  uLongf length = compressBound(size);
  std::string bytes(length, '\0');
  compress2(reinterpret_cast<Bytef*>(bytes.data()), &length, static_cast<const Bytef*>(data), size, kCompression);
  bytes.resize(length);
  return bytes;
}

// PNG wants four bytes, highest first: 96 becomes 00 00 00 60.
std::string bigEndian(size_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

// The checksum covers type and data but not the length in front, as PNG demands.
std::string pngChunk(const char* type, const std::string& data) {
  const std::string body = type + data;
  return bigEndian(data.size()) + body +
         bigEndian(crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

}  // namespace

// Nothing is checked against the bounds: the target needs `margin` free pixels on all sides, and
// `picture` must not be empty. Clamping the line repeats the first and last rows, which fills the
// corners too.
void Image::paste(const Image& picture, int x, int y, int margin) {
  for (int line = -margin; line < picture.height + margin; ++line) {
    const uint32_t* from = picture.row(std::clamp(line, 0, picture.height - 1));
    uint32_t* to = row(y + line) + x;
    std::fill_n(to - margin, margin, from[0]);
    std::copy_n(from, picture.width, to);
    std::fill_n(to + picture.width, margin, from[picture.width - 1]);
  }
}

std::string Image::compressed() const { return deflated(pixels.data(), pixels.size() * sizeof(uint32_t)); }

Image Image::fromCompressed(const std::string& bytes, int width, int height) {
  Image image(width, height);
  uLongf length = image.pixels.size() * sizeof(uint32_t);
  if (uncompress(reinterpret_cast<Bytef*>(image.pixels.data()), &length, reinterpret_cast<const Bytef*>(bytes.data()),
                 bytes.size()) != Z_OK)
    throw std::runtime_error("a picture in the bake cache is damaged; delete the cache");
  return image;
}

std::string Image::toPng() const {
  using namespace std::string_literals;
  std::string rows;
  for (int y = 0; y < height; ++y) {
    rows += '\0';  // no filter
    rows.append(reinterpret_cast<const char*>(row(y)), static_cast<size_t>(width) * sizeof(uint32_t));
  }
  // The suffix keeps the zero bytes; a plain literal would end at the first. 8 is the bits per
  // channel, 6 the colour type RGBA.
  const std::string eightBitRgba = "\x08\x06\0\0\0"s;
  const std::string header = bigEndian(static_cast<size_t>(width)) + bigEndian(static_cast<size_t>(height));
  return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header + eightBitRgba) +
         pngChunk("IDAT", deflated(rows.data(), rows.size())) + pngChunk("IEND", "");
}

}  // namespace bake
