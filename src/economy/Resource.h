// The resources and people of the player's cities, as of the last rebuild from the seed and predicted in between.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/ChangedHere.h"
#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "economy/ResourceVO.h"

namespace engine {
class Picture;
}

namespace vellgard {

inline constexpr int kResourceSlots = 9;

struct ResourceInfo {
  int ID = 0;
  std::int64_t count = 0;
  std::int64_t upkeep = 0;  ///< Per hour; only food has one.
  std::int64_t cap = 0;     ///< Gold has none.
};

struct CityResource {
  std::array<ResourceInfo, kResourceSlots> resources;
  int population = 0, populationIdl = 0, populationLabor = 0, populationCap = 0;
  std::string populationHappiness, baseHappiness, happiness1, happiness2;
};

/// Types are those of `Constant::ResourceType`. Rates are per hour and bonuses in percent points.
class Resource : public engine::Tracked {
 public:
  /// Sent to the open screens once the realm's counts of the goods are taken, as a refresh or a refusal brings them.
  static constexpr char kCountsTaken[] = "ResourceCountsTaken";

  static Resource& instance() { return PerSession<Resource>::get(); }

  void init(const Hash& newSeed);
  void InitAfterChangeCity() { UpdateRecInfo(); }
  /// Rebuilds every city's record from the seed.
  void UpdateRecInfo();
  /// Once a second: advances the current city's lumber, stone and iron.
  void Update();

  /// The live amount, which cost checks and counters use.
  std::int64_t getCountForType(int type, int cityId) const;
  /// The amount at the last rebuild.
  std::int64_t getCountForTypeInSeed(int type, int cityId) const;
  std::int64_t GetLimitForType(int type, int cityId) const { return infoOf(type, cityId).cap; }
  /// Stores the live amount plus `amount`. Call `UpdateRecInfo` before changing the same type again. An answer to a
  /// post older than that of the figures written last changes nothing: they hold its change.
  void addToSeed(int type, std::int64_t amount, int cityId);

  /// Writes the realm's figures of every city, as `write` does, and rebuilds. `moment` is the realm's time of the
  /// answer that brought them, 0 where it is not known. Figures older than some already written are left out, and
  /// what the game has counted into the stores since their moment is counted again on top of them.
  void takeSnapshot(std::int64_t moment, const std::function<void()>& write);
  /// While one lives, what `addToSeed` changes is the realm's change of that moment, such as a tear-down's refund at
  /// its end; otherwise it is that of the answer being read.
  class ChangesAt {
   public:
    ChangesAt(Resource& resources, std::int64_t moment)
        : resources(resources), before(std::exchange(resources.changesMoment, moment)) {}
    ~ChangesAt() { resources.changesMoment = before; }
    ChangesAt(const ChangesAt&) = delete;
    ChangesAt& operator=(const ChangesAt&) = delete;

   private:
    Resource& resources;
    std::optional<std::int64_t> before;
  };

  int populationCount(int cityId) const { return recordOf(cityId).population; }
  int populationCap(int cityId) const { return recordOf(cityId).populationCap; }
  int populationLabor(int cityId) const { return recordOf(cityId).populationLabor; }
  int populationIdle(int cityId) const { return recordOf(cityId).populationIdl; }
  const std::string& populationHappiness(int cityId) const { return recordOf(cityId).populationHappiness; }
  const std::string& baseHappiness(int cityId) const { return recordOf(cityId).baseHappiness; }
  const std::string& happiness1(int cityId) const { return recordOf(cityId).happiness1; }
  const std::string& happiness2(int cityId) const { return recordOf(cityId).happiness2; }

  // Gems
  std::int64_t getGems() const;
  void updateHardCurrency(std::int64_t gems);
  void updateWorldGems(std::int64_t addGems);
  void updateTestCurrency(std::int64_t worldGems);
  /// The game's own changes of the gems, by purchases and spends: a refresh that left the realm before one would take
  /// a purchase back or give the spent gems back, whatever second the realm answered it in.
  const ChangedHere& gemsChanged() const { return gemsChanged_; }
  /// Notes a change of the gems that the answer being read brings. False when that answer is to a post older than the
  /// refresh whose balance the gems took last, which holds its change already, though it came first: the three
  /// updates above then change nothing.
  bool notesGemsChange() { return gemsChanged_.note(); }
  /// The gems are now the realm's balance of the answer being read.
  void tookGemsBalance() { gemsChanged_.taken(); }

  // Production
  std::int64_t GetBaseProduction(int type, int cityId) const;
  float getResourceHourlyProduction(int type, int cityId) const { return float(GetBaseProduction(type, cityId)); }
  /// With every bonus, less the upkeep.
  std::int64_t getFinalResourceProductivity(int cityId, int type) const;
  /// A multiplier.
  float getTotalBonus(int resourceType, bool bonus, int cityId) const;
  /// When the type's production boost ends; 0 if there has been none.
  std::int64_t boostEnd(int type) const;
  float getItemBonus(int type) const;
  float getResearchBonus(int type) const;
  float getWildernessBonus(int cityId, int type) const;
  float getPraefectBonus(int cityId) const;
  float getGodBuffBonus(int cityId, int type) const;
  float getRaceBonus(int type) const;
  float getCityGuardianBouns(int cityId) const;

  // Tax and upkeep
  float taxRate(int cityId) const;
  std::int64_t TaxRevenueBase(int cityId) const;
  std::int64_t TaxRevenue(int cityId) const;
  bool TaxItemBouns() const;
  std::int64_t GetFoodUpkeep(int cityId) const;
  std::int64_t GetGoldUpkeep(int cityId) const;

  /// How much each of food, lumber, stone and iron the storehouse keeps from plunder.
  std::int64_t GetProtCnt(int cityId) const;
  /// `typeId` is a protection kind of `Constant::BuildingEffectType`.
  std::int64_t GetProtCntByType(int cityId, const std::string& typeId) const;

  /// `res` presets the chosen amounts, indexed by type.
  std::vector<Shared<ResourceVO>> getTransPortResourceList(int cityId, std::span<const std::int64_t> res = {}) const;
  std::vector<Shared<ResourceV1>> getDonateResourceList(int cityId) const;

  static engine::Picture getResourceTexure(int type);
  static std::string nameOf(int type);

 private:
  const CityResource& recordOf(int cityId) const;
  const ResourceInfo& infoOf(int type, int cityId) const;
  /// A city's entry in a per-city table of the seed; may be empty.
  Hash cityTable(std::string_view table, int cityId) const;
  Hash storeOf(int type, int cityId) const;
  /// Per hour, `times` over.
  std::int64_t taxIncome(int cityId, int times) const;
  Shared<ResourceVO> InitResourceVOInternal(int cityId, int id) const;

  /// A change of the stores that the game counted itself, and the realm's moment of it.
  struct CountedAhead {
    int cityId, type;
    std::int64_t amount, moment;
  };
  /// The write of `addToSeed`, which the snapshots repeat.
  void store(int type, std::int64_t amount, int cityId);
  std::int64_t momentOfChanges() const;

  Hash seed;
  std::map<int, CityResource> cityResourceHash;
  /// Kept until figures of their moment or later arrive.
  std::vector<CountedAhead> countedAhead;
  std::int64_t snapshotMoment = 0;
  /// The post whose answer brought the latest figures written, 0 for none.
  std::uint64_t snapshotTurn = 0;
  ChangedHere gemsChanged_;
  std::optional<std::int64_t> changesMoment;
  /// The city that the two arrays describe.
  int predictedCity = 0;
  std::array<std::int64_t, kResourceSlots> hourlyRates{}, liveCounts{};
  std::int64_t recUpdateTime = 0;
};

}  // namespace vellgard
