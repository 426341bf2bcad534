// The energy that campaign attacks cost: one record for each campaign, regrowing a point an interval up to its
// maximum, with today's potions and the common potion's daily limit.
#pragma once

#include <cstdint>
#include <string>

#include "core/HashObject.h"

namespace vellgard {

// Holds one campaign's energy, with the normal campaign as the base class. The elite and epic
// records differ only in the node names and the key prefix they hand to the protected constructor,
// and share the reading and the counting. The getters return stored values, so the energy and the
// time remaining are as fresh as the last seed or `Update`.
class PVEEnergy {
 public:
  PVEEnergy() : PVEEnergy("normal potion", "energy_config", "energy_data", "") {}
  virtual ~PVEEnergy() = default;

  virtual int GetNextPotionID() const;
  virtual void SetDataBySeed(const Hash& seed);
  void Update();

  int GetCurEnergy() const { return _curEnergy; }
  int GetCurCommonUsed() const { return _curCommonUsed; }
  int GetMaxEnergy() const { return MAX_Energy; }
  std::int64_t getEnergyTimeRemaining() const { return timeRemaining; }
  // Also true before the first seed, when both numbers are 0.
  bool isEnergyLimited() const { return _curEnergy >= MAX_Energy; }
  // With a limit of 3, a potion is allowed after 0, 1 or 2 uses and refused after the third.
  bool CheckAvailableEnergyOrder() const { return _curItemOrder < maxEnergyOrder; }
  void addEnergy();
  void minusEnergy();
  void RefreshData(const Hash& answer);

  std::string name;
  int common_iid = 0;
  int itemId = 0;
  int MAX_Energy = 0;
  int _curEnergy = 0;
  int _curItemOrder = 0;
  // Can be negative while the energy is full, because `Update` then returns without moving the due
  // time on.
  std::int64_t timeRemaining = 0;
  // The moment the next point falls due, on the clock of `GameMain::unixtime`.
  std::int64_t _curEnergyEndTime = 0;
  std::int64_t oneEnergyRecoverTime = 0;
  Hash energyData, energyConfig;
  int maxEnergyOrder = 0;
  /// -1: no daily limit.
  int maxCommonLimit = -1;
  int _curCommonUsed = 0;

 protected:
  // The prefix goes before the config keys only: with "elite_" the maximum is read from
  // "elite_base_limit", while the player's own data uses the same keys in each campaign.
  PVEEnergy(std::string debugName, std::string configKey, std::string dataKey, std::string prefix)
      : name(std::move(debugName)),
        configKey_(std::move(configKey)),
        dataKey_(std::move(dataKey)),
        prefix_(std::move(prefix)) {}
  void readSeed(const Hash& seed);

 private:
  // Set once at construction, so a record reads the same nodes from each seed.
  std::string configKey_, dataKey_, prefix_;
};

class PVEEnergy_Elite : public PVEEnergy {
 public:
  PVEEnergy_Elite() : PVEEnergy("elite potion", "elite_energy_config", "elite_energy_data", "elite_") {}
  int GetNextPotionID() const override { return PVEEnergy::GetNextPotionID(); }
  void SetDataBySeed(const Hash& seed) override { readSeed(seed); }
};

class PVEEnergy_Epic : public PVEEnergy {
 public:
  PVEEnergy_Epic() : PVEEnergy("epic potion", "epic_energy_config", "epic_energy_data", "epic_") {}
  int GetNextPotionID() const override { return PVEEnergy::GetNextPotionID(); }
  void SetDataBySeed(const Hash& seed) override { readSeed(seed); }
};

}  // namespace vellgard
