// The lines of text between a report's scene and its troops: there when they have something to say, and as tall as it.
#include <gmock/gmock.h>

#include "gamedata/Strings.h"
#include "mail/screens/ReportObj.h"
#include "tests/mail/ReportView.h"
#include "tests/support/GivenStrings.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {
namespace {

std::string attack(int attacker, int defender, int winner, const std::string& extra) {
  return R"({"marchType":4,"marchTypeState":0,"s1Name":"Ann","side0TileType":51,"side1PlayerId":)" +
         std::to_string(attacker) + R"(,"side0PlayerId":)" + std::to_string(defender) + R"(,"boxContent":{"winner":)" +
         std::to_string(winner) +
         R"(,"fght":{"s1":{"r1":{"u2":{"a0":5,"a1":4}}},"s0":{"r1":{"u2":{"a0":5,"a1":0}}}},"loot":{"a0":100})" +
         extra + "}}";
}

TEST_F(ReportView, TheOutcomeLineShowsOnlyWhatABattleHasToTellAtTheHeightItNeeds) {
  ReportObj& view = engine::templates::instantiate<ReportObj>("Prefabs/mail/ReportObj");
  view.Init();

  // A breached wall that cancelled what the city had pending is told under the loot, on as many lines as it takes
  // (without strings its two keys make a line too long for one).
  view.setData(store(attack(7, 1001, 1, R"(,"wall":100)")));
  ASSERT_TRUE(holds(view, view.labelDescription));
  EXPECT_TRUE(view.labelDescription->isVisible());
  EXPECT_THAT(view.labelDescription->txt, testing::HasSubstr("PendingCancelled"));
  // Its two sentences stand one blank apart, as any two do.
  EXPECT_THAT(view.labelDescription->txt, testing::Not(testing::HasSubstr("  ")));
  EXPECT_GE(view.labelDescription->rect.height, view.labelDescription->GetTxtHeight());
  EXPECT_GT(view.labelDescription->rect.height, 40);

  // A camp taken has nothing more to say: no blank line stands above the divider.
  view.setData(store(attack(1001, 0, 1, "")));
  EXPECT_TRUE(view.labelDescription->txt.empty());
  EXPECT_FALSE(view.labelDescription->isVisible());
  EXPECT_TRUE(holds(view, view.picDivideLine2));

  // Troops moved home have no outcome, neither the last report's nor a divider of their own above their troops.
  view.setData(store(attack(1001, 7, 1, R"(,"wall":100)")));
  view.setData(store(R"({"marchType":5,"marchTypeState":0,"side1PlayerId":1001,"side0PlayerId":1001,)"
                     R"("boxContent":{"resource1":4000,"unts":{"r1":{"u2":120}}}})"));
  EXPECT_FALSE(holds(view, view.labelDescription));
  EXPECT_FALSE(holds(view, view.picDivideLine2));
  EXPECT_TRUE(holds(view, view.scoutUnit));
}

TEST_F(ReportView, AWorldBossScoreAndAScoutsCaptionReadAsEveryOtherLine) {
  ReportObj& boss = show(ReportView::boss(16, R"("winner":1,"might":76400)"));
  EXPECT_EQ(boss.lbScore->txt, "76,400");
  ReportObj& odd = show(ReportView::boss(16, R"("winner":1,"might":"many")"));
  EXPECT_EQ(odd.lbScore->txt, "many");

  // The boss's name, written for the middle of a sentence, heads the defenders' line as a ruler's name would.
  const GivenStrings strings(1, "WorldBoss.PageTitle:the World Boss\n");
  ReportObj& named = show(ReportView::boss(16, R"("winner":1,"might":5)"));
  EXPECT_EQ(named.reportDefenderDes->txt, "The World Boss");

  // The caption over a scout's sections is one line, which a closing line break would shrink to fit.
  ReportObj& scout = show(R"({"marchType":3,"marchTypeState":0,"side1PlayerId":1001,"side0PlayerId":7,)"
                          R"("side0TileType":51,"boxContent":{"success":true,"score":2,"unts":{"r1":{"u2":5}}}})");
  ASSERT_TRUE(holds(scout, scout.labelScoutReport));
  EXPECT_FALSE(scout.labelScoutReport->txt.empty());
  EXPECT_EQ(scout.labelScoutReport->txt.find('\n'), std::string::npos);
}

// A title line longer than its row ends within it: the place's name gives way, and the coordinates and the kind of
// battle after it keep their whole width.
TEST_F(ReportView, ATitleLineTooLongForItsRowCutsThePlaceAndKeepsWhatFollows) {
  // Without strings the keys make even a short name's line too long.
  for (const std::string& name : {std::string("Greywatch"), std::string(12, 'W')}) {
    SCOPED_TRACE(name);
    ReportObj& view = show(R"({"marchType":14,"marchTypeState":0,"side1PlayerId":1001,"side0PlayerId":0,)"
                           R"("side0TileType":70,"side0XCoord":408,"side0YCoord":404,"boxContent":{"winner":1,)"
                           R"("fght":{"s1":{"r1":{"u2":{"a0":5,"a1":4}}}},"awar":{"side0_acname":")" +
                           name + R"("}}})");
    const float rowEnd = view.componentHeader->rect.width - view.headerTitle->rect.x;
    EXPECT_TRUE(view.titleConquer->isVisible());
    EXPECT_LE(view.titleConquer->rect.x + view.titleConquer->rect.width, rowEnd + 0.5f);
    EXPECT_GE(view.titleConquer->rect.width, view.titleConquer->GetWidth());
    EXPECT_GE(view.titleLocationBtn->rect.width, view.titleLocationBtn->GetWidth());
    EXPECT_FLOAT_EQ(view.titleLocationBtn->rect.x, view.headerTitle->rect.x + view.headerTitle->rect.width);
    EXPECT_GT(view.headerTitle->rect.width, 0);
  }
}

// Goods or troops that found their city changed turned back: their report says so, and claims no delivery.
TEST_F(ReportView, ADeliveryThatTurnedBackSaysSoAndClaimsNoSuccess) {
  struct Case {
    int type, state;
    std::string status;
  };
  for (const Case& c : {Case{1, 0, ""}, Case{1, 101, "ModalMessagesViewReports.TileStatusChanged_TransportCanceled"},
                        Case{5, 0, ""}, Case{5, 101, "ModalMessagesViewReports.TileStatusChanged_ReassignCanceled"}}) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.state));
    ReportObj& view =
        show(R"({"marchType":)" + std::to_string(c.type) + R"(,"marchTypeState":)" + std::to_string(c.state) +
             R"(,"side1PlayerId":1001,"side0PlayerId":1001,"side0TileType":51,)"
             R"("boxContent":{"resource1":4000,"unts":{"r1":{"u2":120}}}})");
    EXPECT_TRUE(holds(view, view.componentLoot));
    EXPECT_EQ(holds(view, view.componentDescript), !c.status.empty());
    if (!c.status.empty()) EXPECT_EQ(view.des->txt, c.status);
    EXPECT_EQ(view.labelTitle->txt.empty(), !c.status.empty());
    EXPECT_EQ(holds(view, view.scoutUnit), c.type == 5);
  }
}

// The rung's battle and the rung's scout, from either side, put one gap between their lead and what follows it.
TEST_F(ReportView, ALadderTitleLeavesOneGapAfterItsLead) {
  const auto rung = [](int type, int attacker) {
    return R"({"marchType":)" + std::to_string(type) + R"(,"marchTypeState":0,"side1PlayerId":)" +
           std::to_string(attacker) + R"(,"s1Name":"Cuthbert","side0PlayerId":)" +
           std::to_string(attacker == 1001 ? 7 : 1001) +
           R"(,"side0TileType":51,"boxContent":{"winner":1,"score":1,"fght":{"s1":{"r1":{"u2":{"a0":5,"a1":4}}}}}})";
  };
  struct Case {
    int type, attacker;
    bool byName;
  };
  for (const Case& c : {Case{18, 1001, false}, Case{19, 1001, false}, Case{19, 7, true}}) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.attacker));
    ReportObj& view = show(rung(c.type, c.attacker));
    EXPECT_FALSE(view.headerTitle->txt.ends_with(' '));
    const UIObject& next = c.byName ? static_cast<UIObject&>(*view.labelScoutName) : *view.titleLocationBtn;
    EXPECT_TRUE(next.isVisible());
    EXPECT_FLOAT_EQ(next.rect.x, view.headerTitle->rect.x + view.headerTitle->GetWidth() + 10);
  }
}

// A castle's battle writes on the banner whether the castle fell or the battle just ended: a fall stands at the
// banner's right, after the flag of the victory; an ended battle, with no flag, in the middle. The second case follows
// the first on one view, so a fall's place must not stay behind.
TEST_F(ReportView, ACastlesBattlePlacesItsOutcomeOnTheBanner) {
  struct Case {
    int after;
    const char* key;
    bool flag;
    engine::Align align;
    float inset;
  };
  for (const Case& c : {Case{0, "Battlereport.Citydestroyed", true, engine::Align::Left, 295},
                        Case{100, "Battlereport.battleend", false, engine::Align::Center, 0}}) {
    ReportObj& view = show(R"({"marchType":13,"marchTypeState":0,"side1PlayerId":1001,"s1Name":"Ann",)"
                           R"("side0PlayerId":7,"side0TileType":70,"boxContent":{"winner":1,)"
                           R"("awar":{"side0_acname":"Elmhearts","wall_hp":{"a0":500,"a1":)" +
                           std::to_string(c.after) + R"(}},"fght":{"s1":{"r1":{"u2":{"a0":5,"a1":4}}}}}})");
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(view.picFrame->isVisible());
    EXPECT_EQ(view.picFrame->txt, Datas::getArString(c.key));
    EXPECT_EQ(view.flag->isVisible(), c.flag);
    EXPECT_EQ(view.picFrame->mystyle.text.align, c.align);
    EXPECT_FLOAT_EQ(view.picFrame->mystyle.padding.left, c.inset);
    EXPECT_FLOAT_EQ(view.picFrame->mystyle.padding.top, 0);
  }
}

}  // namespace
}  // namespace vellgard
