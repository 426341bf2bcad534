#pragma once

#include "realm/features/SpeedUps.h"

namespace realm {

/// A city's chain of orders for troops, defences or treatments, kept in numbered slots of the seed.
class OrderQueue {
 public:
  struct Kind {
    const char* table;  ///< Also the name of the event that ends an order.
    const char* slotPrefix;
    int slots;
    /// Each building of this type takes one order; 0 when every slot can be used.
    int building;
    /// Hands over what a finished order made.
    void (*deliver)(City city, const Json& order);
  };

  /// Gives a feature this queue's event, refresh and agreement. `kind` must outlive it.
  static void install(Feature& feature, const Kind& kind);

  OrderQueue(const Kind& kind, City city) : kind_(kind), city_(city) {}

  void makeSlots() const;
  /// Puts an order behind the others, or refuses. Returns the members that every such answer has.
  Json enqueue(int slotId, Time seconds, const Json& order) const;
  /// Takes an order out and returns it, or refuses.
  Json cancel(int slotId) const;
  /// Of the running order. Shortening it moves the whole queue.
  Timer timer() const;
  /// The unfinished orders, the running one first.
  std::vector<Json*> orders() const;

 private:
  Json& slots() const;
  Json& slot(int slotId) const;
  void moveEarlier(Json& order, Time seconds) const;
  void scheduleEnd(const Json& order) const;
  void deliverFinished() const;

  const Kind& kind_;
  City city_;
};

// The terms of a queue's speed, as shares. They are added in single precision, as the protocol has it.
/// `post` is a key of "leaders".
float leaderBonus(City city, const std::string& post);
/// `activity` is "Training" or "Treating".
float skinBonus(City city, const std::string& activity);
/// The sum of the levels of a type's buildings and `base` for each, in tenths.
float buildingSpeed(City city, int type, int base);
/// Rounded up, and at least a second.
Time durationOf(Amount work, float speed);

}  // namespace realm
