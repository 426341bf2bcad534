// What the game asked of the phone's plug-in, which records every call in place of a phone.
#include <fmt/format.h>

#include "engine/device/Plugin.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

std::string describe(const engine::plugin::Call& call) {
  std::vector<std::string> arguments;
  for (const engine::Value& argument : call.arguments) arguments.push_back(argument.toString());
  return fmt::format("{}.{}({})", call.className, call.method, fmt::join(arguments, ", "));
}

VG_VERB(native,
        "native METHOD [TEXT...]: the plug-in was asked for that method, with arguments that hold each text; the "
        "calls seen so far are then forgotten") {
  const auto& calls = engine::plugin::recentCalls();
  std::string seen;
  for (const auto& call : calls) {
    std::string all = describe(call);
    seen += "\n  " + all;
    if (call.method != step.word(0)) continue;
    bool holds = true;
    for (std::size_t i = 1; i < step.size(); ++i) holds = holds && all.find(step.word(i)) != std::string::npos;
    if (holds) return engine::plugin::forgetCalls();
  }
  throw Failure("no such call of the plug-in; it was asked for:" + (seen.empty() ? std::string(" nothing") : seen));
}

}  // namespace
}  // namespace drive
