// The units of the player's cities: at home, in training and in treatment. The counts themselves live in the seed.
#pragma once

#include "app/ChangedHere.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "troops/SlotQueue.h"
#include "troops/TroopInfo.h"

namespace vellgard {

struct TreatResource;

class Barracks : public engine::Tracked {
 public:
  using TroopInfo = vellgard::TroopInfo;
  using TrainInfo = SlotItem;
  using TreatInfo = SlotItem;
  using Action = std::function<void()>;

  class QueueClass : public SlotQueue {
   public:
    QueueClass();

   private:
    void describe(SlotItem& item, const Hash& slot) const override;
    void onFinished(const SlotItem& item) const override;
  };

  class TreatQueueClass : public SlotQueue {
   public:
    TreatQueueClass();

   private:
    void describe(SlotItem& item, const Hash& slot) const override { item.treatTroops = slot["treatTroops"]; }
  };

  static Barracks& instance() { return PerSession<Barracks>::get(); }

  void init(const Hash& playerSeed);
  void InitAfterChangeCity();
  /// Once a second.
  void Update();

  // Lists of the current city's shared records.
  void InitTroopList();
  static bool CanTrainInThisCity(const std::vector<int>& availableCities, int cityOrder);
  /// In the table's order.
  Troops TroopList();
  Troops GetTroopListInCurCity() const { return troopListInCurCity; }
  /// By tier; with a load, by id.
  Troops GetTroopListWithGDS(std::int64_t load = 0);
  /// Those that are owned. With a load, the best carriers are selected until they can carry it.
  Troops GetTroopListWithOutZero(std::int64_t load = 0);
  /// Those that are owned, with nothing selected.
  Troops GetTroopList();

  /// The shared record; empty for an unknown type.
  Shared<TroopInfo> GetCurTroopInfo(int typeId);
  // New records.
  Shared<TroopInfo> GetTroopInfo(int typeId) const;
  Shared<TroopInfo> creatTroopInfo(int typeId, std::int64_t num) const;
  std::string GetTroopName(int id);
  int GetTroopActType(int id);
  int GetTroopLevel(int id);
  bool isIncludedUnit(int id) const;

  // Counts at home, which never fall below 0. Without a city, the current one is meant.
  std::int64_t getUnitCountForType(int unitId, int cityId) const;
  void addUnitsToSeed(int unitId, std::int64_t amount, int cityId);
  void addUnitsToSeed(int unitTypeId, std::int64_t troopCount);
  void updateUnitsToSeed(int troopId, std::int64_t troopCount, int cityId);
  void subtractUnitsToSeed(int troopId, std::int64_t troopCount);
  void UpadateTroopList(int troopId, int cityId);
  void UpadateAllTroop();
  /// Applies the server's counts. Types that a city's entry leaves out become 0.
  void update_cityUnits(const Hash& cityUnits);
  /// Every change of the counts at home, for a refresh that left the realm before a march set out or an order took its
  /// troops.
  const ChangedHere& unitsChanged() const { return unitsChanged_; }

  // Training, in the current city. Nothing changes before the server has answered.
  std::int64_t trainTime(int unitId, std::int64_t quant) const;
  int trainMax(int unitId) const;
  void trainUnit(int unitTypeId, int num, int itemId, Action okCallback = {});
  void removeTraining(const TrainInfo& order, Action okCallBack = {});
  void dismissDo(int unitId, std::int64_t count);
  /// Some units are made out of others.
  void subtractTroopsForTrain(int troopId, std::int64_t trainNum, int cityId);
  void refundTroopsFromCancelTrain(int troopId, std::int64_t trainNum, int cityId);

  // Treatment. The selection is the records' `woundedSelectNum`.
  std::int64_t TreatTime(int unitId, std::int64_t quant) const;
  static std::int64_t TreatCostReq(const TreatResource& resource, int unitId, std::int64_t quant);
  static std::int64_t TreatGoldCostReq(int unitId, std::int64_t quant);
  static std::int64_t TreatFoodCostReq(int unitId, std::int64_t quant);
  static std::int64_t TreatWoodCostReq(int unitId, std::int64_t quant);
  static std::int64_t TreatStoneCostReq(int unitId, std::int64_t quant);
  static std::int64_t TreatIronCostReq(int unitId, std::int64_t quant);
  static std::int64_t TreatJadeCostReq(int unitId, std::int64_t quant);
  /// The rows for a table of totals, which is also what the next `TreatUnit` offers to pay.
  Requirements GetAllTreatReq(const Hash& data);
  /// The largest selection of this type that the city can pay for, beside the selections of the others.
  std::int64_t GetCurTroopMaxNum(int unitId);
  void InitTreatSelect();
  void TreatUnit(std::function<void(const Hash& answer)> okCallback = {});
  void removeTreating(const TreatInfo& order, Action okCallBack = {});
  void DismissUnit(Action okCallback);
  bool isTreatQueueEmpty() const { return TreatQueue.items().empty(); }

  QueueClass Queue;
  TreatQueueClass TreatQueue;

 private:
  void storeCount(int unitId, std::int64_t count, int cityId) const;

  Hash seed;
  ChangedHere unitsChanged_;
  Troops troopList, troopListInCurCity;
  /// The city that the records count for.
  int listedCity = 0;
  Hash allTreatReq;
};

}  // namespace vellgard
