// The end of the first-time tutorial by the realm's rules: the city that it showed, the troops it trained and their
// march, once however often the end is told.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace realm
