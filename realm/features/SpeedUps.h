/// Hourglasses and gems on timers of any kind, and the price of time and resources.
#pragma once

#include "realm/Feature.h"

namespace realm {

/// A running timer, as its feature hands it over to be shortened.
struct Timer {
  Time end = 0;
  /// Moves the end, never to before now. Usually shifts the stored times and calls `World::reschedule`.
  std::function<void(Time newEnd)> moveEnd;
  /// Once a purchase with gems has ended it: adds to the answer what the end set off that the device would otherwise
  /// hear of only with its next refresh. May be empty.
  std::function<void(Json& answer, const std::string& device)> tellEnded;
};

/// Lets one kind of timer be sped up. Define one at namespace scope, beside the feature:
///
///     const SpeedUpKind speedUp(SpeedUpKind::Research, [](Call& call) { ... return Timer{end, moveEnd}; });
///
/// The function finds the timer that the request means, or refuses. An hourglass names it in a field of its own
/// ("tid", "fid", "mid"); a purchase with gems names only the city, and a march.
struct SpeedUpKind {
  /// As in the field "act".
  enum Action { Construction = 1, Research = 3, Training = 4, Fortifying = 9, March = 10, Scout = 11, Scan = 12 };
  SpeedUpKind(Action action, std::function<Timer(Call&)> find);
};

/// The gems that skip a time and buy an amount of resources, at the rate under that key of "shop_params".
Amount gemPrice(Player& player, Time seconds, Amount resources, const std::string& rateKey);

/// The rate under that key of "shop_params", in single precision as the client reads it; 1 when there is none or it
/// is not above 0.
float shopRate(Player& player, const std::string& rateKey);

/// A price in gems at a rate: the rate in ten-thousandths, halves to even, and the product rounded up to a whole gem.
Amount atRate(Amount gems, float rate);

}  // namespace realm
