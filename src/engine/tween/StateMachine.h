// A small state machine described in a template: states run actions, and events move between states.
//
//   type: StateMachine
//   start: idle
//   variables: {race: 1}
//   states:
//     idle: {on: {chosen: leave}}
//     leave: {actions: [{type: WaitAction, seconds: 0.5}], on: {FINISHED: idle}}
#pragma once

#include "engine/runtime/Codecs.h"

namespace engine {

class StateMachine;

class StateAction : public Described {
  VG_CLASS(StateAction, Described)

  /// Back to the defaults, before a template sets the fields.
  virtual void reset() {}
  virtual void enter() {}
  /// Each frame until it finishes.
  virtual void update() {}

 protected:
  void finish() { finished_ = true; }
  StateMachine& machine() const { return *machine_; }

 private:
  friend class StateMachine;
  StateMachine* machine_ = nullptr;
  bool finished_ = false;
};

class WaitAction : public StateAction {
  VG_CLASS(WaitAction, StateAction)
  float seconds = 0;
  void enter() override { left_ = seconds; }
  void update() override;

 private:
  float left_ = 0;
};

template <>
struct Codec<std::unique_ptr<StateAction>> {
  static void read(std::unique_ptr<StateAction>& action, const Data& data, Loader& loader);
  static void copy(std::unique_ptr<StateAction>& to, const std::unique_ptr<StateAction>& from, const Cloner& cloner);
};

struct MachineState : Described {
  VG_CLASS(MachineState, Described)
  std::vector<std::unique_ptr<StateAction>> actions;
  /// Event to next state.
  std::map<std::string, std::string> on;
};

class StateMachine : public Component {
  VG_CLASS(StateMachine, Component)

  /// Sent when every action of the state has finished.
  static constexpr const char* finishedEvent = "FINISHED";

  std::string start;
  std::map<std::string, MachineState> states;
  std::map<std::string, Value> variables;

  const std::string& state() const { return current_; }
  /// An event that the current state does not know is ignored.
  void sendEvent(const std::string& event);

  void Start() override { enter(start); }
  void Update() override;

 private:
  void enter(const std::string& name);

  std::string current_;
  int entries_ = 0;
  bool finishSent_ = false;
};

}  // namespace engine
