#include "net/socket/Frame.h"

#include "engine/runtime/Log.h"
#include "net/proto/PBPacket.pb.h"

namespace vellgard {
namespace {

constexpr std::size_t kLengthSize = 4;

std::string GetBytesFromInt(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

std::int32_t GetIntFromBytes(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(0, kLengthSize)) value = value << 8 | static_cast<unsigned char>(byte);
  return static_cast<std::int32_t>(value);
}

}  // namespace

// The envelopes of the two connections have one layout, so `PBPacket` serves for both.
std::string encodeFrame(int opcode, std::string_view payload) {
  PBPacket envelope;
  envelope.set_opcode(opcode);
  envelope.set_data(std::string(payload));
  const std::string bytes = envelope.SerializeAsString();
  return GetBytesFromInt(static_cast<std::uint32_t>(bytes.size())) + bytes;
}

void FrameReader::append(std::string_view bytes) {
  buffer_.erase(0, std::exchange(consumed_, 0));
  buffer_ += bytes;
}

std::optional<Packet> FrameReader::next() {
  const std::string_view pending = std::string_view(buffer_).substr(consumed_);
  if (pending.size() < kLengthSize) return std::nullopt;
  const std::int32_t announced = GetIntFromBytes(pending);
  if (announced < 0) {
    engine::log::warning("Packet bytes:\nThe frame length {} is negative.", announced);
    throw SocketError("A frame length is negative.");
  }
  const auto length = static_cast<std::size_t>(announced);
  // A peer that announced a frame of gigabytes would have the game hold all that it sends until then.
  if (length > kLargestFrame) {
    engine::log::warning("Packet bytes:\nThe frame length {} is beyond the largest of {}.", length, kLargestFrame);
    throw SocketError("A frame is too long.");
  }
  if (pending.size() - kLengthSize < length) return std::nullopt;

  // What the peer sends is no fault of the game: a stream that cannot be read is a lost connection, not an error.
  const std::string_view bytes = pending.substr(kLengthSize, length);
  PBPacket envelope;
  if (!envelope.ParsePartialFromString(std::string(bytes))) {
    constexpr std::size_t kShown = 64;  // A megabyte of noise says no more than its start.
    engine::log::warning("Packet bytes:{}{}\nThe bytes are not a {}.", dumpBytes(bytes.substr(0, kShown)),
                         bytes.size() > kShown ? " ..." : "", envelope.GetTypeName());
    throw SocketError("A frame does not decode.");
  }
  consumed_ += kLengthSize + length;
  return Packet{envelope.opcode(), envelope.has_data() ? Payload(envelope.data()) : std::nullopt};
}

}  // namespace vellgard
