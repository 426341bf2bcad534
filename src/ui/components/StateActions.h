// The game's own actions for state machines.
#pragma once

#include "core/Engine.h"
#include "engine/tween/StateMachine.h"

namespace vellgard {

/// The base of actions that work on a component of the machine's own node.
template <class T>
class FsmBaseAction : public engine::StateAction {
 protected:
  T& Behaviour() const { return *Ref(machine().node().template get<T>()); }
};

/// For components whose values a state machine may read by name.
struct INamedGetters {
  virtual ~INamedGetters() = default;
  /// Nothing for an unknown name.
  virtual Value GetByName(std::string_view methodName) const = 0;
};

/// Copies a component's value into a variable of a state machine; a value of another type is an error.
class QVRGetProperty : public engine::StateAction {
  VG_CLASS(QVRGetProperty, engine::StateAction)
  enum class VariableType { INT, STRING, FLOAT, BOOL };

  Ref<Component> behaviour;
  std::string getMethodName;
  Ref<engine::StateMachine> myFsmGo;
  std::string setFsmValName;
  VariableType variableType = VariableType::INT;
  bool everyFrame = false;

  void enter() override;
  void update() override;
};

VG_ENUM(QVRGetProperty::VariableType, INT, STRING, FLOAT, BOOL);

/// Finishes at once; after a delay the sound comes even if the machine has moved on.
class QVRPlaySound : public engine::StateAction {
  VG_CLASS(QVRPlaySound, engine::StateAction)

  std::string audioClip;
  float delay = 0;
  bool isLoop = false, isMusic = false;

  static void Play(const std::string& clip, bool loop, bool isMusic);
  void enter() override;
};

/// Stops the music; effects play to their end.
class QVRStopSound : public engine::StateAction {
  VG_CLASS(QVRStopSound, engine::StateAction)

  float delay = 0;
  bool isMusic = false;

  static void Stop(bool isMusic);
  void enter() override;
};

class VistaLocalizeAction : public engine::StateAction {
  VG_CLASS(VistaLocalizeAction, engine::StateAction)

  Ref<Node> target;
  std::string mapKey, suffix;

  void enter() override;
};

/// Blocks or unblocks the panes' input and, with `affectGUI`, the current menu's too.
class VistaSwitchTouchAction : public engine::StateAction {
  VG_CLASS(VistaSwitchTouchAction, engine::StateAction)

  bool enable = false, affectGUI = false;

  void enter() override;
};

}  // namespace vellgard
