/*
 * Keeps a table of installed behaviours and a short history of calls, both in one shared object. A
 * call is recorded first and then passed to its behaviour, while messages travel the other way, to
 * a scene object, through a task.
 */
#include "engine/device/Plugin.h"

#include <map>

#include "engine/runtime/Log.h"
#include "engine/runtime/Scene.h"

namespace engine::plugin {
namespace {

constexpr std::size_t kRememberedCalls = 64;

struct Phone : Tracked {
  std::map<std::pair<std::string, std::string>, Method> methods;
  std::deque<Call> calls;
};

Phone& phone() {
  static auto& instance = *new Phone;
  return instance;
}

Task deliver(std::string objectName, std::string message, std::string text) {
  co_await nextFrame();
  // The receiver is looked up after the wait, so an object that appears or goes in between is
  // judged as it is then.
  Node* receiver = scene::find(objectName);
  if (!receiver || !receiver->send(message, text)) log::warning("Nobody took the message {}.{}", objectName, message);
}

}  // namespace

void install(std::string_view className, std::string_view method, Method behaviour) {
  phone().methods[{std::string(className), std::string(method)}] = std::move(behaviour);
}

Value call(std::string_view className, std::string_view method, Arguments arguments) {
  auto& calls = phone().calls;
  // The history is bounded: the 65th call pushes out the first.
  if (calls.size() == kRememberedCalls) calls.pop_front();
  calls.push_back({std::string(className), std::string(method), arguments});
  const auto found = phone().methods.find({calls.back().className, calls.back().method});
  // The behaviour gets this call's own arguments, not the recorded copy, which nested calls could
  // push out of the history.
  return found == phone().methods.end() || !found->second ? Value() : found->second(arguments);
}

const std::deque<Call>& recentCalls() { return phone().calls; }
void forgetCalls() { phone().calls.clear(); }

void sendMessage(std::string objectName, std::string message, std::string text) {
  tasks::start(phone(), deliver(std::move(objectName), std::move(message), std::move(text)));
}

}  // namespace engine::plugin
