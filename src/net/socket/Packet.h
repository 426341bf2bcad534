// What travels on the protobuf connections: opcodes, payloads and their handlers.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace google::protobuf {
class MessageLite;
}

namespace vellgard {

/// Opcodes of the chat and system connection. The last two only occur inside a `msg_type` package.
struct PBOpcode {
  enum : int {
    signup = 8001,
    heartbeat = 8002,
    rename = 8003,
    nerror = 8004,
    chatinfo = 8005,
    event_resp = 8006,
    msg_type = 8007,
    msg_awsiege_join = 9001,
    msg_awsiege_recall = 9002,
  };

  /// The opcode's name, or its number if it has none.
  static std::string name(int opcode);
};

/// Opcodes of the push connection.
struct NewPBOpcode {
  enum : int {
    msgMotify = 100,
    signup = 8001,
    heartbeat = 8002,
    nerror = 8004,
    dragonBossInfo = 8005,
    event_resp = 8006,
    battleInfo = 8008,
    marchList = 8100,
    personalBossInfo = 8200,
    personalBossSummon = 8201,
    personalBossUpdate = 8202,
    rallyBossInfo = 8210,
    rallyBossSummon = 8211,
    rallyBossUpdate = 8212,
    rallyBossMarch = 8213,
    map = 9000,
  };
};

/// The bytes of a message. An absent payload differs from an empty one, which is a message without fields.
using Payload = std::optional<std::string>;

struct Packet {
  int opcode = 0;
  Payload payload;
};

/// A misuse of a socket client, or bytes that do not decode.
struct SocketError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Serves one opcode, on the main thread.
class IPacketHandler {
 public:
  virtual ~IPacketHandler() = default;
  virtual int Opcode() const = 0;
  virtual void Handle(const Payload& bytes) = 0;
};

/// The push connection's handlers have the same shape.
using INewPacketHandler = IPacketHandler;

/// The base of a handler with a fixed opcode.
template <int opcode>
class PacketHandler : public IPacketHandler {
 public:
  int Opcode() const final { return opcode; }
};

/// Fills `message`; missing required fields are no error. Logs the bytes and throws `SocketError` if they do not
/// decode.
void decodePayload(const Payload& bytes, google::protobuf::MessageLite& message);

/// The bytes as the decode failures log them: a blank and the decimal value of each.
std::string dumpBytes(std::string_view bytes);

template <class Message>
Message decodePayload(const Payload& bytes) {
  Message message;
  decodePayload(bytes, message);
  return message;
}

}  // namespace vellgard
