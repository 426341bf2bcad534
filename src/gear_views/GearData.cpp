#include "gear_views/GearData.h"

#include <algorithm>

namespace vellgard {

void GearData::Init() {
  arms.clear();
  current = -1;
  knight = nullptr;
}

void GearData::Arms(const std::vector<Shared<Arm>>& value) {
  if (value.empty()) return;
  arms = value;
  current = 0;
}

void GearData::CurrentArmIndex(int index) {
  if (index < 0 || index >= std::ssize(arms)) return;
  const auto old = CurrentArm();
  current = index;
  OnArmChanged(old, CurrentArm());
}

Shared<Arm> GearData::CurrentArm() const {
  return current >= 0 && current < std::ssize(arms) ? arms[std::size_t(current)] : nullptr;
}

void GearData::OnArmChanged(const Shared<Arm>& oldArm, const Shared<Arm>& newArm) {
  if (!newArm) return;
  // A listener may remove itself while it is told.
  const auto copy = listeners;
  for (const auto& [id, listener] : copy) listener(oldArm, newArm);
}

int GearData::AddArmListener(ArmListener listener) {
  listeners.emplace_back(++nextListener, std::move(listener));
  return nextListener;
}

void GearData::RemoveArmListener(int id) {
  std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

void GearData::RemoveArm(const Shared<Arm>& arm) {
  if (!arm || arm == CurrentArm()) return;
  const auto found = std::find(arms.begin(), arms.end(), arm);
  if (found == arms.end()) return;
  const auto keep = CurrentArm();
  arms.erase(found);
  current = int(std::find(arms.begin(), arms.end(), keep) - arms.begin());
  OnArmChanged(keep, keep);
}

}  // namespace vellgard
