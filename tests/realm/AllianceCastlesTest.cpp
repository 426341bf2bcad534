// The castles of the realm's own alliances: they stand on the map from its first look, and the war's doings with
// them wait until somebody looks at the war.
#include <gtest/gtest.h>

#include "realm/features/AllianceWar.h"
#include "realm/features/March.h"
#include "tests/realm/RealmClient.h"

namespace realm {
namespace {

constexpr Spot kBastion{408, 404}, kEmberkeep{416, 418};
constexpr int kArchers = 6;

class RealmCastles : public RealmClient {
 protected:
  void SetUp() override {
    open();
    signUp("dan");
  }
  void TearDown() override { EXPECT_TRUE(problems().empty()) << fmt::format("{}", fmt::join(problems(), "\n")); }

  /// The castles among the tiles of the blocks around both castles, by name.
  std::map<std::string, Json> castlesOnMap() {
    const std::string blocks = "bl_405_bt_400,bl_415_bt_415";
    const std::string digest =
        crypto::md5Hex(crypto::md5Hex("en" + blocks + content_.key("mapHashFirst")) + content_.key("mapHashSecond"));
    const std::string fields =
        "mobileid=dan&blocks=" + blocks + "&changed=&lang=en&encryption=" + digest + "_lang|blocks|changed";
    const Json answer = send("fetchMapTiles.php", envelopeOf(fields, content_.key("signingKey"), false));
    std::map<std::string, Json> castles;
    for (const auto& [key, castle] : answer.at("allianceCity").items()) {
      Json entry = castle;
      entry["aName"] = answer.at("allianceNames").at(keyOf("a", integer(castle, "aid")));
      castles[text(castle.at("name"))] = entry;
    }
    return castles;
  }

  /// The war's reports that have reached his mail, which they do with his next refresh.
  int warReports() {
    postFrom("dan", "getSeed.php", "tvuid=" + idOf("dan"));
    int count = 0;
    const Json answer = postFrom("dan", "getReport.php", "maxMailId=0");
    for (const auto& [key, report] : answer.at("arReports").items())
      count += integer(report, "marchType") == 13 || integer(report, "marchType") == 14;
    return count;
  }

  /// A march of archers from his first city, led by a knight who is at home.
  std::string march(int type, Spot target) {
    int knight = 0;
    play([&](World& world) {
      City home = world.playerOfDevice("dan")->capital();
      home.addTroops(kArchers, 500);
      for (const auto& [key, entry] : home.seed("knights").items()) {
        const bool holdsPost = std::ranges::any_of(home.seed("leaders").items(), [&](const auto& post) {
          return integer(post.value()) == integer(entry, "knightId");
        });
        if (integer(entry, "knightStatus") == 1 && integer(entry, "isLock") == 0 && !holdsPost)
          knight = static_cast<int>(integer(entry, "knightId"));
      }
    });
    const std::string kind = type == allianceWar::kAttackCastle ? "_ac=march" : fmt::format("type={}", type);
    return refusal(postFrom("dan", type == allianceWar::kAttackCastle ? "allianceWar.php" : "march.php",
                            fmt::format("{}&cid={}&xcoord={}&ycoord={}&u{}=100&kid={}", kind, cityOf("dan"), target.x,
                                        target.y, kArchers, type == March::Transport ? 0 : knight)));
  }
};

TEST_F(RealmCastles, StandOnTheFirstLookAtTheMapWhileTheWarWaitsForALookOfItsOwn) {
  const auto castles = castlesOnMap();
  ASSERT_EQ(castles.size(), 2U);
  const Json& bastion = castles.at("Greywatch Bastion");
  EXPECT_EQ(integer(bastion, "tid"), kBastion.id());
  EXPECT_EQ(bastion.at("aName"), "Greywatch Compact");
  EXPECT_EQ(integer(bastion, "lv"), 1);
  const Json& ember = castles.at("Emberkeep");
  EXPECT_EQ(integer(ember, "tid"), kEmberkeep.id());
  EXPECT_EQ(ember.at("aName"), "Ember Covenant");
  for (const Json& castle : {bastion, ember})
    EXPECT_EQ(integer(castle, "currHp"), integer(castle, "hp")) << "no battle has been fought at either";

  // Nothing of the war has happened by looking at the map: no siege, no report, nobody rides.
  EXPECT_TRUE(at(postFrom("dan", "getSeed.php", "tvuid=" + idOf("dan")), "seed.awarSiegeInfo.basic").empty());
  EXPECT_EQ(warReports(), 0);
  play([](World& world) {
    for (const int lord : computerLords(world)) EXPECT_TRUE(March::allOf(world.player(lord)).empty());
  });
  EXPECT_EQ(castlesOnMap().size(), 2U) << "a second look raises nothing more";

  // Nor by asking for his castle's facts, as the map's castle pop-up does: his chances stay whole.
  EXPECT_EQ(refusal(postFrom("dan", "allianceCastle.php", "_ac=castleInfo")), "ok");
  EXPECT_EQ(warReports(), 0);
  const Json seed = postFrom("dan", "getSeed.php", "tvuid=" + idOf("dan"));
  EXPECT_TRUE(at(seed, "seed.awarSiegeInfo.basic").empty());
  EXPECT_EQ(integer(at(seed, "seed.awVehicleInfo.pVehicleInfo"), "num"), 3);
  EXPECT_EQ(integer(at(seed, "seed.awVehicleInfo.aVehicleInfo"), "num"), 2);

  // The first look at the war brings it, as it always did: the battle that opened it, his own two, his siege.
  EXPECT_FALSE(at(postFrom("dan", "allianceSiege.php", "_ac=getSiege"), "data.siege").empty());
  EXPECT_EQ(warReports(), 2);
  const auto fought = castlesOnMap();
  EXPECT_EQ(integer(fought.at("Emberkeep"), "currHp"), 20'000 - 2'400 - 900) << "the opening attack and his siege";
  EXPECT_EQ(integer(fought.at("Greywatch Bastion"), "currHp"), 20'000 - 600) << "his own attack";
  EXPECT_EQ(integer(fought.at("Emberkeep"), "tid"), kEmberkeep.id()) << "the castles stay where they stood";
}

TEST_F(RealmCastles, RaisedFirstByTheWarStandWhereTheMapFindsThem) {
  EXPECT_EQ(refusal(postFrom("dan", "allianceWar.php", "_ac=getIncomingAttack")), "ok");
  const auto castles = castlesOnMap();
  ASSERT_EQ(castles.size(), 2U);
  EXPECT_EQ(integer(castles.at("Greywatch Bastion"), "tid"), kBastion.id());
  EXPECT_EQ(integer(castles.at("Emberkeep"), "currHp"), 20'000 - 2'400 - 900);
  EXPECT_EQ(warReports(), 2);
}

TEST_F(RealmCastles, TakeNoCityAndNoOrdinaryMarch) {
  castlesOnMap();
  for (const Spot castle : {kBastion, kEmberkeep})
    EXPECT_EQ(refusal(postFrom("dan", "relocate.php",
                               fmt::format("cid={}&iid=912&xcoord={}&ycoord={}", cityOf("dan"), castle.x, castle.y))),
              "9174");
  for (const Spot castle : {kBastion, kEmberkeep})
    for (const int type : {March::Attack, March::Transport, March::Reinforce})
      EXPECT_EQ(march(type, castle), "9002") << type;
  // The war's own marches go by the war's request, never as ordinary ones.
  for (const int type : {allianceWar::kAttackCastle, allianceWar::kReinforceCastle})
    EXPECT_EQ(refusal(postFrom("dan", "march.php",
                               fmt::format("cid={}&type={}&xcoord={}&ycoord={}&u{}=100", cityOf("dan"), type,
                                           kBastion.x, kBastion.y, kArchers))),
              "9002")
        << type;
  // The wood beside the Bastion is as free to take as ever, and the war's own attack reaches the castle.
  EXPECT_EQ(march(March::Attack, {kBastion.x + 1, kBastion.y}), "ok");
  EXPECT_EQ(march(allianceWar::kAttackCastle, kBastion), "ok");
}

}  // namespace
}  // namespace realm
