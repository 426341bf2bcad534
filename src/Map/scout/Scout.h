// Sends scouts, and times them: one at a time from each city.
#pragma once

#include "core/HashObject.h"
#include "core/Singleton.h"
#include "march/BaseQueueMgr.h"

namespace vellgard {

class Scout : public BaseQueueMgr {
 public:
  static constexpr int SCOUTING_CONST_SPEED = 6000, SCOUTING_BASE_SPEED = 2000;
  static constexpr int SCOUTING_MIN_TIME = 30;

  struct ScoutItem : QueueItem {
    std::string x, y;
    bool close = false;  ///< A newer scout, or the server's word, has overtaken it.
  };

  static Scout& instance() { return PerSession<Scout>::get(); }
  /// For a target so many tiles away.
  static std::int64_t secondsFor(int dx, int dy);
  /// From the current city.
  static std::int64_t getScoutTime(int x, int y);
  static int getScoutInstantlyGems(std::int64_t seconds);
  static int getScoutInstantlyGemsDiscount(std::int64_t seconds, float rate);
  static float priceRate();

  /// Reads the current city's scout.
  void init(const Hash& seed);
  void scout(const std::string& x, const std::string& y, bool instant, std::function<void(bool instant)> callback);
  /// Always instant; the caller sees to the gems.
  void ladderWarScout(const Hash& target, std::function<void()> callback);
  /// The current city's, if one is out.
  Shared<QueueItem> getScout() const;
  void closeScoutProgress();
  BaseQueueMgr& getQueueMgr() { return *this; }

  void queueItemAdded(const Shared<QueueItem>& item, int queueId) override;
  void queueItemRemoved(const Shared<QueueItem>& item, int queueId) override;

 protected:
  Shared<BaseQueue> creatQueueClass(int queueId) override;

 private:
  void makeLast(const Shared<QueueItem>& item);

  Shared<QueueItem> lastItem;
  bool _inited = false;
};

}  // namespace vellgard
