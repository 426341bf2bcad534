// What stands on the blocks of the map that a client looks at.
#include <fmt/format.h>

#include "realm/Feature.h"
#include "realm/features/AllianceWar.h"
#include "realm/features/Alliances.h"
#include "realm/server/Crypto.h"
#include "realm/world/Tile.h"

namespace realm {
namespace {

// The client's short keys for a ruler, read from his seed as it stands at the call.
// `fetchMapTiles` files the result under his id, so one entry serves all of his tiles in the
// answer.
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
  // No holder means alliance 0. The name and the image below follow `holder` unchecked, so they
  // count on a player's city having one; on other tiles the conditional does not reach them.
  const auto holder = holderOf(world, tile);
  Json record = factsOf(tile);
  record.update({{"tileProvinceId", tile.province()},
                 {"tileUserId", tile.ownerId},
                 {"tileCityId", tile.cityId},
                 {"tileAllianceId", holder ? integer(holder->player().seed(), "player.allianceId") : 0},
                 {"cityName", tile.isPlayerCity() ? holder->name() : ""},
                 {"tileImgName", tile.isPlayerCity() ? text(at(holder->own("map"), "tileImgName")) : ""},
                 {"forbiddenZone", 0}});
  return record;
}

/// The client hashes its three texts in an order that it draws, with two secrets that it shares with the realm, and
/// names that order after the hash: "<hash>_changed|blocks|lang".
void checkHash(const Call& call) {
  const std::string& signature = call.form.text("encryption");
  // Without an underscore `find` gives npos, which becomes the length of the text here. The clamp
  // in the next statement then keeps `substr` in range, and the empty order is refused for not
  // naming three texts.
  const std::size_t end = std::min(signature.find('_'), signature.size());
  const std::vector<std::string_view> order =
      split(std::string_view(signature).substr(std::min(end + 1, signature.size())), '|');
  require(order.size() == 3, "the map request's hash names no order", Refusal::Untrusted);
  const Content& content = call.world.content();
  std::string value;
  for (std::size_t i = 0; i < order.size(); ++i) {
    require(order[i] == "blocks" || order[i] == "changed" || order[i] == "lang", "the map request's hash is malformed",
            Refusal::Untrusted);
    // The first secret goes in after the second text, whichever that is: for changed|blocks|lang
    // the value is changed, blocks, first secret, lang. That is hashed, and its hex digest with
    // the second secret behind it is hashed again.
    value += call.form.textOr(order[i]);
    if (i == 1) value += content.key("mapHashFirst");
  }
  const std::string expected = crypto::md5Hex(crypto::md5Hex(value) + content.key("mapHashSecond"));
  require(crypto::sameDigest(signature.substr(0, end), expected), "the map request's hash is wrong",
          Refusal::Untrusted);
}

// The hash is checked before `blocks` is parsed, and the castles are raised before the tiles are
// read, so that `seen` reflects what that call changed.
Json fetchMapTiles(Call& call) {
  call.player();
  checkHash(call);
  allianceWar::raiseRealmCastles(call.world);
  Json tiles = Json::object(), users = Json::object(), allianceNames = Json::object(), allianceMights = Json::object();
  const std::vector<Tile> seen = tilesAt(call.world, spotsOfBlocks(call.form.text("blocks")));
  for (const Tile& tile : seen) {
    tiles[fmt::format("l_{}_t_{}", tile.x, tile.y)] = tileRecord(call.world, tile);
    // Unowned tiles stay in the answer with tileUserId 0, but add nothing to userInfo.
    if (tile.ownerId == 0) continue;
    Player& holder = call.world.player(tile.ownerId);
    users[keyOf("u", tile.ownerId)] = userEntry(holder);
    // The popup of a holder's tile names his alliance from these.
    if (const int alliance = allianceOf(holder); alliance != 0 && !allianceNames.contains(keyOf("a", alliance))) {
      allianceNames[keyOf("a", alliance)] = allianceName(call.world, alliance);
      allianceMights[keyOf("a", alliance)] = allianceMight(call.world, alliance);
    }
  }
  Json answer{{"data", std::move(tiles)},
              {"userInfo", std::move(users)},
              {"allianceNames", std::move(allianceNames)},
              {"allianceMights", std::move(allianceMights)}};
  // The castles come last, since this call works on the finished answer and on the tiles already
  // read.
  allianceWar::addCastles(call.world, seen, answer);
  return answer;
}

const Feature mapTiles("mapTiles", [](Feature& feature) { feature.endpoint("fetchMapTiles.php", fetchMapTiles); });

}  // namespace
}  // namespace realm
