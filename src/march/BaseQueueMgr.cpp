/*
 * Keeps timed items in queues found by id, created on first use, and tells the manager's hooks
 * when an item enters or runs out. The tick enters at updateQueue, which passes it on to each
 * queue.
 */
#include "march/BaseQueueMgr.h"

namespace vellgard {

bool BaseQueue::addItem(Shared<QueueItem> item) {
  if (isFull()) return false;
  item->calcRemainingTime();
  if (item->timeRemaining < 1) {
    // An item already expired never enters the list, yet the removal hook runs for it without an
    // added hook before.
    owner->queueItemRemoved(item, id);
    return false;
  }
  itemList.push_back(item);
  owner->queueItemAdded(item, id);
  return true;
}

void BaseQueue::update() {
  // A copy, as the owner's hook may add and remove items.
  for (const auto& item : Items(itemList.rbegin(), itemList.rend())) {
    item->calcRemainingTime();
    // Erasing first means that the hook runs once, even if an earlier hook in this pass already
    // took the item out.
    if (item->timeRemaining < 1 && std::erase(itemList, item) > 0) owner->queueItemRemoved(item, id);
  }
}

bool BaseQueueMgr::add2Queue(Shared<QueueItem> item, int queueId) {
  Shared<BaseQueue> queue = getQueue(queueId);
  if (!queue) {
    queue = creatQueueClass(queueId);
    queue->id = queueId;
    // addItem calls the owner's hooks, so the owner must be set before the first item.
    queue->owner = this;
    queues.push_back(queue);
  }
  return queue->addItem(std::move(item));
}

Shared<BaseQueue> BaseQueueMgr::getQueue(int queueId) const {
  for (const auto& queue : queues)
    if (queue->id == queueId) return queue;
  return {};
}

Shared<QueueItem> BaseQueueMgr::getItemAtQueue(int index, int queueId) const {
  const auto queue = getQueue(queueId);
  if (!queue || index < 0 || index >= std::ssize(queue->itemList)) return {};
  return queue->itemList[index];
}

bool BaseQueueMgr::isQueueFull(int queueId) const {
  const auto queue = getQueue(queueId);
  return queue && queue->isFull();
}

void BaseQueueMgr::updateQueue() {
  for (const auto& queue : std::vector<Shared<BaseQueue>>(queues.rbegin(), queues.rend())) queue->update();
}

}  // namespace vellgard
