// What stands on the blocks of the map that a client looks at.
#include <fmt/format.h>

#include "realm/Feature.h"
#include "realm/world/Tile.h"

namespace realm {
namespace {

Json userEntry(Player& ruler) {
  Json badges = Json::array();
  for (const Json& badge : at(ruler.seed(), "gloryIcons")) badges.push_back(badge);
  return {{"n", ruler.name()},
          {"m", ruler.might()},
          {"t", ruler.level()},
          {"r", ruler.race()},
          {"a", integer(ruler.seed(), "player.allianceId")},
          {"w", integer(ruler.seed(), "player.warStatus")},
          {"cas", integer(ruler.seed(), "castar.castarValue")},
          {"g", integer(ruler.seed(), "gloryValue")},
          {"c", std::move(badges)},
          {"ag", 0}};
}

/// Every key is always sent: the client keeps whatever a newer record leaves out.
Json tileRecord(World& world, const Tile& tile) {
  const auto holder = holderOf(world, tile);
  return {{"tileId", tile.id()},
          {"xCoord", tile.x},
          {"yCoord", tile.y},
          {"tileType", static_cast<int>(tile.kind)},
          {"tileLevel", tile.level},
          {"tileCate", tile.mineCategory},
          {"tileProvinceId", tile.province()},
          {"tileUserId", tile.ownerId},
          {"tileCityId", tile.cityId},
          {"tileAllianceId", holder ? integer(holder->player().seed(), "player.allianceId") : 0},
          {"cityName", tile.isPlayerCity() ? holder->name() : ""},
          {"tileImgName", tile.isPlayerCity() ? text(at(holder->own("map"), "tileImgName")) : ""},
          {"forbiddenZone", 0}};
}

Json fetchMapTiles(Call& call) {
  call.player();
  computerLords(call.world);
  Json tiles = Json::object(), users = Json::object();
  for (const Tile& tile : tilesAt(call.world, spotsOfBlocks(call.form.text("blocks")))) {
    tiles[fmt::format("l_{}_t_{}", tile.x, tile.y)] = tileRecord(call.world, tile);
    if (tile.ownerId != 0) users[keyOf("u", tile.ownerId)] = userEntry(call.world.player(tile.ownerId));
  }
  return {{"data", std::move(tiles)},
          {"userInfo", std::move(users)},
          {"allianceNames", Json::object()},
          {"allianceMights", Json::object()}};
}

const Feature mapTiles("mapTiles", [](Feature& feature) { feature.endpoint("fetchMapTiles.php", fetchMapTiles); });

}  // namespace
}  // namespace realm
