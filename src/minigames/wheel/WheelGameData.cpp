/*
 * Fills and queries the parsed wheel: prizes keyed by slot, the jackpot kept outside that map, and
 * the keyholes whose filled count decides whether the chest opens.
 */
#include "minigames/wheel/WheelGameData.h"

#include <algorithm>

namespace vellgard {

void WheelGameData::ResetKeyHoleStatus() {
  // Clearing first drops holes stored under other numbers, which `GetOpenedKeyHoleCount` would
  // count too.
  keyHoleStatus.clear();
  for (int hole = 0; hole < kKeyHoleCount; ++hole) keyHoleStatus[hole] = false;
}

void WheelGameData::AddKey(int slot, int itemId) {
  prizes[slot] = {
      .itemId = itemId, .uvName = WheelGamePrize::kKeyFrame, .prizeType = WheelGamePrize::Key, .wheelSlot = slot};
}

void WheelGameData::AddChest(int slot, int itemId, WheelGamePrize::PrizeType type, std::string uvName) {
  prizes[slot] = {.itemId = itemId, .uvName = std::move(uvName), .prizeType = type, .wheelSlot = slot};
}

void WheelGameData::UpdateJackpot(int itemId, std::string uvName) {
  jackpot = {.itemId = itemId, .uvName = std::move(uvName), .prizeType = WheelGamePrize::Jackpot, .wheelSlot = 0};
}

// The pointer leads into `prizes`; null means that no prize has that slot.
WheelGamePrize* WheelGameData::GetPrizeBySlot(int slot) {
  const auto found = prizes.find(slot);
  return found == prizes.end() ? nullptr : &found->second;
}

int WheelGameData::GetOpenedKeyHoleCount() const {
  return int(std::ranges::count_if(keyHoleStatus, [](const auto& hole) { return hole.second; }));
}

void WheelGameData::ReadKeyHoles(const Hash& keyslot) {
  // The node counts holes from 1 and the map from 0, so "3" fills hole 2.
  for (int hole = 0; hole < kKeyHoleCount; ++hole)
    OpenKeyHole(hole, keyslot.child(std::to_string(hole + 1)).toInt() == 1);
}

}  // namespace vellgard
