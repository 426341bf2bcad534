// The player's technologies, and the one research that each city can have running.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "city/Utility.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "economy/SpeedUp.h"
#include "march/BaseQueueMgr.h"

namespace vellgard {

/// One technology, as the academy shows it. The time and the requirements are those of the next level.
struct TechVO : engine::Record {
  int tid = 0;
  std::string name, description, texturePath;
  int level = 0;
  int cityId = 0;
  Requirements requirements;
  std::int64_t need_time = 0;
  bool req_ok = false;
  bool locked = false;
  Shared<QueueItem> queueStatus;
};

/// Its queues are kept by city id.
class Research : public BaseQueueMgr {
 public:
  using Action = std::function<void()>;

  /// `id` is the technology, `level` the one that it will reach.
  struct ResearchQueueElement : QueueItem {
    void mergeDataFrom(const Hash& node);
    int progress = 0;
  };

  static constexpr int TECH_NUM = 21;
  static constexpr std::array<int, TECH_NUM> TECH_IDS{1,  2,  3,  4,  5,  6,  8,  9,  10, 11, 12,
                                                      13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
  static constexpr int kTopLevel = 10;

  static Research& instance() { return PerSession<Research>::get(); }

  /// Leaves the records unevaluated, since the models that they ask come later.
  void init(const Hash& newSeed);
  void resetAfterChangeCity() { updateAllTVO(); }
  BaseQueueMgr& getQueueMgr() { return *this; }

  std::vector<Shared<TechVO>> getTechnologyList(int /*cityId*/) const { return cacheTList; }
  static Requirements getTechnologyRequirements(const TechVO& technology);
  void updateAllTVO();
  void updateTVO(int tid);

  int getMaxLevelForType(int tid) const;
  std::string getReseachLvlById(int tid) const { return std::to_string(getMaxLevelForType(tid)); }
  static std::string getResearchNameById(int tid);
  /// A fraction.
  float bonusForType(int tid) const;
  static int getTechIdByResource(int resourceId);
  /// The seconds from the level `lv` to the next.
  static std::int64_t getResearchAloneTime(int tid, int lv);
  static std::int64_t researchTime(int tid, int lv, std::int64_t baseSeconds, float leaderBonus);

  bool otherCityIsResearching(int tid) const;
  void updateSearchWithHelpData(int cityId, const Hash& record);
  void addSeedResearch2Mgr(int cityId, const Hash& node);
  /// Takes a city's research as the realm holds it: one that another device began is added without closing the
  /// academy, one that it sped up moves, and one that is no longer there has ended. True when anything changed.
  bool takeRealms(int cityId, const Hash& queue);
  /// Takes the levels that the realm has and this device lacks, such as one bought on another device; a level never
  /// goes down, so an answer older than this device's own research changes nothing. True when a level rose.
  bool takeRealmsLevels(const Hash& levels);

  // Actions of the current city. `level` is the one to reach; a price of 0 is worked out.
  void upgrade(int tid, int level);
  /// Asks first, unless the player has turned that off.
  void instantResearch(int tid, int level, Action done = {}, int resourceGems = 0, int price = 0);
  void purchaseResearch(int tid, int level, Action done, int resourceGems, int price);
  // `lv` is the present level.
  /// What Research now, or Buy and finish while goods are lacking, costs for the record's next level, and the part of
  /// it that buys the goods.
  static GemPrice instantPrice(const TechVO& technology);
  static int resourceGemsOf(const TechVO& technology);
  /// The record of the technology as it now stands.
  TechVO evaluated(int tid) const;
  static int getInstantResearchGold(int tid, int lv);
  static int getInstantResearchGoldDiscount(int tid, int lv);
  /// The discount on gems for research.
  static float gemRate();

  /// The price of a level, as a research pays it once it has begun.
  static void pay(int tid, int level, int cityId);

  void queueItemAdded(const Shared<QueueItem>& item, int queueId) override;
  void queueItemRemoved(const Shared<QueueItem>& item, int queueId) override;

 protected:
  Shared<BaseQueue> creatQueueClass(int queueId) override;

 private:
  void InitResearchList();
  void evaluate(TechVO& technology) const;
  void storeLevel(int tid, int level);

  Hash seed;
  bool _inited = false;
  /// While a research that another device began is added: the academy open here stays open.
  bool begunElsewhere = false;
  std::vector<Shared<TechVO>> cacheTList;
};

}  // namespace vellgard
