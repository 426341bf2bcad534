/*
 * Both directions run through `pump`, which takes zlib's `inflate` or `deflate` as its step and
 * collects the output block by block. Its callers set the stream up and free it.
 */
#include "gamedata/FileZip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

namespace vellgard {
namespace {

// Adding 16 to the window bits makes zlib use the gzip wrapper: 15 + 16 = 31.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr std::size_t kBlockSize = 4096;
/// Far above any table; a small download must not be able to unpack into all of memory.
constexpr std::size_t kLargestOutput = 256 << 20;

/// Feeds the bytes through zlib. False when the stream did not end properly.
bool pump(z_stream& stream, int (*step)(z_streamp, int), int flush, std::string_view input, std::string& output) {
  stream.next_in = reinterpret_cast<const Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  std::array<char, kBlockSize> block;
  int status = Z_OK;
  // A cut-off stream ends the loop with `Z_BUF_ERROR`. Output of 10,000 bytes arrives as 4096,
  // 4096 and 1808.
  while (status == Z_OK && output.size() <= kLargestOutput) {
    stream.next_out = reinterpret_cast<Bytef*>(block.data());
    stream.avail_out = block.size();
    status = step(&stream, flush);
    output.append(block.data(), block.size() - stream.avail_out);
  }
  return status == Z_STREAM_END;
}

}  // namespace

std::string FileZip::UnZipStream(std::string_view bytes) {
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw std::bad_alloc();
  // Made only after a successful init; it frees zlib's state even when appending throws.
  const std::unique_ptr<z_stream, int (*)(z_streamp)> end(&stream, inflateEnd);
  std::string plain;
  // Partial output is dropped on failure.
  return pump(stream, inflate, Z_NO_FLUSH, bytes, plain) ? plain : std::string(bytes);
}

std::string FileZip::ZipFile(std::string_view bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) !=
      Z_OK)
    throw std::bad_alloc();
  const std::unique_ptr<z_stream, int (*)(z_streamp)> end(&stream, deflateEnd);
  std::string packed;
  // The limit counts the packed bytes, not the input.
  if (!pump(stream, deflate, Z_FINISH, bytes, packed)) throw std::length_error("Too large to compress");
  return packed;
}

}  // namespace vellgard
