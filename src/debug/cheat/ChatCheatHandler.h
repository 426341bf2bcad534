// Chat lines of a tester's build that begin with a backslash: small commands that are answered on the spot.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/Singleton.h"
#include "debug/cheat/NamedFields.h"

namespace vellgard::Cheat {

/// A command that could not do what it was asked: the line is neither answered nor sent.
class CheatFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class IChatCheatCommand {
 public:
  virtual ~IChatCheatCommand() = default;
  /// The reply, or nothing when the command has none, in which case the line goes out as chat.
  virtual std::optional<std::string> Excute(const std::string& arguments) = 0;
};

/// A command that reads and writes hidden fields by name.
class AccessValueByReflectionCommand : public IChatCheatCommand {
 public:
  /// Nothing when the type has no such field or the field holds nothing.
  static std::optional<std::string> GetNonPublicValue(const void* instance, const NamedFields& type,
                                                      const std::string& fieldName);
  /// False when there is no such field or it is no number; throws CheatFailure for a value that does not convert.
  static bool SetNonPublicValue(void* instance, const NamedFields& type, const std::string& fieldName,
                                const std::string& fieldValue);
};

class ChatCheatHandler : public SingletonCS<ChatCheatHandler> {
 public:
  /// The reply to a command line; nothing when the text is no command line, names no command or has no reply.
  /// Throws CheatFailure when the command fails.
  std::optional<std::string> HandleCheatCode(const std::string& cheatCode);
  void Initialize();

 private:
  bool initialized = false;
  std::map<std::string, std::unique_ptr<IChatCheatCommand>> handlerMap;
};

}  // namespace vellgard::Cheat
