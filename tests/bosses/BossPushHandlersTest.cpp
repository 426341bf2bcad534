// The push connection's boss packets: which of them reach the map's tables of other players' marches, and which of
// the player's own reach the war hall instead or nothing at all.
#include <gtest/gtest.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "bosses/BossPushHandlers.h"
#include "bosses/DragonBossMarchController.h"
#include "bosses/DragonWorldBossController.h"
#include "bosses/RallyBossMarchController.h"
#include "bosses/WarHallDataController.h"
#include "core/BuildSetting.h"
#include "core/Constant.h"
#include "core/JSONParse.h"
#include "core/LogStack.h"
#include "net/proto/PBMsgBattleInfo.pb.h"
#include "net/proto/PBMsgMarchInfo.pb.h"
#include "net/proto/PBMsgWorldBossInfo.pb.h"
#include "tests/support/Sandbox.h"

namespace vellgard {
namespace {

// The packets built below carry the same city and march ids as the march in the player's own
// record, even when another player sends them. Only the sender's id tells the two apart, so a
// handler that matched by march id alone would fail these tests.
constexpr int kMe = 4242, kStranger = 777, kCity = 31, kMarch = 5, kBoss = 9;

// Gives every test a known player, one march already under way in that player's city, and tables
// that the test before it has not filled.
struct BossPushHandlersTest : Sandbox {
  // The earlier player id must be read before the new one is set, or the destructor would put back
  // the test's own id. GameMain must exist before it can adopt the seed, because the seed is
  // handed over through its instance.
  BossPushHandlersTest() {
    earlierId_ = Datas::Instance().tvuid();
    Datas::Instance().setTvuid(kMe);
    engine::Node::create("GameMain").add<GameMain>().setEnabled(false);
    // In a format string a doubled brace prints a single one, so this yields an outgoing march at
    // c31, m5 with status 210. The tests expect that status to read as RALLYBOSS_RALLY until a
    // packet changes it.
    GameMain::instance().adoptSeed(JSONParse::Parse(fmt::format(
        R"({{"cities": [[{0}, "Home", 1, 1, 0, 0, 1, 1]],
             "outgoing_marches": {{"c{0}": {{"m{1}": {{"marchStatus": 210, "marchType": 21}}}}}}}})",
        kCity, kMarch)));
  }
  // The tables are held per session and outlive the fixture, so a march or a rally's boss left in
  // them would show up in the next test.
  ~BossPushHandlersTest() override {
    Datas::Instance().setTvuid(earlierId_);
    PerSession<WarHallDataController>::drop();
    PerSession<RallyBossMarchController>::drop();
    PerSession<DragonBossMarchController>::drop();
  }

  // A march that stays has its target on its starting tile, 10,12. Otherwise it heads for 40,41,
  // which is how the tests tell gathering in place from being on the road.
  static PBMsgMarchInfo::PBMsgMarchInfo march(int from, int status, bool stays) {
    PBMsgMarchInfo::PBMsgMarchInfo info;
    info.set_fromplayerid(from);
    info.set_fromcityid(kCity);
    info.set_marchid(kMarch);
    info.set_worldbossid(kBoss);
    info.set_marchstatus(status);
    info.set_fromx(10);
    info.set_fromy(12);
    info.set_tox(stays ? 10 : 40);
    info.set_toy(stays ? 12 : 41);
    return info;
  }

  // The march travels as serialized bytes inside the battle message, so a handler has two messages
  // to parse, and the inner one may be missing while the outer one is sound.
  static Payload envelope(int type, const PBMsgMarchInfo::PBMsgMarchInfo& inner) {
    PBMsgBattleInfo::PBMsgBattleInfo info;
    info.set_type(type);
    info.set_msg(inner.SerializeAsString());
    return info.SerializeAsString();
  }

  // Reads the seed anew at each call, at the path outgoing_marches.c31.m5.marchStatus, so it shows
  // what the last packet did.
  static int seedStatus() {
    return GameMain::getSeed().at(fmt::format("outgoing_marches.c{}.m{}.marchStatus", kCity, kMarch)).toInt();
  }
  // The war hall keys a rally by city and march, here 31_5, and answers 0 when it remembers no
  // boss for it.
  static int rallyBossId() {
    return WarHallDataController::instance().GetSocket_RallyBossId(fmt::format("{}_{}", kCity, kMarch));
  }
  static bool onRallyMap() { return RallyBossMarchController::instance().getMarchInfo(kMarch) != nullptr; }
  static bool onDragonMap() { return DragonBossMarchController::instance().getMarchInfo(kMarch) != nullptr; }

  int earlierId_ = 0;
};

TEST_F(BossPushHandlersTest, ARallyBossMarchOfAnotherPlayerGoesOnTheMapWhateverItsStatus) {
  namespace S = Constant::MarchStatus;
  // The table is dropped at the start of each pass, since a march left by the first status would
  // make the later ones pass without being handled.
  for (const int status : {S::RALLYBOSS_RALLY, S::RETURNING, S::RALLYBOSS_ATTACK, 1}) {
    PerSession<RallyBossMarchController>::drop();
    NewRallyBossMarchHandler().Handle(envelope(5, march(kStranger, status, true)));
    EXPECT_TRUE(onRallyMap()) << status;
    EXPECT_EQ(rallyBossId(), 0) << status;
    // The stranger's packet names the player's own city and march, yet the player's record must
    // keep its status.
    EXPECT_EQ(seedStatus(), S::RALLYBOSS_RALLY) << status;
  }
}

TEST_F(BossPushHandlersTest, ThePlayersOwnRallyMarchTellsTheWarHallAndNeverTheMap) {
  namespace S = Constant::MarchStatus;
  // Gathering on its own tile: only the rally's boss is remembered.
  NewRallyBossMarchHandler().Handle(envelope(5, march(kMe, S::RALLYBOSS_RALLY, true)));
  EXPECT_EQ(rallyBossId(), kBoss);
  EXPECT_EQ(seedStatus(), S::RALLYBOSS_RALLY);
  // Gathering status on the road, or any status the war hall does not follow: nothing changes.
  PerSession<WarHallDataController>::drop();
  // The war hall was emptied just above, so a boss id found now could only come from these two
  // packets. The first has the right status but the wrong tile, the second the right tile but
  // another status.
  NewRallyBossMarchHandler().Handle(envelope(5, march(kMe, S::RALLYBOSS_RALLY, false)));
  NewRallyBossMarchHandler().Handle(envelope(5, march(kMe, 1, true)));
  EXPECT_EQ(rallyBossId(), 0);
  EXPECT_EQ(seedStatus(), S::RALLYBOSS_RALLY);
  // Coming home, even from the tile it stands on, finishes the march in the city's record.
  NewRallyBossMarchHandler().Handle(envelope(5, march(kMe, S::RETURNING, true)));
  // Here the packet does reach the seed: the status goes from RALLYBOSS_RALLY to RETURNING, and no
  // boss is remembered for the rally.
  EXPECT_EQ(seedStatus(), S::RETURNING);
  EXPECT_EQ(rallyBossId(), 0);
  EXPECT_FALSE(onRallyMap());
}

TEST_F(BossPushHandlersTest, PacketsWithoutAMarchOrWithAnUnknownKindChangeNothing) {
  NewRallyBossMarchHandler().Handle(std::nullopt);
  PBMsgBattleInfo::PBMsgBattleInfo empty;
  // A type without a march inside: the outer message parses, but its msg field was never set.
  empty.set_type(5);
  NewRallyBossMarchHandler().Handle(empty.SerializeAsString());
  NewBattleInfoHandler().Handle(empty.SerializeAsString());
  BuildSetting::load(true);
  NewBattleInfoHandler().Handle(envelope(3, march(kStranger, 1, false)));
  // The log is copied before the settings are changed again, and the assertion comes after that
  // change, because a failed ASSERT leaves the test at once and would skip it.
  const auto logs = LogStack::Logs();
  BuildSetting::apply("");
  ASSERT_FALSE(logs.empty());
  EXPECT_THAT(logs.back(), testing::StartsWith("Packet battleInfo use an invalid type!"));
  EXPECT_FALSE(onRallyMap());
  EXPECT_FALSE(onDragonMap());
  EXPECT_EQ(rallyBossId(), 0);
}

TEST_F(BossPushHandlersTest, ADragonBattlePacketShowsOnlyOtherPlayersMarches) {
  // Type 5 is also what the rally packets carry. The handler decides the table, not the type: the
  // same envelope lands among the dragon's marches here and among the rally's marches in the tests
  // above.
  NewBattleInfoHandler().Handle(envelope(5, march(kMe, 1, false)));
  EXPECT_FALSE(onDragonMap());
  NewBattleInfoHandler().Handle(envelope(5, march(kStranger, 1, false)));
  EXPECT_TRUE(onDragonMap());
  EXPECT_FALSE(onRallyMap());
  EXPECT_EQ(seedStatus(), Constant::MarchStatus::RALLYBOSS_RALLY);
}

TEST_F(BossPushHandlersTest, TheDragonListAfterAConnectionBringsOnlyOtherPlayersMarches) {
  PBMsgWorldBossInfo::PBMsgWorldBossInfo list;
  // Two marches that differ in sender and id, 5 for the player and 6 for the stranger, so that
  // each can be looked up by itself afterwards.
  for (const auto& [from, id] : {std::pair{kMe, kMarch}, std::pair{kStranger, kMarch + 1}}) {
    auto* entry = list.add_marchlist();
    entry->set_fromplayerid(from);
    entry->set_marchid(id);
    entry->set_marchstatus(1);
    entry->set_marchskintype(3);
    entry->set_fxid(12);
  }
  auto& dragons = DragonWorldBossController::instance();
  dragons.GetDragonBossList();
  dragons.OkMsgGetWorldBossList(list.SerializeAsString());
  EXPECT_FALSE(onDragonMap());
  const auto* stranger = DragonBossMarchController::instance().getMarchInfo(kMarch + 1);
  ASSERT_TRUE(stranger);
  EXPECT_EQ(stranger->fxid(), 12);
  // The list entry was sent with skin type 3, but the march kept from it has 0, while the effect
  // id 12 comes through unchanged.
  EXPECT_EQ(stranger->marchskintype(), 0);
  PerSession<DragonWorldBossController>::drop();
}

}  // namespace
}  // namespace vellgard
