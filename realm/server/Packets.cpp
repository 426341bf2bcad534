/*
 * Translates between JSON objects and protobuf messages whose types are known only by name at run
 * time. Encoding creates an empty message of the named type and fills it through reflection, with
 * fill and put calling each other for nested messages. Decoding parses the bytes and walks the
 * fields that are set, with fieldsOf and valueOf recursing in the same way. typeOf finds the name
 * that belongs to an opcode, and frame wraps an encoded payload for the socket.
 */
#include "realm/server/Packets.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <map>

namespace realm::packets {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// Finds only types whose generated code is linked into the program, by their full name with the
// package. The caller owns the new message.
std::unique_ptr<Message> create(const std::string& type) {
  const auto* descriptor = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(type);
  if (!descriptor) throw std::invalid_argument("there is no message type " + type);
  return std::unique_ptr<Message>(
      google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor)->New());
}

void fill(Message& message, const Json& fields);

void put(Message& message, const FieldDescriptor* field, const Json& value) {
  const auto* access = message.GetReflection();
  // A repeated field gets one more element with each call; a single one is overwritten, or filled
  // further if it is a message.
  const bool append = field->is_repeated();
  if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
    // Asking for the nested message already makes it present, so an empty object is still written
    // as an empty message.
    fill(append ? *access->AddMessage(&message, field) : *access->MutableMessage(&message, field), value);
  } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
    // Protobuf gives text and bytes fields the same C++ type. An object with "@type" is encoded on
    // its own first, and its bytes become the value.
    const std::string bytes = value.contains("@type") ? encode(value.at("@type"), value) : text(value);
    append ? access->AddString(&message, field, bytes) : access->SetString(&message, field, bytes);
  } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_INT32) {
    const auto number = static_cast<std::int32_t>(integer(value));
    append ? access->AddInt32(&message, field, number) : access->SetInt32(&message, field, number);
  } else {
    // Other kinds, such as 64-bit integers, booleans and enums, end here. A message that needs one
    // needs a branch above, and one in valueOf to be read back.
    throw std::invalid_argument("the realm cannot write the field " + field->full_name());
  }
}

void fill(Message& message, const Json& fields) {
  for (const auto& entry : fields.items()) {
    // This key names the type for put and is no field of the message.
    if (entry.key() == "@type") continue;
    const auto* field = message.GetDescriptor()->FindFieldByName(entry.key());
    // An unknown name throws, so a misspelt field is not silently left out.
    if (!field) throw std::invalid_argument(message.GetTypeName() + " has no field " + entry.key());
    if (!field->is_repeated()) {
      put(message, field, entry.value());
      continue;
    }
    // An empty array adds nothing, and the field stays absent.
    for (const Json& element : entry.value()) put(message, field, element);
  }
}

}  // namespace

std::string typeOf(Channel channel, int opcode) {
  // Each channel has its own table, as the same opcode can mean different messages: 8005 is news
  // of a world boss on the push channel and a chat line on the other.
  static const std::map<int, std::string> push{
      {100, "PBMsgNotify.PBMsgNotify"},
      {8001, "new_wrs_packet.signup"},
      {8002, "PBHeartBeat"},
      {8004, "new_wrs_nerror.nerror"},
      {8005, "PBMsgWorldBossInfo.PBMsgWorldBossInfo"},
      {8006, "new_wrs_event_resp.eventresp"},
      {8008, "PBMsgBattleInfo.PBMsgBattleInfo"},
      {8200, "PBMsgPersonalBossInfo.PBMsgPersonalBossInfo"},
      {8201, "PBMsgPersonalBossListSocket.PBMsgPersonalBossListSocket"},
      {8202, "PBMsgPersonalBossListSocket.PBMsgPersonalBossListSocket"},
      {8210, "PBMsgRallyBossInfo.PBMsgRallyBossInfo"},
      {8211, "PBMsgRallyBossListSocket.PBMsgRallyBossListSocket"},
      {8212, "PBMsgRallyBossListSocket.PBMsgRallyBossListSocket"},
      {8213, "PBMsgBattleInfo.PBMsgBattleInfo"},
  };
  static const std::map<int, std::string> chat{
      {8001, "wrs_packet.signup"},
      {8002, "PBHeartBeat"},
      {8003, "wrs_rename.rename"},
      {8004, "wrs_nerror.nerror"},
      {8005, "wrs_chat.chatinfo"},
      {8006, "wrs_event_resp.eventresp"},
      {8007, "wrproto_msg_package.msg_package"},
  };
  const auto& types = channel == Channel::Push ? push : chat;
  const auto found = types.find(opcode);
  if (found == types.end()) throw std::invalid_argument("no message has the opcode " + std::to_string(opcode));
  return found->second;
}

std::string encode(const std::string& type, const Json& fields) {
  const auto message = create(type);
  fill(*message, fields);
  // The partial form does not insist on required fields, so a message may be written with some of
  // them unset. decode is as lenient.
  return message->SerializePartialAsString();
}

namespace {

Json fieldsOf(const Message& message);

// An index below zero stands for a field that is not repeated. A bytes field comes back as its raw
// bytes: a message packed inside it has to be decoded by a second call with its own type.
Json valueOf(const Message& message, const FieldDescriptor* field, int index) {
  const auto* access = message.GetReflection();
  switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      return index < 0 ? access->GetInt32(message, field) : access->GetRepeatedInt32(message, field, index);
    case FieldDescriptor::CPPTYPE_STRING:
      return index < 0 ? access->GetString(message, field) : access->GetRepeatedString(message, field, index);
    case FieldDescriptor::CPPTYPE_MESSAGE:
      return fieldsOf(index < 0 ? access->GetMessage(message, field)
                                : access->GetRepeatedMessage(message, field, index));
    default:
      // Null marks a kind that is not read. fieldsOf leaves out a single field of that kind, while
      // a repeated one becomes an array of nulls.
      return nullptr;
  }
}

/// The fields that are present; a repeated one is an array, a message an object.
Json fieldsOf(const Message& message) {
  const auto* access = message.GetReflection();
  std::vector<const FieldDescriptor*> present;
  // Lists only single fields that are set and repeated ones that are not empty, so an absent field
  // has no key in the result.
  access->ListFields(message, &present);
  Json fields = Json::object();
  for (const auto* field : present) {
    if (!field->is_repeated()) {
      if (Json value = valueOf(message, field, -1); !value.is_null()) fields[field->name()] = std::move(value);
      continue;
    }
    Json elements = Json::array();
    for (int i = 0; i < access->FieldSize(message, field); ++i) elements.push_back(valueOf(message, field, i));
    fields[field->name()] = std::move(elements);
  }
  return fields;
}

}  // namespace

Json decode(const std::string& type, std::string_view bytes) {
  const auto message = create(type);
  if (!message->ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size())))
    throw std::invalid_argument("the bytes are no " + type);
  return fieldsOf(*message);
}

std::string frame(int opcode, const std::string& payload) {
  // The payload may hold bytes that are not UTF-8. A Json text carries them, as the library checks
  // the encoding only when it dumps.
  const std::string envelope = encode("PBPacket", {{"Opcode", opcode}, {"Data", payload}});
  std::string bytes;
  // Four bytes, highest first, that count the envelope but not themselves: 300 bytes of envelope
  // give 00 00 01 2C.
  for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(envelope.size() >> shift);
  return bytes + envelope;
}

}  // namespace realm::packets
