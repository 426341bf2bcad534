/*
 * Keeps a campaign's energy in step with the clock between the realm's seeds. `readSeed` takes the
 * limits and the player's state, and `Update` then counts on from `_curEnergyEndTime`, the moment
 * the next point falls due. A seed has to come first: until then the maximum is 0 and `Update`
 * adds nothing.
 */
#include "pve/PVEEnergy.h"

#include "app/GameMain.h"
#include "core/Global.h"

namespace vellgard {

int PVEEnergy::GetNextPotionID() const {
  // The key is one above today's uses: after two, the elite record reads "elite_item_time3".
  return energyConfig.child(prefix_ + "item_time" + std::to_string(_curItemOrder + 1)).toInt();
}

void PVEEnergy::SetDataBySeed(const Hash& seed) { readSeed(seed); }

// Limits and player state are read independently, so a seed that lacks one of them leaves its old
// values standing.
void PVEEnergy::readSeed(const Hash& seed) {
  if (const Hash config = seed.child(configKey_)) {
    energyConfig = config;
    const auto read = [&](const char* key) { return config.child(prefix_ + key); };
    MAX_Energy = read("base_limit").toInt();
    oneEnergyRecoverTime = read("interval").toLong();
    maxEnergyOrder = read("item_use_limit").toInt();
    maxCommonLimit = config.has(prefix_ + "item_common_limit") ? read("item_common_limit").toInt() : -1;
    common_iid = read("item_common").toInt();
  }
  const Hash data = seed.child(dataKey_);
  if (!data || data.size() == 0) return;
  energyData = data;
  _curItemOrder = data.child("today_use_times").toInt();
  _curEnergy = data.child("energy").toInt();
  _curEnergyEndTime = data.child("next_uptime").toLong();
  _curCommonUsed = data.child("today_item_common_use_times").toInt();
}

void PVEEnergy::Update() {
  const std::int64_t now = GameMain::unixtime();
  timeRemaining = _curEnergyEndTime - now;
  if (timeRemaining > 0 || _curEnergy >= MAX_Energy) return;
  // With an interval of 0 the loop below would run to the maximum in one call; here a call adds a
  // single point.
  if (oneEnergyRecoverTime <= 0) {
    ++_curEnergy;
    _curEnergyEndTime = now;
    return;
  }
  // Every point that fell due while the game was away or asleep is counted, each an interval after the one before,
  // as the realm counts them; a single point would leave the energy short until the next refresh.
  while (_curEnergy < MAX_Energy && _curEnergyEndTime <= now) {
    // From 5 energy due at 100 with an interval of 60, a call at 230 counts the points of 100, 160
    // and 220. That gives 8, with the next due at 280 and 50 remaining.
    ++_curEnergy;
    _curEnergyEndTime += oneEnergyRecoverTime;
  }
  timeRemaining = _curEnergyEndTime - now;
}

void PVEEnergy::addEnergy() {
  ++_curEnergy;
  _curEnergyEndTime = GameMain::unixtime() + oneEnergyRecoverTime;
}

void PVEEnergy::minusEnergy() {
  --_curEnergy;
  _curEnergyEndTime = GameMain::unixtime() + oneEnergyRecoverTime;
}

void PVEEnergy::RefreshData(const Hash& answer) {
  _curItemOrder = answer.child("today_use_times").toInt();
  _curEnergyEndTime = GameMain::unixtime();
  // The refill sets the maximum known here; only the number of uses comes from the answer.
  _curEnergy = MAX_Energy;
  Global::Log("campaign energy refilled: " + name);
}

}  // namespace vellgard
