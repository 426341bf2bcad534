// The parts of a refresh that concern the player's marches and those heading for the player.
#include "Map/controller/IWorldController.h"
#include "Views/Common/VistaMenuPane.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "app/CurrentCity.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "bosses/WarHallController.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "items/MyItems.h"
#include "march/March.h"
#include "march/Watchtower.h"
#include "quests/Quests.h"
#include "troops/GDS_Troop.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

namespace Status = Constant::MarchStatus;
namespace Type = Constant::MarchType;

constexpr int ruinTile = 52;

/// Times and counts come from the wire, so sums of them must not overflow.
std::int64_t shifted(std::int64_t value, std::int64_t plus, std::int64_t minus = 0) {
  return std::int64_t(std::uint64_t(value) + std::uint64_t(plus) - std::uint64_t(minus));
}

std::string returnKey(int troopType) { return fmt::format("unit{}Return", troopType); }

std::vector<int> troopTypes() {
  std::vector<int> types;
  for (const auto& troop : GDS_Troop::instance().GetUnitsList()) types.push_back(troop->typeId);
  return types;
}

/// Applies the server's news of one march to the seed.
class MarchUpdate {
 public:
  MarchUpdate(Hash playerSeed, const std::string& cityKey, std::string key, Hash news)
      : seed(std::move(playerSeed)),
        update(std::move(news)),
        marchKey(std::move(key)),
        cityMarches(seed["outgoing_marches"].child(cityKey)),
        march(cityMarches.child(marchKey)),
        cityId(UpdateSeed::idInKey(cityKey)),
        marchId(UpdateSeed::idInKey(marchKey)) {}

  void apply() {
    if (update["score"] && cityMarches && !march) return addIncoming();
    const int status = update["marchStatus"].toInt();
    if (const Hash incoming = seed["queue_atkinc"]; status == Status::INACTIVE && incoming.child(marchKey)) {
      incoming.remove(marchKey);
      return updateMarchWithElse();
    }

    if (update["fght"]) countSurvivors();
    if (update["conquered"].toInt() == 1) return conquer();
    if (status == Status::MINING || status == Status::DEFENDING) return stayAtTarget(status);
    if (!update["marchStatus"] || status != Status::INACTIVE) {
      if (update["fromPlayerId"] && update["fromPlayerId"].toInt() == Datas::Instance().tvuid())
        return completeMarchOfOtherCity();
      if (update["type"].toInt() == Type::REINFORCE || update["marchType"].toInt() == Type::CAMPAIGN) return;
    }
    updateMarchWithElse();
  }

 private:
  void sync() const { March::instance().syncSeedMarch(cityId, marchId); }
  Hash ofCity(const char* table) const { return seed[table].child(keyOfCity(cityId)); }

  /// Takes both leaves from the update, if it has both.
  void copyPair(const char* first, const char* second) const {
    if (!update[first] || !update[second]) return;
    march.setLeaf(first, update[first].value());
    march.setLeaf(second, update[second].value());
  }

  void addIncoming() const {
    const Hash players = seed["players"];
    if (const auto senders = update["players"].keys(); players && !senders.empty() && !players[senders.front()])
      players.set(senders.front(), update["players"][senders.front()]);
    if (!seed["queue_atkinc"]) return;
    seed["queue_atkinc"].set(marchKey, update);
    if (update["marchType"].toInt() == Type::ATTACK) Watchtower::instance().UpdateAtkinc(marchKey, update, seed);
  }

  void countSurvivors() const {
    const Hash side = update.at("fght.s1");
    const Hash survivors = Hash::make();
    for (const int race : {Datas::Instance().getRaceId(), 4, 5})
      for (const auto& [unitKey, counts] : side.child(fmt::format("r{}", race)))
        if (!survivors[unitKey]) survivors.set(unitKey, counts.child("a1"));

    if (march) March::instance().clearMarchReturnCount(march);
    for (const auto& [unitKey, count] : survivors) {
      const int troopType = UpdateSeed::idInKey(unitKey);
      if (march) {
        march.set(returnKey(troopType), count);
        March::instance().updateMarchVOReturn(cityId, marchId, std::to_string(troopType), count.toLong());
      } else if (const Hash atHome = ofCity("units").child(fmt::format("unt{}", troopType))) {
        atHome.setValue(shifted(atHome.toLong(), count.toLong()));
      }
    }
  }

  void conquer() const {
    if (!march) return;
    march.setLeaf("marchStatus", Status::DEFENDING);
    sync();
    const int tileType = march["toTileType"].toInt();
    const std::string tileId = march["toTileId"].toText();
    const Hash wilds = ofCity("wilderness");
    if (tileType == Constant::TileType::CITY || tileType == ruinTile || !wilds || wilds["t" + tileId]) return;
    wilds.set("t" + tileId, Hash{{"tileId", tileId},
                                 {"xCoord", march["toXCoord"].value()},
                                 {"yCoord", march["toYCoord"].value()},
                                 {"tileType", march["toTileType"].value()},
                                 {"tileLevel", march["toTileLevel"].value()}});
    if (auto* world = GameMain::instance().GetWorldController()) world->Repaint(true);
  }

  /// A march that stays where it went takes the realm's times: one hastened on another device reached the target
  /// earlier than this one counted, and its way home starts from there.
  void stayAtTarget(int status) const {
    if (!march) return;
    march.setLeaf("marchStatus", status);
    for (const char* time : {"marchUnixTime", "destinationUnixTime", "returnUnixTime"})
      if (const Hash given = update[time]) march.setLeaf(time, given.value());
    if (status == Status::DEFENDING) {
      bringEveryoneBack();
      if (const Hash incoming = seed["queue_atkinc"]) incoming.set(marchKey, march);
    }
    sync();
  }

  /// The counts are copied, so that a later change of the returning troops leaves the troops sent as they were.
  void bringEveryoneBack() const {
    for (const int type : troopTypes())
      march.set(returnKey(type), Global::CopyHashObject(march[fmt::format("unit{}Count", type)]));
  }

  void completeMarchOfOtherCity() const {
    const Hash own = seed["outgoing_marches"].child(fmt::format("c{}", update["fromCityId"].toInt())).child(marchKey);
    if (!own) return;
    for (const auto& [key, field] : update)
      if (!own[key]) own.set(key, field);
    own.setLeaf("marchId", std::to_string(marchId));
  }

  void updateMarchWithElse() const {
    if (!march) return;
    if (const Hash arrival = update["newArrivalTime"]) {
      march.setLeaf("marchUnixTime",
                    shifted(march["marchUnixTime"].toLong(), arrival.toLong(), march["destinationUnixTime"].toLong()));
      march.setLeaf("destinationUnixTime", arrival.value());
    }
    const int oldStatus = march["marchStatus"].toInt();
    // The war hall in front lists the rallies that this march may belong to: a march that turns back or is already
    // home, as when a rally's leader leaves the alliance, has left its rally, so the hall asks again.
    const int newStatus = update["marchStatus"] ? update["marchStatus"].toInt() : oldStatus;
    const bool leftTarget = newStatus != oldStatus && (newStatus == Status::RETURNING || newStatus == Status::INACTIVE);
    if (oldStatus == Status::RETURNING || leftTarget) refreshWarHall();
    for (const auto& [itemKey, quantity] : update["minerals"])
      MyItems::instance().AddItem(UpdateSeed::idInKey(itemKey), quantity.toInt());

    if (const Hash status = update["marchStatus"]) {
      march.set("marchStatus", status);
      changeStatus(oldStatus, status.toInt());
      takeReturningTroops();
      return March::instance().setMarchReturn(cityId, marchId);
    }
    for (const int type : troopTypes())
      if (const Hash count = update[fmt::format("u{}", type)]) march.setLeaf(returnKey(type), count.toInt());
    sync();
  }

  static void refreshWarHall() {
    const auto pane = MenuMgr::Instance().GetCurVistaMenu();
    if (!pane || pane->MenuName != "WarHall") return;
    if (const auto controller = pane->node().get<WarHallController>()) controller->RefreshFromManagerWindow();
  }

  void changeStatus(int oldStatus, int newStatus) const {
    switch (march["marchType"].toInt()) {
      case Type::TRANSPORT:
        bringEveryoneBack();
        return copyPair("returnUnixTime", "destinationUnixTime");
      case Type::REINFORCE:
      case Type::GUILD_REINFORCE_CASTLE:
        if (newStatus == Status::RETURNING) startWayHome();
        return sync();
      case Type::ATTACK:
        // An attack that comes back from its target keeps the realm's times: one hastened on another device fought
        // there earlier than this one counted.
        if (newStatus == Status::SITUATION_CHANGED || (newStatus == Status::RETURNING && oldStatus != Status::MINING))
          copyPair("returnUnixTime", "destinationUnixTime");
        if (oldStatus == Status::MINING && newStatus == Status::RETURNING) startWayHome();
        return;
      case Type::RALLYBOSS:
      case Type::RALLYBOSSJOINTEAM:
        return changeRallyStatus(oldStatus, newStatus);
      case Type::GUILD_JOIN_SIEGE:
        // A troop whose ruler leaves the alliance turns back on the siege's road; the times that it had were those
        // of the siege's arrival, so the update's times bring it home when the realm does.
        if (newStatus == Status::RETURNING) {
          copyPair("returnUnixTime", "destinationUnixTime");
          if (update["returnUnixTime"] && update["marchUnixTime"])
            march.setLeaf("marchUnixTime", update["marchUnixTime"].value());
        }
        return;
      default:
        return;
    }
  }

  /// Moves the times of a march that waited at its target, as if it had only just arrived.
  void startWayHome() const {
    const std::int64_t leaves = update["returningTime"] ? update["returningTime"].toLong() : GameMain::unixtime();
    const std::int64_t way = shifted(march["returnUnixTime"].toLong(), 0, march["destinationUnixTime"].toLong());
    march.setLeaf("returnUnixTime", shifted(leaves, way));
    march.setLeaf("destinationUnixTime", leaves);
    march.setLeaf("marchUnixTime", shifted(leaves, 0, way));
  }

  /// A rally's leader sets out from his castle, and those who joined him there go with him; whoever turns back, from
  /// the castle, the road or the fight, comes home at the time that the update names.
  void changeRallyStatus(int oldStatus, int newStatus) const {
    const bool setsOut = newStatus == Status::RALLYBOSS_ATTACK &&
                         (oldStatus == Status::RALLYBOSS_RALLY || oldStatus == Status::RALLYBOSSCHANGE);
    const bool turnsBack = newStatus == Status::RETURNING;
    const Hash arrival = update["destinationUnixTime"];
    if (arrival && (setsOut || turnsBack)) march.setLeaf("destinationUnixTime", arrival.value());
    if (arrival && setsOut) march.setLeaf("marchUnixTime", GameMain::unixtime());
    if (setsOut) copyPair("toXCoord", "toYCoord");
    const Hash home = update["returnEta"] ? update["returnEta"] : update["returnUnixTime"];
    if ((setsOut || turnsBack) && home) march.set("returnUnixTime", home);
  }

  /// An update that names any returning troops names them all.
  void takeReturningTroops() const {
    const std::vector<int> types = troopTypes();
    if (std::ranges::none_of(types, [&](int type) { return bool(update[returnKey(type)]); })) return;
    for (const int type : types)
      if (const std::string key = returnKey(type); march[key] || update[key]) march.setLeaf(key, update[key].toInt());
  }

  Hash seed;
  Hash update;
  std::string marchKey;
  Hash cityMarches;
  /// The seed's record of the march, if it is one of the player's own.
  Hash march;
  int cityId;
  int marchId;
};

}  // namespace

int UpdateSeed::idInKey(std::string_view key) { return key.empty() ? 0 : Global::INT32(key.substr(1)); }

void UpdateSeed::update_march(const Hash& updateMarch) {
  for (const auto& [cityKey, marches] : updateMarch)
    for (const auto& [marchKey, update] : marches)
      if (update) MarchUpdate(seed, cityKey, marchKey, update).apply();
  if (spend(needCheckQuestCntForMarch)) Quests::instance().checkForMarch();
}

void UpdateSeed::updateMarchId(const Hash& outgoing) {
  const Hash held = seed["outgoing_marches"];
  if (!held) return;
  for (const auto& [cityKey, marches] : outgoing)
    for (const Hash& march : marches.values()) {
      const std::string marchKey = "m" + march["marchId"].toText();
      if (march["marchStatus"].toInt() == Status::INACTIVE) {
        held.ensure(cityKey).set(marchKey, march);
        continue;
      }
      // The realm lists the marches under way with every refresh: one that this game has not heard of was sent from
      // another device of the ruler's. One that ended here is over, whatever an older answer still says.
      const int marchId = march["marchId"].toInt();
      if (held.child(cityKey).child(marchKey) || March::instance().endedHere(marchId) ||
          march["returnUnixTime"].toLong() <= GameMain::unixtime())
        continue;
      held.ensure(cityKey).set(marchKey, march);
      March::instance().addMarchFromElsewhere(idInKey(cityKey), marchId);
    }
}

void UpdateSeed::update_atkinc(const Hash& incoming) {
  // Whoever still holds the old list sees the new attacks too.
  if (const Hash old = seed["queue_atkinc"])
    for (const auto& [key, march] : incoming) old.set(key, march);
  seed.set("queue_atkinc", incoming);
  Watchtower::instance().SynDataWithSeed();
}

}  // namespace vellgard
