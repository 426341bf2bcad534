// The arithmetic of marches, and the geometry of their lines on the map.
#include <gtest/gtest.h>

#include "Map/marchanim/MapMoveLineCurve.h"
#include "Map/marchanim/MarchFigures.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/CityQueue.h"
#include "core/JSONParse.h"
#include "march/MarchMenuUIData.h"
#include "march/Watchtower.h"
#include "tests/support/ScratchDevice.h"

namespace vellgard {
namespace {

// Each troop owns 100, apart from the number chosen, and that caps its limit in the room test
// below.
Shared<TroopInfo> chosen(int actType, int speed, int load, int count) {
  const auto troop = makeShared<TroopInfo>();
  troop->actType = actType;
  troop->speed = speed;
  troop->load = load;
  troop->selectNum = count;
  troop->owned = 100;
  return troop;
}

// The times fit 15 + 60000 / speed at distance 10, using the slowest troop with anyone chosen: 200
// gives 315 and 500 gives 135. Bonuses apply before the slowest is sought, so foot raised by 200
// percent reaches 600 and the horses' 500 sets the pace. Loads add up as 10 x 20 + 4 x 25 = 300.
TEST(MarchFigures, TheSlowestSetThePaceAndEveryoneCarries) {
  const auto foot = chosen(3, 200, 20, 10), horse = chosen(2, 500, 25, 4), stayers = chosen(1, 100, 200, 0);
  const struct {
    Troops troops;
    MarchBonuses bonuses;
    std::int64_t seconds, load;
  } cases[]{{{stayers}, {}, 0, 0},
            {{horse, stayers}, {}, 135, 100},
            {{foot, horse}, {}, 315, 300},
            {{foot, horse}, {.footSpeed = 50, .load = 30}, 215, 390},
            // The alliance's buff raises what research made of the load: 300 x 1.3 x 1.1, not 300 x 1.4.
            {{foot, horse}, {.load = 30, .allianceLoad = 10}, 315, 429},
            {{foot, horse}, {.footSpeed = 200}, 135, 300},
            {{horse}, {.footSpeed = 90, .horseSpeed = 10, .anySpeed = 10}, 115, 100}};
  for (const auto& [troops, bonuses, seconds, load] : cases) {
    EXPECT_EQ(MarchMenuUIData::travelSeconds(troops, 10, bonuses), seconds);
    EXPECT_EQ(MarchMenuUIData::loadOf(troops, bonuses), load);
  }
}

TEST(MarchFigures, TroopsShareTheRoomOfOneMarch) {
  MarchMenuUIData march;
  march.troops = {chosen(3, 200, 20, 90), chosen(1, 100, 200, 0)};
  march.troopMax = 120;
  // A limit is the room the other troops leave, capped by the number owned: 120 - 0 is cut to 100,
  // and 120 - 90 leaves 30.
  march.shareOutRoom();
  EXPECT_EQ(march.troops[0]->limit, 100);
  EXPECT_EQ(march.troops[1]->limit, 30);

  march.type = Constant::MarchType::TRANSPORT;
  // For a transport the troop with load 200 gets its full 100 first, and the other takes the
  // remaining 20. The earlier choice of 90 does not count.
  march.selectAll();
  EXPECT_EQ(march.troops[0]->selectNum, 20);
  EXPECT_EQ(march.troops[1]->selectNum, 100);
}

// The first argument is the time left, not the time spent: 75 of 100 left is a quarter of the way,
// (10 + 1, 10 + 2). Time left beyond the total holds the march at its start, and a total of 0 puts
// it at the target.
TEST(MarchPath, AMarchPastItsTimeStaysAtTheEndOfItsLeg) {
  const MarchPath path{{10, 10}, {14, 18}};
  EXPECT_EQ(path.pointAt(75, 100), Vec2(11, 12));
  EXPECT_EQ(path.pointAt(-30, 100), path.target);
  EXPECT_EQ(path.pointAt(5, 0), path.target);
  EXPECT_EQ(path.pointAt(101, 100), path.start);
}

TEST(MarchBoard, GlidesWithinASecondAndStartsAgainFromEachNewOne) {
  MarchBoard board;
  board.set({100, 900}, {20, 10}, 1000);
  EXPECT_TRUE(board.isReady);
  EXPECT_EQ(board.flatPlaceOf({1, 1}), Vec2(100, 900));
  // Tile (1, 1) sits on the origin, so (4, 3) lies 3 x 20 to the right and 2 x 10 lower in y.
  EXPECT_EQ(board.flatPlaceOf({4, 3}), Vec2(160, 880)) << "the flat map's rows run down the screen";

  EXPECT_FALSE(board.tick(1000, 0.25));
  EXPECT_FALSE(board.tick(1000, 0.5));
  EXPECT_DOUBLE_EQ(board.clock, 1000.75);
  EXPECT_TRUE(board.tick(1001, 0.5)) << "a new second sets the clock back on the game's time";
  EXPECT_DOUBLE_EQ(board.clock, 1001.5);
  EXPECT_TRUE(board.tick(995, 0.25)) << "so does a game time that was put back";
  EXPECT_DOUBLE_EQ(board.clock, 995.25);
}

TEST(MarchLine, ArchesAndKeepsItsPicturesEnds) {
  const Bezier arch = Bezier::arch(10.7f);
  EXPECT_NEAR(arch.GetMidHeight(0.5f), 3.1f, 1e-5);
  EXPECT_NEAR(arch.GetMidHeight(1), 0.1f, 1e-5);
  int column = 0;
  // The picture's outer fifths, 0 to 0.2 and 0.8 to 1, go to the first and last segments. Columns
  // 2 to 8 advance by 0.075 and column 9 repeats 0.8.
  for (const float u : {0.f, 0.2f, 0.35f, 0.425f, 0.5f, 0.575f, 0.65f, 0.725f, 0.8f, 0.8f, 1.f})
    EXPECT_NEAR(MapMoveLineCurve::columnU(column++, 10), u, 1e-5);
}

/// The city requirements it reads are cached in a folder of the test's own.
class WatchtowerCities : public ScratchDevice {};

TEST_F(WatchtowerCities, AnAttackMarksItsCityAlsoWhenTheTowerCannotCountIt) {
  Datas::Instance().setData(R"({"ok": true, "data": {"buildCityReqs": {}}})", true);
  const std::int64_t before = GameMain::unixtime();
  GameMain::adjustUnixtime(1000);
  const Hash seed = JSONParse::Parse(R"({"cities": [[4, "Home", 2, 2, 0, 0, 1], [7, "Ford", 3, 3, 0, 0, 2],
      [9, "Peak", 1, 1, 0, 0, 3]], "queue_atkinc": {
      "m5": {"marchType": 4, "marchStatus": 1, "marchUnixTime": 900, "destinationUnixTime": 1100, "toCityId": 4,
             "score": 0},
      "m6": {"marchType": 4, "marchStatus": 1, "marchUnixTime": 900, "destinationUnixTime": 1100, "toCityId": 7,
             "score": 3000}}})");
  // The cities must exist before the tower's update can mark them. At time 1000 both marches are
  // still under way, and a score of 0 does not spare city 4.
  CityQueue::instance().init(seed);
  Watchtower::instance().init(seed);
  Watchtower::instance().Update();
  std::vector<bool> attacked;
  for (const int cityId : {4, 7, 9}) attacked.push_back(CityQueue::instance().GetCity(cityId)->bAttacked);
  EXPECT_EQ(attacked, (std::vector{true, true, false}));
  EXPECT_TRUE(CityQueue::instance().NotifyAttack);

  // These objects and the clock outlive the test, so they are reset here to keep its state out of
  // later ones.
  PerSession<Watchtower>::drop();
  PerSession<CityQueue>::drop();
  Datas::free();
  GameMain::adjustUnixtime(before);
}

}  // namespace
}  // namespace vellgard
