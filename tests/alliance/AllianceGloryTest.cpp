// The glory ranking of the alliances tab: the own alliance above it, and the count down to the season's end.
#include <gtest/gtest.h>

#include "alliance/screens/AllianceInfoItem.h"
#include "alliance/screens/AlliancesTab.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"
#include "tests/support/Sandbox.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {
namespace {

constexpr std::int64_t kNow = 1'000'000;

class AllianceGlory : public Sandbox {
 protected:
  AllianceGlory() {
    GameMain::adjustUnixtime(kNow);
    tab.Init();
  }
  AlliancesTab& tab = *engine::templates::instantiate("Prefabs/alliance/AlliancesTab").get<AlliancesTab>();
};

// Red while less than a whole day is left, green from a day; a season that is over shows a red 0, and one without an
// end says that it has ended.
TEST_F(AllianceGlory, TheCountdownTurnsGreenAtADayAndEndsInARedNought) {
  const struct {
    std::int64_t end;
    const char* shown;
  } cases[]{{kNow + 86'399, "<color=#fd0000>"},
            {kNow + 86'400, "<color=#01ff00>"},
            {kNow - 5, "<color=#fd0000>0</color>"},
            {kNow, "<color=#fd0000>0</color>"}};
  for (const auto& c : cases) {
    tab.requestAlliancesGloryOK(JSONParse::Parse(fmt::format(R"({{"ok":true,"endTime":{}}})", c.end)));
    EXPECT_TRUE(tab.FormatTimeLeft().starts_with(c.shown)) << c.end;
    EXPECT_TRUE(tab.l_endTime->visible);
  }
  tab.requestAlliancesGloryOK(JSONParse::Parse(R"({"ok":true,"endTime":0})"));
  EXPECT_EQ(tab.FormatTimeLeft(), "");
  EXPECT_EQ(tab.l_endCaption->txt, "Glory.SeasonEnd");
  EXPECT_FALSE(tab.l_endTime->visible);
}

TEST_F(AllianceGlory, TheOwnAllianceStandsAboveTheRankingAndWithoutOneTheRowIsBlank) {
  tab.requestAlliancesGloryOK(JSONParse::Parse(R"({"ok":true,"endTime":0,
      "self":{"rank":4,"displayName":"Ann","allianceName":"Oakhearts","glory":12345,"gloryIcon":"no_such_badge"}})"));
  EXPECT_EQ(tab.l_selfRank->txt, "4");
  EXPECT_EQ(tab.l_selfName->txt, engine::Markup::escape("Oakhearts"));
  EXPECT_EQ(tab.l_selfGlory->txt, "12,345");
  EXPECT_FALSE(tab.l_selfIcon->visible) << "a badge that no picture shows is left out";
  EXPECT_TRUE(tab.l_selfBg->visible);
  tab.requestAlliancesGloryOK(JSONParse::Parse(R"({"ok":true,"endTime":0})"));
  for (const Label* label : {tab.l_selfRank.get(), tab.l_selfName.get(), tab.l_selfOwner.get(), tab.l_selfGlory.get()})
    EXPECT_EQ(label->txt, "");
  EXPECT_FALSE(tab.l_selfIcon->visible);
  EXPECT_FALSE(tab.l_selfBg->visible);
}

// A row of the ranking: no place for an alliance ranked 0, no buff without one, and no castle or level at all; a row of
// the directory shows the castle dimmed where the alliance has none.
TEST_F(AllianceGlory, ARankingRowShowsOnlyWhatTheAllianceHas) {
  auto& row = *engine::templates::instantiate("Prefabs/alliance/AllianceInfoItem").get<AllianceInfoItem>();
  row.Init();
  auto alliance = makeShared<AllianceVO>();
  alliance->mergeDataFromOthers(JSONParse::Parse(R"({"name":"Oak","ranking":0,"glory":1500,"gloryBuffType":0})"));
  alliance->gloryValueFlag = true;
  row.SetRowData(Value(alliance));
  EXPECT_EQ(row.l_rank->txt, "");
  EXPECT_EQ(row.l_might->txt, "1,500");
  EXPECT_EQ(row.l_buff->txt, "");
  EXPECT_FALSE(row.l_castle->visible);
  EXPECT_FALSE(row.l_level->visible);
  auto listed = makeShared<AllianceVO>();
  listed->mergeDataFromOthers(JSONParse::Parse(R"({"name":"Elm","ranking":3,"ac_x":0,"ac_y":0})"));
  listed->topIndex = 13;
  row.SetRowData(Value(listed));
  EXPECT_EQ(row.l_rank->txt, "13");
  EXPECT_TRUE(row.l_castle->visible);
  EXPECT_FLOAT_EQ(row.l_castle->alpha, 0.3f);
}

/// Draws the tab in each frame's pass, as its menu would.
struct TabPainter : Component {
  void OnGuiPass() override {
    Global::setGUIMatrix();
    tab->Draw();
  }
  AlliancesTab* tab = nullptr;
};

/// The layout each text was drawn with in the last frame.
const engine::TextLayout* drawn(std::string_view text) {
  for (const auto& command : engine::DrawList::current().commands())
    if (const auto* shape = std::get_if<engine::DrawList::TextShape>(&command.shape))
      if (shape->layout->plainText == text) return shape->layout.get();
  ADD_FAILURE() << text << " is not drawn";
  static const engine::TextLayout none;
  return &none;
}

// The board's names read at their column's own size, short and long alike, on a small phone as on the design's
// screen: a name too long for one line goes on to a second rather than taking its column down with it. So do the
// chancellors, and a buff under a long name keeps its own line.
TEST_F(AllianceGlory, EveryNameOfTheBoardReadsAtItsColumnsSizeAndALongOneTakesASecondLine) {
  Node::create("painter").add<TabPainter>().tab = &tab;
  for (const Vec2 screen : {Vec2{640, 960}, Vec2{480, 800}}) {
    engine::Screen::setSize(screen.x, screen.y);
    tab.showGloryList();
    tab.requestAlliancesGloryOK(JSONParse::Parse(R"({"ok":true,"endTime":0,"leaderboard":{
        "a0":{"allianceId":1,"name":"Elm","leaderName":"Osric","glory":900,"ranking":1},
        "a1":{"allianceId":2,"name":"Brotherhood of Ashvale","leaderName":"Maelis Harrowgate","glory":800,
              "ranking":2,"gloryBuffType":1,"gloryBuffValue":"5"}}})"));
    frames(2);
    const Node& row = tab.scroll->node();
    const float name = row.findDescendant("l_name")->get<Label>()->mystyle.text.size;
    const float chancellor = row.findDescendant("l_leader")->get<Label>()->mystyle.text.size;
    EXPECT_EQ(drawn("Elm")->size, name) << screen.x;
    EXPECT_EQ(drawn("Brotherhood of Ashvale")->size, name) << screen.x;
    EXPECT_EQ(drawn("Brotherhood of Ashvale")->lines.size(), 2u) << screen.x;
    EXPECT_EQ(drawn("Osric")->size, drawn("Maelis Harrowgate")->size) << screen.x;
    EXPECT_EQ(drawn("Maelis Harrowgate")->size, chancellor) << screen.x;
    EXPECT_EQ(drawn("Maelis Harrowgate")->lines.size(), 2u) << screen.x;
    EXPECT_EQ(drawn(AllianceInfoItem::gloryBuffText("5", 1))->lines.size(), 1u) << screen.x;
  }
  engine::Screen::setSize(640, 960);
}

}  // namespace
}  // namespace vellgard
