// Shortens running timers with hourglasses or gems, and prices any time by the hourglasses that would cover it.
#pragma once

#include <array>
#include <functional>
#include <span>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "march/QueueItem.h"

namespace vellgard {

/// A price in gems, and what it would be without the discount.
struct GemPrice {
  int full = 0;
  int charged = 0;

  bool isDiscounted() const { return charged < full; }
};

class SpeedUp : public engine::Tracked {
 public:
  /// As the server numbers them.
  enum Kind : int {
    PLAYER_ACTION_CONSTRUCT = 1,
    PLAYER_ACTION_ATTACK = 2,
    PLAYER_ACTION_RESEARCH = 3,
    PLAYER_ACTION_TRAIN = 4,
    PLAYER_ACTION_TRADE = 5,
    PLAYER_ACTION_MESSAGE = 6,
    PLAYER_ACTION_USE_ITEM = 7,
    PLAYER_ACTION_FORTIFY = 9,
    PLAYER_ACTION_MARCH = 10,
    PLAYER_ACTION_SCOUT = 11,
    PLAYER_ACTION_SCAN = 12,
  };

  /// The last two take off a half and a quarter of the time that is left.
  static constexpr std::array hourGlassIds{1, 2, 3, 4, 5, 6, 7, 97, 98, 99, 95, 96};
  static constexpr int kFixedHourglasses = 10;
  /// How many of each of the hourglasses 1 to 7.
  using Cover = std::array<std::int64_t, 7>;

  static SpeedUp& instance() { return PerSession<SpeedUp>::get(); }
  void init(const Hash& playerSeed) { seed = playerSeed; }

  // For any set of hourglasses, given by rising length.
  /// `bands` tells from how many remaining minutes on each is picked.
  static Cover cover(std::int64_t seconds, const Cover& bands, std::span<const std::int64_t> minutes);
  static int priceOfItems(std::span<const int> ids, const Cover& counts);
  static std::string listOfItems(std::span<const int> ids, const Cover& counts);
  static std::vector<int> offerOrder(std::int64_t seconds, std::span<const int> ids,
                                     std::span<const std::int64_t> minutes);

  static Cover getTotalItemArray(std::int64_t seconds);
  static int getTotalGemCost(std::int64_t seconds);
  /// A rate of 0 or less counts as 1.
  static int getTotalGemDiscount(std::int64_t seconds, float rate) { return atRate(getTotalGemCost(seconds), rate); }
  static int atRate(int gems, float rate);
  /// The rate under that key of the seed's shop settings; 1 when there is none.
  static float rateOf(std::string_view key);
  /// What it costs to skip a time and to buy resources, at that rate.
  static GemPrice priceOf(std::int64_t seconds, std::int64_t resources, float rate);
  static std::string getItemListString(std::int64_t seconds);
  /// The smallest hourglass that covers the time, the smaller ones downwards, then the larger ones.
  static std::vector<int> sortSpeedUpItems(std::int64_t seconds);
  static int GetItemIndex(int itemId);
  static std::int64_t secondsSaved(int itemId, std::int64_t remaining);

  /// Uses one hourglass.
  void apply(int kind, int itemId, Shared<QueueItem> target, std::function<void()> done = {});
  /// Finishes the timer for gems; `done` runs once the realm has taken the purchase.
  void useInstantSpeedUp(int kind, int gems, const std::string& itemList, Shared<QueueItem> target,
                         std::function<void()> done = {});

 private:
  void shorten(int kind, int cityId, const Shared<QueueItem>& target, std::int64_t seconds);
  void moveEnd(const Shared<QueueItem>& target, std::int64_t end);

  Hash seed;
};

}  // namespace vellgard
