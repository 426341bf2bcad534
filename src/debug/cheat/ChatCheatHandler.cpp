/*
 * Routes a chat line that starts with a backslash to the command registered under its first word,
 * and hands that command the rest of the line. The commands are built when the first line arrives,
 * and a further call of Initialize replaces them with new ones. A reply travels back as a string,
 * an empty optional means no reply, and a failure leaves as a CheatFailure. The named field
 * helpers here look a name up in a table and then read or write through a void pointer.
 */
#include "debug/cheat/ChatCheatHandler.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/Global.h"
#include "core/Text.h"
#include "debug/cheat/AllianceWarCommand.h"
#include "debug/cheat/CardFlipCommand.h"
#include "debug/cheat/DayNightCommands.h"
#include "debug/cheat/HarnessCommand.h"
#include "debug/cheat/KnightSkillCommand.h"

namespace vellgard::Cheat {
namespace {

// Returns a double for integers too: it holds each 32-bit integer exactly, so one write signature
// serves int, float and double fields.
double parseNumber(const std::string& text, NamedFields::Kind kind) {
  const std::string_view trimmed = Text::trim(text);
  if (trimmed.empty()) throw CheatFailure("no value given");
  if (kind == NamedFields::Kind::Int32) {
    int value = 0;
    // from_chars accepts no leading plus, so it is cut off first. "+5" gives 5, while "5.5" stops
    // at the point, short of the end, and fails.
    std::string_view digits = trimmed.front() == '+' ? trimmed.substr(1) : trimmed;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
      throw CheatFailure("not a 32-bit integer: " + text);
    return value;
  }
  double value = 0;
  try {
    value = Global::DOUBLE(trimmed);
  } catch (const std::exception&) {
    throw CheatFailure("not a number: " + text);
  }
  // A finite double can still be too large for a float: 1e39 passes for a Double field and fails
  // for a Float one, before the writer narrows it.
  if (!std::isfinite(value) ||
      (kind == NamedFields::Kind::Float && std::abs(value) > std::numeric_limits<float>::max()))
    throw CheatFailure("out of range: " + text);
  return value;
}

}  // namespace

// Gives the shortest text that reads back as the same float, so 0.1f shows as 0.1; widened to
// double first, it would show extra digits.
std::string NamedFields::textOf(float value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

std::string NamedFields::textOf(double value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

const NamedFields::Field* NamedFields::find(const std::string& name) const {
  const auto found = fields.find(name);
  return found == fields.end() ? nullptr : &found->second;
}

// The instance must be of the type that the table was built for, because the reader casts the void
// pointer back without a check.
std::optional<std::string> AccessValueByReflectionCommand::GetNonPublicValue(const void* instance,
                                                                             const NamedFields& type,
                                                                             const std::string& fieldName) {
  const NamedFields::Field* field = type.find(fieldName);
  if (!field || !instance) return std::nullopt;
  return field->read(instance);
}

bool AccessValueByReflectionCommand::SetNonPublicValue(void* instance, const NamedFields& type,
                                                       const std::string& fieldName, const std::string& fieldValue) {
  const NamedFields::Field* field = type.find(fieldName);
  // A field without a writer is refused before its value is parsed, so even a malformed value
  // returns false here instead of throwing.
  if (!field || !instance || !field->write) return false;
  field->write(instance, parseNumber(fieldValue, field->kind));
  return true;
}

void ChatCheatHandler::Initialize() {
  initialized = true;
  handlerMap.clear();
  handlerMap["dns"] = std::make_unique<DayNightSetValueCommand>();
  handlerMap["dng"] = std::make_unique<DayNightGetValueCommand>();
  handlerMap["dne"] = std::make_unique<EnableMapDayNightCommand>();
  handlerMap["time"] = std::make_unique<GetTimeCommand>();
  handlerMap["harness"] = std::make_unique<HarnessCommand>();
  handlerMap["cardfake"] = std::make_unique<CardFlipFakeCommand>();
  handlerMap["warstate"] = std::make_unique<AllianceWarStateCommand>();
  handlerMap["skillfake"] = std::make_unique<KnightSkillFakeCommand>();
}

std::optional<std::string> ChatCheatHandler::HandleCheatCode(const std::string& cheatCode) {
  if (!initialized) Initialize();
  if (cheatCode.empty() || cheatCode.front() != '\\') return std::nullopt;
  // Without a space, find gives npos and the minimum becomes the whole length. For "\dng map" the
  // cut is 4, the name "dng" and the argument "map".
  const std::size_t cut = std::min(cheatCode.find(' '), cheatCode.size());
  const auto command = handlerMap.find(cheatCode.substr(1, cut - 1));
  if (command == handlerMap.end()) return std::nullopt;
  return command->second->Excute(cut == cheatCode.size() ? std::string() : cheatCode.substr(cut + 1));
}

}  // namespace vellgard::Cheat
