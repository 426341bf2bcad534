/*
 * Holds two sequences, knight ids and arms, each with a current index, and tells listeners when
 * the current one is set. The knight ids are fetched when first needed, and every change of knight
 * goes through SetCurrentIndex, which checks the range and notifies. Arms are handed in from
 * outside, and CurrentArmIndex does the same work for them. Listeners are called from copies of
 * their lists, so they may add or remove entries during the call.
 */
#include "gear_views/GearData.h"

#include <algorithm>

#include "gear/GearManager.h"
#include "knights/General.h"

namespace vellgard {

// Knights

void GearData::Init() { SetKnightSequence(); }

// An empty answer is stored as no sequence at all, so the next GetKnightSequence asks again rather
// than keeping an empty list.
void GearData::SetKnightSequence() {
  auto ids = General::instance().GetGeneralIDs();
  if (ids.empty())
    knightSequence.reset();
  else
    knightSequence = std::move(ids);
}

// The reference points into the stored sequence, so do not hold it across a call to
// SetKnightSequence.
const std::vector<int>& GearData::GetKnightSequence() {
  static const std::vector<int> none;
  if (!knightSequence) SetKnightSequence();
  return knightSequence ? *knightSequence : none;
}

Shared<Knight> GearData::knightAt(int index) {
  if (index < 0) return nullptr;
  const auto& ids = GetKnightSequence();
  if (index >= std::ssize(ids)) return nullptr;
  return GearManager::Instance().GearKnights().GetKnight(ids[std::size_t(index)]);
}

Shared<Knight> GearData::CurrentKnight() { return knightAt(currentKnightIndex); }

// A null knight, or one outside the sequence, leaves the current one in place.
void GearData::CurrentKnight(const Shared<Knight>& knight) {
  if (!knight) return;
  const auto& ids = GetKnightSequence();
  const auto found = std::find(ids.begin(), ids.end(), knight->KnightID());
  if (found != ids.end()) SetCurrentIndex(int(found - ids.begin()));
}

// Returns false and tells nobody when the index is out of range. Setting the index it already has
// still notifies, with the same knight as old and new.
bool GearData::SetCurrentIndex(int index) {
  const auto& ids = GetKnightSequence();
  if (!knightSequence || index < 0 || index >= std::ssize(ids)) return false;
  const auto old = CurrentKnight();
  currentKnightIndex = index;
  const auto now = CurrentKnight();
  // A listener may leave the list, or close its screen, while it is told.
  for (const auto& listener : std::vector(knightListeners))
    if (listener) listener->OnCurrentKnightChanged(old, now);
  return true;
}

void GearData::SetCurrentKnightID(int id) {
  const auto& ids = GetKnightSequence();
  const auto found = std::find(ids.begin(), ids.end(), id);
  // An unknown id falls back to the first knight. With an empty sequence even index 0 is refused.
  SetCurrentIndex(found == ids.end() ? 0 : int(found - ids.begin()));
}

bool GearData::ShiftNextKnight() {
  const auto& ids = GetKnightSequence();
  if (currentKnightIndex >= std::ssize(ids)) return false;
  // At the last knight, say index 4 of 5, SetCurrentIndex refuses 5 and the result is false.
  return SetCurrentIndex(currentKnightIndex + 1);
}

bool GearData::ShiftPreviousKnight() {
  if (currentKnightIndex < 0) return false;
  return SetCurrentIndex(currentKnightIndex - 1);
}

bool GearData::isFree(int index) {
  const auto knight = knightAt(index);
  return knight && !knight->IsLocked();
}

// Looks from the current knight in steps of `side`, normally 1 or -1, for one that is not locked.
// From index 2 with side 1, where 3 is locked and 4 is free, it gives 4. It gives -1 when there is
// none that way.
int GearData::freeIndex(int side) {
  const int count = int(GetKnightSequence().size());
  if (side == 0) return -1;
  for (int index = currentKnightIndex + side; index >= 0 && index < count; index += side)
    if (isFree(index)) return index;
  return -1;
}

void GearData::SwitchKnight(int side) {
  if (side == 0) return;
  int index = freeIndex(side);
  // With nothing free on the wanted side, the current knight stays if it is free; otherwise the
  // search turns the other way. If that fails too, the index stays as it is.
  if (index < 0) index = isFree(currentKnightIndex) ? currentKnightIndex : freeIndex(-side);
  // The listeners hear of the knight it lands on, once, and of none it passes over.
  SetCurrentIndex(index < 0 ? currentKnightIndex : index);
}

// When no knight is free, the index is -1, and knightAt turns that into null.
Shared<Knight> GearData::FreeKnight(int side) { return knightAt(freeIndex(side)); }

void GearData::AddKnightListener(GearKnightListener* listener) {
  // Entries whose listener is gone are dropped here, so the list does not grow with dead ones. A
  // listener already in the list is not added twice.
  std::erase_if(knightListeners, [](const auto& entry) { return !entry; });
  if (!listener) return;
  for (const auto& entry : knightListeners)
    if (entry.get() == listener) return;
  knightListeners.emplace_back(listener);
}

void GearData::RemoveKnightListener(GearKnightListener* listener) {
  std::erase_if(knightListeners, [listener](const auto& entry) { return !entry || entry.get() == listener; });
}

// Arms

void GearData::Arms(const std::vector<Shared<Arm>>& value) {
  // An empty list is ignored and the old arms stay. A new one starts at its first arm without
  // telling the listeners.
  if (value.empty()) return;
  armSequence = value;
  armIndex = 0;
}

std::optional<std::vector<Shared<Arm>>> GearData::GetArmArray() const {
  if (armSequence.empty()) return std::nullopt;
  return armSequence;
}

Shared<Arm> GearData::armAt(int index) const {
  return index >= 0 && index < std::ssize(armSequence) ? armSequence[std::size_t(index)] : nullptr;
}

// An index outside the list changes nothing and tells nobody.
void GearData::CurrentArmIndex(int index) {
  if (armSequence.empty() || armIndex < 0 || armIndex >= std::ssize(armSequence)) return;
  if (index < 0 || index >= std::ssize(armSequence)) return;
  const auto old = CurrentArm();
  armIndex = index;
  OnArmChanged(old, CurrentArm());
}

bool GearData::ShiftNextArm() {
  if (armSequence.empty() || armIndex < 0 || armIndex >= std::ssize(armSequence)) return false;
  CurrentArmIndex(armIndex + 1);
  return true;
}

bool GearData::ShiftPreviousArm() {
  if (armSequence.empty() || armIndex < 0 || armIndex >= std::ssize(armSequence)) return false;
  CurrentArmIndex(armIndex - 1);
  return true;
}

int GearData::Find(const Shared<Arm>& arm) const {
  const auto found = std::find(armSequence.begin(), armSequence.end(), arm);
  return found == armSequence.end() ? -1 : int(found - armSequence.begin());
}

void GearData::OnArmChanged(const Shared<Arm>& oldArm, const Shared<Arm>& newArm) {
  if (!newArm) return;
  // A listener may remove itself while it is told.
  const auto copy = armListeners;
  for (const auto& [id, listener] : copy) listener(oldArm, newArm);
}

int GearData::AddArmListener(ArmListener listener) {
  armListeners.emplace_back(++nextListener, std::move(listener));
  return nextListener;
}

int GearData::AddExperenceListener(ExperenceListener listener) {
  experenceListeners.emplace_back(++nextListener, std::move(listener));
  return nextListener;
}

// Both kinds of listener draw their ids from one counter, so an id is in one list at most and this
// removes either kind.
void GearData::RemoveArmListener(int id) {
  std::erase_if(armListeners, [id](const auto& entry) { return entry.first == id; });
  std::erase_if(experenceListeners, [id](const auto& entry) { return entry.first == id; });
}

// The current arm is never removed, and an arm that is not in the list is ignored.
void GearData::RemoveArm(const Shared<Arm>& arm, bool needUpdate) {
  const auto keep = CurrentArm();
  if (!arm || !keep || arm == keep || armSequence.empty()) return;
  const int found = Find(arm);
  if (found < 0) return;
  armSequence.erase(armSequence.begin() + found);
  // Erasing an earlier arm moves the later ones down: with A, B and C and C current at 2, removing
  // A leaves C at 1. Without the new search the index would point past the end.
  armIndex = Find(keep);
  if (needUpdate) OnArmChanged(keep, keep);
}

int GearData::Experence() const {
  const auto arm = CurrentArm();
  return arm ? arm->Experence() : 0;
}

void GearData::Experence(int value) {
  const auto arm = CurrentArm();
  if (!arm) return;
  const auto copy = experenceListeners;
  // Listeners are told before the value is stored, so they get the old and the new one, and
  // reading the arm during the call still gives the old.
  for (const auto& [id, listener] : copy) listener(arm->Experence(), value);
  arm->SetExperence(value);
}

}  // namespace vellgard
