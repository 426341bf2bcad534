/*
 * Runs what hangs on an event: the messages go out first, in order, each looking upward from the
 * source for a taker, then the callbacks. A message that nobody takes is logged and stops nothing.
 */
#include "engine/runtime/Actions.h"

#include "engine/runtime/Log.h"

namespace engine {
namespace {

bool deliver(Component& source, std::string_view message) {
  // Splits at the last dot, so "a.b.Play" looks for "a.b" and sends it "Play".
  const auto dot = message.rfind('.');
  if (dot == message.npos) return source.node().sendUpward(message, &source);
  // The first scope that finds the target settles it: a refusal there is not retried further up.
  for (Node* scope = &source.node(); scope; scope = scope->parent())
    if (Node* target = scope->findDescendant(message.substr(0, dot)))
      return target->send(message.substr(dot + 1), &source);
  return false;
}

}  // namespace

void Actions::set(std::function<void()> call) {
  clear();
  add(std::move(call));
}

void Actions::run(Component& source) const {
  const Actions snapshot = *this;  // a handler may replace the list
  for (const std::string& message : snapshot.messages_)
    if (!deliver(source, message)) log::warning("nobody took '{}' from {}", message, source.node().name);
  for (const auto& call : snapshot.calls_)
    if (call) call();
}

void Codec<Actions>::read(Actions& actions, const Data& data, Loader&) {
  if (data.isScalar()) return actions.messages_.push_back(data.text());
  for (const Data& message : data.list()) actions.messages_.push_back(message.text());
}

}  // namespace engine
