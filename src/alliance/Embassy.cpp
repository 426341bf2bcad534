/*
 * Tells whether the player is in an alliance and lists the allied troops standing in the current
 * city, both read from the seed that init stored. The list is worked out by filtering the seed's
 * marches, so init has to come first.
 */
#include "alliance/Embassy.h"

#include "app/GameMain.h"
#include "core/Global.h"
#include "core/constants/World.h"
#include "troops/GDS_Troop.h"

namespace vellgard {

namespace {

constexpr int kUpkeep = 4;

}  // namespace

bool Embassy::isInAlliance() const {
  const Hash diplomacy = seed ? seed.child("allianceDiplomacies") : Hash();
  return diplomacy && diplomacy.child("allianceId").toInt() != 0;
}

// Outside an alliance the result is nullopt; in one without marches or guests it is an empty list,
// and callers can tell the two apart.
std::optional<std::vector<Embassy::EncampedAlliesInfo>> Embassy::encampedAllies() const {
  if (!isInAlliance()) return std::nullopt;
  std::vector<EncampedAlliesInfo> allies;
  const int cityId = GameMain::instance().getCurCityId();
  const Hash marches = seed.child("queue_atkinc");
  if (!marches) return allies;
  const GDS_Troop& troops = GDS_Troop::instance();
  for (const Hash& march : marches.values()) {
    const Hash status = march.child("marchStatus");
    // Kept are marches bound for this city, already DEFENDING, and not sent from this same city.
    if (march.child("toCityId").toInt() != cityId || !status || status.toInt() != Constant::MarchStatus::DEFENDING ||
        march.child("fromCityId").toInt() == cityId)
      continue;
    EncampedAlliesInfo ally;
    for (const std::string& key : troops.GetTroopData("u").keys()) {
      // A key such as "u6" gives "6", which names the march's field "unit6Count".
      const std::string id = key.substr(1);
      if (const Hash count = march.child("unit" + id + "Count"))
        ally.upkeep += count.toInt() * troops.GetAttributeFromAttrType("u", Global::INT32(Value(id)), kUpkeep);
    }
    ally.allyName = seed.at("players").child("u" + march.child("fromPlayerId").toText()).child("n").toText();
    ally.x = march.child("fromXCoord").toText();
    ally.y = march.child("fromYCoord").toText();
    ally.raceId = march.child("fromRace").toInt();
    allies.push_back(std::move(ally));
  }
  return allies;
}

}  // namespace vellgard
