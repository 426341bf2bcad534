/*
 * Answers whether a march may leave the current city, lists the troops on a tile and gives up
 * wilds. Slots and marches under way are counted on demand from Building and March, while the
 * troops on a tile are asked of the realm and arrive through a callback. Giving up a wild edits
 * the seed that init stored, and sendHome then has March read each changed node back into its
 * queues.
 */
#include "march/Attack.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "city/Building.h"
#include "core/Constant.h"
#include "march/March.h"

namespace vellgard {
namespace {

namespace Status = Constant::MarchStatus;

Shared<Attack::TileTroopInfo> readDefender(const Hash& defender) {
  const auto troop = makeShared<Attack::TileTroopInfo>();
  troop->general = defender["knightName"].toText();
  troop->alliance = defender["playerName"].toText();
  troop->from = defender["fromXCoord"].toText() + "," + defender["fromYCoord"].toText();
  troop->marchId = defender["marchId"].toText();
  troop->fromCityId = defender["fromCityId"].toText();
  troop->fromCitySequence = defender["cityType"].toText();
  troop->race = defender["race"].toInt();
  troop->star = defender["star"].toInt();
  const int status = defender["marchStatus"].toInt();
  // Only the player's own march can be recalled, and only once it stands on the tile; one still
  // outbound or already returning cannot.
  troop->canRecall = defender["playerId"].toInt() == Datas::Instance().tvuid() &&
                     (status == Status::DEFENDING || status == Status::MINING);
  return troop;
}

}  // namespace

// The highest rally spot level in the city is its number of slots: level 7 allows seven marches at
// once.
int Attack::marchSlots(int cityId) {
  return Building::instance().getMaxLevelForType(Constant::Building::RALLY_SPOT, cityId);
}

int Attack::marchesOut(int cityId) {
  const auto takesSlot = [cityId](const MarchVO& march) {
    return march.cityId == cityId && march.marchType != Constant::MarchType::CAMPAIGN;
  };
  return int(March::instance().getMarchListByFilter(takesSlot).size());
}

bool Attack::checkOverMarch() const {
  const int cityId = GameMain::instance().getCurCityId();
  return marchesOut(cityId) < marchSlots(cityId);
}

void Attack::wildernessView(const std::string& tileId, std::function<void(TileTroops)> callback) {
  LoomNet::reqWildernessView({tileId}, guard([callback = std::move(callback)](const Hash& answer) {
                               TileTroops troops;
                               for (const Hash& defender : answer["defenders"].values())
                                 troops.push_back(readDefender(defender));
                               callback(std::move(troops));
                             }));
}

void Attack::wildernessAbandon(int tileId, int x, int y, std::function<void(const Hash&)> handler,
                               std::function<void()> refused) {
  // Taken now and captured, so that the wild leaves the right city's list even if the player
  // switches cities before the answer comes.
  const int cityId = GameMain::instance().getCurCityId();
  const auto abandoned = [this, tileId, cityId, handler = std::move(handler)](const Hash& answer) {
    for (const auto& [cityKey, marchIds] : answer["returningMarches"])
      for (const Hash& marchId : marchIds.items()) sendHome(UpdateSeed::idInKey(cityKey), marchId.toInt());
    UpdateSeed::instance().update_seed(answer["updateSeed"]);
    if (const Hash wilds = seed.at(fmt::format("wilderness.city{}", cityId))) wilds.remove(fmt::format("t{}", tileId));
    if (handler) handler(answer);
  };
  // Turned down, as when another device of the ruler's gave the wild up first: its garrison may be on its way home.
  const auto turnedDown = [refused = std::move(refused)](const std::string&, const std::string&) {
    GameMain::instance().marchForceSeedUpdate();
    if (refused) refused();
  };
  LoomNet::reqWildernessAbandon({tileId, x, y, cityId}, guard(abandoned), afterRefusalDialog(guard(turnedDown)));
}

void Attack::sendHome(int cityId, int marchId) const {
  // The seed node takes the new times and the queued record supplies the old ones, so without
  // either nothing is changed.
  const Hash march = seed.at(fmt::format("outgoing_marches.c{}.m{}", cityId, marchId));
  const auto record = March::instance().getMarchInTotalCitites(marchId);
  if (!march || !record) return;
  // The way home takes as long as the old return leg. With arrival at 1000, return at 1600 and now
  // 5000, way is 600: the march is dated 4400 to 5000 outbound and is home at 5600.
  const std::int64_t now = GameMain::unixtime(), way = record->returnUnixTime - record->destinationUnixTime;
  march.setLeaf("marchUnixTime", now - way);
  march.setLeaf("destinationUnixTime", now);
  march.setLeaf("returnUnixTime", now + way);
  march.setLeaf("marchStatus", Status::RETURNING);
  // Merges the rewritten node into the queued march, whose clock would otherwise still run on the
  // old times.
  March::instance().syncSeedMarch(cityId, marchId);
}

bool Attack::wildernessBuildCityCheck(int x, int y) const {
  const auto isHeadingThere = [x, y](const MarchVO& march) {
    return march.toXCoord == x && march.toYCoord == y && !march.isEncamped() && !march.isReturning();
  };
  return March::instance().getMarchListByFilter(isHeadingThere).empty();
}

}  // namespace vellgard
