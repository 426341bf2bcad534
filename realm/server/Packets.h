#pragma once

#include <string>
#include <string_view>

#include "realm/Json.h"

/// Socket messages as JSON objects with the field names of the .proto files.
namespace realm::packets {

enum Opcode { SignUp = 8001, Heartbeat = 8002, Rename = 8003, Error = 8004, ChatLine = 8005 };
enum class Channel { Push, Chat };

/// The message type that the server sends under an opcode; throws for an unknown one.
std::string typeOf(Channel channel, int opcode);

/// A bytes field may hold a nested message: an object with its type's name under "@type".
std::string encode(const std::string& type, const Json& message);
/// The texts and integers at the top level of a message. Throws when the bytes are no such message.
Json decode(const std::string& type, std::string_view bytes);

/// A payload in its envelope, behind its length.
std::string frame(int opcode, const std::string& payload);

}  // namespace realm::packets
