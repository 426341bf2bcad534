#include "app/GameMain.h"
#include "bosses/BossMapMoveAnimMgr.h"
#include "bosses/DragonAnimatorController.h"
#include "bosses/DragonBossData.h"
#include "bosses/DragonWorldBossController.h"
#include "bosses/PersonalBossController.h"
#include "bosses/RallyBossMarchData.h"
#include "bosses/RallyBossSocketController.h"
#include "net/proto/PBMsgMarchInfo.pb.h"
#include "net/proto/PBMsgRallyBossInfo.pb.h"
#include "net/proto/PBMsgWorldBossSocket.pb.h"
#include "tests/support/Sandbox.h"

namespace vellgard {
namespace {

MapBoss boss(int x, int y, int status, int id = 1) {
  return {.kindId = 1, .bossId = id, .bossLevel = 1, .bossExp = 100, .boss_LX = x, .boss_LY = y, .bossStatus = status};
}

struct BossControllersTest : Sandbox {
  ~BossControllersTest() override {
    PerSession<RallyBossSocketController>::drop();
    PerSession<DragonWorldBossController>::drop();
  }

  /// A model of the tile as the map would have placed it.
  Node& modelOn(const std::string& key) {
    Node& model = Node::create(key, &bossModels::parent());
    return model;
  }

  RallyBossSocketController& rallies = RallyBossSocketController::instance();
};

TEST_F(BossControllersTest, AGoneBossThatTheTableDoesNotKnowStaysOffTheMap) {
  rallies.applyOne(boss(10, 12, MapBoss::Killed));
  rallies.applyList({boss(11, 12, MapBoss::Expired), boss(12, 12, MapBoss::Alive)});
  EXPECT_FALSE(rallies.isWorldBoss(10, 12));
  EXPECT_FALSE(rallies.isWorldBoss(11, 12));
  EXPECT_TRUE(rallies.isWorldBoss(12, 12));
  EXPECT_TRUE(rallies.isWorldBoss("12", "12"));
}

TEST_F(BossControllersTest, ABossThatAFullListNoLongerHoldsLeavesWithItsModel) {
  rallies.applyList({boss(10, 12, MapBoss::Alive, 1), boss(20, 22, MapBoss::Alive, 2)});
  Node& stale = modelOn("10_12");
  Node& kept = modelOn("20_22");
  rallies.applyList({boss(20, 22, MapBoss::Alive, 2)});
  EXPECT_FALSE(rallies.isWorldBoss(10, 12));
  EXPECT_TRUE(stale.isDoomed());
  EXPECT_FALSE(kept.isDoomed());
  EXPECT_EQ(rallies.GetCurBossId(), 2);
}

TEST_F(BossControllersTest, AnUpdateKeepsTheRecordThatPopUpsHoldAndAGoneStatusRemovesIt) {
  rallies.applyOne(boss(10, 12, MapBoss::Alive));
  const Shared<MapBoss> held = rallies.GetWorldBossInfo(10, 12);
  MapBoss wounded = boss(10, 12, MapBoss::Alive);
  wounded.bossExp = 40;
  rallies.applyOne(wounded);
  EXPECT_EQ(held->bossExp, 40);
  Node& model = modelOn("10_12");
  rallies.applyOne(boss(10, 12, MapBoss::Killed));
  EXPECT_FALSE(rallies.isWorldBoss(10, 12));
  EXPECT_TRUE(model.isDoomed());
}

TEST_F(BossControllersTest, AnEmptyListPacketStillClearsTheMap) {
  rallies.GetRallyBossList();
  PBMsgRallyBossInfo::PBMsgRallyBossInfo list;
  auto* entry = list.add_bosslist();
  entry->set_bossid(3);
  entry->set_boss_lx(5);
  entry->set_boss_ly(6);
  entry->set_bossstatus(1);
  rallies.OkMsgGetRallyBossList(list.SerializeAsString());
  EXPECT_TRUE(rallies.isWorldBoss(5, 6));
  // Before the map has placed any model there is nothing to take away, and the table stays as it is.
  rallies.OkMsgGetRallyBossList(std::nullopt);
  EXPECT_TRUE(rallies.isWorldBoss(5, 6));
  rallies.OkMsgGetRallyBossList(std::string());
  EXPECT_FALSE(rallies.isWorldBoss(5, 6));

  // No message at all takes every boss's model off the map, those of the other kinds with them.
  rallies.OkMsgGetRallyBossList(list.SerializeAsString());
  Node& wolf = modelOn("5_6");
  Node& dragon = modelOn("7_7");
  rallies.OkMsgGetRallyBossList(std::nullopt);
  EXPECT_FALSE(rallies.isWorldBoss(5, 6));
  EXPECT_TRUE(wolf.isDoomed());
  EXPECT_TRUE(dragon.isDoomed());
}

// A dragon turns its model when a message brings a new facing, before the state is handled; a full list that no
// longer holds it hands its model the state that takes it away.
TEST_F(BossControllersTest, ADragonsModelTurnsWithItsFacingAndGoesWhenTheListDropsIt) {
  auto& dragons = DragonWorldBossController::instance();
  dragons.OnBossSocketMsgReceive({.bossId = 3, .xCoord = 50, .yCoord = 50, .direction = 2, .status = 1});
  Node& model = build(R"(
name: "50_50"
components: [{type: ModelAnimator, lengths: {ground: 0.1}}, {type: DragonAnimatorController}]
)");
  model.setParent(&bossModels::parent());
  frames(1);
  auto* animator = model.get<DragonAnimatorController>();
  dragons.OnBossSocketMsgReceive({.bossId = 3, .xCoord = 50, .yCoord = 50, .direction = 8, .status = 6});
  EXPECT_LT(glm::distance(glm::eulerAngles(model.localRotation()),
                          glm::eulerAngles(engine::fromEuler(DragonWorldBossController::GetLoacalRotation(8)))),
            1e-3f);
  EXPECT_EQ(animator->dragonState, 6);
  // The list after a new connection finds it turned while the client was away: the model turns with it.
  const DragonWorldBossController::BossInfo turned{
      .bossId = 3, .xCoord = 50, .yCoord = 50, .direction = 4, .status = 1};
  dragons.getWorldBossListOkfunction({turned}, std::nullopt);
  EXPECT_LT(glm::distance(glm::eulerAngles(model.localRotation()),
                          glm::eulerAngles(engine::fromEuler(DragonWorldBossController::GetLoacalRotation(4)))),
            1e-3f);
  EXPECT_EQ(dragons.GetWorldBossInfo(50, 50)->direction, 4);
  EXPECT_EQ(animator->dragonState, 1);
  dragons.getWorldBossListOkfunction({}, std::nullopt);
  EXPECT_FALSE(dragons.isWorldBoss(50, 50));
  EXPECT_EQ(animator->dragonState, DragonWorldBossController::Gone);
  // The model may be gone from memory by now: only ask the map whether it still stands there.
  frames(1);
  EXPECT_EQ(bossModels::parent().find("50_50"), nullptr);
}

TEST(DragonFacing, TurnsByDirectionAndTellsItsFront) {
  EXPECT_EQ(DragonWorldBossController::GetLoacalRotation(2), Vec3(0, 135, 0));
  EXPECT_EQ(DragonWorldBossController::GetLoacalRotation(8), Vec3(0, 225, 0));
  EXPECT_EQ(DragonWorldBossController::GetLoacalRotation(3), Vec3(0, 0, 0));

  auto& dragons = DragonWorldBossController::instance();
  struct Case {
    int direction, dx, dy;
    bool front;
  };
  for (const Case& c :
       {Case{2, 1, -1, true}, Case{2, -1, 0, false}, Case{4, -1, 0, true}, Case{4, 1, 0, false}, Case{6, 2, 1, true},
        Case{6, 1, 2, false}, Case{8, 1, 2, true}, Case{8, 0, 0, true}, Case{3, 0, 0, false}}) {
    dragons.OnBossSocketMsgReceive({.bossId = 1, .xCoord = 50, .yCoord = 50, .direction = c.direction, .status = 1});
    EXPECT_EQ(dragons.IsFrontAttack(50, 50, 50 + c.dx, 50 + c.dy), c.front)
        << c.direction << " " << c.dx << "," << c.dy;
    dragons.OnBossSocketMsgReceive(
        {.bossId = 1, .xCoord = 50, .yCoord = 50, .status = DragonWorldBossController::Gone});
  }
  EXPECT_FALSE(dragons.IsFrontAttack(1, 1, 1, 1));
  PerSession<DragonWorldBossController>::drop();
}

TEST(DragonList, TheCurrentDragonIsTheFirstThatHasNotGone) {
  auto& dragons = DragonWorldBossController::instance();
  EXPECT_EQ(dragons.GetCurBossId(), 0);
  dragons.OnBossSocketMsgReceive({.bossId = 4, .xCoord = 1, .yCoord = 1, .status = 6});
  dragons.OnBossSocketMsgReceive({.bossId = 5, .xCoord = 2, .yCoord = 2, .status = 1});
  EXPECT_EQ(dragons.GetCurBossId(), 4);
  dragons.OnBossSocketMsgReceive({.bossId = 4, .xCoord = 1, .yCoord = 1, .status = 7});
  EXPECT_EQ(dragons.GetCurBossId(), 5);
  dragons.getWorldBossListOkfunction({}, std::string());
  EXPECT_FALSE(dragons.isWorldBoss(2, 2));
  PerSession<DragonWorldBossController>::drop();
}

PBMsgMarchInfo::PBMsgMarchInfo march(int id, int end) {
  PBMsgMarchInfo::PBMsgMarchInfo message;
  message.set_marchid(id);
  message.set_endtimestamp(end);
  message.set_tox(7);
  return message;
}

struct BossMarchLinesTest : Sandbox {};

TEST_F(BossMarchLinesTest, HoldTheMarchesOnTheRoadAndForgetThoseWhoseLegHasEnded) {
  const std::int64_t before = GameMain::unixtime();
  GameMain::adjustUnixtime(1000);
  auto& table = RallyBossMarchController::instance();
  table.OnMarchReceive(march(1, 1100));
  table.OnMarchReceive(march(1, 1200));
  table.OnMarchReceive(march(2, 900));
  auto& lines = RallyBossMarchData::instance();
  frames(1, 1);
  lines.Update();
  ASSERT_EQ(lines.lines().size(), 1u);
  EXPECT_EQ(lines.lines().at(1).endTime, 1200);
  // An ended march also leaves the table, so that the table does not grow for the whole session.
  EXPECT_FALSE(table.getMarchInfo(2));
  GameMain::adjustUnixtime(1200);
  frames(1, 1);
  lines.Update();
  EXPECT_TRUE(lines.lines().empty());
  EXPECT_FALSE(table.getMarchInfo(1));
  table.OnMarchReceive(march(1, 1300));
  frames(1, 1);
  lines.Update();
  EXPECT_EQ(lines.lines().size(), 1u);
  PerSession<RallyBossMarchData>::drop();
  PerSession<RallyBossMarchController>::drop();
  GameMain::adjustUnixtime(before);
}

TEST(BossMarchFigure, OnTheFlatMapWalksItsLegAndStandsAtTheBossOnceItHasArrived) {
  const Vec2 from(10, 10), to(20, 10);
  struct Case {
    double left, needed;
    Vec2 tile;
  };
  // Past its end the leg has brought the march to the boss: the figure must not leap to the corner of the world
  // while its record waits a moment for the next rebuild.
  for (const Case& c : {Case{100, 100, {10, 10}}, Case{50, 100, {15, 10}}, Case{0, 100, {20, 10}},
                        Case{-0.5, 100, {20, 10}}, Case{30, 0, {20, 10}}}) {
    const Vec2 tile = BossMapMoveAnimMgr::flatTileAt(from, to, c.left, c.needed);
    EXPECT_FLOAT_EQ(tile.x, c.tile.x) << c.left << " s left of " << c.needed;
    EXPECT_FLOAT_EQ(tile.y, c.tile.y) << c.left << " s left of " << c.needed;
  }
}

}  // namespace
}  // namespace vellgard
