// The alliance war by the realm's rules: castles, sieges that members join and leave, the battle at the wall, honour,
// and the rewards after the war.
#include <gtest/gtest.h>

#include <map>

#include "realm/features/AllianceWar.h"
#include "realm/features/AllianceWarState.h"
#include "realm/features/Alliances.h"
#include "realm/features/March.h"
#include "realm/server/Packets.h"
#include "realm/server/SocketServer.h"
#include "realm/world/Tile.h"
#include "tests/realm/AllianceWarRealm.h"
#include "tests/realm/SocketPeer.h"

namespace realm {
namespace {

TEST_F(War, OnlyAChancellorBuildsOneCastleOnHisOwnWild) {
  EXPECT_EQ(build("bert", 5'001), "9402");
  EXPECT_EQ(build("ann", 5'002), "9410") << "cora's wood";
  EXPECT_EQ(build("ann", 5'001), "ok");
  EXPECT_EQ(build("ann", 5'001), "9409");
  openWar();
  EXPECT_EQ(build("cora", 5'002), "9414") << "not while the war runs";
  const Json info = postFrom("bert", "allianceCastle.php", "_ac=castleInfo").at("data");
  EXPECT_EQ(integer(info, "currentInfo.level"), 1);
  EXPECT_EQ(integer(info, "currentInfo.xcoord"), 1);
  EXPECT_EQ(refusal(postFrom("cora", "allianceCastle.php", "_ac=castleInfo")), "ok");
  EXPECT_TRUE(at(postFrom("cora", "allianceCastle.php", "_ac=castleInfo"), "data.currentInfo").empty());
}

// The castle pane lists a level's needs from these: the buff in the same "kind_level" form as the alliance's own, and
// no need at all where a level asks for no buff and the castle for no points.
TEST_F(War, ACastleLevelNamesTheBuffItNeedsAsTheAllianceHoldsIt) {
  const auto info = [&] { return postFrom("ann", "allianceCastle.php", "_ac=castleInfo").at("data"); };
  Json data = info();
  EXPECT_EQ(at(data, "curBuff"), "1_0");
  EXPECT_TRUE(at(data, "buildCostAP").is_null()) << "the first castle costs no points";
  EXPECT_EQ(integer(data, "nextLevelInfo.reqAlliLevel"), 1);
  EXPECT_TRUE(at(data, "nextLevelInfo.reqBuff").is_null()) << "the first level needs no buff";
  ASSERT_EQ(build("ann", kOakKeep), "ok");
  play([&](World& world) { (*allianceWar::castleOf(world, oak_))["level"] = 2; });
  data = info();
  EXPECT_EQ(integer(data, "currentInfo.level"), 2);
  EXPECT_EQ(at(data, "nextLevelInfo.reqBuff"), "1_1");
  EXPECT_EQ(integer(data, "nextLevelInfo.reqAlliLevel"), 3);
}

TEST_F(War, MembersJoinAndLeaveASiegeThatEndsAtTheWall) {
  ASSERT_EQ(build("ann", 5'001), "ok");
  ASSERT_EQ(build("cora", 5'002), "ok");
  openWar();
  EXPECT_EQ(refusal(postFrom("bert", "allianceSiege.php", "_ac=start&toAllianceId=" + std::to_string(elm_))), "9402");
  const Json started = postFrom("ann", "allianceSiege.php", "_ac=start&toAllianceId=" + std::to_string(elm_));
  ASSERT_EQ(refusal(started), "ok");
  EXPECT_EQ(integer(started, "data.endTime") - integer(started, "data.startTime"), 600);
  EXPECT_EQ(refusal(postFrom("ann", "allianceSiege.php", "_ac=start&toAllianceId=" + std::to_string(elm_))), "9405");

  const Json row = siege("bert").at("siege");
  EXPECT_EQ(integer(row, "aVehicleNum"), 1) << "one of two chances spent";
  const Amount slots = integer(row, "siegeSlot");
  ASSERT_EQ(join(row), "ok");
  EXPECT_EQ(join(row), "9002") << "the same knight twice";
  ASSERT_NE(otherKnight_, 0);
  EXPECT_EQ(join(row, otherKnight_), "9002") << "a member takes one place, whichever knight leads";
  EXPECT_EQ(integer(siege("ann"), "siege.siegeSlot"), slots - 1);
  EXPECT_EQ(siege("ann").at("detail").size(), 1U);

  EXPECT_EQ(refusal(postFrom("bert", "allianceSiege.php", "_ac=recall&knightId=" + std::to_string(knight_))), "ok");
  EXPECT_TRUE(siege("ann").at("detail").empty());
  EXPECT_EQ(integer(siege("ann"), "siege.siegeSlot"), slots);
  EXPECT_EQ(integer(seed("bert"), "awarSiegeInfo.basic.siegeSlot"), slots);
  EXPECT_EQ(join(row), "ok") << "a troop taken out before it set out is home at once";
}

TEST_F(War, TheBattleAtTheWallWinsHonour) {
  const Json row = besiegeElmhearts();
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(integer(seed("cora"), "allianceWar.notice.underAttk"), 1);
  now_ = integer(row, "siegeEndTS") - 5;
  EXPECT_EQ(refusal(postFrom("bert", "allianceSiege.php", "_ac=recall&knightId=" + std::to_string(knight_))), "9408")
      << "in the last seconds the troops muster: none may leave";
  ASSERT_EQ(join(row), "9408") << "and none may join";
}

// Two besiegers share the archers who fell at the wall by their troops, and the shares add up to all who fell, as the
// siege's report counts them, where rounding each share down lost one.
TEST_F(War, BesiegersShareAllTheArchersWhoFell) {
  const Json row = besiegeElmhearts();
  ASSERT_FALSE(HasFailure());
  const int knight = armed("ann", 43);
  ASSERT_EQ(refusal(postFrom("ann", "march.php",
                             fmt::format("cid={}&type=1001&xcoord={}&ycoord={}&u{}=43&kid={}", cityOf("ann"),
                                         integer(row, "toXCoord"), integer(row, "toYCoord"), kArchers, knight))),
            "ok");
  const auto killed = [&](const char* device) {
    return ask(device, [](Player& player) { return integer(player.own("rankings"), "killed.all"); });
  };
  const Amount annKilled = killed("ann"), bertKilled = killed("bert");
  now_ = integer(row, "marchedEtaTS") + 1;
  ASSERT_TRUE(siege("bert").at("siege").empty()) << "the battle has been fought";
  const std::vector<Json> report = reportsOfKind("bert", kSiegeBattle);
  ASSERT_EQ(report.size(), 1U);
  const Amount fell = integer(report[0], "boxContent.side0_hp.a0") - integer(report[0], "boxContent.side0_hp.a1");
  ASSERT_GT(fell, 0);
  ASSERT_NE(fell * 100 % 143, 0) << "100 and 43 of 143 share it in fractions";
  EXPECT_EQ(killed("ann") - annKilled + killed("bert") - bertKilled, fell);
}

TEST_F(War, HonourIsRankedAndRewardsArePaidOnceAfterTheWar) {
  const Json row = besiegeElmhearts();
  ASSERT_FALSE(HasFailure());
  now_ = integer(row, "marchedEtaTS") + 1;
  EXPECT_TRUE(siege("bert").at("siege").empty()) << "the battle has been fought";
  const Json castle = at(postFrom("cora", "allianceCastle.php", "_ac=castleInfo"), "data.currentInfo");
  EXPECT_EQ(integer(castle, "hp"), 20'000 - 100);
  EXPECT_EQ(integer(postFrom("bert", "allianceHonor.php", "_ac=privateStat"), "data.p_hsiege"), 10);
  const Json ranking = postFrom("cora", "allianceWarEvent.php", "type=ranking&eventId=5").at("ranking");
  EXPECT_EQ(at(ranking, "ranks.0.name"), "Oakhearts");
  EXPECT_TRUE(at(ranking, "myScore").empty()) << "Elmhearts won no honour";

  // Both walls tell the battle, each from its own side, as the herald's war entry.
  const auto warEntry = [&](const char* device) {
    const Json wall = postFrom(device, "alliancewall.php", "type=view");
    for (const auto& [key, message] : wall.at("messages").items())
      if (integer(message, "type") == 3) return Json(message);
    return Json();
  };
  const Json besiegers = warEntry("bert"), besieged = warEntry("cora");
  ASSERT_TRUE(besiegers.is_object() && besieged.is_object());
  EXPECT_EQ(integer(besiegers, "extra.side"), 1);
  EXPECT_EQ(integer(besieged, "extra.side"), 0);
  for (const Json& entry : {besiegers, besieged}) {
    EXPECT_EQ(at(entry, "extra.side0_ally_name"), "Elmhearts");
    EXPECT_EQ(at(entry, "extra.side1_ally_name"), "Oakhearts");
    EXPECT_EQ(integer(entry, "extra.side1_troop.a0"), 100);
    EXPECT_EQ(integer(entry, "extra.side1_troop.a1"), 80) << "a fifth fell to the archers";
    EXPECT_EQ(integer(entry, "extra.side0_wall.a0") - integer(entry, "extra.side0_wall.a1"), 100);
    EXPECT_EQ(at(entry, "extra.side1_ally_honor"), "10");
  }
  EXPECT_FALSE(besiegers.value("delete", true)) << "bert is no officer";
  EXPECT_TRUE(besieged.value("delete", false)) << "cora leads Elmhearts";
  // His own report of the siege counts the archers that fell as the troops destroyed, as the wall's entry does.
  const std::vector<Json> ownReports = reportsOfKind("bert", kSiegeBattle);
  ASSERT_FALSE(ownReports.empty());
  const Json& report = ownReports.back();
  EXPECT_GT(integer(report, "boxContent.side0_hp.a0"), integer(report, "boxContent.side0_hp.a1"));
  EXPECT_EQ(report["boxContent"]["side0_hp"], besieged["extra"]["side0_troop"]);

  const auto reward = [&] { return postFrom("bert", "allianceWarEvent.php", "type=playerReward&eventId=5"); };
  EXPECT_EQ(integer(reward(), "status"), 1) << "still at war";
  EXPECT_EQ(refusal(postFrom("bert", "allianceWarEvent.php", "type=claim&eventId=5")), "9412");

  const Json war = seed("bert").at("allianceWar");
  now_ = integer(war, "warInfo.endTime") + 1;
  const Json due = reward();
  EXPECT_EQ(integer(due, "prize"), 1);
  EXPECT_EQ(integer(due, "honor2ap.hp"), 10);
  const Json claimed = postFrom("bert", "allianceWarEvent.php", "type=claim&eventId=5");
  ASSERT_EQ(refusal(claimed), "ok");
  EXPECT_EQ(integer(claimed, "reward.0.quantity"), 3) << "first place";
  EXPECT_EQ(refusal(postFrom("bert", "allianceWarEvent.php", "type=claim&eventId=5")), "9411");
  EXPECT_EQ(integer(reward(), "prize"), 2);
  EXPECT_EQ(refusal(postFrom("bert", "allianceWarEvent.php", "type=claim&eventId=4")), "9001");
}

TEST_F(War, TheBesiegedReadTheBattleInTheirMailFromTheirWall) {
  const Json row = besiegeElmhearts();
  ASSERT_FALSE(HasFailure());
  now_ = integer(row, "marchedEtaTS") + 1;
  ASSERT_TRUE(siege("bert").at("siege").empty()) << "the battle has been fought";
  const std::vector<Json> besieged = reportsOfKind("cora", kSiegeBattle);
  ASSERT_EQ(besieged.size(), 1u);
  const Json& report = besieged[0];
  EXPECT_EQ(std::to_string(integer(report, "side0PlayerId")), idOf("cora")) << "she reads it from the wall's side";
  EXPECT_EQ(std::to_string(integer(report, "side1PlayerId")), idOf("ann")) << "the officer who laid it";
  EXPECT_EQ(integer(report, "boxContent.side"), 0);
  EXPECT_EQ(integer(report, "boxContent.side1_hp.a0"), 100);
  EXPECT_EQ(integer(report, "boxContent.side1_hp.a1"), 80);
  EXPECT_EQ(integer(report, "boxContent.wall_hp.a0") - integer(report, "boxContent.wall_hp.a1"), 100);
  EXPECT_EQ(integer(report, "boxContent.awar.a_point"), 0) << "the castle's side wins no honour";
  // The besieger's own report tells the same battle.
  const std::vector<Json> besieger = reportsOfKind("bert", kSiegeBattle);
  ASSERT_EQ(besieger.size(), 1u);
  EXPECT_EQ(report["boxContent"]["fght"], besieger[0]["boxContent"]["fght"]);
  EXPECT_EQ(report["boxContent"]["side0_hp"], besieger[0]["boxContent"]["side0_hp"]);
  EXPECT_TRUE(reportsOfKind("ann", kSiegeBattle).empty()) << "ann sent no troops";
  EXPECT_FALSE(seed("cora").contains("awarSiegeReport")) << "no besieger's pop-up for the besieged";
}

TEST_F(War, ALoneAttackerFallsToTheCastlesGuards) {
  ASSERT_EQ(build("ann", 5'001), "ok");
  ASSERT_EQ(build("cora", 5'002), "ok");
  openWar();
  ASSERT_EQ(toCastle("bert", allianceWar::kReinforceCastle, 500), "ok");
  now_ += 3'600;
  ASSERT_EQ(toCastle("cora", allianceWar::kAttackCastle, 1), "ok");
  now_ += 4 * 3'600;
  const std::vector<Json> attacks = reportsOfKind("cora", allianceWar::kAttackCastle);
  ASSERT_EQ(attacks.size(), 1U);
  EXPECT_EQ(integer(attacks[0], "boxContent.side1_hp.a0"), 1);
  EXPECT_EQ(integer(attacks[0], "boxContent.side1_hp.a1"), 0) << "one soldier against five hundred guards falls";
}

TEST_F(War, AMemberWhoLeavesTakesHisTroopsOutOfTheSiege) {
  const auto archersAtHome = [&] {
    return ask("bert", [](Player& player) { return player.capital().troops(kArchers); });
  };
  const Amount before = archersAtHome();
  const Json row = besiegeElmhearts();
  ASSERT_FALSE(HasFailure());
  ASSERT_EQ(archersAtHome(), before - 100);
  // The besieged see his archers on their way, by their kind.
  const Json incoming = postFrom("cora", "allianceWar.php", "_ac=getIncomingAttack").at("data");
  ASSERT_EQ(incoming.size(), 1U);
  EXPECT_EQ(integer(incoming[0], "troop.0.u" + std::to_string(kArchers)), 100);
  EXPECT_NE(integer(incoming[0], "fromRace"), 0);
  ASSERT_EQ(refusal(postFrom("bert", "allianceLeave.php", "")), "ok");
  EXPECT_TRUE(siege("ann").at("detail").empty()) << "he fights no more for Oakhearts";
  EXPECT_EQ(integer(siege("ann"), "siege.siegeSlot"), integer(row, "siegeSlot")) << "his place is free again";
  EXPECT_EQ(archersAtHome(), before) << "the siege had not set out: his troops are home at once";
  now_ = integer(row, "marchedEtaTS") + 1;
  const Json castle = at(postFrom("cora", "allianceCastle.php", "_ac=castleInfo"), "data.currentInfo");
  EXPECT_EQ(integer(castle, "hp"), 20'000) << "nobody was left to strike the wall";
  EXPECT_TRUE(reportsOfKind("bert", kSiegeBattle).empty()) << "he fought in no siege";
}

TEST_F(War, AttackChancesAreBoughtForGems) {
  EXPECT_EQ(refusal(postFrom("bert", "allianceWar.php", "_ac=buyVehicle")), "9401") << "only in the war";
  openWar();
  const Json before = seed("bert").at("awVehicleInfo").at("pVehicleInfo");
  const Json bought = postFrom("bert", "allianceWar.php", "_ac=buyVehicle");
  ASSERT_EQ(refusal(bought), "ok");
  EXPECT_EQ(integer(bought, "pVehicleInfo.num"), integer(before, "num") + 1);
  EXPECT_EQ(integer(bought, "pVehicleInfo.cost"), 50);
}

// Marble goes a bundle at a time: a member short of one is told of the marble he lacks, and a castle at its highest
// level says so rather than that the alliance has a castle already.
TEST_F(War, MarbleRaisesTheCastleUntilItsHighestLevel) {
  ASSERT_EQ(build("ann", kOakKeep), "ok");
  const auto give = [&] { return postFrom("bert", "allianceCastle.php", "_ac=upgrade"); };
  const auto own = [&](Amount marble) {
    play([&](World& world) {
      Player& bert = *world.playerOfDevice("bert");
      bert.addItems(4081, marble - bert.items(4081));
    });
  };
  own(5);
  const Json short_ = give();
  EXPECT_EQ(refusal(short_), "4");
  EXPECT_EQ(short_.value("feedback", std::string()), "8-4081-10");
  own(20);
  const Json given = give();
  ASSERT_EQ(refusal(given), "ok");
  EXPECT_EQ(integer(given, "data.itemUse"), 10);
  EXPECT_EQ(integer(given, "data.curlvep"), 10);
  play([&](World& world) { (*allianceWar::castleOf(world, oak_))["level"] = 5; });
  EXPECT_EQ(refusal(give()), "9416");
  play([&](World& world) { EXPECT_EQ(world.playerOfDevice("bert")->items(4081), 10) << "nothing taken"; });
}

/// Listens on the push connection as the game of a device does, for the notices of the castle.
class CastleNews : public War {
 protected:
  std::unique_ptr<Peer> listen(const char* device) {
    auto peer = std::make_unique<Peer>(realm_->console().sockets().pushPort());
    peer->send(packets::frame(packets::SignUp,
                              packets::encode("new_wrs_packet.signup", {{"playerid", std::stoi(idOf(device))}})) +
               heartbeat_);
    EXPECT_EQ(peer->receive(heartbeat_.size()), heartbeat_);
    return peer;
  }
  /// What the connection brings before the echo of a heartbeat sent now: the castle's figures of each of its
  /// notices, among the bosses' news and the rest.
  Json heard(Peer& peer) {
    peer.send(heartbeat_);
    Json figures = Json::array();
    for (std::string frame = peer.receiveFrame(); frame.size() > 4 && frame != heartbeat_;
         frame = peer.receiveFrame()) {
      const Json envelope = packets::decode("PBPacket", std::string_view(frame).substr(4));
      if (integer(envelope, "Opcode") != 100) continue;
      const Json notice = packets::decode("PBMsgNotify.PBMsgNotify", text(envelope["Data"]));
      if (integer(notice, "type") == 4) figures.push_back(Json::parse(text(notice["data"])).value("data", Json()));
    }
    return figures;
  }

  const std::string heartbeat_ = packets::frame(packets::Heartbeat, {});
};

// Every member's open castle screen hears of the castle as it changes, on the push connection: built, given to,
// raised. The rulers of another alliance hear nothing of it.
TEST_F(CastleNews, MembersHearOfTheirCastleAsItChanges) {
  const auto ann = listen("ann"), bert = listen("bert"), cora = listen("cora");

  ASSERT_EQ(build("ann", kOakKeep), "ok");
  const Json built{{"allianceId", oak_}, {"level", 1}, {"exp", 0}, {"hp", 20'000}};
  EXPECT_EQ(heard(*ann), Json::array({built}));
  EXPECT_EQ(heard(*bert), Json::array({built})) << "a member hears of the castle that his chancellor built";

  play([&](World& world) {
    world.playerOfDevice("bert")->addItems(4081, 100);
    allianceRecord(world, oak_)["level"] = 2;
  });
  for (int gift = 1; gift <= 10; ++gift)
    ASSERT_EQ(refusal(postFrom("bert", "allianceCastle.php", "_ac=upgrade")), "ok");
  const Json gifts = heard(*ann);
  ASSERT_EQ(gifts.size(), 10U) << "once for each gift";
  EXPECT_EQ(gifts[0], (Json{{"allianceId", oak_}, {"level", 1}, {"exp", 10}, {"hp", 20'000}}));
  EXPECT_EQ(gifts[9], (Json{{"allianceId", oak_}, {"level", 2}, {"exp", 100}, {"hp", 40'000}})) << "raised";
  EXPECT_EQ(heard(*bert), gifts) << "the giver's other devices hear it too";
  EXPECT_EQ(heard(*cora), Json::array());

  // Points that raise the alliance change what the castle's next level finds met.
  play([&](World& world) { allianceRecord(world, oak_)["points"]["acp"] = 3'490; });
  ASSERT_EQ(refusal(postFrom("ann", "alliancePoint.php", "_ac=donate&cid=" + cityOf("ann") + "&gold=45000")), "ok");
  EXPECT_EQ(heard(*bert), Json::array({gifts[9]})) << "once, though the castle itself is as it was";

  // A member who leaves hears of the castle once more, without its figures, and then no more of it.
  ASSERT_EQ(refusal(postFrom("bert", "allianceLeave.php", "")), "ok");
  EXPECT_EQ(heard(*bert), Json::array({{{"allianceId", oak_}}}));
  play([&](World& world) { world.playerOfDevice("ann")->addItems(4081, 10); });
  ASSERT_EQ(refusal(postFrom("ann", "allianceCastle.php", "_ac=upgrade")), "ok");
  EXPECT_EQ(heard(*ann).size(), 2U) << "the donation, and now her gift";
  EXPECT_EQ(heard(*bert), Json::array());
}

TEST_F(CastleNews, TheBesiegedHearOfTheirWallAsItFalls) {
  const auto cora = listen("cora");
  const Json row = besiegeElmhearts();
  ASSERT_FALSE(HasFailure());
  heard(*cora);
  now_ = integer(row, "marchedEtaTS") + 1;
  // The battle is fought as the realm's clock passes it, which the next request brings about.
  postFrom("ann", "allianceCastle.php", "_ac=castleInfo");
  EXPECT_EQ(heard(*cora), Json::array({{{"allianceId", elm_}, {"level", 1}, {"exp", 0}, {"hp", 20'000 - 100}}}));
}

TEST_F(War, ADisbandedAllianceTakesItsCastleWithIt) {
  ASSERT_EQ(build("cora", 5'002), "ok");
  ASSERT_EQ(refusal(postFrom("cora", "allianceLeave.php", "")), "ok") << "alone, she disbands Elmhearts";
  play([&](World& world) {
    EXPECT_EQ(allianceWar::castleOf(world, elm_), nullptr);
    Json answer = Json::object();
    const Spot keep{5'002 % 100, 5'002 / 100};
    EXPECT_NO_THROW(allianceWar::addCastles(world, tilesAt(world, {keep}), answer)) << "the map still draws";
    EXPECT_TRUE(answer["allianceCity"].empty());
  });
}

/// Twelve rulers, each at the head of an alliance of his own, win honour in the war: the ranking comes a page of ten
/// at a time, and each page carries the own alliance's row.
TEST_F(EstablishedRealm, TheHonourRankingComesAPageAtATime) {
  std::vector<std::string> devices;
  for (int ruler = 0; ruler < 12; ++ruler) signUp(devices.emplace_back("ruler" + std::to_string(ruler)));
  play([&](World& world) {
    for (int ruler = 0; ruler < 12; ++ruler)
      allianceWar::addHonour(*world.playerOfDevice(devices[ruler]), 0, 0, 1'000 - ruler);
  });
  const auto page = [&](const std::string& form) {
    return postFrom(devices[0].c_str(), "allianceWarEvent.php", "type=ranking&eventId=5" + form).at("ranking");
  };
  const Json first = page("");
  EXPECT_EQ(integer(first, "page"), 1);
  ASSERT_GE(integer(first, "total"), 2);
  EXPECT_EQ(first.at("ranks").size(), 10U);
  EXPECT_EQ(integer(first, "myScore.rank"), 1);

  const Json second = page("&page=2");
  EXPECT_EQ(integer(second, "page"), 2);
  ASSERT_FALSE(second.at("ranks").empty());
  EXPECT_EQ(integer(second, "ranks.0.rank"), 11) << "the places go on from the first page";
  EXPECT_EQ(integer(second, "myScore.rank"), 1) << "the own row is there on every page";
  EXPECT_NE(at(second, "ranks.0.name"), at(first, "ranks.0.name"));

  EXPECT_EQ(integer(page("&page=99"), "page"), integer(first, "total")) << "past the end is the last page";
  EXPECT_EQ(integer(page("&page=0"), "page"), 1);
}

/// Every established ruler's House holds a keep of its own, and the map tells them apart by their rulers.
TEST_F(EstablishedRealm, EachRulersKeepBearsHisOwnName) {
  std::map<std::string, std::string> keeps;
  for (const char* device : {"dan", "eve"}) {
    signUp(device);
    std::string ruler;
    play([&](World& world) { ruler = world.playerOfDevice(device)->name(); });
    keeps[device] = text(at(postFrom(device, "allianceCastle.php", "_ac=castleInfo"), "data.currentInfo.name"));
    EXPECT_EQ(keeps[device], "Keep of " + ruler);
  }
  EXPECT_NE(keeps["dan"], keeps["eve"]);
}

/// An established ruler arrives while the war runs: his alliance's keep stands on a wild of his last city; once he
/// looks at the war, its siege of the Ember Covenant's castle gathers, a ruler of the Greywatch Compact rides against
/// the keep, and his own two battles have won honour, each with its report and replay.
TEST_F(EstablishedRealm, ARulerArrivesWhileTheWarRuns) {
  postFrom("dan", "signup.php", "race=1");
  const Time now = now_;
  EXPECT_TRUE(seed("dan").at("awarSiegeInfo").at("basic").empty()) << "the realm's own rulers have not settled yet";
  // Asking for his castle's facts only reads them; they settle as he first looks at the war itself.
  const Json keep = postFrom("dan", "allianceCastle.php", "_ac=castleInfo").at("data");
  EXPECT_TRUE(seed("dan").at("awarSiegeInfo").at("basic").empty()) << "the castle's facts set nothing going";
  postFrom("dan", "allianceWar.php", "_ac=getIncomingAttack");
  const Json start = seed("dan");
  EXPECT_LT(integer(start, "allianceWar.warInfo.startTime"), now);
  EXPECT_GT(integer(start, "allianceWar.warInfo.endTime"), now);
  EXPECT_FALSE(start.contains("awarSiegeReport")) << "his battles' reports were read long ago";
  EXPECT_EQ(integer(start, "awVehicleInfo.aVehicleInfo.num"), 0) << "both sieges spent the alliance's chances";
  EXPECT_GT(integer(start, "awVehicleInfo.aVehicleInfo.nextUT"), now);
  EXPECT_EQ(integer(start, "awVehicleInfo.pVehicleInfo.num"), 2) << "his attack spent one";

  EXPECT_EQ(integer(keep, "currentInfo.level"), 2);
  EXPECT_EQ(integer(keep, "currentInfo.curExp"), 160);
  const Json& wilds = start.at("wilderness").back();
  ASSERT_EQ(wilds.size(), 1U) << "the last city holds the keep's wild";
  EXPECT_EQ(integer(wilds.begin().value(), "tileId"), integer(keep, "currentInfo.tileId"));

  const Json siege = this->siege("dan");
  EXPECT_EQ(integer(siege, "siege.siegeEndTS") - now, 480);
  EXPECT_EQ(at(siege, "siege.defendCityName"), "Emberkeep");
  EXPECT_EQ(integer(siege, "siege.siegeSlot"), 7);

  const Json stat = postFrom("dan", "allianceHonor.php", "_ac=privateStat").at("data");
  EXPECT_EQ(integer(stat, "p_hattack"), 60);
  EXPECT_EQ(integer(stat, "p_hsiege"), 90);
  const Json ranking = postFrom("dan", "allianceWarEvent.php", "type=ranking&eventId=5").at("ranking");
  EXPECT_EQ(at(ranking, "ranks.0.name"), "Greywatch Compact");
  EXPECT_EQ(integer(ranking, "myScore.score"), 150);

  const Json incoming = postFrom("dan", "allianceWar.php", "_ac=getIncomingAttack").at("data");
  ASSERT_EQ(incoming.size(), 1U);
  EXPECT_EQ(at(incoming, "0.attackerUserName"), "Osric the Grey");
  EXPECT_EQ(at(incoming, "0.attackerAllyName"), "Greywatch Compact");

  EXPECT_EQ(reportsOfKind("dan", kSiegeBattle).size() + reportsOfKind("dan", allianceWar::kAttackCastle).size(), 2U);

  // Nobody joins the siege: it ends as its troops would have set out, without a battle.
  now_ = integer(siege, "siege.marchedEtaTS") + 1;
  EXPECT_TRUE(this->siege("dan").at("siege").empty());
  const Json wall = postFrom("dan", "alliancewall.php", "type=view");
  int entries = 0;
  for (const auto& [key, message] : wall.at("messages").items()) entries += integer(message, "type") == 3;
  EXPECT_EQ(entries, 1) << "only the siege that he fought in";
}

}  // namespace
}  // namespace realm
