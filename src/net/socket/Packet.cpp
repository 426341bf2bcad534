/*
 * Gives opcodes readable names for output and decodes payloads into protobuf messages, turning a
 * failure into a logged byte dump and a `SocketError`.
 */
#include "net/socket/Packet.h"

#include <map>

#include <google/protobuf/message_lite.h>

#include "engine/runtime/Log.h"

namespace vellgard {

std::string PBOpcode::name(int opcode) {
  static const std::map<int, std::string> names{
      {signup, "signup"},
      {heartbeat, "heartbeat"},
      {rename, "rename"},
      {nerror, "nerror"},
      {chatinfo, "chatinfo"},
      {event_resp, "event_resp"},
      {msg_type, "msg_type"},
      {msg_awsiege_join, "msg_awsiege_join"},
      {msg_awsiege_recall, "msg_awsiege_recall"},
  };
  const auto found = names.find(opcode);
  return found != names.end() ? found->second : std::to_string(opcode);
}

std::string dumpBytes(std::string_view bytes) {
  std::string dump;
  // The cast makes each byte print as a number from 0 to 255: the bytes 0x0A and 0xFF become " 10
  // 255".
  for (const char byte : bytes) dump += fmt::format(" {}", static_cast<unsigned char>(byte));
  return dump;
}

void decodePayload(const Payload& bytes, google::protobuf::MessageLite& message) {
  // An absent payload fails here, while an empty string parses as a message without fields. The
  // dump shows nothing for an absent one.
  if (bytes && message.ParsePartialFromString(*bytes)) return;
  const std::string reason = fmt::format("The bytes are not a {}.", message.GetTypeName());
  engine::log::error("Packet bytes:{}\n{}", dumpBytes(bytes.value_or("")), reason);
  throw SocketError(reason);
}

}  // namespace vellgard
