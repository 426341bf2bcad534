// The answers that a spoiled game has lost, delayed, repeated, cut short, damaged or emptied.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "realm/Console.h"

namespace drive {

/// The text of a request's field as the same play gives it in every run and on every machine. The realm's address in
/// the links that it holds becomes "realm"; and where a report of the game's own failures quotes what came before, it
/// keeps neither the ports of the realm's sockets that a quoted answer names nor what a quoted form tells of the
/// machine, or the signature that covers that.
std::string steadyText(std::string_view text, std::string_view origin);

/// The answer with the array or object at the dotted path, such as "seed.LadderWar.0", made empty: `[]` when `asArray`,
/// as the realm writes an empty record, or `{}`. Nothing when the answer holds no array or object there.
std::optional<std::string> emptiedAt(const std::string& text, std::string_view path, bool asArray);

/// Loses, delays, repeats, cuts short or damages one request in ten, where damage removes or retypes a field, or
/// empties an array or an object or makes it the other empty kind. Each request has dice of its own, drawn from what
/// it asks and how often the same was asked before, so that the order in which simultaneous requests arrive does not
/// matter, and a request sent again after its answer was lost meets other dice. What differs from run to run without
/// the game playing otherwise is left out, as `steadyText` leaves it, and so are the fields that tell of the machine
/// and the signature that covers them: so a seed spoils alike in every run and on every machine. `drawn` hears the seed
/// of each request's dice, on the realm's threads, one at a time.
realm::Console::Mischief spoilOneInTen(unsigned seed, const std::string& realmUrl,
                                       std::function<void(unsigned)> drawn = {});

/// The seeds of the dice that a spoiled game's requests drew, folded into one number. Requests that arrive together
/// come in either order, and bundles and translations wait for no turn at all, so the fold heeds which seeds were drawn
/// and how often, but not their order: two runs of one game that drew the same dice leave the same trail.
class DiceTrail {
 public:
  void add(unsigned dice);
  std::uint64_t trail() const { return trail_; }
  int count() const { return count_; }

 private:
  std::uint64_t trail_ = 0;
  int count_ = 0;
};

}  // namespace drive
