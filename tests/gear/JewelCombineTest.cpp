// The combining board: which slots a chosen jewel fills, what the view does when it cannot be combined, and the
// effects that a combine plays.
#include <fmt/format.h>

#include "core/RestartEventTrigger.h"
#include "engine/panes/PaneControls.h"
#include "gear_views/JewelCombine.h"
#include "gear_views/JewelCombineBoard.h"
#include "gear_views/JewelGDS.h"
#include "tests/support/Sandbox.h"

namespace vellgard {
namespace {

// The name is used for the slot's key, for its icon child's key and for the reference that joins
// them, so slot("a") owns a child "aicon". Doubled braces come out of fmt as single ones.
std::string slot(const std::string& name) {
  return fmt::format(
      R"({0}: {{type: PaneWidget, components: [{{type: JewelCombineSlot, jewelSprite: "@{0}icon"}}, {{type: JewelSlotHashId}}],
                        children: {{{0}icon: {{type: PaneWidget, components: [{{type: JewelIconWidget}}]}}}}}})",
      name);
}

class JewelCombineBoard : public Sandbox {
 protected:
  JewelCombineBoard() {
    constexpr std::string_view row =
        R"("{0}":{{"itemId":{0},"icon":"Shape1","typeId":1,"level":{1},"might":1,"combine_cnt":3,"rune_cnt":1,)"
        R"("remove_gem":10,"e1":"1_40"}})";
    // Two jewels of the same type: 3101 at level 1 and 3102 at level 2. Each needs three to
    // combine, so three of 3101 should yield 3102.
    const std::string text =
        fmt::format(R"({{"ok":true,"ver":1,"data":{{{},{}}}}})", fmt::format(fmt::runtime(row), 3101, 1),
                    fmt::format(fmt::runtime(row), 3102, 2));
    // The table is loaded before the view is built, and row() later looks up 3101 in it.
    EXPECT_TRUE(JewelGDS::Instance().setData(text, "jgds", false, true));
    EXPECT_TRUE(JewelGDS::Instance().LoadFromLocal());
    std::string slots;
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "r"}) slots += slot(name) + ", ";
    // The two groups differ in size, a to c for three jewels and d to g for four, so a test can
    // tell which one was chosen. The key slotsByRequriedNumber has to keep this spelling to match
    // the component's field.
    view = build(fmt::format(R"({{type: JewelCombineView, slotsController: "@slots", btnJewelCombine: "@button",
                                 children: {{button: {{type: PaneButton}},
                                   slots: {{type: PaneWidget, components: [{{type: JewelCombineSlotController,
                                     slotsByRequriedNumber: [{{slots: ["@a", "@b", "@c"]}},
                                                             {{slots: ["@d", "@e", "@f", "@g"]}}],
                                     resultSlot: "@r"}}], children: {{{}}}}}}}}})",
                             slots))
               .get<JewelCombineView>();
    frames(1);
  }
  // The jewel table is reached through a shared Instance() and is not owned by the fixture, so a
  // restart is signalled after each test.
  ~JewelCombineBoard() override { RestartEventTrigger::OnRestart(); }

  // Each call builds a new list item for jewel 3101; only the count differs between calls.
  Views::Common::VistaScrollViewItem* row(int count) {
    auto* item = build("{type: JewelScrollViewItem}").get<JewelScrollViewItem>();
    item->SetItemData(Value::box(JewelViewObject{JewelGDS::Instance().GetJewelData(3101), count}));
    return item;
  }
  // Hidden nodes are found as well, so a false result means inactive. A name that is not in the
  // layout must not be passed, because the result is dereferenced unchecked.
  bool shown(const char* name) const { return view->node().findDescendant(name)->active(); }

  JewelCombineView* view = nullptr;
};

TEST_F(JewelCombineBoard, EnoughJewelsFillTheirGroupAndShowWhatTheyMake) {
  EXPECT_FALSE(view->btnJewelCombine->isEnabled());
  // A count of three just meets the combine_cnt of 3.
  view->OnSelectionSet(row(3));
  EXPECT_TRUE(view->btnJewelCombine->isEnabled());
  for (const char* name : {"a", "b", "c"}) EXPECT_TRUE(shown(name)) << name;
  for (const char* name : {"d", "e", "f", "g"}) EXPECT_FALSE(shown(name)) << name;
  const auto* result = view->slotsController->GetResultSlot();
  ASSERT_TRUE(result && result->jewelData);
  // The result slot shows the jewel of the same type one level up, not the chosen one.
  EXPECT_EQ(result->jewelData->id, 3102);
  EXPECT_EQ(view->node().findDescendant("a")->get<JewelCombineSlot>()->slotState,
            JewelCombineSlot::SlotState::OnSetJewel);
}

TEST_F(JewelCombineBoard, TooFewJewelsHideEverySlot) {
  view->OnSelectionSet(row(3));
  // The first choice has already shown the slots, so the second has to hide them again: two jewels
  // are fewer than the three needed.
  view->OnSelectionSet(row(2));
  EXPECT_FALSE(view->btnJewelCombine->isEnabled());
  for (const char* name : {"a", "b", "c", "d"}) EXPECT_FALSE(shown(name)) << name;
  EXPECT_FALSE(view->slotsController->GetResultSlot()->jewelData);
  // No group has six slots, so the answer is null and callers have to check it before use.
  EXPECT_FALSE(view->slotsController->GetInvisibleSlotsByCount(6));
  // The call returns the group to hide, not the one that fits: asking for four gives the three
  // slots a, b and c.
  EXPECT_EQ(view->slotsController->GetInvisibleSlotsByCount(4)->size(), 3u);
}

TEST_F(JewelCombineBoard, ASuccessMarksTheGroupAndAMissingJewelChangesNothing) {
  view->OnSelectionSet(row(3));
  // Id 42 is not in the table, so the slots keep the state that the selection gave them.
  view->OnJewelCombineSucceed(42, 1);
  EXPECT_EQ(view->slotsController->GetResultSlot()->slotState, JewelCombineSlot::SlotState::OnSetJewel);
  // Success is reported with the id of the jewel that was used up, 3101, and not with that of the
  // result.
  view->OnJewelCombineSucceed(3101, 1);
  EXPECT_EQ(view->slotsController->GetResultSlot()->slotState, JewelCombineSlot::SlotState::OnCombineSucceed);
  EXPECT_EQ(view->node().findDescendant("b")->get<JewelCombineSlot>()->slotState,
            JewelCombineSlot::SlotState::OnCombineSucceed);
}

TEST_F(JewelCombineBoard, ALetGoChoiceHidesTheSlotsAtRestButLetsASuccessPlayOn) {
  using State = JewelCombineSlot::SlotState;
  auto* result = view->slotsController->GetResultSlot();
  view->OnSelectionSet(row(3));
  // Nothing is playing yet, so clearing hides the group at once and empties the result.
  view->OnSelectionClear();
  for (const char* name : {"a", "b", "c"}) EXPECT_FALSE(shown(name)) << name;
  EXPECT_FALSE(result->jewelData);
  EXPECT_FALSE(view->btnJewelCombine->isEnabled());

  view->OnSelectionSet(row(3));
  view->OnJewelCombineSucceed(3101, 1);
  // The rest of the test only means something while the effect is running, so it stops here
  // otherwise.
  ASSERT_TRUE(result->IsPlayingCombine());
  view->OnSelectionClear();
  for (const char* name : {"a", "b", "c"}) {
    // During a success the group's slots become empty but stay active, while the result slot keeps
    // its success state. Hiding them now would cut the effect short.
    EXPECT_TRUE(shown(name)) << name;
    EXPECT_EQ(view->node().findDescendant(name)->get<JewelCombineSlot>()->slotState, State::OnEmpty) << name;
  }
  EXPECT_EQ(result->slotState, State::OnCombineSucceed);
  EXPECT_FALSE(view->btnJewelCombine->isEnabled());
}

TEST_F(JewelCombineBoard, TheMachineHearsTheOutcomeInTheVariablesThatItHas) {
  // The machine starts with sourceJewelId alone, so the first report can show that resultCount is
  // skipped.
  auto& listener = *build(R"({type: PaneWidget, components: [
                 {type: StateMachine, start: waiting, variables: {sourceJewelId: 0},
                  states: {waiting: {on: {CombineSucceed: made, CombineFailed: refused}}, made: {}, refused: {}}},
                 {type: CombineListenerForFsmk, fsm: "@"}]})")
                        .get<CombineListenerForFsmk>();
  frames(1);
  listener.OnJewelCombineSucceed(JewelGDS::Instance().GetJewelData(3101), 2);
  EXPECT_EQ(listener.fsm->state(), "made");
  EXPECT_EQ(listener.fsm->variables.at("sourceJewelId").toInt(), 3101);
  EXPECT_FALSE(listener.fsm->variables.contains("resultCount")) << "a variable that the machine lacks is not made";

  // A refusal of a row that is gone names no jewel.
  auto& machine = *listener.fsm;
  // The variable now exists, so the next report can fill it. The state "made" has no way out of
  // its own, so a transition is added for CombineFailed to follow.
  machine.variables["resultCount"] = 0;
  machine.states["made"].on["CombineFailed"] = "refused";
  listener.OnJewelCombineFailed(nullptr, 3);
  EXPECT_EQ(machine.state(), "refused");
  EXPECT_EQ(machine.variables.at("resultCount").toInt(), 3);
  // A null jewel is written as 0, which replaces the 3101 left by the success; otherwise the
  // machine would still name the old jewel.
  EXPECT_EQ(machine.variables.at("sourceJewelId").toInt(), 0);
}

class JewelCombineEffects : public Sandbox {
 protected:
  JewelCombineEffects() {
    const auto fade = [](const char* name) {
      return fmt::format("{}: {{type: PaneWidget, components: [{{type: AlphaTweener, from: 0, to: 1, duration: 1}}]}}",
                         name);
    };
    // The node fx is both the slot controller and the effects' root, so hiding the root takes the
    // fades a, b and c with it.
    root = &build(fmt::format(R"({{type: PaneWidget,
        components: [{{type: JewelCombineEffectsController, slotController: "@fx", effectsRootObject: "@fx"}}],
        children: {{fx: {{type: PaneWidget, components: [{{type: JewelCombineSlotController,
                                                       slotsByRequriedNumber: [{{slots: ["@a", "@b"]}}, {{slots: ["@c"]}}]}}],
                         children: {{{}, {}, {}}}}}}}}})",
                              fade("a"), fade("b"), fade("c")));
    effects = root->get<JewelCombineEffectsController>();
    frames(1);
  }
  engine::Node& node(const char* name) const { return *root->findDescendant(name); }
  float alpha(const char* name) const { return node(name).get<engine::PaneWidget>()->tint.a; }
  bool playing(const char* name) const { return node(name).get<engine::AlphaTweener>()->enabled(); }

  engine::Node* root = nullptr;
  JewelCombineEffectsController* effects = nullptr;
};

TEST_F(JewelCombineEffects, EachCombinePlaysTheShownEffectsFromTheirStart) {
  // After the fixture's first frame the effects are all inactive, so the test has to show a and b
  // itself.
  for (const char* name : {"a", "b", "c"}) EXPECT_FALSE(node(name).active()) << name;
  node("a").setActive(true);
  node("b").setActive(true);
  frames(30);  // a second and a half: the fades have run out
  EXPECT_FLOAT_EQ(alpha("a"), 1);
  EXPECT_FALSE(playing("a"));

  // Half is neither the start nor the end of a fade, so any restart that reached c would change
  // it.
  node("c").get<engine::PaneWidget>()->tint.a = 0.5f;

  // The fades have already run out at 1, so the call has to rewind them to 0 as well as enable
  // them.
  effects->OnEnableAllEffectObject();
  for (const char* name : {"a", "b"}) {
    EXPECT_TRUE(playing(name)) << name;
    EXPECT_FLOAT_EQ(alpha(name), 0) << name;
  }
  EXPECT_FLOAT_EQ(alpha("c"), 0.5f);  // hidden, so left alone
  // Ten frames are half a second of a one-second fade, so alpha should be near 0.5; the bounds
  // leave room around that.
  frames(10);
  EXPECT_GT(alpha("a"), 0.3f);
  EXPECT_LT(alpha("a"), 0.7f);
}

TEST_F(JewelCombineEffects, TheRootGoesAtTheNextStepAndComesBackForTheNextCombine) {
  effects->OnHideAllEffectObjects();
  // Hiding is put off: the root is still active right after the call and goes inactive during the
  // next frame.
  EXPECT_TRUE(node("fx").active());
  frames(1);
  EXPECT_FALSE(node("fx").active());
  frames(1);
  effects->OnEnableAllEffectObject();
  // Showing, unlike hiding, takes effect within the call.
  EXPECT_TRUE(node("fx").active());
  // Two more frames prove that no earlier request to hide is left over to switch the root off
  // again.
  frames(2);
  EXPECT_TRUE(node("fx").active());
}

}  // namespace
}  // namespace vellgard
