// The combining board: which slots a chosen jewel fills, and what the view does when it cannot be combined.
#include <fmt/format.h>

#include "core/RestartEventTrigger.h"
#include "engine/panes/PaneControls.h"
#include "gear_views/JewelCombine.h"
#include "gear_views/JewelGDS.h"
#include "tests/support/Sandbox.h"

namespace vellgard {
namespace {

std::string slot(const std::string& name) {
  return fmt::format(R"({0}: {{type: PaneWidget, components: [{{type: JewelCombineSlot, jewelSprite: "@{0}icon"}}],
                        children: {{{0}icon: {{type: PaneWidget, components: [{{type: JewelIconWidget}}]}}}}}})",
                     name);
}

class JewelCombineBoard : public Sandbox {
 protected:
  JewelCombineBoard() {
    constexpr std::string_view row =
        R"("{0}":{{"itemId":{0},"icon":"Shape1","typeId":1,"level":{1},"might":1,"combine_cnt":3,"rune_cnt":1,)"
        R"("remove_gem":10,"e1":"1_40"}})";
    const std::string text =
        fmt::format(R"({{"ok":true,"ver":1,"data":{{{},{}}}}})", fmt::format(fmt::runtime(row), 3101, 1),
                    fmt::format(fmt::runtime(row), 3102, 2));
    EXPECT_TRUE(JewelGDS::Instance().setData(text, "jgds", false, true));
    EXPECT_TRUE(JewelGDS::Instance().LoadFromLocal());
    std::string slots;
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "r"}) slots += slot(name) + ", ";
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
  ~JewelCombineBoard() override { RestartEventTrigger::OnRestart(); }

  Views::Common::VistaScrollViewItem* row(int count) {
    auto* item = build("{type: JewelScrollViewItem}").get<JewelScrollViewItem>();
    item->SetItemData(Value::box(JewelViewObject{JewelGDS::Instance().GetJewelData(3101), count}));
    return item;
  }
  bool shown(const char* name) const { return view->node().findDescendant(name)->active(); }

  JewelCombineView* view = nullptr;
};

TEST_F(JewelCombineBoard, EnoughJewelsFillTheirGroupAndShowWhatTheyMake) {
  EXPECT_FALSE(view->btnJewelCombine->isEnabled());
  view->OnSelectionSet(row(3));
  EXPECT_TRUE(view->btnJewelCombine->isEnabled());
  for (const char* name : {"a", "b", "c"}) EXPECT_TRUE(shown(name)) << name;
  for (const char* name : {"d", "e", "f", "g"}) EXPECT_FALSE(shown(name)) << name;
  const auto* result = view->slotsController->GetResultSlot();
  ASSERT_TRUE(result && result->jewelData);
  EXPECT_EQ(result->jewelData->id, 3102);
  EXPECT_EQ(view->node().findDescendant("a")->get<JewelCombineSlot>()->slotState,
            JewelCombineSlot::SlotState::OnSetJewel);
}

TEST_F(JewelCombineBoard, TooFewJewelsHideEverySlot) {
  view->OnSelectionSet(row(3));
  view->OnSelectionSet(row(2));
  EXPECT_FALSE(view->btnJewelCombine->isEnabled());
  for (const char* name : {"a", "b", "c", "d"}) EXPECT_FALSE(shown(name)) << name;
  EXPECT_FALSE(view->slotsController->GetResultSlot()->jewelData);
  EXPECT_FALSE(view->slotsController->GetInvisibleSlotsByCount(6));
  EXPECT_EQ(view->slotsController->GetInvisibleSlotsByCount(4)->size(), 3u);
}

TEST_F(JewelCombineBoard, ASuccessMarksTheGroupAndAMissingJewelChangesNothing) {
  view->OnSelectionSet(row(3));
  view->OnJewelCombineSucceed(42, 1);
  EXPECT_EQ(view->slotsController->GetResultSlot()->slotState, JewelCombineSlot::SlotState::OnSetJewel);
  view->OnJewelCombineSucceed(3101, 1);
  EXPECT_EQ(view->slotsController->GetResultSlot()->slotState, JewelCombineSlot::SlotState::OnCombineSucceed);
  EXPECT_EQ(view->node().findDescendant("b")->get<JewelCombineSlot>()->slotState,
            JewelCombineSlot::SlotState::OnCombineSucceed);
}

}  // namespace
}  // namespace vellgard
