// The defences on the city wall: what stands there, what fits, and what is being built. The counts live in the seed.
#pragma once

#include "core/HashObject.h"
#include "core/Singleton.h"
#include "troops/SlotQueue.h"
#include "troops/TroopInfo.h"

namespace vellgard {

class Walls : public engine::Tracked {
 public:
  using TroopInfo = FortInfo;
  using TrainInfo = SlotItem;
  using Action = std::function<void()>;

  /// Each of the tiers 1 to 3 has a pool of space of its own; the others share the last. These are their effects.
  static constexpr std::array<std::string_view, 4> kPools{"6_1", "6_2", "6_3", "6_4"};
  using Space = std::array<std::int64_t, kPools.size()>;
  enum Counting { Built = 1, BuiltAndQueued = 2 };

  class QueueClass : public SlotQueue {
   public:
    QueueClass() : SlotQueue({"fortify_queue", 'f', WallTrainingQueue, std::nullopt, false}) {}

   private:
    void describe(SlotItem& item, const Hash& slot) const override;
  };

  static Walls& instance() { return PerSession<Walls>::get(); }

  void init(const Hash& playerSeed);
  void InitAfterChangeCity();
  /// Once a second.
  void Update() { Queue.UpdateData(); }

  // The current city's shared records, by tier.
  void InitTroopList();
  Forts GetTroopList() const { return troopList; }
  Forts GetTroopListInCurCity() const { return troopListInCurCity; }
  /// A new record.
  Shared<TroopInfo> GetTroopInfo(int typeId) const;
  void UpadateTroopList(int troopId);
  bool isIncludedUnit(int id) const;

  // Counts, which never fall below 0. Without a city, the current one is meant.
  std::int64_t getUnitCountForType(int unitId) const;
  std::int64_t getUnitCountByTypeAndCity(int unitId, int cityId) const;
  /// The counts of every city as an answer tells them whole, such as one that finished defences; a refresh that left
  /// the realm before it does not take them back.
  void takeCounts(const Hash& fortifications);
  void addUnitsToSeed(int unitId, std::int64_t amount);
  void addUnitsToSeed(int unitId, std::int64_t amount, int cityId);
  void subtractFortsToSeed(int troopId, std::int64_t troopCount);
  /// Some defences are made out of others.
  void subtractTroopsForTrain(int troopId, std::int64_t trainNum, int cityId);
  void refundTroopsFromCancelTrain(int troopId, std::int64_t trainNum, int cityId);

  int getWallSpace(int cityId, std::string_view spaceType) const;
  int spaceUsedForType(int unitId) const;
  Space spaceCalc(Counting type) const;
  /// As many as can be paid for and fit.
  int trainMax(int unitId) const;
  std::int64_t trainTime(int unitId, std::int64_t quant) const;

  // Nothing changes before the server has answered.
  void trainDefense(int unitTypeId, int num, int itemId, Action okCallback = {});
  void removeFortifications(const TrainInfo& order, Action okCallBack = {});

  QueueClass Queue;

 private:
  float politicsBonus() const;

  Hash seed;
  Forts troopList, troopListInCurCity;
};

}  // namespace vellgard
