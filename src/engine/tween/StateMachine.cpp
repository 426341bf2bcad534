/*
 * Runs one named state at a time, updating its unfinished actions together each frame. Events,
 * sent from outside or once all actions have finished, look up the next state in the current one's
 * transitions. Any action may change the state midway, so loops over actions stop once another
 * entry has happened.
 */
#include "engine/tween/StateMachine.h"

#include "engine/runtime/Clock.h"

namespace engine {

VG_DESCRIBE(StateAction) {}
VG_DESCRIBE(WaitAction) { VG_FIELDS(seconds); }
VG_DESCRIBE(MachineState) { VG_FIELDS(actions, on); }
VG_DESCRIBE(StateMachine) {
  VG_FIELDS(start, states, variables);
  VG_MESSAGES(sendEvent);
}

void WaitAction::update() {
  if ((left_ -= clock::deltaTime()) <= 0) finish();
}

void Codec<std::unique_ptr<StateAction>>::read(std::unique_ptr<StateAction>& action, const Data& data, Loader& loader) {
  const ClassInfo* type = ClassInfo::find(data["type"].text());
  if (!type || !(action = type->createAs<StateAction>())) data.fail("'" + data["type"].text() + "' is no action");
  action->reset();
  // The type chose the class, so it is held back from the fields.
  loader.readFields(*action, data.without("type"));
}

void Codec<std::unique_ptr<StateAction>>::copy(std::unique_ptr<StateAction>& to,
                                               const std::unique_ptr<StateAction>& from, const Cloner& cloner) {
  to = from->classInfo().createAs<StateAction>();
  cloner.copyFields(*to, *from);
}

void StateMachine::enter(const std::string& name) {
  const auto found = states.find(name);
  if (found == states.end()) throw ContentError(node().name + " has no state '" + name + "'");
  current_ = name;
  finishSent_ = false;
  // A count, unlike the name, also tells when a state is entered again from itself.
  const int entry = ++entries_;
  for (const auto& action : found->second.actions) {
    action->machine_ = this;
    action->finished_ = false;
    action->enter();
    if (entry != entries_) return;
  }
}

void StateMachine::sendEvent(const std::string& event) {
  // Before any state is entered, events are dropped.
  if (!states.contains(current_)) return;
  const auto& transitions = states[current_].on;
  if (const auto found = transitions.find(event); found != transitions.end()) enter(found->second);
}

void StateMachine::Update() {
  if (!states.contains(current_)) return;
  const int entry = entries_;
  bool allFinished = true;
  for (const auto& action : states[current_].actions) {
    if (!action->finished_) action->update();
    if (entry != entries_) return;
    allFinished &= action->finished_;
  }
  // The flag is set before sending, since entering a state clears it for that state's own finish.
  // A state without actions finishes on its first update.
  if (allFinished && !std::exchange(finishSent_, true)) sendEvent(finishedEvent);
}

}  // namespace engine
