/*
 * Keeps a city's orders of one kind in numbered slots of the player's seed and runs them one after
 * another, each starting when the one before it ends. Enqueuing writes a slot and schedules an
 * event at its end; the event leads to a delivery pass that compares each end with the clock,
 * empties the due slots and hands their orders on. Cancelling or speeding up moves the later
 * orders earlier and schedules their ends anew. The free functions at the end work out speeds and
 * turn work into seconds.
 */
#include "realm/features/OrderQueue.h"

#include <cmath>

namespace realm {
namespace {

enum Status { Empty = 0, Ordered = 1 };

Json emptySlot(int id) {
  return {{"id", id},    {"status", Empty}, {"eta", 0},   {"ticker", 0},
          {"needed", 0}, {"progress", 0},   {"quant", 0}, {"type", 0}};
}

}  // namespace

// The handlers hold `kind` by reference, so it must outlive the feature.
void OrderQueue::install(Feature& feature, const Kind& kind) {
  feature.repeated.emplace_back(kind.table);
  // An event only says that something may have ended, so those of moved and cancelled orders do no harm.
  feature.event(kind.table, [&kind](Player& player, const Json&) {
    for (const City city : player.cities()) OrderQueue(kind, city).deliverFinished();
  });
  // The earlier agreement check is captured and called first, so several kinds can be installed on
  // one feature.
  feature.agree = [&kind, others = feature.agree](Player& player, Agreement& agreement) {
    constexpr double kClockSlack = 3;
    if (others) others(player, agreement);
    for (const City city : player.cities()) {
      for (const Json* order : OrderQueue(kind, city).orders()) {
        const auto path = kind.table + keyOf(".c", city.id()) + '.' + keyOf(kind.slotPrefix, order->at("id"));
        agreement.same(path + ".quant");
        agreement.expect(path + ".eta", order->at("eta"), kClockSlack);
      }
    }
  };
}

Json& OrderQueue::slots() const { return city_.player().seed()[kind_.table][keyOf("c", city_.id())]; }

Json& OrderQueue::slot(int slotId) const {
  // Checked before the lookup, since [] would write a new slot for an unknown number.
  require(slotId >= 1 && slotId <= kind_.slots, "no such slot");
  return slots()[keyOf(kind_.slotPrefix, slotId)];
}

void OrderQueue::makeSlots() const {
  for (int id = 1; id <= kind_.slots; ++id) slot(id) = emptySlot(id);
}

// The pointers lead into the seed itself, sorted by end: the front order finishes first, and the
// back one tells when the queue is free.
std::vector<Json*> OrderQueue::orders() const {
  std::vector<Json*> found;
  for (Json& each : slots())
    if (integer(each, "status") == Ordered) found.push_back(&each);
  std::ranges::sort(found, {}, [](const Json* order) { return integer(*order, "eta"); });
  return found;
}

Json OrderQueue::enqueue(int slotId, Time seconds, const Json& order) const {
  const auto before = orders();
  Json& target = slot(slotId);
  require(integer(target, "status") == Empty, "the slot is taken");
  require(!kind_.building || std::ssize(before) < city_.buildingCount(kind_.building), "every building is busy");
  // With an order ending at 160, a new one of 30 seconds runs from 160 to 190, whatever the time
  // now.
  const Time start = before.empty() ? city_.player().now() : integer(*before.back(), "eta");
  target.update(order);
  target.update(
      {{"status", Ordered}, {"canCancel", 1}, {"ticker", start}, {"needed", seconds}, {"eta", start + seconds}});
  scheduleEnd(target);
  return {{"initTS", start}, {"timeNeeded", seconds},           {"status", Ordered},
          {"canCancel", 1},  {"might", city_.player().might()}, {"updateSeed", city_.player().updateSeed()}};
}

Json OrderQueue::cancel(int slotId) const {
  require(integer(slot(slotId), "status") == Ordered, "the slot holds no order");
  Json order = std::exchange(slot(slotId), emptySlot(slotId));
  const Time end = integer(order, "eta");
  // A running order frees only what is left of it, a waiting one its whole length. With orders at
  // 0-100 and 100-150, cancelling the first at 40 frees 60, and the second becomes 40-90.
  const Time freed = end - std::max(integer(order, "ticker"), city_.player().now());
  for (Json* later : orders())
    if (integer(*later, "ticker") >= end) moveEarlier(*later, freed);
  return order;
}

Timer OrderQueue::timer() const {
  const auto queued = orders();
  require(!queued.empty(), "nothing is running");
  const Time end = integer(*queued.front(), "eta");
  return {end, [queue = *this, end](Time newEnd) {
            // All orders move by the same span, so the queue keeps its order and gets no gaps.
            for (Json* order : queue.orders()) queue.moveEarlier(*order, end - newEnd);
            queue.deliverFinished();
          }};
}

void OrderQueue::moveEarlier(Json& order, Time seconds) const {
  add(order["ticker"], -seconds);
  add(order["eta"], -seconds);
  scheduleEnd(order);
}

void OrderQueue::scheduleEnd(const Json& order) const { city_.player().schedule(integer(order, "eta"), kind_.table); }

// The slot is emptied before `deliver` is called, so a repeated event cannot deliver an order
// twice.
void OrderQueue::deliverFinished() const {
  for (Json* order : orders())
    if (integer(*order, "eta") <= city_.player().now())
      kind_.deliver(city_, std::exchange(*order, emptySlot(order->at("id"))));
}

float leaderBonus(City city, const std::string& post) {
  constexpr float kPerLevel = 0.005f;
  const Amount knight = integer(city.seed("leaders"), post);
  return static_cast<float>(integer(city.seed("knights"), keyOf("knt", knight) + ".knightLevel")) * kPerLevel;
}

float skinBonus(City city, const std::string& activity) {
  const auto share = [&](const std::string& skin) {
    const auto path = skin + activity + keyOf("SpeedBuff.", city.id()) + ".totalSkinBuffPercent";
    return static_cast<float>(integer(city.player().seed(), path)) / 100;
  };
  return share("citySkin") + share("marchSkin");
}

// Matching buildings add up in whole tenths: with a base of 9, levels 1 and 3 give 10 + 12 = 22, a
// speed of 2.2. One at level 0 adds nothing, not even the base.
float buildingSpeed(City city, int type, int base) {
  Amount tenths = 0;
  for (const Json& building : city.seed("buildings"))
    if (integer(building, "0") == type && integer(building, "1") > 0) tenths += integer(building, "1") + base;
  return static_cast<float>(tenths) / 10;
}

// Rounds up, and to no less than a second: 100 of work at speed 2.2 takes 46.
Time durationOf(Amount work, float speed) {
  require(speed > 0, "the city lacks the building for that");
  return std::max<Time>(1, static_cast<Time>(std::ceil(static_cast<float>(work) / speed)));
}

}  // namespace realm
