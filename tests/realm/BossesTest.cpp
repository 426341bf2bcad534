// The monsters of the world by the realm's rules: what a summons costs, and how many marches may go against them.
#include <gtest/gtest.h>

#include "realm/features/Bosses.h"
#include "realm/features/DragonSpoils.h"
#include "realm/features/SpeedUps.h"
#include "tests/realm/RealmClient.h"

namespace realm {
namespace {

// The forms name a kind of troop by its number, so 100 archers travel as u6=100.
constexpr int kArchers = 6, kMoonHorn = 81101, kMoonHornPrice = 180;

class BossRules : public RealmClient {
 protected:
  // The base comes first, since armCapital works on the realm and the ruler that it sets up; the
  // id it returns goes into each form as cid.
  void SetUp() override {
    RealmClient::SetUp();
    city_ = armCapital(kArchers, 50'000, 1000);
  }

  Json summon(int item, const std::string& extra) {
    return post("rallyBoss/summon.php", fmt::format("mobileid=one&cid={}&iid={}&sellv=1&{}", city_, item, extra));
  }

  // Goes through all bosses of the kind and keeps the last one alive. With none alive the spot
  // stays as it was made, so the tests check that x is not 0 before they march.
  Spot lairOf(bosses::Kind kind) {
    Spot spot;
    realm_->console().transact([&](World& world) {
      for (const Json& boss : bosses::bossesOf(world, kind))
        if (integer(boss, "status") == bosses::Alive) spot = {int(integer(boss, "x")), int(integer(boss, "y"))};
    });
    return spot;
  }
  Spot dragon() { return lairOf(bosses::Kind::Dragon); }

  // Reads the stored march through ask. The tests move now_ and call this next, so the status they
  // see is the one that the march has reached by then.
  Amount marchStatus(int marchId) {
    return ask([&](Player& player) {
      return integer(player.seed(), fmt::format("outgoing_marches.c{}.m{}.marchStatus", city_, marchId));
    });
  }

  // Sends 100 archers. The tests take the march's id from march.marchId in the answer, not from
  // the mid given here.
  Json marchOn(Spot spot, int type, int mid) {
    // Its form travels unencrypted.
    const std::string form = fmt::format("mobileid=one&cid={}&type={}&xcoord={}&ycoord={}&u{}=100&mid={}", city_, type,
                                         spot.x, spot.y, kArchers, mid);
    return send("march.php", envelopeOf(form, content_.key("signingKey"), false));
  }

  int city_ = 0;
};

TEST_F(BossRules, ABoughtSummonsCostsTheRealmsPriceWhateverTheFormSays) {
  // A lure that the ruler lacks may be bought as it is used.
  EXPECT_EQ(post("rallyBoss/useItems.php", fmt::format("mobileid=one&cid={}&iid={}", city_, kMoonHorn))["ok"], true);
  // Read only after the lure has been used, because buying it may have cost gems too.
  const Amount before = ask([](Player& player) { return player.gems(); });
  // An offer of 1 gem against a price of 180 is refused outright: neither the offer nor the price
  // is taken.
  EXPECT_EQ(summon(kMoonHorn, "buyItem=1&gems=1")["error_code"], "9003");
  EXPECT_EQ(ask([](Player& player) { return player.gems(); }), before);

  const Json summoned = summon(kMoonHorn, fmt::format("buyItem=1&gems={}", kMoonHornPrice));
  ASSERT_EQ(summoned["ok"], true) << summoned.dump();
  EXPECT_EQ(ask([](Player& player) { return player.gems(); }), before - kMoonHornPrice);
  const Spot lair{int(integer(summoned, "data.boss_LX")), int(integer(summoned, "data.boss_LY"))};
  Amount found = 0;
  // Looks in the world itself at the place that the answer named, so an answer without a boss
  // behind it leaves found at 0 and fails.
  realm_->console().transact([&](World& world) {
    const Json* boss = bosses::bossAt(world, bosses::Kind::Rally, lair);
    found = boss ? integer(*boss, "kindId") : 0;
  });
  EXPECT_EQ(found, 2);
  EXPECT_EQ(summon(81003, "buyItem=0&gems=0")["error_code"], "9002");
}

// The two refusals have different numbers: 1553 at the lair already marched on, 4290 at a spot 40
// columns away from it.
TEST_F(BossRules, OneMarchOfACityAtATimeGoesAgainstADragon) {
  const Spot lair = dragon();
  ASSERT_NE(lair.x, 0);
  const Json first = marchOn(lair, 20, 1);
  ASSERT_EQ(first["ok"], true) << first.dump();
  EXPECT_EQ(marchOn(lair, 20, 2)["error_code"], "1553");
  EXPECT_EQ(marchOn({lair.x + 40, lair.y}, 20, 2)["error_code"], "4290");
}

// Follows one rally by the clock: 210 while it gathers, 211 on the road, 8 once it has fought.
// With a way of 300 seconds it departs at 600, fights at 900 and is home at 1200, counted from the
// call.
TEST_F(BossRules, ARallyGathersForItsTimeThenSetsOutAndWoundsTheBoss) {
  const Spot lair = lairOf(bosses::Kind::Rally);
  ASSERT_NE(lair.x, 0);
  const Json sent = send("march.php", envelopeOf(fmt::format("mobileid=one&cid={}&type=24&xcoord={}&ycoord={}&u{}=5000"
                                                             "&rallyBossId=2&rallyType=1&rallyTime=600",
                                                             city_, lair.x, lair.y, kArchers),
                                                 content_.key("signingKey"), false));
  ASSERT_EQ(sent["ok"], true) << sent.dump();
  const int id = static_cast<int>(integer(sent, "march.marchId"));
  EXPECT_EQ(marchStatus(id), 210);
  // The leader waits at home: his leg runs from the call to the departure.
  EXPECT_EQ(integer(sent, "march.marchUnixTime"), now_);
  const Time departs = integer(sent, "march.destinationUnixTime");
  EXPECT_EQ(departs, now_ + 600);
  // While the rally gathers, its destination time is the departure, so the way is half of what
  // lies between that and the return.
  const Time way = (integer(sent, "march.returnUnixTime") - departs) / 2;
  // A way of no length would leave no moment on the road for the checks below.
  ASSERT_GT(way, 0);
  const Json again = send("march.php", envelopeOf(fmt::format("mobileid=one&cid={}&type=24&xcoord={}&ycoord={}&u{}=100",
                                                              city_, lair.x, lair.y, kArchers),
                                                  content_.key("signingKey"), false));
  EXPECT_EQ(again["error_code"], "9002") << "one rally at a time";

  // One second past the departure, so that the march has surely left.
  now_ = departs + 1;
  EXPECT_EQ(marchStatus(id), 211);
  const auto time = [&](const char* key) {
    return ask([&](Player& player) {
      return integer(player.seed(), fmt::format("outgoing_marches.c{}.m{}.{}", city_, id, key));
    });
  };
  EXPECT_EQ(time("marchUnixTime"), departs) << "out on the road, its leg runs from the departure to the fight";
  EXPECT_EQ(time("destinationUnixTime"), departs + way);
  EXPECT_EQ(time("returnUnixTime"), departs + 2 * way);
  // The seconds just before and just after the fight pin the change of status to departs + way.
  now_ = departs + way - 1;
  EXPECT_EQ(marchStatus(id), 211);
  now_ = departs + way + 1;
  EXPECT_EQ(marchStatus(id), 8);
  // Both start at 0, so a boss that is no longer found at the lair fails the comparison as well.
  Amount life = 0, full = 0;
  realm_->console().transact([&](World& world) {
    for (const Json& boss : bosses::bossesOf(world, bosses::Kind::Rally))
      if (integer(boss, "x") == lair.x && integer(boss, "y") == lair.y) {
        life = integer(boss, "life");
        full = integer(boss, "full");
      }
  });
  EXPECT_LT(life, full);
}

TEST_F(BossRules, AMarchAgainstADragonIsFinishedForTheGemsOfItsWayThereAndStrikesAtOnce) {
  const Spot lair = dragon();
  ASSERT_NE(lair.x, 0);
  const Json sent = marchOn(lair, 20, 1);
  ASSERT_EQ(sent["ok"], true) << sent.dump();
  const int id = static_cast<int>(integer(sent, "march.marchId"));
  ASSERT_EQ(marchStatus(id), 101);
  // Only the way there is paid for. The price comes from the realm's own gemPrice at the same
  // now_, so the form offers what the remaining seconds cost.
  const Time left = integer(sent, "march.destinationUnixTime") - now_;
  const Amount price = ask([&](Player& player) { return gemPrice(player, left, 0, "buy_speedup_rate_march"); });
  ASSERT_NE(price, ask([&](Player& player) {
              return gemPrice(player, integer(sent, "march.returnUnixTime") - now_, 0, "buy_speedup_rate_march");
            }))
      << "the way there and the way home cost alike: the test would tell nothing";

  const Json done =
      post("speedupUseGems.php", fmt::format("mobileid=one&cid={}&act=10&mid={}&gems={}", city_, id, price));
  ASSERT_EQ(done["ok"], true) << done.dump();
  EXPECT_EQ(marchStatus(id), 8) << "it has struck, and is on its way home";
}

// Each spur works on what the one before it left, and the share taken is rounded down. Of 101
// seconds the first takes 50 and leaves 51; the second takes 12 and leaves 39.
TEST_F(BossRules, SpursOnAShortMarchTakeTheirShareOfTheSecondsLeft) {
  constexpr int kWingedSpurs = 95, kSwiftSpurs = 96;
  const Spot lair = dragon();
  ASSERT_NE(lair.x, 0);
  const Json sent = marchOn(lair, 20, 1);
  ASSERT_EQ(sent["ok"], true) << sent.dump();
  const int id = static_cast<int>(integer(sent, "march.marchId"));
  const Time left = integer(sent, "march.destinationUnixTime") - now_;
  ASSERT_LT(left, 120) << "a way of whole minutes would tell nothing";
  const auto spur = [&](int item) {
    return post("speedupMarch.php", fmt::format("mobileid=one&cid={}&iid={}&mid={}", city_, item, id));
  };
  const Json half = spur(kWingedSpurs);
  ASSERT_EQ(half["ok"], true) << half.dump();
  EXPECT_EQ(integer(half, "neweta"), now_ + left - left / 2);
  const Json quarter = spur(kSwiftSpurs);
  ASSERT_EQ(quarter["ok"], true) << quarter.dump();
  const Time rest = left - left / 2;
  EXPECT_EQ(integer(quarter, "neweta"), now_ + rest - rest / 4);
  // The stored march must agree with the time that the answer told.
  EXPECT_EQ(ask([&](Player& player) {
              return integer(player.seed(), fmt::format("outgoing_marches.c{}.m{}.destinationUnixTime", city_, id));
            }),
            integer(quarter, "neweta"));
}

/// The dragon reports in the ruler's mail, of one kind.
std::vector<Json> dragonReports(Player& ruler, int type) {
  // The reports keep the order of the mail; the test below takes the last one for the newest.
  std::vector<Json> found;
  for (const Json& entry : at(ruler.own("mail"), "report"))
    if (integer(entry, "marchType") == type) found.push_back(entry);
  return found;
}

// Marches again and again, and foretells before each blow whether it will be critical, then holds
// the reports and the items won against that count.
TEST_F(BossRules, TheFirstBlowAgainstADragonEarnsMoreAndACriticalBlowItsOwnHoard) {
  constexpr int kFirstStrikeItem = 4, kEveryBlowItem = 2, kHoardItem = 5;
  const Spot lair = dragon();
  ASSERT_NE(lair.x, 0);
  // The ruler may own some of these items already, so only the gain over these counts is checked.
  const Amount firstBefore = ask([](Player& player) { return player.items(kFirstStrikeItem); });
  const Amount blowBefore = ask([](Player& player) { return player.items(kEveryBlowItem); });
  const Amount hoardBefore = ask([](Player& player) { return player.items(kHoardItem); });
  int marches = 0, criticals = 0;
  // Goes on until there has been a critical blow and at least three marches: a critical first blow
  // still gets two more marches after it, while a first critical in the seventh ends the loop
  // there. Thirty is the most it tries.
  for (int mid = 1; mid <= 30 && (criticals == 0 || marches < 3); ++mid) {
    const Json sent = marchOn(lair, 20, mid);
    ASSERT_EQ(sent["ok"], true) << sent.dump();
    ++marches;
    const int id = static_cast<int>(integer(sent, "march.marchId"));
    bool critical = false;
    // Asked while the march is still on its way, since the answer depends on the boss and on this
    // very march as they stand before the blow.
    realm_->console().transact([&](World& world) {
      const Json* boss = bosses::bossAt(world, bosses::Kind::Dragon, lair);
      ASSERT_NE(boss, nullptr);
      critical = bosses::strikesCritically(world, *boss, *March::find(world.player(playerId_).capital(), id));
    });
    criticals += critical ? 1 : 0;
    // The march has to be home before the next is sent, as a city has one at a time against a
    // dragon.
    now_ = integer(sent, "march.returnUnixTime") + 1;
    // The lambda returns 0 because ask hands back a value. That leaves room for EXPECT only, since
    // ASSERT needs a function that returns nothing.
    ask([&](Player& player) {
      const auto blows = dragonReports(player, 20);
      EXPECT_EQ(std::ssize(blows), marches);
      const Json& body = blows.back()["boxContent"];
      EXPECT_EQ(integer(body, "dragonReport"), marches == 1 ? 2 : 1) << "only the first blow is the first";
      EXPECT_EQ(integer(body, "dragons.r.i2"), 1);
      EXPECT_EQ(at(body, "dragons").contains("f"), marches == 1);
      // A critical blow shows as 1.5 in the middle of the three factors; the other two stay 1.
      EXPECT_EQ(text(body["rnds"]), critical ? "1_1.5_1" : "1_1_1");
      EXPECT_EQ(std::ssize(dragonReports(player, 21)), criticals) << "a hoard for each critical blow";
      return 0;
    });
  }
  ASSERT_GT(criticals, 0) << "one march in ten strikes critically";
  // After four marches with one critical blow, the first-strike item has grown by 1, the item of
  // every blow by 4 and the hoard's by 1.
  ask([&](Player& player) {
    EXPECT_EQ(player.items(kFirstStrikeItem), firstBefore + 1);
    EXPECT_EQ(player.items(kEveryBlowItem), blowBefore + marches);
    EXPECT_EQ(player.items(kHoardItem), hoardBefore + criticals);
    // Copied rather than referred to, because the list of reports is gone at the end of this
    // statement.
    const Json hoard = dragonReports(player, 21).front()["boxContent"];
    EXPECT_EQ(integer(hoard, "dragonReport"), 4);
    EXPECT_EQ(integer(hoard, "dragons.r.i5"), 1);
    EXPECT_GT(integer(hoard, "remainScore"), 0);
    return 0;
  });
}

}  // namespace
}  // namespace realm
