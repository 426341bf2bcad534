// What the event center knows of each event: one typed record per event, read from the realm's answers.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Constant.h"
#include "core/HashObject.h"

namespace vellgard {

namespace eventCenter {

struct SeriesEventData {
  int seriesId = 0;
  int eventIndex = 0;  ///< 1-based place in its series; 0 outside one.
};

struct EventCriterionData {
  int type = 0;
  std::int64_t minVal = 0, maxVal = 0, currentVal = 0;
};

class SpendNGetData;

struct SpendNGetReward {
  int requireGems = 0;
  bool showGems = false;
  // A fraction, not a percentage: 50 gems of a maximum of 200 give 0.25. It is 0 when there is no
  // maximum.
  float requirePercent = 0;
  int itemId = 0;
  int claimCount = 0;
  int rewardIndex = 0;
  bool enabled = false;
  // Not owned: points back at the SpendNGetData that holds this reward, so a copy of the reward
  // must not use it after that object is gone.
  SpendNGetData* container = nullptr;

  // Drops to zero instead of counting down, so three open claims are cleared by one call.
  void ReduceClaimCount() { claimCount = 0; }
};

class SpendNGetData {
 public:
  enum SpendType { INDIVIDUAL = 1, ALLIANCE = 2, WHOLE_SERVER = 3 };

  SpendNGetData() = default;
  // Copying is barred because the rewards point back at their container: those of a copy would
  // still refer to the original.
  SpendNGetData(const SpendNGetData&) = delete;
  SpendNGetData& operator=(const SpendNGetData&) = delete;

  void ReloadFromHashObject(const Hash& obj);
  void AddReward(int requireGems, int itemId, int claimCount, int index);
  /// Clears the open claims of the reward that the realm knows by this index; nothing when none has it.
  void ReduceClaimCount(int rewardIndex);

  int MaxGems() const { return maxGems; }
  // CurrentGems, CompleteTimes and Progress follow the new maximum at once, but rewards already
  // added keep the requirePercent and enabled they were given.
  void setMaxGems(int value) { maxGems = value; }
  int CurrentGems() const;
  int CompleteTimes() const;
  float Progress() const;
  bool IsIndividual() const { return spendType == INDIVIDUAL; }

  std::vector<SpendNGetReward> rewards;
  // The sum over all rounds; CurrentGems reduces it to the running one.
  int spendGems = 0;
  bool repeatable = false;
  SpendType spendType = INDIVIDUAL;

 private:
  // Zero or less means there are no rounds: the methods that divide by it check first and return
  // 0.
  int maxGems = 0;
};

// Declared ahead because the two types refer to each other: a series holds event records, and an
// event record may hold a series.
class EventCenterData;
using EventRecord = std::shared_ptr<EventCenterData>;

struct SeriesData {
  explicit SeriesData(const Hash& seriesObj);
  const std::vector<EventRecord>& children() const { return members; }

  std::vector<EventRecord> members;
};

class EventCenterData {
 public:
  EventCenterData() = default;
  explicit EventCenterData(const Hash& obj) { ReloadFromHashObject(obj); }

  void ReloadFromHashObject(const Hash& obj);
  void ReloadFromHashObjectByType(const Hash& obj);
  void MergeFromDetailHashObject(const Hash& obj);
  void MergeFromSpendNGet(const Hash& obj);
  void MergeCriteria(const Hash& obj);

  int eventId = 0;
  int priority = 0;
  std::string name, image, scoreName, desc1, desc2;
  int troopKillLevel = 0;
  bool eligible = true;
  bool crossWorldIneligible = false;
  bool rewardProcessed = false;
  std::int64_t startTime = 0, endTime = 0, rewardEndTime = 0;
  int eventType = 0;
  int rewardType = 0;
  int prize = Constant::EventCenter::PrizeStatus::NOPRIZE;
  bool isCrossWorld = false;
  int allianceOrIndividual = 0;
  SeriesEventData seriesEventData;
  // Null until a detail answer for a spending event is merged. Each merge puts a new object here,
  // so a pointer taken earlier goes on showing the older figures.
  std::shared_ptr<SpendNGetData> spendNGet;
  // Set when the event type is a series; null for an event that has never been read as one.
  std::shared_ptr<SeriesData> seriesData;
  // Null means no criteria have come yet, while an empty list means they came but none was usable.
  std::shared_ptr<std::vector<EventCriterionData>> criteriaData;
  int seriesIndex = 0;
  bool joinEvent = false;
};

struct WorldBossBuffData {
  int sectorID = 0, buffType = 0, bonusValue = 0;
};

struct WorldBossConfigData {
  explicit WorldBossConfigData(const Hash& obj);
  const std::map<int, WorldBossBuffData>& Buffs() const { return buffs; }

  std::map<int, WorldBossBuffData> buffs;
  int starsilverCost = 0, freeItemRequired = 0, freeItemRequiredCount = 0, restAttackCount = 0, maxAttackCount = 0,
      challengePayPrice = 0, challengePayPerCount = 1;
};

}  // namespace eventCenter
}  // namespace vellgard
