// The native-call layer: methods of a phone's plug-in classes, called by name, and the messages they send back.
// No phone is here, so whatever is installed stands in for one. Nothing leaves the machine.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Value.h"

namespace engine::plugin {

using Arguments = std::vector<Value>;
using Method = std::function<Value(const Arguments&)>;

struct Call {
  std::string className;
  std::string method;
  Arguments arguments;
};

/// Gives a method its behaviour, replacing any earlier one.
void install(std::string_view className, std::string_view method, Method behaviour);
/// A method without a behaviour is only recorded, and answers nothing.
Value call(std::string_view className, std::string_view method, Arguments arguments = {});

/// The latest calls, oldest first.
const std::deque<Call>& recentCalls();
void forgetCalls();

/// In the next frame, calls a message of the named scene object with one text.
void sendMessage(std::string objectName, std::string message, std::string text);

}  // namespace engine::plugin
