/*
 * Holds coordinates to the map's bounds and converts them to names and back. Parsing takes one
 * labelled number at a time off the front of a shrinking view, so the column must be read before
 * the row.
 */
#include "Map/data/TileCoord.h"

#include <algorithm>
#include <charconv>

#include "core/Constant.h"

namespace vellgard {
namespace {

/// Takes a word, a number and their underscores off the front.
std::optional<int> takeLabelledNumber(std::string_view& rest) {
  const auto gap = rest.find('_');
  if (gap == std::string_view::npos) return std::nullopt;
  int number = 0;
  const auto [end, error] = std::from_chars(rest.data() + gap + 1, rest.data() + rest.size(), number);
  rest.remove_prefix(end - rest.data());
  // A number has to stop at an underscore or at the end, so "l_17a_t_204" is refused.
  if (error != std::errc() || !(rest.empty() || rest.front() == '_')) return std::nullopt;
  if (!rest.empty()) rest.remove_prefix(1);
  return number;
}

}  // namespace

bool TileCoord::isOnMap() const { return *this == clamped(); }

TileCoord TileCoord::clamped() const {
  return {std::clamp<int>(x, 1, Constant::Map::WIDTH), std::clamp<int>(y, 1, Constant::Map::HEIGHT)};
}

std::string TileCoord::name() const { return fmt::format("l_{}_t_{}", x, y); }

std::optional<TileCoord> TileCoord::ofName(std::string_view name) {
  const auto x = takeLabelledNumber(name);
  // Goes on where the first call stopped: of "l_17_t_204" only "t_204" is left.
  const auto y = x ? takeLabelledNumber(name) : std::nullopt;
  if (!y) return std::nullopt;
  return TileCoord{*x, *y};
}

}  // namespace vellgard
