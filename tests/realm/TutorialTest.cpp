// The end of the first-time tutorial by the realm's rules: the city that it showed, the troops it trained and their
// march, once however often the end is told.
#include <gtest/gtest.h>

#include <map>

#include "realm/features/Buildings.h"
#include "realm/features/March.h"
#include "realm/world/Tile.h"
#include "tests/realm/RuleBook.h"

namespace realm {
namespace {

class FirstTutorial : public RuleBook {
 protected:
  FirstTutorial() { join(Scenario::Fresh); }

  template <class Read>
  Json read(Read reading) {
    Json value;
    play([&](World& world) { value = reading(*world.playerOfDevice("one")); });
    return value;
  }
  std::string finish() { return step(9999, "finish"); }
  std::string step(int number, const char* act = "") {
    const int city = int(integer(read([](Player& player) { return Json(player.capital().id()); })));
    return fmt::format("cid={}&step={}&act={}", city, number, act);
  }
};

TEST_F(FirstTutorial, ItsEndTrainsTheFirstMilitiaAndSendsThemAgainstTheNearestRaiders) {
  const Json answer = call("fte.php", finish());
  const Json& march = answer["march"];
  ASSERT_TRUE(march.is_object()) << answer.dump();
  EXPECT_EQ(integer(march, "marchType"), 4);
  EXPECT_EQ(integer(march, "unit2Count"), 50);
  EXPECT_EQ(integer(answer, "updateCityUnits.c" + std::to_string(integer(march, "fromCityId")) + ".u2"), 0);
  const Json target = read([&](Player& player) {
    const Tile tile = tileAt(player.world(), {int(integer(march, "toXCoord")), int(integer(march, "toYCoord"))});
    return Json(tile.isCamp());
  });
  EXPECT_TRUE(target.get<bool>());
  EXPECT_EQ(integer(read([](Player& player) { return Json(player.capital().buildingLevel(13)); })), 1);

  // An end told again, as after a lost answer, tells of the same march and trains nobody twice.
  const Json again = call("fte.php", finish());
  EXPECT_EQ(integer(again, "march.marchId"), integer(march, "marchId"));
  EXPECT_EQ(read([](Player& player) { return Json(March::allOf(player).size()); }), 1);
}

TEST_F(FirstTutorial, ItsMarchGoesToTheCampNamedAtTheStartWhenTheTutorialShowedItLeavingAndWins) {
  const Json camp = read([](Player& player) { return at(player.seed(), "fte.camp"); });
  ASSERT_TRUE(camp.is_object()) << "a new ruler is told where the tutorial's march will go";
  const Time setOut = now_;
  call("fte.php", step(1504));
  now_ += 40;
  call("fte.php", step(1301));
  now_ += 20;
  const Json march = call("fte.php", finish())["march"];
  ASSERT_TRUE(march.is_object());
  EXPECT_EQ(integer(march, "toXCoord"), integer(camp, "x"));
  EXPECT_EQ(integer(march, "toYCoord"), integer(camp, "y"));
  EXPECT_EQ(integer(march, "toTileLevel"), integer(camp, "level"));
  EXPECT_EQ(integer(march, "marchUnixTime"), setOut) << "it keeps to the times that the tutorial showed";

  // 50 militia against the camp's defenders: the first battle of a new ruler is won.
  now_ = std::max<Time>(now_, integer(march, "destinationUnixTime"));
  const Json report = read([](Player& player) {
    for (const Json& entry : at(player.own("mail"), "report"))
      if (integer(entry, "marchType") == 4) return entry;
    return Json();
  });
  ASSERT_TRUE(report.is_object()) << "the march has arrived and reported";
  EXPECT_EQ(integer(report, "boxContent.winner"), 1) << report.dump();
}

/// The tutorial buys its cottage, the farm's second level and the first research through the game's own screens, and
/// the client pays for them on the device, as it does again after a restart from the realm's city: the realm takes the
/// same price at the end, so that the stores do not rise when it comes. A ruler whose city has them already is asked
/// for nothing, and the academy, the barracks and the rally point are the tutorial's gift: the client's tutorial shows
/// them standing from its first step and never pays for them, so the realm builds them free.
TEST_F(FirstTutorial, ItsEndTakesThePriceOfWhatTheTutorialBought) {
  const auto stoneOf = [&](const char* device) {
    Amount stone = 0;
    play([&](World& world) { stone = world.playerOfDevice(device)->capital().amount(Stone); });
    return stone;
  };
  const auto cityOf = [&](const char* device) {
    int city = 0;
    play([&](World& world) { city = world.playerOfDevice(device)->capital().id(); });
    return city;
  };
  // A second new ruler, whose city has them already, as if the realm had built and taught them.
  play([&](World& world) {
    Player& player = world.createPlayer(Scenario::Fresh, 2, "two", "two");
    buildings::place(player.capital(), 5, 1, 10);
    buildings::place(player.capital(), 1, 2, 100);
    player.seed()["tech"]["tch1"] = 1;
    // A third, whose city has the tutorial's gifts too.
    Player& third = world.createPlayer(Scenario::Fresh, 2, "three", "three");
    buildings::place(third.capital(), 5, 1, 10);
    buildings::place(third.capital(), 1, 2, 100);
    for (const auto& [type, slot] :
         {std::pair{buildings::Academy, 2}, {buildings::Barracks, 3}, {buildings::RallyPoint, 4}})
      buildings::place(third.capital(), type, 1, slot);
    third.seed()["tech"]["tch1"] = 1;
  });
  const Amount gifts = integer(read([](Player& player) {
    Amount stone = 0;
    for (const char* path : {"b11.lv1.c", "b13.lv1.c", "b12.lv1.c"})
      stone += Goods::ofCost(at(player.buildingTable(), path))[Stone];
    return Json(stone);
  }));
  ASSERT_GT(gifts, 0) << "the gifts have a price that the realm could wrongly take";
  const Amount price = integer(read([](Player& player) {
    Amount stone = Goods::ofCost(at(player.gameData(), "researchData.t1.c"))[Stone];
    for (const char* path : {"b5.lv1.c", "b1.lv2.c"}) stone += Goods::ofCost(at(player.buildingTable(), path))[Stone];
    return Json(stone);
  }));
  ASSERT_GT(price, 0);
  std::map<std::string, Amount> spent;
  for (const char* device : {"one", "two", "three"}) {
    const Amount before = stoneOf(device);
    call("fte.php", fmt::format("cid={}&step=9999&act=finish", cityOf(device)), device);
    spent[device] = before - stoneOf(device);
  }
  EXPECT_EQ(spent["one"] - spent["two"], price);
  EXPECT_EQ(spent["two"], spent["three"]) << "the academy, the barracks and the rally point come free";
}

}  // namespace
}  // namespace realm
