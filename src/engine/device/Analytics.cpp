/*
 * Completes events and user updates with ids, properties and times, and holds them in two bounded
 * queues. Both are filled only while the state records, and emptied by a flush in the normal state
 * or by stopping.
 */
#include "engine/device/Analytics.h"

#include "engine/device/Device.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"

namespace engine {
namespace {

constexpr std::size_t kQueueLength = 100;

template <class T>
void enqueue(std::deque<T>& queue, T item) {
  // The 101st item pushes out the oldest.
  if (queue.size() == kQueueLength) queue.pop_front();
  queue.push_back(std::move(item));
}

}  // namespace

double Analytics::now() const { return clock::unixTime() + clockOffset_; }

// If the clock reads 990 and the true time is 1000, the offset becomes 10 and is added to later
// default times.
void Analytics::calibrate(double unixNow) { clockOffset_ = unixNow - clock::unixTime(); }

void Analytics::startTimer(const std::string& eventName) { timers_[eventName] = clock::realtime(); }

void Analytics::track(Event event) {
  if (!isRecording()) return;
  // Repeats of the same name and extra id end here, before their timer is taken.
  if (event.kind == Kind::First && !firstEvents_.emplace(event.name, event.extraId).second) return;
  // What is merged first wins: the event's own properties, then the dynamic ones, then the common ones.
  if (dynamicProperties) event.properties.merge(dynamicProperties());
  // Merging moves entries out of its source, hence the copy.
  event.properties.merge(Properties(commonProperties));
  event.properties["#account_id"] = accountId;
  event.properties["#distinct_id"] = distinctId;
  // Taking the timer out makes it count for one event only.
  if (const auto timer = timers_.extract(event.name))
    event.properties["#duration"] = clock::realtime() - timer.mapped();
  event.time = event.time.value_or(now());
  if (settings_.log) log::info("Analytics event {}", event.name);
  enqueue(events_, std::move(event));
}

void Analytics::updateUser(UserChange change, Properties properties, Time time) {
  if (isRecording()) enqueue(userUpdates_, {change, std::move(properties), time.value_or(now())});
}

void Analytics::flush() {
  if (state_ != State::Normal) return;
  events_.clear();
  userUpdates_.clear();
}

void Analytics::setState(State state) {
  state_ = state;
  // Pausing keeps queues and timers; stopping drops them, but the first events already seen stay
  // known.
  if (state != State::Stop) return;
  events_.clear();
  userUpdates_.clear();
  timers_.clear();
}

Analytics::Presets Analytics::presets() { return {device::uniqueId(), device::osName(), device::osVersion()}; }

}  // namespace engine
