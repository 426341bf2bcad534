/*
 * Chains child screenplays by listening for the end of each. Add puts a hook into the child's
 * OnPlayFinish; when it fires, OnSingleFinish moves `current` on and begins the next child, or
 * reports the end of the whole after the last. Stepping and state go straight to the running
 * child.
 */
#include "ui/animation/IComposedScreenplay.h"

namespace vellgard {

void IComposedScreenplay::Add(std::shared_ptr<IScreenplay> child) {
  if (!child) return;
  // A child added twice already carries the hook. try_emplace keeps the first entry, as a stored
  // hook would make OnSingleFinish call itself without end.
  finishes.try_emplace(child.get(), child->OnPlayFinish);
  child->OnPlayFinish = [this](IScreenplay& finished) { OnSingleFinish(finished); };
  screenplays.push_back(std::move(child));
}

// The hooks hold a bare `this`, and a shared child may outlive this object, so each child gets its
// own callback back.
void IComposedScreenplay::Clear() {
  for (auto& [child, ownCallback] : finishes) child->OnPlayFinish = std::move(ownCallback);
  finishes.clear();
  screenplays.clear();
}

void IComposedScreenplay::Begin(float start, float velocity, float acceleration) {
  sd = start;
  vd = velocity;
  ad = acceleration;
  s = v = a = {};
  beginFirst();
}

void IComposedScreenplay::Begin(std::vector<float> starts, std::vector<float> velocities,
                                std::vector<float> accelerations) {
  if (starts.empty() || velocities.empty() || accelerations.empty()) return;
  s = std::move(starts);
  v = std::move(velocities);
  a = std::move(accelerations);
  beginFirst();
}

void IComposedScreenplay::Update() {
  if (const auto child = currentChild()) child->Update();
}

IScreenplay::State IComposedScreenplay::GetState() const {
  const auto child = currentChild();
  return child ? child->GetState() : State::None;
}

void IComposedScreenplay::SetCurrentValue(const std::string& name, const engine::Value& value) {
  if (const auto child = currentChild()) child->SetValue(name, value);
  // Kept here as well, so that the value can still be read when no child is running.
  SetValue(name, value);
}

engine::Value IComposedScreenplay::GetCurrentValue(const std::string& name) const {
  const auto child = currentChild();
  return child ? child->GetValue(name) : GetValue(name);
}

std::shared_ptr<IScreenplay> IComposedScreenplay::currentChild() const {
  return current >= 0 && current < Count() ? screenplays[static_cast<size_t>(current)] : nullptr;
}

void IComposedScreenplay::beginFirst() {
  current = 0;
  if (screenplays.empty()) return;
  beginCurrent();
  if (OnBegin) OnBegin(*this);
}

void IComposedScreenplay::beginCurrent() {
  const auto child = currentChild();
  const auto index = static_cast<size_t>(current);
  // A child beyond the shortest list gets the common triple: with 2, 3 and 3 entries, the third
  // child begins with sd, vd and ad.
  if (index < std::min({s.size(), v.size(), a.size()}))
    child->Begin(s[index], v[index], a[index]);
  else
    child->Begin(sd, vd, ad);
  data = child->data;
}

void IComposedScreenplay::OnSingleFinish(IScreenplay& child) {
  if (const auto ownCallback = finishes.at(&child)) ownCallback(child);
  ++current;
  if (currentChild()) return beginCurrent();
  if (const auto played = OnPlayFinish) played(*this);
  if (const auto finished = OnFinish) finished();
}

}  // namespace vellgard
