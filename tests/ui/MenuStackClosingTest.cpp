// How menus leave the stack: by pops, by name, and from under a pop-up.
#include "tests/ui/MenuStack.h"

namespace vellgard {
namespace {

TEST_F(MenuStack, QueuedPopsStopAtTheEmptyStack) {
  menus().PushMenu("A");
  menus().PopMenu();
  menus().PopMenu();
  settle();
  EXPECT_EQ(menus().getStackNum(), 0);
}

TEST_F(MenuStack, APopByNameSweepsAwayWhatLiesAbove) {
  open({"A", "B", "C"});
  const auto swept = menu("C");
  menus().PopMenu("B");
  settle();
  EXPECT_EQ(RecordingMenu::events, (Events{"C.OnPopOver", "B.OnPop", "B.OnPopOver"}));
  EXPECT_EQ(menus().Top()->menuName, "A");
  EXPECT_FALSE(swept->Active);
}

TEST_F(MenuStack, AMenuClosedFromUnderAPopUpGoesAloneAndThePopUpStaysInFront) {
  open({"A", "B"});
  menus().PushMenu("C", {}, "trans_pop");
  settle();
  RecordingMenu::events.clear();
  const auto covered = menu("B"), below = menu("A");
  menus().CloseMenu(*covered);
  settle();
  EXPECT_EQ(RecordingMenu::events, (Events{"B.OnPopOver"}));
  EXPECT_EQ(menus().Top()->menuName, "C");
  EXPECT_EQ(menus().getStackNum(), 2);
  EXPECT_FALSE(covered->Active || covered->visible);
  EXPECT_TRUE(below->GetDisabled());
  menus().CloseMenu(*covered);
  settle();
  EXPECT_EQ(menus().getStackNum(), 2);

  // On top a menu leaves as a pop takes it, and the one it uncovers takes the touches again.
  menus().CloseMenu(*menu("C"));
  settle();
  EXPECT_EQ(menus().Top(), below);
  EXPECT_TRUE(below->visible && !below->GetDisabled());
  EXPECT_EQ(RecordingMenu::events, (Events{"B.OnPopOver", "C.OnPop", "C.OnPopOver"}));
}

// The menu that is asked to go is heard to go, as a tutorial that waits on it needs, wherever it stood; the menus that
// a pop by name sweeps away on the way are not.
TEST_F(MenuStack, TheMenuAskedToCloseIsHeardToGoAndTheSweptAreNot) {
  Events heard;
  menus().RegisterMenuOnPopOver([&](NuvexMenu* gone) { heard.push_back(gone ? gone->menuName : "none"); });
  open({"A", "B", "C"});
  menus().PopMenu("B");
  settle();
  EXPECT_EQ(heard, (Events{"B"}));

  heard.clear();
  open({"B"});
  menus().PushMenu("C", {}, "trans_pop");
  settle();
  menus().CloseMenu(*menu("B"));
  settle();
  EXPECT_EQ(heard, (Events{"B"}));
  EXPECT_EQ(menus().Top()->menuName, "C");
  menus().CloseMenu(*menu("C"));
  settle();
  EXPECT_EQ(heard, (Events{"B", "C"}));
}

TEST_F(MenuStack, APopByNameGoesOnThroughThePanes) {
  open({"A", "B", "C"});
  const auto pane = menus().PushVistaMenuPane(MenuMgr::PaneName::ConfirmDialog);
  ASSERT_TRUE(pane);
  menus().PopMenu("B");
  settle();
  EXPECT_EQ(menus().getStackNum(), 1);
  EXPECT_FALSE(pane);
  EXPECT_TRUE(menus().PushVistaMenuPane(MenuMgr::PaneName::ConfirmDialog));
  EXPECT_EQ(menus().getStackNum(), 2);
}

}  // namespace
}  // namespace vellgard
