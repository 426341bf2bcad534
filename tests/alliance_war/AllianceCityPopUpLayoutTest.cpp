// The castle pop-up lays out what the player may do by his alliance's relation to the castle and by his rank.
#include <gtest/gtest.h>

#include "alliance/Alliance.h"
#include "alliance_war/AllianceWarController.h"
#include "alliance_war/map/AllianceCityPopUp.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/JSONParse.h"
#include "tests/support/Sandbox.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

constexpr std::int64_t kNow = 100'000;
// The seed in show() writes the hostile alliance's id as a literal 9, so kHostile has to change
// together with it.
constexpr int kOwn = 5, kHostile = 9;

class CityPopUpLayoutTest : public Sandbox {
 protected:
  // The captions are compared with texts from Datas, and the wall's countdown is measured against
  // the game clock, so both are set before a pop-up is shown.
  void SetUp() override {
    Datas::Instance().init();
    engine::Node::create("GameMain").add<GameMain>().setEnabled(false);
    GameMain::adjustUnixtime(kNow);
  }
  // The controller, the menus, the scene and the texts are shared by the whole process; without
  // this reset one test's war or pop-up would reach the next.
  void TearDown() override {
    AllianceWarController::OnRestart();
    MenuMgr::free();
    engine::scene::clear();
    Datas::free();
  }
  /// The player of `officerType` looks at a castle of `allianceId`; the war runs when `warOpen`.
  AllianceCityPopUp& show(int officerType, int allianceId, bool warOpen, int wallHp = 20'000,
                          std::int64_t rebuildTime = 0) {
    // The rank goes into the seed as well as into the alliance below, so that both sources agree
    // on it.
    GameMain::instance().adoptSeed(JSONParse::Parse(
        R"({"cities": [[7, "Home", 1, 1, 0, 0, 1, 1]], "player": {"officerType": )" + std::to_string(officerType) +
        R"(}, "allianceDiplomacies": {"hostile": [{"allianceId": 9}], "friendly": []}})"));
    Alliance::getInstance().SetMyAlliance(kOwn, "Oakhearts", officerType);
    auto& war = AllianceWarController::Instance();
    // The war's window runs from 100 seconds before the clock to 1000 after it, so warOpen alone
    // decides whether the war is open.
    war.UpSeed(Hash{{"allianceWar", Hash{{"warOpen", warOpen},
                                         {"warInfo", Hash{{"startTime", kNow - 100},
                                                          {"endTime", kNow + 1000},
                                                          {"rewardEndTime", kNow + 2000},
                                                          {"notifyTime", kNow}}}}}});
    war.OnReqCastleInfo({.isHaveAlliance = true, .isHaveCastle = true});
    auto& popup = engine::templates::instantiate<AllianceCityPopUp>("Prefabs/map/AllianceCityPopUp");
    auto castle = makeShared<AllianceCityData>();
    // The pop-up's type follows from this id: the player's own alliance gives mine, the one listed
    // as hostile gives enemy.
    castle->allianceId = allianceId;
    castle->cityName = "Elmkeep";
    castle->cityLevel = 2;
    castle->maxHp = 20'000;
    castle->cityHp = wallHp;
    castle->rebuildTime = rebuildTime;
    popup.DisplayAllianceCity(castle);
    // The pop-up belongs to the scene, so the reference is valid only until the scene is cleared.
    return popup;
  }
  // The name must be that of a node in the prefab that carries the requested widget type, as the
  // result is dereferenced at once.
  template <class Widget>
  static Widget& part(AllianceCityPopUp& popup, const char* name) {
    return *popup.node().findDescendant(name)->get<Widget>();
  }
};

TEST_F(CityPopUpLayoutTest, AMemberAttacksAloneAndAnOfficerMayBesiege) {
  auto& member = show(3, kHostile, true);
  EXPECT_EQ(member.type(), AllianceCityPopUp::Type::enemy);
  EXPECT_FALSE(part<Button>(member, "siegeBtn").visible) << "only officers of rank 1 or 2 lay sieges";
  // Without the siege button the attack button stands at 129 and the card of the chances is 442
  // wide. For an officer the attack button moves to 9 to make room, and the card narrows to 206.
  EXPECT_FLOAT_EQ(part<Button>(member, "attackBtn").rect.x, 129);
  EXPECT_FLOAT_EQ(part<Label>(member, "attackCntInfoBg").rect.width, 442);
  // Run for both layouts, because the buy button has to move along with the card's right edge when
  // the card's width changes.
  const auto buyWithinCard = [&](AllianceCityPopUp& popUp) {
    const engine::Rect buy = part<ComposedUIObj>(popUp, "buyAttackCntBtnComp").rect;
    const engine::Rect card = part<Label>(popUp, "attackCntInfoBg").rect;
    EXPECT_GE(buy.x, card.x);
    EXPECT_LE(buy.xMax(), card.xMax()) << "the buy button would cover the edge of the chances' card";
  };
  buyWithinCard(member);
  // Clearing the scene removes the first pop-up and the GameMain node with it, so the node is
  // created again before show() needs it. The member reference must not be used from here on.
  engine::scene::clear();
  engine::Node::create("GameMain").add<GameMain>().setEnabled(false);
  auto& officer = show(2, kHostile, true);
  EXPECT_TRUE(part<Button>(officer, "siegeBtn").visible);
  EXPECT_FLOAT_EQ(part<Button>(officer, "attackBtn").rect.x, 9);
  EXPECT_FLOAT_EQ(part<Label>(officer, "attackCntInfoBg").rect.width, 206);
  buyWithinCard(officer);
}

TEST_F(CityPopUpLayoutTest, TheOwnCastleOffersItsDetailsAndReinforcementWhateverTheWar) {
  // The war is closed on purpose: the own castle must still offer both buttons and show no hint
  // that attacking is impossible.
  auto& own = show(3, kOwn, false);
  EXPECT_EQ(own.type(), AllianceCityPopUp::Type::mine);
  // The own castle reuses the attack and siege buttons under other captions, and a plain member of
  // rank 3 gets the second one too.
  EXPECT_EQ(part<Button>(own, "attackBtn").txt, Datas::getArString("AlliCastle.CastleDetails"));
  EXPECT_EQ(part<Button>(own, "siegeBtn").txt, Datas::getArString("Common.Reinforce"));
  EXPECT_FALSE(part<ComposedUIObj>(own, "attackCntInfoComp").visible);
  EXPECT_FALSE(part<Label>(own, "cannotAttackHintLab").visible);
}

TEST_F(CityPopUpLayoutTest, AClosedWarLeavesOnlyItsHint) {
  // Rank 1 could besiege in an open war, so it is the closed war and not the rank that hides the
  // buttons.
  auto& enemy = show(1, kHostile, false);
  EXPECT_FALSE(part<ComposedUIObj>(enemy, "bottomAreaBtnComp").visible);
  EXPECT_TRUE(part<Label>(enemy, "cannotAttackHintLab").visible);
  EXPECT_EQ(part<Label>(enemy, "cannotAttackHintLab").txt, Datas::getArString("AlliCastle.CantAttackCastle"));
}

// A fallen castle is rebuilt in an hour or more: the countdown keeps its hours.
TEST_F(CityPopUpLayoutTest, AFallenWallCountsDownToItsRebuildInHours) {
  // The wall has 0 points and its rebuild lies 3,725 seconds ahead: 3600 + 2 x 60 + 5, shown as
  // 01:02:05.
  auto& ruin = show(3, kHostile, true, 0, kNow + 3'725);
  EXPECT_EQ(part<Label>(ruin, "castleWallHPLab").txt, Datas::getArString("Allw.Reparing") + " 01:02:05");
}

}  // namespace
}  // namespace vellgard
