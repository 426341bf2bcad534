// Which hourglasses cover a time, and what they cost.
#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/Utility.h"
#include "economy/SpeedUp.h"

namespace vellgard {
namespace {

constexpr std::int64_t kMinute = 60;
// Runs parallel to the first ten of `hourGlassIds`, so id 97 at index 7 lasts 4320 minutes, or
// three days. The lengths must keep rising, because `offerOrder` does a binary search on them. Ids
// 95 and 96 have no length here; `secondsSaved` works out theirs.
constexpr std::array<std::int64_t, SpeedUp::kFixedHourglasses> kMinutes{1,   15,   60,   150,   480,
                                                                        900, 1440, 4320, 10080, 144000};
/// From how many remaining minutes on each of the first seven is picked.
constexpr SpeedUp::Cover kBrackets{0, 5, 30, 120, 360, 690, 1200};

}  // namespace

SpeedUp::Cover SpeedUp::getTotalItemArray(std::int64_t seconds) { return cover(seconds, kBrackets, kMinutes); }

// Picks greedily: the whole minutes left choose the band, and as many of its hourglass as fit are
// taken, or one that overshoots. 3700 seconds are 61 minutes, so one of 60 minutes goes first; the
// 100 seconds left take one of 1 minute and the last 40 another, which gives {2, 0, 1, 0, 0, 0,
// 0}. A time of 0 or less gives all zeros.
SpeedUp::Cover SpeedUp::cover(std::int64_t seconds, const Cover& bands, std::span<const std::int64_t> minutes) {
  Cover counts{};
  while (seconds > 0) {
    // `bands` must rise and begin at 0, or a short time would give index -1.
    const auto index = std::ranges::upper_bound(bands, seconds / kMinute) - bands.begin() - 1;
    const std::int64_t length = minutes[index] * kMinute;
    // At least one is taken, or the loop would never end: 300 seconds fall in the 15-minute band,
    // where the division gives 0.
    const std::int64_t count = std::max<std::int64_t>(1, seconds / length);
    counts[index] += count;
    seconds -= count * length;
  }
  return counts;
}

int SpeedUp::getTotalGemCost(std::int64_t seconds) { return priceOfItems(hourGlassIds, getTotalItemArray(seconds)); }

int SpeedUp::priceOfItems(std::span<const int> ids, const Cover& counts) {
  const Hash items = Datas::Instance().itemlist();
  double gems = 0;
  for (std::size_t index = 0; index < counts.size(); ++index)
    gems += double(counts[index]) * items.at(fmt::format("i{}.price", ids[index])).toInt();
  return engine::saturate<int>(gems);
}

int SpeedUp::atRate(int gems, float rate) {
  constexpr std::int64_t kScale = 10'000;
  // Rounded to ten-thousandths before use, since 0.8 as a float lies slightly above 0.8 and
  // rounding up would charge 81 for 100 gems.
  const std::int64_t scaled = rate > 0 ? engine::saturate<int>(std::nearbyint(rate * kScale)) : kScale;
  // A part of a gem is charged as a whole one: 101 gems at 0.85 come to 85.85 and cost 86.
  return engine::saturate<int>(double((gems * scaled + kScale - 1) / kScale));
}

float SpeedUp::rateOf(std::string_view key) {
  const float rate = GameMain::getSeed().child("shop_params").child(key).toFloat();
  return rate > 0 ? rate : 1;
}

GemPrice SpeedUp::priceOf(std::int64_t seconds, std::int64_t resources, float rate) {
  const auto sum = [](double forTime, double forResources) { return engine::saturate<int>(forTime + forResources); };
  return {.full = sum(getTotalGemCost(seconds), Utility::CalResourceGems(resources)),
          .charged = sum(getTotalGemDiscount(seconds, rate), Utility::CalResourceToGems(resources, rate))};
}

std::string SpeedUp::getItemListString(std::int64_t seconds) {
  return listOfItems(hourGlassIds, getTotalItemArray(seconds));
}

std::string SpeedUp::listOfItems(std::span<const int> ids, const Cover& counts) {
  // Decades, at the longest hourglass; only a broken timer asks for more.
  constexpr std::int64_t kMostOfAKind = 10'000;
  std::string list;
  for (std::size_t index = 0; index < counts.size(); ++index)
    for (std::int64_t used = 0; used < std::min(counts[index], kMostOfAKind); ++used)
      list += fmt::format("{}{}", list.empty() ? "" : ",", ids[index]);
  return list;
}

std::vector<int> SpeedUp::sortSpeedUpItems(std::int64_t seconds) { return offerOrder(seconds, hourGlassIds, kMinutes); }

std::vector<int> SpeedUp::offerOrder(std::int64_t seconds, std::span<const int> ids,
                                     std::span<const std::int64_t> minutes) {
  std::vector<int> order(ids.begin(), ids.end());
  const auto covering = std::ranges::lower_bound(minutes, seconds / kMinute);
  // For 100 minutes the first length that reaches is 150, at index 3, so the order starts 4, 3, 2,
  // 1 and goes on with 5, 6, 7. When no length reaches, the whole list is turned round.
  std::reverse(order.begin(),
               covering == minutes.end() ? order.end() : order.begin() + (covering - minutes.begin()) + 1);
  return order;
}

int SpeedUp::GetItemIndex(int itemId) {
  const auto found = std::ranges::find(hourGlassIds, itemId);
  return found == hourGlassIds.end() ? -1 : int(found - hourGlassIds.begin());
}

std::int64_t SpeedUp::secondsSaved(int itemId, std::int64_t remaining) {
  const int index = GetItemIndex(itemId);
  if (index < 0) return 0;
  if (index < kFixedHourglasses) return kMinutes[index] * kMinute;
  // Counts in whole minutes: 1000 seconds are 16 minutes, so id 95 saves 480 seconds and id 96
  // saves 240.
  return remaining / kMinute / (index == kFixedHourglasses ? 2 : 4) * kMinute;
}

}  // namespace vellgard
