// The jewel widgets that every jewel screen shares: the icon's layers by level and its lock, a list row's count and
// mask, the detail with one kind of arm picked out, and the detail pop-up that fills itself a moment after it wakes.
#include <fmt/format.h>

#include "core/RestartEventTrigger.h"
#include "gear/GearTables.h"
#include "gear_views/JewelCombine.h"
#include "gear_views/JewelCommonLogic.h"
#include "gear_views/JewelGDS.h"
#include "gear_views/JewelIconWidgets.h"
#include "tests/support/Sandbox.h"

namespace vellgard {
namespace {

// Used both for the number of rows and for the level limit of kind 1, so the last row is also the
// top level.
constexpr int kTop = 20;

// The id is 3100 plus the level, and each value ends in its slot number: level 3 gives 3103 with
// "1_31" up to "5_35".
std::string row(int level) {
  // Each kind of arm gets an effect of its own, so that each attribute line can be told apart.
  return fmt::format(R"("{0}":{{"itemId":{0},"icon":"Shape1","typeId":1,"level":{1},"might":{2},"combine_cnt":3,)"
                     R"("rune_cnt":1,"remove_gem":10,"e1":"1_{1}1","e2":"2_{1}2","e3":"3_{1}3","e4":"4_{1}4",)"
                     R"("e5":"5_{1}5"}})",
                     3100 + level, level, 100 * level);
}

class JewelWidgets : public Sandbox {
 protected:
  // Loads levels 1 to 20 and the matching limit before any widget is built, as the widgets look up
  // their jewels and the top level there.
  JewelWidgets() {
    std::vector<std::string> rows;
    for (int level = 1; level <= kTop; ++level) rows.push_back(row(level));
    EXPECT_TRUE(JewelGDS::Instance().setData(
        fmt::format(R"({{"ok":true,"ver":1,"data":{{{}}}}})", fmt::join(rows, ",")), "jgds", false, true));
    EXPECT_TRUE(JewelGDS::Instance().LoadFromLocal());
    GearSysUnlockGDS::instance().setData(
        fmt::format(R"({{"ok":true,"ver":1,"data":{{"embedmaxlevel":{{"c1":{{"reqTarget":1,"value":{}}}}}}}}})", kTop),
        "gearSysUnlock", true, false);
  }
  ~JewelWidgets() override { RestartEventTrigger::OnRestart(); }

  static JewelRow jewel(int level) { return JewelGDS::Instance().GetJewelData(3100 + level); }

  // Builds an icon whose layers are all separate child nodes, so that each one's visibility can be
  // checked. The lock starts hidden.
  static JewelIconWidget& icon() {
    return *build(R"({type: PaneWidget, components: [{type: JewelIconWidget, elite: "@e", rune: "@r", front: "@f",
                      middle: "@m", back: "@b", locked: "@lock"}],
                      children: {e: {type: PaneImage}, r: {type: PaneImage}, f: {type: PaneImage},
                                 m: {type: PaneImage}, b: {type: PaneImage}, lock: {type: PaneWidget, active: false}}})")
                .get<JewelIconWidget>();
  }
  static bool shown(const Ref<engine::PaneImage>& layer) { return layer->node().active(); }
};

TEST_F(JewelWidgets, TheRuneShowsFromLevelTenAndTheEliteMarkFromNineteen) {
  auto& made = icon();
  frames(1);
  // The levels lie on both sides of each threshold: 9 and 10 for the rune, 18 and 19 for the elite
  // mark. The same icon then goes from 19 to 1, so marks that were on must go off again.
  for (const auto& [level, rune, elite] :
       {std::tuple{9, false, false}, {10, true, false}, {18, true, false}, {19, true, true}, {1, false, false}}) {
    made.InitWithJewelData(jewel(level));
    EXPECT_EQ(shown(made.rune), rune) << level;
    EXPECT_EQ(shown(made.elite), elite) << level;
    EXPECT_EQ(made.iconScheme().level, level);
    for (const auto* cut : {&made.front, &made.middle, &made.back}) EXPECT_TRUE(shown(*cut)) << level;
    EXPECT_FALSE(made.locked->active());
  }
}

TEST_F(JewelWidgets, ALockHidesTheCutButLeavesTheMarksAsTheyWere) {
  auto& made = icon();
  frames(1);
  // Level 19 shows both marks, so it can be seen that the lock leaves them alone.
  made.InitWithJewelData(jewel(19));
  made.InitLocked();
  EXPECT_TRUE(made.locked->active());
  for (const auto* cut : {&made.front, &made.middle, &made.back}) EXPECT_FALSE(shown(*cut));
  EXPECT_TRUE(shown(made.rune));
  EXPECT_TRUE(shown(made.elite));
  // A jewel set again takes the lock away.
  made.InitWithJewelData(jewel(2));
  EXPECT_FALSE(made.locked->active());
  for (const auto* cut : {&made.front, &made.middle, &made.back}) EXPECT_TRUE(shown(*cut));
  // Level 2 is below 10, so the rune goes now: setting a jewel works the marks out again, which
  // the lock did not do.
  EXPECT_FALSE(shown(made.rune));
}

TEST_F(JewelWidgets, ARowsCountAndMaskSayWhetherItsJewelsCombine) {
  // The row is built with its three colours, and the cases below read them back from it instead of
  // repeating their values.
  auto& item = *build(R"({type: JewelScrollViewItem, count: {type: PaneLabel}, level: {type: PaneLabel},
                          maxLevel: {type: PaneWidget}, darkMask: {type: PaneWidget},
                          textColorMaxLevel: "#a47a12", textColorUnavailable: "#6b5a48",
                          textColorAvailable: "#2e6b1f"})")
                    .get<JewelScrollViewItem>();
  frames(1);
  struct Case {
    int level, count;
    Color colour;
    bool mask, top;
  };
  // Three jewels combine, so 3 is enough and 2 gets the mask. At the top level the count no longer
  // matters: 1 and 9 have the same colour, no mask and the top-level sign.
  for (const Case& shown :
       {Case{1, 3, item.textColorAvailable, false, false}, Case{1, 2, item.textColorUnavailable, true, false},
        Case{kTop, 1, item.textColorMaxLevel, false, true}, Case{kTop, 9, item.textColorMaxLevel, false, true}}) {
    // A row takes its data as a general value, so the jewel and its count are boxed first. The
    // same row serves every case and must replace what the last one left.
    item.SetItemData(Value::box(JewelViewObject{jewel(shown.level), shown.count}));
    EXPECT_EQ(item.count->text, std::to_string(shown.count));
    EXPECT_EQ(item.count->style.normal.textColor, shown.colour) << shown.level << " x" << shown.count;
    EXPECT_EQ(item.darkMask->active(), shown.mask) << shown.level << " x" << shown.count;
    EXPECT_EQ(item.maxLevel->active(), shown.top) << shown.level << " x" << shown.count;
    EXPECT_EQ(item.level->text, std::to_string(shown.level));
  }
}

// Builds the pop-up and the detail on one node, inactive at first, so each test chooses when they
// wake.
class JewelDetail : public JewelWidgets {
 protected:
  JewelDetail() {
    std::string labels, elements;
    for (int i = 0; i < 5; ++i) {
      // The five lines stand 40 apart, from 0 down to -160, so the height of the bar tells which
      // line it marks.
      labels += fmt::format("a{0}: {{type: PaneLabel, position: [0, {1}]}}, ", i, -40 * i);
      elements += fmt::format("{}\"@a{}\"", i ? ", " : "", i);
    }
    // The bar starts at 7, 99, 3. Those numbers match no line, so a test can see that its height
    // alone changes.
    popup = build(fmt::format(R"({{type: PaneWidget, active: false,
        components: [{{type: JewelGearDetailWidget, name: "@name", level: "@level", might: "@might",
                       currentEffect: "@current", highlightBar: "@bar", hideHighlightedAttribute: true,
                       attributes: "@list"}}, {{type: JewelPopupDetail}}],
        children: {{name: {{type: PaneLabel}}, level: {{type: PaneLabel}}, might: {{type: PaneLabel}},
                   current: {{type: PaneLabel}}, bar: {{type: PaneWidget, position: [7, 99, 3]}}, {}
                   list: {{type: PaneWidget, components: [{{type: VistaWidgetArray, elements: [{}]}}]}}}}}})",
                              labels, elements))
                .get<JewelPopupDetail>();
    detail = popup->node().get<JewelGearDetailWidget>();
    // Collected in the order of the effect slots, from 0: entry 4 shows the effect of arm kind 5.
    for (int i = 0; i < 5; ++i)
      attribute.push_back(popup->node().findDescendant(fmt::format("a{}", i))->get<engine::PaneLabel>());
  }
  engine::Node& node(const char* name) const { return *popup->node().findDescendant(name); }

  JewelPopupDetail* popup = nullptr;
  JewelGearDetailWidget* detail = nullptr;
  std::vector<engine::PaneLabel*> attribute;
};

TEST_F(JewelDetail, TheArmsKindIsPickedOutAndItsOwnLineHidden) {
  popup->node().setActive(true);
  frames(1);
  int refreshed = 0;
  // Registered before the jewel is set, so that both refreshes are counted.
  detail->onRefreshedView.push_back([&] { ++refreshed; });
  const JewelRow shown = jewel(3);
  detail->InitWithJewelDataAndGearType(shown, 5);  // a ring
  EXPECT_EQ(refreshed, 2) << "once for the jewel, once for the kind of arm";
  EXPECT_EQ(detail->level->text, "3");
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(attribute[std::size_t(i)]->text, JewelCommonLogic::GetEffectString(shown->effects[std::size_t(i + 1)]));
  EXPECT_TRUE(node("current").active());
  EXPECT_EQ(detail->currentEffect->text, JewelCommonLogic::GetEffectString(shown->effects[5]));
  ASSERT_TRUE(node("bar").active());
  const Vec3 bar = node("bar").localPosition();
  EXPECT_FLOAT_EQ(bar.x, 7);
  // Kind 5 belongs to the fifth line, so the bar moves to -160 while its x and z stay as built.
  EXPECT_FLOAT_EQ(bar.y, attribute[4]->node().localPosition().y);
  EXPECT_FLOAT_EQ(bar.z, 3);
  // The effect is already shown as the current one, so its own line is hidden and the other four
  // stay.
  EXPECT_FALSE(attribute[4]->node().active());
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(attribute[std::size_t(i)]->node().active()) << i;

  // A sword: the ring's line comes back, the sword's goes.
  detail->InitWithJewelDataAndGearType(shown, 1);
  // Changing the kind has to bring back the line hidden before, or lines would vanish one after
  // another.
  EXPECT_TRUE(attribute[4]->node().active());
  EXPECT_FALSE(attribute[0]->node().active());
  EXPECT_FLOAT_EQ(node("bar").localPosition().y, attribute[0]->node().localPosition().y);

  // No kind of arm: neither the current effect nor the bar.
  detail->InitWithJewelDataAndGearType(shown, 0);
  // Kind 0 picks no effect slot, so there is nothing to show or to mark.
  EXPECT_FALSE(node("current").active());
  EXPECT_FALSE(node("bar").active());
}

TEST_F(JewelDetail, ThePopupWakesAtOnceAndFillsItsDetailAMomentLater) {
  Models::Gear::GearViewObject cloak;
  cloak.gearType = 2;
  ASSERT_FALSE(popup->node().active());
  popup->InitWithJewelIdAndGearViewObject(jewel(4)->id, &cloak);
  EXPECT_TRUE(popup->node().active());
  // The node is already active here, but the detail gets its jewel later, so code that reads it
  // straight after this call finds nothing.
  EXPECT_FALSE(detail->viewObject()) << "not in the same frame";
  // A short frame first and then two longer ones let the delay run out before the detail is read.
  frames(1, 0.005);
  frames(2, 0.01);
  ASSERT_TRUE(detail->viewObject());
  EXPECT_EQ(detail->viewObject()->id, jewel(4)->id);
  EXPECT_EQ(detail->currentGearType, 2);
  // A cloak is kind 2, so the second line is hidden. This shows that the kind arrived along with
  // the jewel.
  EXPECT_FALSE(attribute[1]->node().active());

  // A jewel the table lacks leaves the detail as it was.
  popup->InitWithJewelIdAndGearViewObject(999, &cloak);
  // The frames run at least as long as before, so a late change would have happened by the time
  // the id is compared.
  frames(3, 0.01);
  EXPECT_EQ(detail->viewObject()->id, jewel(4)->id);
}

}  // namespace
}  // namespace vellgard
