// Timed queues, kept by id (usually a city's), whose expired items the once-a-second tick removes.
#pragma once

#include <vector>

#include "core/Engine.h"
#include "march/QueueItem.h"

namespace vellgard {

class BaseQueueMgr;

class BaseQueue : public engine::Record {
 public:
  using Items = std::vector<Shared<QueueItem>>;
  static constexpr int kUnlimited = -1;

  /// False when the queue is full, or when the item has no time left; such an item is reported as removed.
  virtual bool addItem(Shared<QueueItem> item);
  virtual void update();
  bool isFull() const { return maxItemNum > 0 && std::ssize(itemList) >= maxItemNum; }
  void setMaxItemNum(int count) { maxItemNum = count; }
  Items& GetData() { return itemList; }

  int id = 0;
  Ref<BaseQueueMgr> owner;
  Items itemList;

 private:
  int maxItemNum = kUnlimited;
};

class BaseQueueMgr : public engine::Tracked {
 public:
  virtual ~BaseQueueMgr() = default;

  /// Creates the queue on first use.
  bool add2Queue(Shared<QueueItem> item, int queueId);
  Shared<BaseQueue> getQueue(int queueId) const;
  /// Empty when there is no such queue or item.
  Shared<QueueItem> getItemAtQueue(int index, int queueId) const;
  bool isQueueFull(int queueId) const;
  /// In the order of their creation.
  const std::vector<Shared<BaseQueue>>& getQueues() const { return queues; }
  void clearAll() { queues.clear(); }
  void updateQueue();

  virtual void queueItemAdded(const Shared<QueueItem>& /*item*/, int /*queueId*/) {}
  virtual void queueItemRemoved(const Shared<QueueItem>& /*item*/, int /*queueId*/) {}

 protected:
  virtual Shared<BaseQueue> creatQueueClass(int /*queueId*/) { return makeShared<BaseQueue>(); }

 private:
  std::vector<Shared<BaseQueue>> queues;
};

}  // namespace vellgard
