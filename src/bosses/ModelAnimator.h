// A small animation state machine for the boss models: integer parameters choose the state, each state poses the
// model's parts ("body", "head", "wingL", "wingR") over its length, and a state that does not loop hands over to the
// one its parameters choose next.
#pragma once

#include <map>
#include <string>

#include "core/Engine.h"

namespace vellgard {

class ModelAnimator : public engine::Component {
  VG_CLASS(ModelAnimator, engine::Component)

  struct StateInfo {
    std::string name;
    /// Of the state's length; 1 or more once a state that does not loop has played.
    float normalizedTime = 0;
  };

  void SetInteger(const std::string& name, int value) { parameters[name] = value; }
  int GetInteger(const std::string& name) const;
  StateInfo GetCurrentAnimatorStateInfo(int layer) const;
  /// For a model whose dragon has just appeared: it plays its landing first.
  void Play(const std::string& state);

  void Update() override;

  /// Seconds of each state; those not named last a second.
  std::map<std::string, float> lengths;
  /// "flying" 1 keeps a dragon in the air.
  std::map<std::string, int> parameters;

 private:
  std::string chooseNext() const;
  void pose(float seconds);

  std::string state_ = "ground";
  float time_ = 0;
};

}  // namespace vellgard
