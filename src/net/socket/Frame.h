// The byte format of both protobuf connections: a 4-byte big-endian length, then an envelope of that length.
#pragma once

#include "net/socket/Packet.h"

namespace vellgard {

std::string encodeFrame(int opcode, std::string_view payload);

/// Cuts packets out of a byte stream. Its buffer grows with what arrives, never with what a length announces, and a
/// frame longer than any that the realm sends is refused before its bytes pile up.
class FrameReader {
 public:
  /// Some sixteen times the largest frame that the realm takes, and far above any that it sends.
  static constexpr std::size_t kLargestFrame = 1 << 20;

  void append(std::string_view bytes);

  /// The next complete packet, if there is one. Throws `SocketError` for a negative length, one above
  /// `kLargestFrame` or an envelope that does not decode; the stream cannot be read beyond that point.
  std::optional<Packet> next();

  std::size_t pendingBytes() const { return buffer_.size() - consumed_; }

 private:
  std::string buffer_;
  std::size_t consumed_ = 0;
};

}  // namespace vellgard
