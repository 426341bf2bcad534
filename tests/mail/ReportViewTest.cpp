#include <gmock/gmock.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "core/ServiceLocator.h"
#include "core/Text.h"
#include "engine/runtime/Templates.h"
#include "engine/text/Markup.h"
#include "events/Museum.h"
#include "gamedata/Strings.h"
#include "mail/Message.h"
#include "mail/MessageDAO.h"
#include "mail/screens/NewDetailObj.h"
#include "mail/screens/ReportObj.h"
#include "mail/screens/ReportRows.h"
#include "mail/screens/ScoutReportObj.h"
#include "tests/mail/MailSession.h"
#include "tests/mail/ReportView.h"
#include "tests/support/GivenStrings.h"
#include "tests/support/Sandbox.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {
namespace {

TEST_F(ReportView, TheRewardsOfABossStandCloseUnderWhatTheBandShows) {
  const std::string dragon =
      R"("winner":0,"dragonReport":3,"dragonStatus":1,"Score":0,"remainScore":10,"afterBlood":90,"totalBlood":100,)"
      R"("killBossBlood":10,"dragons":{"k":{"i1":1},"r":{"i2":1,"i3":2}})";
  const std::string personal =
      R"("winner":1,"personalBossReport":2,"personalBossStatus":2,"personalBossAfterBlood":0,)"
      R"("personalBossTotalBlood":100,"personalBossKillBossBlood":100,"personalBossRewards":{"r":{"i4":1}})";
  for (const auto& [type, body] : {std::pair{20, dragon}, std::pair{23, personal}}) {
    ReportObj& view = show(boss(type, body));
    const auto& section = *view.componentDragonBoss;
    // No rally lines stand between the life bar and the first list's card.
    const float gap = view.dragonScrollFrame->rect.y - bottom(*view.HPBar);
    EXPECT_GE(gap, 0) << type;
    EXPECT_LE(gap, 12) << type;
    EXPECT_GE(view.dragonTitle->rect.y, view.dragonScrollFrame->rect.y) << type;
    ASSERT_GT(section.numUIObject(), 0) << type;
    const UIObject& first = *section.getUIObjectAt(0);
    EXPECT_GE(first.rect.y, bottom(*view.dragonTitle)) << type;
    EXPECT_LE(bottom(*view.dragonScrollFrame) - bottom(first), 20) << type;
    EXPECT_GE(bottom(*view.dragonScrollFrame), bottom(first)) << type;
    EXPECT_GE(section.rect.height, bottom(*view.dragonScrollFrame)) << type;
  }
}

TEST_F(ReportView, TheRewardsOfARallyBossStandUnderItsKillRewardLines) {
  ReportObj& view = show(boss(24, R"("rallyBossReport":2,"rallyBossStatus":1,"rallyBossAfterBlood":40,)"
                                  R"("rallyBossTotalBlood":100,"rallyBossKillBossBlood":60,"remainKillCount":2,)"
                                  R"("killRewardLimit":3,"rallyBossRewards":{"r":{"i4":1}})"));
  EXPECT_TRUE(view.rallyCountTitle->isVisible());
  EXPECT_GE(view.dragonScrollFrame->rect.y, bottom(*view.rallyCountTitle));
  const UIObject& first = *view.componentDragonBoss->getUIObjectAt(0);
  EXPECT_GE(first.rect.y, bottom(*view.dragonTitle));
  EXPECT_LE(bottom(*view.dragonScrollFrame) - bottom(first), 20);
}

TEST_F(ReportView, ASceneWithNoResultUnderItEndsWithItsPicture) {
  // A critical blow's hoard is no battle: nothing is written under the dragon.
  ReportObj& hoard =
      show(boss(20, R"("dragonReport":4,"dragonStatus":1,"remainScore":5,"dragons":{"r":{"i2":1}})", false));
  EXPECT_TRUE(hoard.labelTitle->txt.empty());
  EXPECT_LE(hoard.componentScene->rect.height, bottom(*hoard.labelPic) + 10);
  EXPECT_GE(hoard.componentScene->rect.height, bottom(*hoard.labelPic));

  ReportObj& battle = show(boss(20, R"("winner":0,"dragonReport":1,"dragonStatus":1,"afterBlood":90,)"
                                    R"("totalBlood":100,"killBossBlood":10)"));
  EXPECT_FALSE(battle.labelTitle->txt.empty());
  EXPECT_GE(battle.componentScene->rect.height, bottom(*battle.labelTitle));
}

// The mail screen inits its view at every push: a scene cut short for the last report read grows again for the next.
TEST_F(ReportView, ASceneCutShortGrowsBackForTheNextReportAfterTheMailReopens) {
  ReportObj& view = engine::templates::instantiate<ReportObj>("Prefabs/mail/ReportObj");
  view.Init();
  view.setData(store(boss(20, R"("dragonReport":4,"dragonStatus":1,"remainScore":5,"dragons":{"r":{"i2":1}})", false)));
  ASSERT_LE(view.componentScene->rect.height, bottom(*view.labelPic) + 10);
  view.Init();
  view.setData(store(boss(20, R"("winner":0,"dragonReport":1,"dragonStatus":1,"afterBlood":90,)"
                              R"("totalBlood":100,"killBossBlood":10)")));
  EXPECT_FALSE(view.labelTitle->txt.empty());
  EXPECT_GE(view.componentScene->rect.height, bottom(*view.labelTitle));
}

TEST_F(ReportView, AnAttackThatDidNotFightTellsWhyAndHidesTheDefendersFigures) {
  // Without strings a text reads as its key, which shows which status text the report took.
  const std::vector<std::pair<int, std::string>> cases{{101, "ModalMessagesViewReports.TileStatusChanged_ArmyReturned"},
                                                       {250, "ModalMessagesViewReports.MineStatusChanged_250"},
                                                       {301, "ModalMessagesViewReports.Error_301"},
                                                       {200, ""},
                                                       {350, ""}};
  for (const auto& [state, status] : cases) {
    ReportObj& view = show(R"({"marchType":4,"side1PlayerId":1001,"s1Name":"Ann","side0PlayerId":7,)"
                           R"("side0TileType":51,"side0XCoord":3,"side0YCoord":4,"marchTypeState":)" +
                           std::to_string(state) +
                           R"(,"boxContent":{"winner":0,"fght":{"s1":{"r1":{"u2":{"a0":5,"a1":5}}},)"
                           R"("s0":{"r1":{"u2":{"a0":9,"a1":9}}}},"loot":{"a0":100}}})");
    EXPECT_TRUE(holds(view, view.componentSeprator)) << state;
    EXPECT_FALSE(holds(view, view.componentLoot)) << state;
    EXPECT_EQ(holds(view, view.componentDescript), !status.empty()) << state;
    if (!status.empty()) EXPECT_EQ(view.des->txt, status) << state;
    EXPECT_THAT(view.reprotDefenderFought->txt, testing::EndsWith("???")) << state;
    EXPECT_EQ(view.reprotDefenderSurvive->txt, " / ???") << state;
    EXPECT_FALSE(view.flag->isVisible()) << state;
    EXPECT_FALSE(view.picFrame->isVisible()) << state;
  }
}

// Miners' finds stand one under another below the counts, every other one lit; without finds or counts the section
// says so with zeros.
TEST_F(ReportView, AMineReportListsItsFindsUnderItsCounts) {
  const auto mine = [](const std::string& minerals) {
    return R"({"marchType":4,"marchTypeState":1,"side1PlayerId":1001,"s1Name":"Ann","side0TileType":21,)"
           R"("boxContent":{"winner":1,"fght":{"s1":{"r1":{"u2":{"a0":5,"a1":5,"a2":0}}}},"minerals":)" +
           minerals + "}}";
  };
  const auto T = [](const char* key) { return Datas::getArString(key); };
  ReportObj& found = show(mine(R"({"r":{"i1":2,"i2":1,"i3":5},"c":{"r3":20000},)"
                               R"("cDetail":{"r3":{"mined":20000,"losted":1500,"looted":0}}})"));
  ASSERT_TRUE(holds(found, found.componentMining));
  const auto& section = *found.componentMining;
  ASSERT_EQ(section.numUIObject(), 3);
  const float height = section.getUIObjectAt(0)->rect.height;
  for (int n = 1; n <= 3; ++n) {
    const auto& row = static_cast<const MiningRewardItem&>(*section.getUIObjectAt(n - 1));
    EXPECT_FLOAT_EQ(row.rect.y, float(n) * height + 40) << n;
    EXPECT_FLOAT_EQ(row.lBg->alpha, n % 2 == 1 ? row.HighLightAlpha : row.DarkLightAlpha) << n;
  }
  EXPECT_EQ(static_cast<const MiningRewardItem&>(*section.getUIObjectAt(2)).lItemCount->txt, "X 5");
  EXPECT_FLOAT_EQ(section.rect.height, 4 * height + 80);
  EXPECT_FLOAT_EQ(found.miningScrollFrame->rect.height, section.rect.height - 75);
  EXPECT_FLOAT_EQ(found.miningScrollBG->rect.height, section.rect.height - 93);
  EXPECT_EQ(found.miningTitle->txt, T("TileConquest.ItemsFound"));
  EXPECT_EQ(found.miningCount->txt, " " + T("TileConquest.Mined") + " 20k");
  EXPECT_EQ(found.miningCountLost->txt, " " + T("TileConquest.Lost") + " <color=#ff0000>-1.5k</color>");
  EXPECT_EQ(found.miningCountLoot->txt, " " + T("TileConquest.Looted") + " 0");

  ReportObj& empty = show(mine(R"({"c":{"r3":0}})"));
  EXPECT_EQ(empty.componentMining->numUIObject(), 0);
  EXPECT_FLOAT_EQ(empty.componentMining->rect.height, 145);
  EXPECT_FLOAT_EQ(empty.miningScrollFrame->rect.height, 70);
  EXPECT_EQ(empty.miningTitle->txt, "<color=#ffffffff>" + T("TileConquest.NoItemsFound") + "</color>");
  EXPECT_EQ(empty.miningCount->txt, " " + T("TileConquest.Mined") + " 0");
  EXPECT_EQ(empty.miningCountLost->txt, " " + T("TileConquest.Lost") + " 0");
  EXPECT_EQ(empty.miningCountLoot->txt, T("TileConquest.Looted") + " 0");
}

// A campaign level's report names its level and counts its loot; an alliance boss's report names the boss and has no
// loot, nor has a ladder war's battle, whose title leads nowhere. A battle shown next in the same view leads to its
// tile again.
TEST_F(ReportView, CampaignAndLadderReportsTitleTheirBattleAndShowLootOnlyForLevels) {
  const auto battle = [](int type) {
    return R"({"marchType":)" + std::to_string(type) +
           R"(,"marchTypeState":1,"side1PlayerId":1001,"s1Name":"Ann","side0PlayerId":0,"side0TileType":51,)"
           R"("side0XCoord":5,"side0YCoord":6,"boxContent":{"winner":1,"lid":12003001,)"
           R"("fght":{"s1":{"r1":{"u2":{"a0":5,"a1":4,"a2":1}}}},"loot":{"a0":100}}})";
  };
  ReportObj& view = engine::templates::instantiate<ReportObj>("Prefabs/mail/ReportObj");
  view.Init();
  for (const int type : {10, 11, 17, 22, 18}) {
    view.setData(store(battle(type)));
    EXPECT_EQ(holds(view, view.componentLoot), type != 11 && type != 18) << type;
    EXPECT_EQ(view.headerTitle->txt, Datas::getArString("ModalMessagesViewReports.BattleAt")) << type;
    EXPECT_TRUE(view.titleLocationBtn->isVisible()) << type;
    if (type == 11) EXPECT_EQ(view.titleLocationBtn->txt, " (" + Datas::getArString("ModalTitle.AllianceBoss") + ")");
    if (type == 18) {
      EXPECT_EQ(view.titleLocationBtn->txt, Datas::getArString("Ladder.WarBtn"));
      EXPECT_FALSE(view.titleLocationBtn->OnClick);
      EXPECT_FLOAT_EQ(view.titleLocationBtn->rect.x, view.headerTitle->rect.x + view.headerTitle->GetWidth() + 10);
    } else {
      EXPECT_TRUE(view.titleLocationBtn->OnClick) << type;
      // The level's name follows the title as wide as the title is shown, which may give way to a long name.
      EXPECT_FLOAT_EQ(view.titleLocationBtn->rect.x, view.headerTitle->rect.x + view.headerTitle->rect.width) << type;
      EXPECT_LE(view.headerTitle->rect.width, view.headerTitle->GetWidth()) << type;
    }
  }
  view.setData(store(battle(4)));
  EXPECT_EQ(view.titleLocationBtn->txt, " (5,6)");
  ASSERT_TRUE(view.titleLocationBtn->OnClick);
  EXPECT_EQ(Hash::fromValue(view.titleLocationBtn->clickParam).child("x").toInt(), 5);
}

// Under a battle stand what it cost or brought: the loot, red and less for the side that lost; the glory line that
// fits the reader's part in it and what is left of his allowance; and the castar that changed hands.
TEST_F(ReportView, ABattlesSectionsTellItsLootGloryAndCastar) {
  Node::create("GameMain").add<GameMain>().setEnabled(false);
  GameMain::instance().adoptSeed(
      JSONParse::Parse(R"({"cities":[[7,"Home",1,1,0,0,1,1]],"gloryFlag":1,"castar":{"castarSwitch":1}})"));
  const auto T = [](const std::string& key) { return Datas::getArString(key); };
  const auto red = [](const std::string& text) { return "<color=#E80000>" + text + "</color>"; };
  const auto attack = [](int attacker, int defender, int winner, const std::string& extra) {
    return fmt::format(
        R"({{"marchType":4,"marchTypeState":1,"side1PlayerId":{},"side0PlayerId":{},"s1Name":"Ann",)"
        R"("side0TileType":51,"boxContent":{{"winner":{},"fght":{{"s1":{{"r1":{{"u2":{{"a0":5,"a1":4,)"
        R"("a2":1}}}}}},"s0":{{"r1":{{"u2":{{"a0":5,"a1":0}}}}}}}},"loot":{{"a0":100,"a1":0,"a4":2500}}{}}}}})",
        attacker, defender, winner, extra);
  };
  struct Case {
    std::string entry, glory, score, castar;
    bool lost = false;  // the reader's side
  };
  const Case cases[] = {
      {attack(1001, 7, 1, ""), T("Glory.BattleLMT5"), red("0"), ""},
      {attack(1001, 7, 1,
              R"(,"gloryResult":{"glory":30,"exGlory":10,"limit":5,"times":5},)"
              R"("castarResult":{"attCastar":0,"defCastar":0,"isCastarPro":false})"),
       Global::Format(T("Glory.BattleLMT1"), {0, ""}), "20<color=#038900>+10" + T("Glory.BuffEffect") + "</color>",
       T("Steal.Logic_4") + " <color=\"#01bf51\">+0</color>"},
      {attack(1001, 0, 1,
              R"(,"gloryResult":{"glory":8,"limit":3,"times":5},"castarResult":{"attCastar":-3,"isCastarPro":false})"),
       T("Glory.BattleLMT4"), red("8"),
       T("Steal.Logic_4") + " -3 <color=\"#ff0000\">" + T("Steal.Logic_3") + "</color>"},
      {attack(7, 1001, 1,
              R"(,"gloryResult":{"defenseGlory":12,"defenseGloryTotal":50,"defenseLimit":50},)"
              R"("castarResult":{"defCastar":5,"isCastarPro":false})"),
       Global::Format(T("Glory.BattleLMT7"), {red("50"), 50}), red("12"),
       T("Steal.Logic_4") + " <color=\"#ff0000\">-5</color>", true},
      // Figures of thousands are grouped, as everywhere in the game.
      {attack(1001, 7, 1,
              R"(,"gloryResult":{"glory":12500,"exGlory":2500,"limit":2000,"times":500},)"
              R"("castarResult":{"attCastar":12345,"isCastarPro":false})"),
       Global::Format(T("Glory.BattleLMT1"), {"1,500", ""}),
       "10,000<color=#038900>+2,500" + T("Glory.BuffEffect") + "</color>",
       T("Steal.Logic_4") + " <color=\"#01bf51\">+12,345</color>"},
      {attack(7, 1001, 1,
              R"(,"gloryResult":{"defenseGlory":1500,"defenseExGlory":1000,"defenseGloryTotal":1200,)"
              R"("defenseLimit":3000},"castarResult":{"defCastar":4000,"isCastarPro":false})"),
       Global::Format(T("Glory.BattleLMT6"), {"1,200", "3,000"}),
       "500<color=#038900>+1,000" + T("Glory.BuffEffect") + "</color>",
       T("Steal.Logic_4") + " <color=\"#ff0000\">-4,000</color>", true},
  };
  for (const Case& c : cases) {
    ReportObj& view = show(c.entry);
    EXPECT_EQ(view.gloryTimes->txt, c.glory) << c.entry;
    EXPECT_EQ(view.gloryScore->txt, c.score) << c.entry;
    EXPECT_EQ(holds(view, view.componentGlory), true) << c.entry;
    const auto& entries = view.scrollDisplay->getUIObject();
    const bool castar = std::ranges::find(entries, Ref<UIObject>(view.castarInfo)) != entries.end();
    EXPECT_EQ(castar, !c.castar.empty()) << c.entry;
    if (castar) EXPECT_EQ(view.castarInfo->txt, c.castar) << c.entry;
    // The loot: shortened, and for the side that lost, taken away in red.
    const bool lost = c.lost;
    EXPECT_EQ(view.numGold->txt, lost ? "-100" : "100") << c.entry;
    EXPECT_EQ(view.numSteel->txt, lost ? "-2.5k" : "2.5k") << c.entry;
    EXPECT_EQ(view.numFood->txt, "0") << c.entry;
    EXPECT_EQ(view.numGold->mystyle.normal.textColor, lost ? Color(1, 0, 0, 1) : Color(1, 1, 1, 1)) << c.entry;
    EXPECT_EQ(view.numFood->mystyle.normal.textColor, Color(1, 1, 1, 1)) << c.entry;
  }

  // An alliance war's gain takes the loot's place; a chest found shows as the dropped item, but not where the loot's
  // last entry names an item that is no artifact, nor where it is an item the game has no name for.
  const GivenStrings strings(1, "itemName.i2101:Oaken Chest\nitemDesc.i2101:It creaks.\n");
  ReportObj& war = show(attack(1001, 7, 1,
                               R"(,"awar":{"p_point_dc":1234,"p_point_km":5,"a_point":1000000},)"
                               R"("dropItems":{"i2101":1})"));
  EXPECT_FALSE(holds(war, war.componentLoot));
  EXPECT_TRUE(holds(war, war.componentAlWarGain));
  EXPECT_EQ(war.allianceWarGain->txt, T("Battlereport.honorfromcitywall") + ": 1,234\r\n\r\n" +
                                          T("Battlereport.honorfromkillmight") + ": 5\r\n\r\n" +
                                          T("Battlepop.alliancehonor") + ": 1,000,000");
  EXPECT_TRUE(holds(war, war.componentDetail));
  EXPECT_EQ(war.dropItemName->txt, "Oaken Chest");
  EXPECT_EQ(war.dropItemDes->txt, "It creaks.");
  ReportObj& unknown = show(attack(1001, 7, 1, R"(,"dropItems":{"i9999":1})"));
  EXPECT_FALSE(holds(unknown, unknown.componentDetail));
  ReportObj& looted = show(R"({"marchType":4,"marchTypeState":1,"side1PlayerId":1001,"side0PlayerId":7,)"
                           R"("boxContent":{"winner":1,"dropItems":{"i2101":1},)"
                           R"("loot":{"a0":1,"a1":1,"a2":1,"a3":1,"a4":1,"a5":{"i2101":1}}}})");
  EXPECT_FALSE(holds(looted, looted.componentDetail));
}

// An artifact that a battle won is named as one; it has no line of description, and a chest's line that the view
// showed for the report before does not stand under it. A key that names no id an item can have is no artifact.
TEST_F(ReportView, AnArtifactWonIsNamedAsOneWithoutTheLastChestsDescription) {
  ServiceLocator::RegisterMuseum(std::make_shared<MuseumImpl>());
  const std::shared_ptr<void> closeMuseum(nullptr, [](void*) { ServiceLocator::RegisterMuseum(nullptr); });
  const GivenStrings strings(1,
                             "itemName.i2101:Oaken Chest\nitemDesc.i2101:It creaks.\nitemName.i20410:Crown of Ash\n"
                             "Common.ArtifactsGained:Artifact gained\n");
  const auto battle = [](const std::string& body) {
    return R"({"marchType":4,"marchTypeState":1,"side1PlayerId":1001,"side0PlayerId":7,"side0TileType":51,)"
           R"("boxContent":{"winner":1,)" +
           body + "}}";
  };
  ReportObj& view = show(battle(R"("dropItems":{"i2101":1})"));
  ASSERT_EQ(view.dropItemDes->txt, "It creaks.");
  const auto loot = [](const std::string& artifactKey) {
    return R"("loot":{"a0":1,"a1":1,"a2":1,"a3":1,"a4":1,"a5":{")" + artifactKey + R"(":1}})";
  };
  view.setData(store(battle(loot("20410"))));
  view.Update();
  EXPECT_TRUE(holds(view, view.componentDetail));
  EXPECT_EQ(view.dropItemName->txt, "Artifact gained Crown of Ash");
  EXPECT_EQ(view.dropItemDes->txt, "");
  // 2^32 + 20410: read into an int it would wrap round to the artifact's id.
  view.setData(store(battle(loot("4294987706"))));
  view.Update();
  EXPECT_FALSE(holds(view, view.componentDetail));
}

TEST_F(ReportView, AScoutsSectionsTitleOnOneLineAndItsCastarIsTheScoutedRulers) {
  Node::create("GameMain").add<GameMain>().setEnabled(false);
  GameMain::instance().adoptSeed(
      JSONParse::Parse(R"({"cities":[[7,"Home",1,1,0,0,1,1]],"castar":{"castarSwitch":1},"tech":{"tch6":10}})"));
  ReportObj& view =
      show(R"({"marchType":3,"marchTypeState":0,"side1PlayerId":1001,"side0PlayerId":7,"side0TileType":51,)"
           R"("boxContent":{"success":true,"reportType":0,"score":1,"rsc":{"r1":10,"r2":20},"tch":{"t3":2},)"
           R"("castarResult":{"scoutCastar":-1,"scoutMaxCastar":3,"isCastarPro":true}}})");
  // Without strings a text reads as its key: the research title's line break is not shown.
  EXPECT_EQ(view.scoutTec->titleLable->txt, "Common.Research");
  EXPECT_EQ(view.scoutTec->title(), "Common.Research\n");
  EXPECT_EQ(view.scoutRes->pictureCount(), 2);
  EXPECT_TRUE(view.scoutRes->showsCastar());
}

// A scout's report tells first why the scout came to nothing, or what became of the tile; its sections follow only
// when he brought something back, and the research hint only when better research would have brought more.
TEST_F(ReportView, AScoutsStatusDecidesItsTextAndWhetherItsSectionsFollow) {
  Node::create("GameMain").add<GameMain>().setEnabled(false);
  GameMain::instance().adoptSeed(JSONParse::Parse(R"({"cities":[[7,"Home",1,1,0,0,1,1]],"tech":{"tch6":9}})"));
  struct Case {
    int state;
    std::string body;
    std::string status;  // the text under the scene, "" for none
    bool sections, hint;
  };
  const std::vector<Case> cases{
      {50, R"("reportType":12,"score":1)", "ModalMessagesViewReports.TileStatusChanged_ScoutFailed", false, false},
      {150, R"("reportType":0,"score":1)", "ModalMessagesViewReports.TileStatusChanged_ScoutFailed", false, false},
      {250, R"("reportType":0,"score":1)", "ModalMessagesViewReports.MineStatusChanged_250", true, true},
      {320, R"("reportType":0,"score":1)", "ModalMessagesViewReports.Error_320", true, true},
      {200, R"("reportType":0,"score":1)", "", true, true},
      {300, R"("reportType":0,"score":1)", "", true, true},
      {350, R"("reportType":0,"score":1)", "", true, true},
      {0, R"("reportType":0,"score":1,"instant":1)", "", true, false},
      {0, R"("reportType":0,"score":0)", "", false, false},
      {0, R"("reportType":0)", "", false, false},
  };
  for (const Case& c : cases) {
    ReportObj& view = show(R"({"marchType":3,"side1PlayerId":1001,"side0PlayerId":7,"side0TileType":51,)"
                           R"("side0XCoord":4,"side0YCoord":5,"marchTypeState":)" +
                           std::to_string(c.state) + R"(,"boxContent":{"success":true,)" + c.body +
                           R"(,"unts":{"r1":{"u2":10}},"pop":100}})");
    const std::string what = std::to_string(c.state) + " " + c.body;
    EXPECT_EQ(holds(view, view.componentDescript), !c.status.empty()) << what;
    if (!c.status.empty()) EXPECT_EQ(view.des->txt, c.status) << what;
    EXPECT_EQ(holds(view, view.scoutUnit), c.sections) << what;
    EXPECT_EQ(holds(view, view.scoutView), c.sections) << what;
    EXPECT_EQ(holds(view, view.labelScoutReport), c.sections) << what;
    EXPECT_EQ(holds(view, view.labelDescription), c.hint) << what;
  }
  // A city overview lists all three of its lines, a missing one without a value.
  ReportObj& view = show(R"({"marchType":3,"side1PlayerId":1001,"side0PlayerId":7,"side0TileType":51,)"
                         R"("boxContent":{"success":true,"reportType":0,"score":1,"pop":100}})");
  EXPECT_EQ(view.scoutView->inforLabel->txt, "Common.Happiness: \nCommon.Population: 100\nCommon.Silver: \n");
  // Research at the tenth level leaves nothing to hint at.
  GameMain::instance().adoptSeed(JSONParse::Parse(R"({"cities":[[7,"Home",1,1,0,0,1,1]],"tech":{"tch6":10}})"));
  ReportObj& expert = show(R"({"marchType":3,"side1PlayerId":1001,"side0PlayerId":7,"side0TileType":51,)"
                           R"("boxContent":{"success":true,"reportType":0,"score":1,"pop":100}})");
  EXPECT_FALSE(holds(expert, expert.labelDescription));
}

// The head of a rally member's rows in the battle's detail names him with his place, and marks only the winner of the
// whole fight; a member without a name is the enemy.
TEST_F(ReportView, ARallyMembersHeadNamesHimAndMarksOnlyTheOneWinner) {
  NewDetailObj& detail = engine::templates::instantiate<NewDetailObj>("Prefabs/mail/NewDetailObj");
  ASSERT_TRUE(detail.clone_troopAttackerHeader);
  const std::string winner = " - " + Datas::getArString("Common.Winner") + "\n";
  const std::pair<const char*, std::string> cases[] = {
      {R"({"displayName":"Ann","side1XCoord":12,"side1YCoord":34,"winner":1})", "(Ann) - (12,34)" + winner},
      {R"({"displayName":"Ann","winner":2})", "(Ann)\n"},
      {R"({"side1XCoord":12,"side1YCoord":34,"winner":1})", "(" + Datas::getArString("Common.Enemy") + ")" + winner},
      {R"({"displayName":"[b]Ann"})", "([b]Ann)\n"},
  };
  for (const auto& [member, title] : cases) {
    ReportTroopItemHeader& head = engine::clone(*detail.clone_troopAttackerHeader);
    head.Init();
    head.SetRowData(JSONParse::Parse(member));
    EXPECT_EQ(engine::Markup::parse(head.attackTitle->txt).text, title) << member;
    EXPECT_EQ(head.attackerHeader->txt, Text::upper(Datas::getArString("Common.Attackers")));
    UIObject::TryDestroy(&head);
  }
}

}  // namespace
}  // namespace vellgard

namespace vellgard {
namespace {

// The question before closing a city counts its time in whole minutes, a started minute as a whole one.
TEST(ReportBattleFunction, CountsTheClosingTimeInStartedMinutes) {
  for (const auto& [seconds, minutes] : {std::pair{0, "0"}, {60, "1"}, {61, "2"}, {600, "10"}, {3599, "60"}})
    EXPECT_EQ(ReportObj::timeFormat(seconds), minutes) << seconds;
}

}  // namespace
}  // namespace vellgard

namespace vellgard {
namespace {

// Report bodies that arrive damaged, with tables where numbers belong and numbers where tables belong, are drawn with
// what they hold by the renderer of every march kind and by the battle detail, and never stop the frame.
TEST_F(ReportView, ADamagedBodyIsShownWithWhatItHoldsByEveryKindOfReport) {
  const std::vector<std::string> bodies{
      R"("x")",
      "7",
      "[1,2]",
      R"({"fght":"x","loot":5,"awar":"a","teamList":3,"minerals":"m","dragons":"d","unts":1,"gloryResult":2,)"
      R"("castarResult":"c","dropItems":9,"s0Gear":"g","s1KnightSkill":4,"s1Mount":"m","wall":"w","winner":"w"})",
      R"({"fght":{"s0":"x","s1":{"r1":"u","r2":{"u1":"v","u2":{"a0":"many","a1":{"b":1},"a2":[1]}}},"injured":4},)"
      R"("loot":{"a0":{"x":1},"a1":"y","a2":2,"a3":3,"a4":4,"a5":"z"},"winner":1,"wall":{"w":1},"conquered":"yes",)"
      R"("awar":{"side0_acname":{"n":1},"wall_hp":"hp","a_point":{"p":1}},"teamList":{"t1":7,"t2":{"joinNumber":"j",)"
      R"("fght":"f"},"t3":{"joinNumber":{"n":1},"fght":{"s1":{"r1":{"u1":{"a0":2,"a1":1}}}}}},)"
      R"("minerals":{"m":"x"},"dragons":{"k":"k","r":{"":1,"i":"two"}},"unts":{"r1":"u","r2":{"u1":{"a":1}}},)"
      R"("gloryResult":{"glory":"g","limit":{"l":1}},"castarResult":{"attCastar":"a","isCastarPro":{"p":1}},)"
      R"("dropItems":{"":1,"i":2},"s1Gear":{"g1":"x","g2":{"skill":"s","type":{"t":1}}},"s0KnightSkill":{"a0":"s"},)"
      R"("s1Mount":{"m":"x"},"rallyBossRewards":{"r":"r"},"personalBossRewards":"p","FXId":"fx","anima_id":{"a":1}})",
      R"({"fght":{"s1":{"r1":{"u1":{"a0":-5,"a1":99999999999999999999}}},"s0":{"r0":{"f1":{"a0":1e300}}}},)"
      R"("loot":{"a0":1,"a1":1,"a2":1,"a3":1,"a4":1,"a5":1,"a6":1,"a7":1,"a8":1,"a9":{}},"winner":2,"wall":100})",
  };
  const std::string kUnreadable = Datas::getArString("ModalMessagesViewReports.Unreadable");
  int shown = 0, refused = 0;
  std::vector<int> kinds;
  for (int kind = 1; kind <= 24; ++kind) kinds.push_back(kind);
  kinds.push_back(99);
  for (const int kind : kinds)
    for (const std::string& body : bodies)
      for (const char* head :
           {R"("side0TileType":51,"side0PlayerId":7)", R"("side0TileType":"t","side0PlayerId":{})"}) {
        const std::string entry = R"({"marchType":)" + std::to_string(kind) +
                                  R"(,"marchTypeState":0,"side1PlayerId":1001,"s1Name":"Ann",)" + head +
                                  R"(,"boxContent":)" + body + "}";
        SCOPED_TRACE(entry);
        Hash header;
        ASSERT_NO_THROW(header = store(entry));
        if (!header) continue;
        ReportObj& view = engine::templates::instantiate<ReportObj>("Prefabs/mail/ReportObj");
        view.Init();
        EXPECT_NO_THROW(view.setData(header));
        EXPECT_NO_THROW(view.Update());
        EXPECT_TRUE(view.isDrawn());
        const bool unreadable = holds(view, view.componentDescript) && view.des->txt == kUnreadable;
        if (unreadable) EXPECT_EQ(view.scrollDisplay->getUIObject().size(), 1u);
        ++(unreadable ? refused : shown);
        // The battle's detail opens from the battle's rows of a report that could be read.
        if (!unreadable && holds(view, view.componentReport)) {
          NewDetailObj& detail = engine::templates::instantiate<NewDetailObj>("Prefabs/mail/NewDetailObj");
          detail.Init();
          EXPECT_NO_THROW(detail.setData(Hash{{"data", view.body()}, {"header", header}}));
          detail.clearComponent();
          UIObject::TryDestroy(&detail);
        }
        view.Clear();
        UIObject::TryDestroy(&view);
      }
  // Most damage leaves something to show; what cannot be read at all is said to be so.
  EXPECT_GT(shown, refused);
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace vellgard

namespace vellgard {
namespace {

// A rung's scout whose scouted knight arrives damaged still shows what was scouted; only the knight is let go.
TEST_F(ReportView, AScoutWithADamagedKnightStillShowsTheScout) {
  const std::string kUnreadable = Datas::getArString("ModalMessagesViewReports.Unreadable");
  for (const char* knight : {R"({"s0Kid": 4, "s0Gear": {}})", R"({"s0Kid": 4, "s0Gear": {}, "s0Order": "o"})"}) {
    SCOPED_TRACE(knight);
    ReportObj& view = show(R"({"marchType":19,"marchTypeState":0,"side1PlayerId":1001,"s1Name":"Ann",)"
                           R"("side0TileType":51,"boxContent":{"score":0,"ladderWarKnight":)" +
                           std::string(knight) + "}}");
    view.Update();
    EXPECT_FALSE(holds(view, view.componentDescript) && view.des->txt == kUnreadable);
    EXPECT_EQ(view.labelTitle->txt, Text::upper(Datas::getArString("ModalMessagesViewReports.ScouterSuccess")));
    view.Clear();
    UIObject::TryDestroy(&view);
  }
}

}  // namespace
}  // namespace vellgard
