/*
 * Steps a small state machine: UpdateState first moves the value on, then lets the current phase
 * decide whether to pass to the next. In the base each phase lasts one step, so a screenplay
 * without overrides is through after five.
 */
#include "ui/animation/IScreenplay.h"

#include "core/Engine.h"

namespace vellgard {

void IScreenplay::Begin(float s, float v, float a) {
  *data = {.V = v, .A = a, .S = s};
  mState = State::Start;
  if (OnBegin) OnBegin(*this);
}

void IScreenplay::SetValue(const std::string& name, Value value) { values[name] = std::move(value); }

Value IScreenplay::GetValue(const std::string& name) const {
  const auto found = values.find(name);
  return found == values.end() ? Value{} : found->second;
}

void IScreenplay::UpdateState() {
  UpdateData();
  switch (mState) {
    case State::Start:
      return UpdateStart();
    case State::Acc:
      return UpdateAcc();
    case State::Idle:
      return UpdateIdle();
    case State::Des:
      return UpdateDes();
    case State::Finish:
      return UpdateFinish();
    case State::None:
      return UpdateNone();
  }
}

void IScreenplay::ReSet() {
  mState = State::Start;
  data->deltaS = 0;
}

void IScreenplay::Stop() {
  reportFinish();
  ReSet();
}

void IScreenplay::UpdateData() {
  const float dt = engine::clock::deltaTime();
  // The speed is updated first and the distance uses the new one: from rest, A 8 and a step of 0.1
  // give V 0.8 and S 0.08.
  data->V += data->A * dt;
  data->deltaS = data->V * dt;
  data->S += data->deltaS;
}

void IScreenplay::UpdateDes() {
  if (OnWillFinish) OnWillFinish();
  mState = State::Finish;
}

void IScreenplay::UpdateFinish() {
  // Set before the report, so that a callback which begins the screenplay again is not overruled.
  mState = State::None;
  reportFinish();
}

void IScreenplay::settleAtOne() {
  if (data->S < 1) return;
  data->S = 1;
  stopMotion();
  // Named with its class on purpose: a virtual call would come back to the override that called
  // this, and recurse.
  IScreenplay::UpdateAcc();
}

// The callbacks run from copies, as one may replace itself.
void IScreenplay::reportFinish() {
  if (const auto finished = OnFinish) finished();
  if (const auto played = OnPlayFinish) played(*this);
}

}  // namespace vellgard
