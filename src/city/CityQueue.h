// The city slots: which are founded, which may be founded next and what that still takes, and each city's gate.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "city/City.h"
#include "core/HashObject.h"
#include "core/Singleton.h"

namespace vellgard {

class CityQueue : public engine::Tracked {
 public:
  using ErrorAction = std::function<void(const std::string& message, const std::string& code)>;

  static constexpr int MaxCityCnt = 6;
  static constexpr int MaxReleasedCityCnt = 6;
  static constexpr int ReedmereSequence = 99;

  static CityQueue& instance() { return PerSession<CityQueue>::get(); }

  void init(const Hash& newSeed);
  /// Leaves the unfounded slots `Released` until the next `CheckNewCtiyRequirement`.
  void SyncWithSeed();
  /// Returns the slot that may be founded next, if any.
  Shared<City> CheckNewCtiyRequirement();
  /// The seed's release times have changed.
  void updateQueue();
  Shared<City> GetCity(int cityId) const;
  /// A slot's place in the row of six, from 1.
  static int slotNumber(int citySequence);

  /// As the seed has it.
  bool isGateClosed(int cityId) const;
  void ChangeGateState(int cityId, const std::string& gate);
  void UpdateSeedGateState(int cityId, const std::string& gate) { ChangeGateState(cityId, gate); }
  /// Asks the server, and stores the gate once it agrees.
  void SanctuaryChange(int cityId, const std::string& gate, const ErrorAction& errorFun = {});

  void ClearAttackInfo();
  /// Ends the notice that a further city is within reach.
  void StopNote();

  std::vector<Shared<City>> Cities;
  bool ReachNewCityLevel = false;
  bool NotifyAttack = false, WarningCity = false, CloseWarning = false;
  /// The latest departure time of the incoming attacks seen so far.
  std::int64_t IsNewAttack = 0;

 private:
  /// False when the seed announces none.
  bool readReleaseTime(City& city) const;
  bool ownsPlain() const;
  void checkRequirements(int slot, bool hasPlain);

  Hash seed;
};

}  // namespace vellgard
