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
  std::string finish() {
    const int city = int(integer(read([](Player& player) { return Json(player.capital().id()); })));
    return fmt::format("cid={}&step=9999&act=finish", city);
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

}  // namespace
}  // namespace realm
