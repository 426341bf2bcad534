// The detail of an attack on its way: who sends it, and a paper that grows and shrinks with the troops it lists.
#include <gtest/gtest.h>

#include "alliance_war/AllianceWarController.h"
#include "alliance_war/panes/ComingAttackDetailPane.h"
#include "app/GameMain.h"
#include "core/constants/World.h"
#include "engine/text/Markup.h"
#include "tests/support/Sandbox.h"

namespace vellgard {
namespace {

class ComingAttackDetailTest : public Sandbox {
 protected:
  ComingAttackDetailPane& pane() {
    return *build(fmt::format("template: {}", ComingAttackDetailPane::ResPath)).get<ComingAttackDetailPane>();
  }
  static AlliWarDataClass::CommingAttackData attack(int marchType, int troopKinds) {
    AlliWarDataClass::CommingAttackData data;
    data.marchType = marchType;
    data.attackerUserName = "Raider";
    data.attackerAllyName = "Elmhearts";
    data.attackerCityName = "Ashford";
    data.fromXCoord = 401;
    data.fromYCoord = 410;
    for (int kind = 1; kind <= troopKinds; ++kind) data.troops.push_back({"u", kind, 10 * kind, 1});
    return data;
  }
  static engine::PaneWidget& widget(ComingAttackDetailPane& detail, const char* name) {
    return *detail.node().findDescendant(name)->get<engine::PaneWidget>();
  }
  /// A label's text as it shows, without the marks that isolate the names in it.
  static std::string shown(ComingAttackDetailPane& detail, const char* name) {
    return engine::Markup::parse(static_cast<engine::PaneLabel&>(widget(detail, name)).text).text;
  }
  /// The lowest point of a widget, y up, in the pane's space.
  static float bottomOf(ComingAttackDetailPane& detail, const char* name) {
    Node& at = *detail.node().findDescendant(name);
    return engine::PaneWidget::boundsOf(at, detail.node())->min.y;
  }
};

TEST_F(ComingAttackDetailTest, ASiegeNamesTheAllianceAndMovesTheCastleLineUp) {
  auto& detail = pane();
  detail.Init(attack(Constant::MarchType::GUILD_PERSONAL_ATTACK, 1));
  EXPECT_EQ(shown(detail, "name"), "Raider");
  EXPECT_TRUE(detail.node().findDescendant("alliance")->active());
  EXPECT_EQ(shown(detail, "from"), "Ashford (401, 410)");
  const float personal = detail.node().findDescendant("castle")->localPosition().y;

  detail.Init(attack(1001, 1));
  EXPECT_EQ(shown(detail, "name"), "Elmhearts");
  EXPECT_FALSE(detail.node().findDescendant("alliance")->active());
  EXPECT_FALSE(detail.node().findDescendant("allianceCaption")->active());
  EXPECT_FLOAT_EQ(detail.node().findDescendant("castle")->localPosition().y,
                  personal + ComingAttackDetailPane::kAllianceLineHeight);
  EXPECT_FLOAT_EQ(detail.node().findDescendant("castleCaption")->localPosition().y,
                  detail.node().findDescendant("castle")->localPosition().y);
}

// The countdown is the march's own as soon as it shows, not the last march's until the clock next ticks.
TEST_F(ComingAttackDetailTest, EachMarchCountsDownToItsOwnArrivalFromTheStart) {
  auto& detail = pane();
  const auto& arrival = static_cast<engine::PaneLabel&>(widget(detail, "arrival"));
  auto soon = attack(Constant::MarchType::GUILD_PERSONAL_ATTACK, 1);
  soon.arrivalTime = GameMain::unixtime() + 90;
  auto later = soon;
  later.arrivalTime = GameMain::unixtime() + 2 * 3'600 + 5;
  detail.Init(soon);
  EXPECT_EQ(arrival.text, "00:01:30");
  detail.Init(later);
  EXPECT_EQ(arrival.text, "02:00:05");
  soon.arrivalTime = GameMain::unixtime() - 5;
  detail.Init(soon);
  EXPECT_EQ(arrival.text, "00:00:00") << "one that is due counts no further";
}

TEST_F(ComingAttackDetailTest, ThePaperReachesBelowEveryTroopAndShrinksForASmallerMarch) {
  auto& detail = pane();
  auto& paper = widget(detail, "page");
  const float least = paper.size.y;
  const float top = engine::PaneWidget::boundsOf(paper.node(), detail.node())->max.y;

  detail.Init(attack(Constant::MarchType::GUILD_PERSONAL_ATTACK, 12));
  frames(4);  // the backgrounds are fitted a tenth of a second after the rows
  EXPECT_EQ(detail.node().findDescendant("troopSection")->findDescendant("grid")->children().size(), 12u);
  EXPECT_GT(paper.size.y, least) << "twelve kinds of troops need three rows";
  EXPECT_LT(bottomOf(detail, "page"), bottomOf(detail, "troopSection"));
  EXPECT_FLOAT_EQ(engine::PaneWidget::boundsOf(paper.node(), detail.node())->max.y, top) << "its top stays";

  detail.Init(attack(Constant::MarchType::GUILD_PERSONAL_ATTACK, 1));
  frames(4);
  EXPECT_FLOAT_EQ(paper.size.y, least) << "one kind fits in the template's paper again";
  EXPECT_FLOAT_EQ(engine::PaneWidget::boundsOf(paper.node(), detail.node())->max.y, top);
}

// A pane hears the war's clock once however often it is shown, and not at all once it stops hearing.
TEST_F(ComingAttackDetailTest, ThePaneHearsTheClockOnceWhileItListens) {
  auto& detail = pane();
  const auto& clock = AllianceWarController::Instance().UIEvtManager().onUpdateSecond;
  const std::size_t before = clock.size();
  EXPECT_TRUE(detail.RegisterUIHandler());
  EXPECT_FALSE(detail.RegisterUIHandler()) << "already listening";
  EXPECT_EQ(clock.size(), before + 1);
  EXPECT_TRUE(detail.UnRegisterUIHandler());
  EXPECT_EQ(clock.size(), before);
  EXPECT_FALSE(detail.UnRegisterUIHandler());
  EXPECT_TRUE(detail.RegisterUIHandler());
  EXPECT_EQ(clock.size(), before + 1) << "listening again";
  detail.UnRegisterUIHandler();
  EXPECT_EQ(clock.size(), before);
}

}  // namespace
}  // namespace vellgard
