// The realm of the alliance war's tests: established rulers, and two alliances that hold a wood each.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "realm/features/AllianceWar.h"
#include "realm/features/Alliances.h"
#include "realm/features/Mail.h"
#include "tests/realm/RealmClient.h"

namespace realm {

constexpr int kArchers = 6;
/// The march kind of a siege's battle at the wall, as its reports carry it.
constexpr int kSiegeBattle = 13;
/// The wood on which Oakhearts build their castle.
constexpr int kOakKeep = 5'001;

/// A realm of established rulers, who arrive while its first war runs.
class EstablishedRealm : public RealmClient {
 protected:
  void SetUp() override { open(); }
  void TearDown() override { EXPECT_TRUE(problems().empty()) << fmt::format("{}", fmt::join(problems(), "\n")); }

  Json seed(const char* device) { return postFrom(device, "getSeed.php", "tvuid=" + idOf(device)).at("seed"); }
  Json siege(const char* device) { return postFrom(device, "allianceSiege.php", "_ac=getSiege").at("data"); }
  /// The reports of one march kind in the ruler's mail.
  std::vector<Json> reportsOfKind(const char* device, int marchType) {
    std::vector<Json> found;
    const Json answer = postFrom(device, "getReport.php", "maxMailId=0");
    for (const auto& [key, entry] : answer.at("arReports").items())
      if (integer(entry, "marchType") == marchType) found.push_back(entry);
    return found;
  }
  /// How many of the device's reports of a kind tell of a march that came home unfought.
  std::size_t turnedBack(const char* device, int marchType) {
    std::size_t count = 0;
    for (const Json& report : reportsOfKind(device, marchType))
      if (integer(report, "marchTypeState") == mail::kTurnedBack) ++count;
    return count;
  }
};

/// ann founds Oakhearts and takes bert in; cora founds Elmhearts, once the war that they found has ended. Both
/// chancellors hold a wood, and both alliances have points to build with.
class War : public EstablishedRealm {
 protected:
  void SetUp() override {
    EstablishedRealm::SetUp();
    for (const char* device : {"ann", "bert", "cora"}) signUp(device);
    // Established rulers lead small alliances of their own: they leave them first.
    for (const char* device : {"ann", "bert", "cora"})
      ASSERT_EQ(refusal(postFrom(device, "allianceLeave.php", "")), "ok");
    // Castles are built while no war runs: after the first, which ends within five days.
    now_ += 5 * 86'400;
    ASSERT_EQ(refusal(postFrom("ann", "allianceCreate.php", "allianceName=Oakhearts&cityId=" + cityOf("ann"))), "ok");
    ASSERT_EQ(refusal(postFrom("cora", "allianceCreate.php", "allianceName=Elmhearts&cityId=" + cityOf("cora"))), "ok");
    play([&](World& world) {
      Player& bert = *world.playerOfDevice("bert");
      bert.capital().addTroops(kArchers, 5'000);
      oak_ = allianceOf(*world.playerOfDevice("ann"));
      elm_ = allianceOf(*world.playerOfDevice("cora"));
      for (int id : {oak_, elm_}) allianceRecord(world, id)["points"]["aep"] = 2'000;
      int tile = 5'000;
      for (const char* device : {"ann", "cora"}) {
        City home = world.playerOfDevice(device)->capital();
        ++tile;
        home.seed("wilderness")[keyOf("t", tile)] = {
            {"tileId", tile}, {"xCoord", tile % 100}, {"yCoord", tile / 100}, {"tileType", 20}, {"tileLevel", 5}};
      }
      for (const auto& [key, knight] : bert.capital().seed("knights").items()) {
        (knight_ ? otherKnight_ : knight_) = static_cast<int>(integer(knight, "knightId"));
        if (otherKnight_) break;
      }
    });
    ASSERT_EQ(refusal(postFrom("bert", "allianceJoinRequest.php", "requestToAllianceId=" + std::to_string(oak_))),
              "ok");
    ASSERT_EQ(refusal(postFrom("ann", "alliancePendingAction.php", "actionType=approve&targetUserIds=" + idOf("bert"))),
              "ok");
  }

  /// Both alliances build their castles; in the war, ann lays siege to Elmhearts' and bert joins it. The siege's row.
  Json besiegeElmhearts() {
    EXPECT_EQ(build("ann", 5'001), "ok");
    EXPECT_EQ(build("cora", 5'002), "ok");
    openWar();
    EXPECT_EQ(refusal(postFrom("ann", "allianceSiege.php", "_ac=start&toAllianceId=" + std::to_string(elm_))), "ok");
    const Json row = siege("bert").at("siege");
    EXPECT_EQ(join(row), "ok");
    return row;
  }

  /// Gives the ruler's capital `soldiers` more archers; the id of its first knight, to lead them.
  int armed(const char* device, int soldiers) {
    int knight = 0;
    play([&](World& world) {
      City home = world.playerOfDevice(device)->capital();
      home.addTroops(kArchers, soldiers);
      for (const auto& [key, entry] : home.seed("knights").items()) {
        knight = static_cast<int>(integer(entry, "knightId"));
        break;
      }
    });
    return knight;
  }

  /// A march of `soldiers` archers led by the city's first knight to a castle, Oakhearts' unless told another.
  std::string toCastle(const char* device, int type, int soldiers, int castle = kOakKeep) {
    const int knight = armed(device, soldiers);
    // The war's attack and its reinforcement go by the war's own action, which names the kind.
    const char* action = type == allianceWar::kAttackCastle ? "march" : "reinforce";
    return refusal(postFrom(device, "allianceWar.php",
                            fmt::format("_ac={}&cid={}&xcoord={}&ycoord={}&u{}={}&kid={}", action, cityOf(device),
                                        castle % 100, castle / 100, kArchers, soldiers, knight)));
  }

  /// The next war opens two days after the first has ended.
  void openWar() { now_ += 2 * 86'400; }
  std::string build(const char* device, int tile) {
    return refusal(
        postFrom(device, "buildCastle.php", "cid=" + cityOf(device) + "&tid=" + std::to_string(tile) + "&cname=Keep"));
  }
  std::string join(const Json& siegeRow, int knight = 0) {
    return refusal(postFrom("bert", "march.php",
                            fmt::format("cid={}&type=1001&xcoord={}&ycoord={}&u{}=100&kid={}", cityOf("bert"),
                                        integer(siegeRow, "toXCoord"), integer(siegeRow, "toYCoord"), kArchers,
                                        knight ? knight : knight_)));
  }

  int oak_ = 0, elm_ = 0, knight_ = 0, otherKnight_ = 0;
};

}  // namespace realm
