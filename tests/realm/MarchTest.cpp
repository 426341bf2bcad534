// Marches by the realm's rules: what tips a battle, and what rulers can do to each other at a mine.
#include "realm/features/March.h"

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "realm/Console.h"
#include "realm/Realm.h"
#include "realm/World.h"
#include "realm/world/Mines.h"

namespace realm {
namespace {

constexpr int kArchers = 6;
constexpr Spot kCamp{408, 409}, kMine{407, 409};

/// A new realm with two established neighbours.
class Neighbours {
 public:
  Neighbours() {
    play([](World& world) {
      for (const char* device : {"one", "two"}) {
        Player& ruler = world.createPlayer(Scenario::Established, 1, device, device);
        ruler.seed()["tech"] = Json::object();
        ruler.capital().addTroops(kArchers, 100'000);
      }
    });
  }

  void play(const std::function<void(World&)>& work) { realm_.console().transact(work); }
  static City home(World& world, const char* device) { return world.playerOfDevice(device)->capital(); }

  /// Sends archers and waits until they are there. Returns the march's id.
  int march(const char* device, int type, Spot target, Amount archers, int knightId = 0) {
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

  Amount figure(const char* device, int marchId, const char* key) {
    Amount value = 0;
    play([&](World& world) { value = integer(March::find(home(world, device), marchId).value().record(), key); });
    return value;
  }

 private:
  std::atomic<Time> now_ = 1'800'000'000;
  Realm realm_{{.contentDir = engine::resources::root(),
                .clock = [this] { return now_.load(); },
                .onProblem = [](const std::string& problem) { ADD_FAILURE() << problem; }}};
};

/// Of 700 archers under knight 101 who attack a camp, after one change to their ruler's seed.
Amount survivorsWith(const char* path, Amount value) {
  Neighbours realm;
  realm.play([&](World& world) { make(world.playerOfDevice("one")->seed(), path) = value; });
  return realm.figure("one", realm.march("one", March::Attack, kCamp, 700, 101), "unit6Return");
}

TEST(RealmMarch, ResearchBoostsAndTheKnightSaveLives) {
  constexpr Amount kRunning = 1'900'000'000, kRunOut = 1'800'000'001;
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
  EXPECT_EQ(survivorsWith("bonus.bC2600.bT2601", kRunOut), plain);
}

TEST(RealmMarch, ResearchDigsFasterAndCarriesMore) {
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
  EXPECT_EQ(dig(5, 5), std::pair(Time{400}, load * 3 / 2));
}

TEST(RealmMarch, MinersWhoAreDrivenOffTakeTheirGuardsHome) {
  Neighbours realm;
  const int miners = realm.march("one", March::Attack, kMine, 20'000);
  EXPECT_LT(realm.figure("one", miners, "unit6Return"), 20'000) << "the mine has natives";
  const int guards = realm.march("one", March::Reinforce, kMine, 1'000);
  EXPECT_EQ(realm.figure("one", guards, "marchStatus"), March::Defending);

  const int raiders = realm.march("two", March::Attack, kMine, 100'000);
  EXPECT_EQ(realm.figure("two", raiders, "marchStatus"), March::Mining);
  EXPECT_EQ(realm.figure("one", miners, "marchStatus"), March::Withdrawing);
  EXPECT_EQ(realm.figure("one", guards, "marchStatus"), March::Returning);
  realm.play([](World& world) { EXPECT_GT(integer(world.playerOfDevice("two")->seed(), "gloryValue"), 0); });
}

TEST(RealmMarch, ANewcomerIsNotSettledOnAnotherRulersLand) {
  Neighbours realm;
  realm.play([](World& world) {
    computerLords(world);
    Neighbours::home(world, "one").moveTo(434, 410);
    EXPECT_EQ(Spot::of(Neighbours::home(world, "two")), (Spot{422, 410}));
    EXPECT_EQ(Spot::of(world.createPlayer(Scenario::Fresh, 1, {}, "three").capital()), (Spot{446, 410}));
  });
}

}  // namespace
}  // namespace realm
