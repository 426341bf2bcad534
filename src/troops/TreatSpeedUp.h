// Shortens a treatment with the hospital's own hourglasses, or ends it for gems.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"

namespace vellgard {

class TreatSpeedUp : public engine::Tracked {
 public:
  /// The server's number for this kind of speed-up.
  static constexpr int kKind = 13;
  static constexpr std::array hourGlassIds{71, 72, 73, 74, 75, 76, 77};
  /// In minutes.
  static constexpr std::array<std::int64_t, hourGlassIds.size()> hourGlassTimes{1, 15, 60, 480, 1440, 4320, 10080};
  /// How many of each hourglass.
  using Cover = std::array<std::int64_t, hourGlassIds.size()>;

  static TreatSpeedUp& instance() { return PerSession<TreatSpeedUp>::get(); }

  void init(const Hash& playerSeed) { seed = playerSeed; }

  /// -1 for any other item.
  static int GetItemIndex(int itemId);
  // A time is priced by the hourglasses that would cover it.
  static Cover getTotalItemArray(std::int64_t timeLeft);
  static int getTotalGemCost(std::int64_t timeLeft);
  /// At the shop's present rate.
  int getTotalGemDiscount(std::int64_t timeLeft) const;
  static std::string getItemListString(std::int64_t timeLeft);
  /// The smallest hourglass that covers the time, the smaller ones downwards, then the larger ones.
  static std::vector<int> sortSpeedUpItems(std::int64_t timeLeft);

  // On a treatment of the current city.
  void apply(int itemId, int targetId);
  void useInstantSpeedUp(int gems, const std::string& itemList, int targetId);

 private:
  Hash seed;
};

}  // namespace vellgard
