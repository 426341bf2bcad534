// Marches by the realm's rules: what tips a battle, and what rulers can do to each other at a mine.
#include "realm/features/March.h"

#include <gtest/gtest.h>

#include "realm/World.h"
#include "realm/world/Mines.h"
#include "tests/realm/ClockedRealm.h"

namespace realm {
namespace {

// Plays marches from start to finish in small realms and checks the march records, the rulers'
// seeds and the reports in their mail. A test builds its own realm as a local object instead of
// through a fixture macro, so it can play the same march in several realms and compare the
// results. The usual path is to send a march, which moves the clock to its arrival, and then to
// read figures in a further transaction. Figures that are compared as a difference have to be read
// before the march or the wait that changes them.
constexpr int kArchers = 6;
constexpr Spot kCamp{408, 409}, kMine{407, 409};

/// A new realm with two established neighbours.
class Neighbours : public ClockedRealm {
 public:
  // Research is emptied so that a technology a test sets is the only one its ruler has. The
  // archers come on top of whatever the scenario gives, which is why a test that needs an exact
  // garrison replaces the units.
  Neighbours() {
    play([](World& world) {
      for (const char* device : {"one", "two"}) {
        Player& ruler = world.createPlayer(Scenario::Established, 1, device, device);
        ruler.seed()["tech"] = Json::object();
        ruler.capital().addTroops(kArchers, 100'000);
      }
    });
  }

  // The ruler is dereferenced unchecked, so the device has to be one that the constructor has
  // signed up.
  static City home(World& world, const char* device) { return world.playerOfDevice(device)->capital(); }

  /// Sends archers and waits until they are there. Returns the march's id.
  int march(const char* device, int type, Spot target, Amount archers, int knightId = 0) {
    // The id and the arrival are carried out of the transaction, and the clock is then set to the
    // end of the march's first leg. A second call therefore starts at the moment the first march
    // arrived, not at the start of the test.
    int id = 0;
    Time arrival = 0;
    play([&](World& world) {
      const March sent = March::send(home(world, device), {type, target, {{kArchers, archers}}, {}, knightId});
      id = sent.id();
      arrival = sent.legEnd();
    });
    now_ = arrival;
    return id;
  }

  // Looks among the marches of the device's own capital, so it has to be asked for the ruler who
  // sent the march, and while the march still exists.
  Amount figure(const char* device, int marchId, const char* key) {
    Amount value = 0;
    play([&](World& world) { value = integer(March::find(home(world, device), marchId).value().record(), key); });
    return value;
  }
};

/// Of 700 archers under knight 101 who attack a camp, after one change to their ruler's seed.
Amount survivorsWith(const char* path, Amount value) {
  // A fresh realm for every call keeps one edge from adding to another. The change is made before
  // the march is sent, so the whole march runs under it.
  Neighbours realm;
  realm.play([&](World& world) { make(world.playerOfDevice("one")->seed(), path) = value; });
  return realm.figure("one", realm.march("one", March::Attack, kCamp, 700, 101), "unit6Return");
}

TEST(RealmMarch, ResearchBoostsAndTheKnightSaveLives) {
  // Times at which a boost ends: the first lies beyond the battle, the second does not.
  constexpr Amount kRunning = 1'900'000'000, kRunOut = 1'800'000'001;
  // The measure for the rest: research that is not among the edges, set the same way. Some archers
  // must survive here, and fewer than all 700, or no edge could show a gain.
  const Amount plain = survivorsWith("tech.tch1", 10);
  ASSERT_GT(plain, 0);
  const std::pair<const char*, Amount> edges[]{{"tech.tch8", 10},
                                               {"tech.tch9", 10},
                                               {"tech.tch13", 10},
                                               {"tech.tch15", 10},
                                               {"bonus.bC2600.bT2601", kRunning},
                                               {"bonus.bC2700.bT2701", kRunning},
                                               {"playerEffects.deatkExpirePer50", kRunning},
                                               {"playerEffects.dedefExpirePer50", kRunning},
                                               {"knights.city1.knt101.knightLevel", 200},
                                               {"knights.city1.knt101.knightName", 5001}};
  for (const auto& [path, value] : edges) EXPECT_GT(survivorsWith(path, value), plain) << path;
  // A boost that has run out must give exactly the plain result, not merely a smaller gain.
  EXPECT_EQ(survivorsWith("bonus.bC2600.bT2601", kRunOut), plain);
}

TEST(RealmMarch, ResearchDigsFasterAndCarriesMore) {
  // Digging gives back the time at which it ends, so the present is taken off to leave a duration.
  // The load is reckoned for 100 archers of the same ruler, under the same research.
  const auto dig = [](int mining, int wagons) {
    Neighbours realm;
    std::pair<Time, Amount> result;
    realm.play([&](World& world) {
      Player& ruler = *world.playerOfDevice("one");
      ruler.seed()["tech"] = {{"tch17", mining}, {"tch10", wagons}};
      result = {mines::startDigging(ruler.capital(), tileAt(world, kMine), 6'000) - world.now(),
                March::loadOf(ruler, {{kArchers, 100}})};
    });
    return result;
  };
  const auto [seconds, load] = dig(0, 0);
  EXPECT_EQ(seconds, 600);
  // At level five both gain half: 6,000 in 600 seconds is 10 a second and in 400 seconds 15, and
  // the load grows to 3/2 of the plain one.
  EXPECT_EQ(dig(5, 5), std::pair(Time{400}, load * 3 / 2));
}

TEST(RealmMarch, MinersWhoAreDrivenOffTakeTheirGuardsHome) {
  Neighbours realm;
  const int miners = realm.march("one", March::Attack, kMine, 20'000);
  EXPECT_LT(realm.figure("one", miners, "unit6Return"), 20'000) << "the mine has natives";
  const int guards = realm.march("one", March::Reinforce, kMine, 1'000);
  EXPECT_EQ(realm.figure("one", guards, "marchStatus"), March::Defending);

  // Read once the guards are in place and before the raiders set out, so that the difference later
  // on is what this one battle brought.
  Amount gloryBefore = 0;
  realm.play([&](World& world) { gloryBefore = integer(world.playerOfDevice("one")->seed(), "gloryValue"); });
  const int raiders = realm.march("two", March::Attack, kMine, 100'000);
  EXPECT_EQ(realm.figure("two", raiders, "marchStatus"), March::Mining);
  EXPECT_EQ(realm.figure("one", miners, "marchStatus"), March::Withdrawing);
  EXPECT_EQ(realm.figure("one", guards, "marchStatus"), March::Returning);
  // The miners' ruler held the mine: the battle's report is his as well, and names him as its defender, whom the
  // day's limit against one ruler counts, and who wins the defender's glory for the attackers who fell.
  realm.play([&](World& world) {
    Player& one = *world.playerOfDevice("one");
    Player& two = *world.playerOfDevice("two");
    EXPECT_GT(integer(two.seed(), "gloryValue"), 0);
    Json seen;
    // The miners' ruler attacked this mine himself, so his mail may hold his own attack too.
    // Asking for the other ruler on side 1, the attacker's, picks out the battle he lost.
    for (const Json& entry : at(one.own("mail"), "report"))
      if (integer(entry, "marchType") == March::Attack && integer(entry, "side1PlayerId") == two.id()) seen = entry;
    ASSERT_FALSE(seen.is_null()) << "the miners' ruler hears of the battle";
    EXPECT_EQ(integer(seen, "side0PlayerId"), one.id());
    EXPECT_EQ(integer(seen, "side1PlayerId"), two.id());
    const Json& glory = at(seen, "boxContent.gloryResult");
    EXPECT_EQ(integer(glory, "limit"), 5);
    EXPECT_EQ(integer(glory, "defenseGlory"), integer(one.seed(), "gloryValue") - gloryBefore);
    EXPECT_GT(integer(glory, "defenseGlory"), 0);
  });
}

/// The raid reports in a ruler's mail.
std::vector<Json> raidReports(Player& ruler) {
  std::vector<Json> raids;
  for (const Json& entry : at(ruler.own("mail"), "report"))
    if (integer(entry, "marchType") == 8) raids.push_back(entry);
  return raids;
}

TEST(RealmMarch, ACampThatHoldsSendsItsRaidersAgainstTheAttackersCity) {
  // The raid is timed from the battle at the camp, to which the march has set the clock: 3,600 +
  // 135 = 3,735 seconds later it strikes.
  constexpr Time kGathering = kHour, kRide = 135;  // two and a bit tiles from the city, at a minute a tile
  struct Case {
    const char* name;
    Amount archersAtHome;
    bool held;
  };
  for (const Case c : {Case{"no defence", 0, false}, Case{"a strong garrison", 100'000, true}}) {
    Neighbours realm;
    const auto campForce = [](World& world) {
      Amount force = 0;
      for (const auto [type, count] : nativesOf(world, tileAt(world, kCamp))) force += count;
      return force;
    };
    // Five archers are too few to take the camp, and a failed attack is what provokes the raiders.
    realm.march("one", March::Attack, kCamp, 5);
    Amount foodBefore = 0, campBefore = 0, gloryBefore = 0;
    realm.play([&](World& world) {
      City home = Neighbours::home(world, "one");
      // Units and fortifications are replaced whole, after the attack has left. Both cases get the
      // same gate and no fortifications, so the archers at home alone decide whether the city
      // holds.
      home.seed("citystats")["gate"] = 1;
      home.seed("units") = {{"unt6", c.archersAtHome}};
      home.seed("fortifications") = Json::object();
    });
    // Stops at second 3,734, one before the raid. This proves that it does not come early, and the
    // figures taken here differ from those after it by the raid and one second of harvest.
    realm.wait(kGathering + kRide - 1);
    realm.play([&](World& world) {
      Player& ruler = *world.playerOfDevice("one");
      EXPECT_TRUE(raidReports(ruler).empty()) << c.name << ": the raiders are still on their way";
      foodBefore = ruler.capital().amount(Food);
      campBefore = campForce(world);
      gloryBefore = integer(ruler.seed(), "gloryValue");
    });
    realm.wait(1);
    realm.play([&](World& world) {
      Player& ruler = *world.playerOfDevice("one");
      const auto raids = raidReports(ruler);
      ASSERT_EQ(raids.size(), 1u) << c.name;
      const Json& raid = raids.front();
      EXPECT_EQ(integer(raid, "side0PlayerId"), ruler.id());
      EXPECT_EQ(integer(raid, "side1PlayerId"), 0);
      EXPECT_EQ(integer(raid, "side1XCoord"), kCamp.x);
      EXPECT_EQ(integer(raid, "boxContent.winner"), c.held ? 1 : 0) << c.name;
      // The ruler who held wins glory for the raiders who fell, and the report tells it as a defence's.
      const Json& glory = at(raid, "boxContent.gloryResult");
      EXPECT_EQ(integer(glory, "defenseLimit"), 500) << c.name;
      EXPECT_EQ(integer(glory, "defenseGlory"), integer(ruler.seed(), "gloryValue") - gloryBefore) << c.name;
      EXPECT_EQ(integer(glory, "defenseGloryTotal"), integer(glory, "defenseGlory")) << c.name;
      EXPECT_EQ(integer(glory, "defenseGlory") > 0, c.held) << c.name;
      // The loot that the raiders took from the city, here its food. A city that held loses none,
      // and then it is the camp that counts its dead.
      const Amount carried = integer(raid, "boxContent.loot.a1");
      if (c.held) {
        EXPECT_EQ(carried, 0);
        EXPECT_LT(campForce(world), campBefore) << "the fallen are missed at the camp";
      } else {
        EXPECT_GT(carried, 0) << "they carry off food";
        EXPECT_NEAR(ruler.capital().amount(Food), foodBefore - carried, 100)
            << "and it is gone, but for a second's harvest";
        EXPECT_EQ(campForce(world), campBefore) << "nobody fell";
      }
      EXPECT_FALSE(ruler.capital().own("raiders").is_number()) << "another attack may provoke them again";
    });
  }
}

TEST(RealmMarch, RaidersLeaveAProtectedRulerAlone) {
  Neighbours realm;
  realm.march("one", March::Attack, kCamp, 5);
  realm.play([](World& world) {
    // The truce begins only after the camp was attacked, so the raiders are already provoked. It
    // has to hold when they would arrive, not when they were roused.
    world.playerOfDevice("one")->seed()["player"]["truceExpireUnixTime"] = world.now() + 10 * kDay;
  });
  // Two hours are 7,200 seconds, well past the 3,735 after which the raid would have struck.
  realm.wait(2 * kHour);
  realm.play([](World& world) { EXPECT_TRUE(raidReports(*world.playerOfDevice("one")).empty()); });
}

TEST(RealmMarch, ANewcomerIsNotSettledOnAnotherRulersLand) {
  Neighbours realm;
  realm.play([](World& world) {
    computerLords(world);
    Neighbours::home(world, "one").moveTo(434, 410);
    // Cities here stand 12 tiles apart along one row: the second ruler at 422 and the first, now
    // moved, at 434, so the newcomer has to go on to 446. The inner brackets keep the macro from
    // splitting the braces at their comma.
    EXPECT_EQ(Spot::of(Neighbours::home(world, "two")), (Spot{422, 410}));
    EXPECT_EQ(Spot::of(world.createPlayer(Scenario::Fresh, 1, {}, "three").capital()), (Spot{446, 410}));
  });
}

}  // namespace
}  // namespace realm
