/*
 * Builds small PNG files in memory and checks which of them png::readPlain takes. The Png struct
 * describes one image, and its bytes() encodes it with zlib and chunk(), so each case changes just
 * the fields that matter to it. The accepted files are also decoded by stb_image, and both results
 * are compared with pixels(). The refused ones differ from a plain RGBA image in one respect, or
 * are no PNG at all, and must yield an empty result.
 */
#include "engine/render/PlainPng.h"

#include <gtest/gtest.h>
#include <stb_image.h>
#include <zlib.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// The braces make a string of exactly four chars, zero bytes included: 13 gives 0, 0, 0, 13.
std::string bigEndian(std::uint32_t value) {
  return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

// The length counts the body alone, while the CRC covers type and body, hence the joined string.
std::string chunk(const std::string& type, const std::string& body) {
  const std::string typed = type + body;
  return bigEndian(std::uint32_t(body.size())) + typed +
         bigEndian(std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), uInt(typed.size()))));
}

struct Png {
  int width = 3, height = 2;
  std::uint8_t colourType = 6;
  std::uint8_t filterOfLastRow = 0;
  int idatChunks = 1;
  std::string before;  ///< chunks between the header and the image data
  std::size_t cutAt = std::string::npos;

  /// Of each pixel, its place in every channel, so that no two bytes of the picture are alike.
  std::vector<std::uint8_t> pixels() const {
    // Seven is odd, so the values pass through all 256 before repeating; the 24 bytes of the
    // default picture run from 1 to 162.
    std::vector<std::uint8_t> rgba(std::size_t(width) * height * 4);
    for (std::size_t at = 0; at < rgba.size(); ++at) rgba[at] = std::uint8_t(at * 7 + 1);
    return rgba;
  }

  std::string bytes() const {
    const std::size_t channels = colourType == 6 ? 4 : 3, rowBytes = std::size_t(width) * channels;
    const std::vector<std::uint8_t> rgba = pixels();
    std::string rows;
    for (int y = 0; y < height; ++y) {
      // Only the filter byte changes; the row's own bytes are written as they are.
      rows += char(y == height - 1 ? filterOfLastRow : 0);
      for (std::size_t x = 0; x < rowBytes; ++x) rows += char(rgba[y * rowBytes + x]);
    }
    uLongf length = compressBound(uLong(rows.size()));
    std::string deflated(length, '\0');
    compress(reinterpret_cast<Bytef*>(deflated.data()), &length, reinterpret_cast<const Bytef*>(rows.data()),
             uLong(rows.size()));
    // compress() has set length to the size really used, which may be less than the bound.
    deflated.resize(length);
    std::string png =
        "\x89PNG\r\n\x1a\n" +
        chunk("IHDR", bigEndian(width) + bigEndian(height) + char(8) + char(colourType) + '\0' + '\0' + '\0') + before;
    // The added one rounds up, so no more than idatChunks pieces result: 100 bytes in 3 give 34,
    // 34 and 32.
    const std::size_t part = deflated.size() / idatChunks + 1;
    for (std::size_t at = 0; at < deflated.size(); at += part) png += chunk("IDAT", deflated.substr(at, part));
    png += chunk("IEND", "");
    return png.substr(0, cutAt);
  }
};

// The span only views the string, which must outlive its use.
std::span<const std::uint8_t> asBytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// What the bake writes, in one chunk of image data or in several, and a text chunk passed over, reads as the
/// general reader reads it.
TEST(PlainPng, ReadsUnfilteredRgbaAsTheGeneralReaderDoes) {
  for (const Png& png : {Png{}, Png{.width = 64, .height = 5, .idatChunks = 3},
                         Png{.before = chunk("tEXt", std::string("Comment\0baked", 13))}}) {
    const std::string bytes = png.bytes();
    const auto read = png::readPlain(asBytes(bytes), png.width, png.height);
    ASSERT_TRUE(read) << png.width << "x" << png.height;
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> general(
        stbi_load_from_memory(asBytes(bytes).data(), int(bytes.size()), &width, &height, nullptr, 4), stbi_image_free);
    ASSERT_TRUE(general);
    const std::vector<std::uint8_t> expected = png.pixels();
    EXPECT_EQ(std::vector<std::uint8_t>(read.get(), read.get() + expected.size()), expected);
    EXPECT_EQ(std::vector<std::uint8_t>(general.get(), general.get() + expected.size()), expected);
  }
}

/// Anything else is left to the general reader: another shape, a filtered row, colours to correct, or bytes that are
/// not a whole PNG.
TEST(PlainPng, LeavesEveryOtherImageToTheGeneralReader) {
  const Png plain;
  const std::string bytes = plain.bytes();
  EXPECT_FALSE(png::readPlain(asBytes(bytes), 4, 2)) << "another width than the index tells";
  EXPECT_FALSE(png::readPlain(asBytes(bytes), 3, 1)) << "another height";
  // Signature and header chunk take 8 + 25 = 33 bytes, so a cut at 40 ends inside the length and
  // type of the first IDAT.
  for (const auto& [png, why] : std::vector<std::pair<Png, const char*>>{
           {Png{.colourType = 2}, "RGB"},
           {Png{.filterOfLastRow = 1}, "a filtered row"},
           {Png{.before = chunk("gAMA", bigEndian(100000))}, "a gamma to correct"},
           {Png{.cutAt = 40}, "cut short"},
           {Png{.cutAt = 8}, "only the signature"},
       })
    EXPECT_FALSE(png::readPlain(asBytes(png.bytes()), png.width, png.height)) << why;
  std::string damaged = bytes;
  // Deflated data starts at byte 41, and this position falls within it, so the signature, header
  // and file length stay intact.
  damaged[damaged.size() / 2 + 10] ^= 0x55;
  EXPECT_FALSE(png::readPlain(asBytes(damaged), plain.width, plain.height)) << "damaged image data";
  EXPECT_FALSE(png::readPlain(asBytes(std::string("GIF89a")), 3, 2));
}

}  // namespace
}  // namespace engine
