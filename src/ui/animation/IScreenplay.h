// A screenplay is a curve over time: its owner steps it once a frame and reads the value S, as a rule 0 to 1.
#pragma once

#include "engine/runtime/Value.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace vellgard {

class IScreenplay {
 public:
  /// The road is Start, Acc, Idle, Des, Finish, None. A subclass holds a phase by not calling the base step.
  enum class State { Start = 1, Acc, Des, Finish, Idle, None };

  /// In the sine curves V is the phase in radians and A its rate.
  struct MoveData {
    float V = 0;
    float A = 0;
    float S = 0;
    float deltaS = 0;
  };

  std::function<void()> OnFinish;
  std::function<void()> OnWillFinish;
  std::function<void(IScreenplay&)> OnBegin;
  std::function<void(IScreenplay&)> OnPlayFinish;
  /// Shared, because a composed screenplay shows the record of its running child.
  std::shared_ptr<MoveData> data = std::make_shared<MoveData>();

  IScreenplay() = default;
  IScreenplay(const IScreenplay&) = delete;
  IScreenplay& operator=(const IScreenplay&) = delete;
  virtual ~IScreenplay() = default;

  virtual void Init() {}
  virtual void Begin(float s, float v, float a);
  virtual void Update() { UpdateState(); }
  virtual bool IsValid() const { return data != nullptr; }
  virtual State GetState() const { return mState; }
  virtual void SetValue(const std::string& name, engine::Value value);

  engine::Value GetValue(const std::string& name) const;
  void SetState(State state) { mState = state; }
  void UpdateState();
  void ReSet();
  /// Reports the finish and rewinds to Start: a screenplay that is stepped on plays again.
  void Stop();

 protected:
  virtual void UpdateData();
  virtual void UpdateStart() { mState = State::Acc; }
  virtual void UpdateAcc() { mState = State::Idle; }
  virtual void UpdateIdle() { mState = State::Des; }
  virtual void UpdateDes();
  virtual void UpdateFinish();
  virtual void UpdateNone() {}

  void stopMotion() { data->V = data->A = 0; }
  /// Ends the Acc phase at exactly 1 once the value has got there.
  void settleAtOne();

 private:
  void reportFinish();

  State mState = State::None;
  std::map<std::string, engine::Value> values;
};

}  // namespace vellgard
