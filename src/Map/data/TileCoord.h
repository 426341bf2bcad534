// Tile coordinates, and the names by which the server and the map's scenes know tiles and blocks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellgard {

/// Column and row, from 1.
struct TileCoord {
  int x = 0, y = 0;

  bool isOnMap() const;
  /// The nearest tile of the map.
  TileCoord clamped() const;
  /// "l_17_t_204".
  std::string name() const;
  /// The two numbers of a tile's or block's name, or of a longer name that starts with one.
  static std::optional<TileCoord> ofName(std::string_view name);
  bool operator==(const TileCoord&) const = default;
};

}  // namespace vellgard
