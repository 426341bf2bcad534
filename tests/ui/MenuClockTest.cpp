#include "app/GameMain.h"
#include "tests/ui/MenuScene.h"
#include "ui/menus/FollowsClock.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

/// Counts the seconds that it was told of; it may hold another.
class TickedLabel : public Label {
  VG_CLASS(TickedLabel, Label)

  void FollowClock() override { ++ticks; }
  Ref<TickedLabel> inner;
  int ticks = 0;
};

/// Counts them too, and holds two labels: one shown, one hidden with one of its own in it.
class TickedMenu : public NuvexMenu {
  VG_CLASS(TickedMenu, NuvexMenu)

  void FollowClock() override { ++ticks; }
  void Update() override { ++steps; }

  Ref<TickedLabel> shown, hidden;
  int ticks = 0, steps = 0;
};

/// A pane's part that counts the seconds it was told of, as a row with a time does.
class TickedPart : public engine::Component, public FollowsClock {
  VG_CLASS(TickedPart, engine::Component)

  void FollowClock() override { ++ticks; }
  int ticks = 0;
};

VG_DESCRIBE(TickedLabel) { VG_FIELDS(inner); }
VG_DESCRIBE(TickedPart) {}
VG_DESCRIBE(TickedMenu) { VG_FIELDS(shown, hidden); }

namespace {

class MenuClock : public MenuScene {
 protected:
  void SetUp() override {
    setUpMenus({{"Timed",
                 "{type: TickedMenu, shown: {type: TickedLabel}, hidden: {type: TickedLabel, visible: false,"
                 " inner: {type: TickedLabel}}}"},
                {"Dialog", "{type: TickedMenu}"}});
    GameMain::adjustUnixtime(kStart);
    menus().PushMenu("Timed");
    settle();
    menus().PushMenu("Dialog", {}, "trans_pop");
    settle();
  }

  static Ref<TickedMenu> menu(const std::string& name) { return menus().GetMenu(name).as<TickedMenu>(); }
  static constexpr std::int64_t kStart = 1'800'000'000;
};

TEST_F(MenuClock, AMenuUnderAPopUpIsNotSteppedButHearsEachNewSecondOnce) {
  const auto under = menu("Timed"), dialog = menu("Dialog");
  const int steps = under->steps, ticks = under->ticks, labelTicks = under->shown->ticks;
  const int dialogTicks = dialog->ticks;
  step(5);
  EXPECT_EQ(under->steps, steps);
  EXPECT_EQ(under->ticks, ticks) << "the second has not changed";

  for (int second = 1; second <= 3; ++second) {
    GameMain::adjustUnixtime(kStart + second);
    step(4);
    EXPECT_EQ(under->ticks, ticks + second);
    EXPECT_EQ(under->shown->ticks, labelTicks + second);
    EXPECT_EQ(dialog->ticks, dialogTicks + second) << "the menu in front hears it too";
  }
  EXPECT_EQ(under->steps, steps);
  EXPECT_EQ(under->hidden->ticks, 0) << "a hidden widget and what it holds show no time";
  EXPECT_EQ(under->hidden->inner->ticks, 0);
}

TEST_F(MenuClock, AMenuThatHasLeftTheStackHearsNoMore) {
  const auto dialog = menu("Dialog");
  menus().PopMenu();
  settle();
  const int ticks = dialog->ticks;
  GameMain::adjustUnixtime(kStart + 10);
  step(2);
  EXPECT_EQ(dialog->ticks, ticks);
  EXPECT_GT(menu("Timed")->steps, 0);
}

TEST_F(MenuClock, APaneHeldUnderAPopUpHearsEachNewSecondOnceWhileShown) {
  // A pane lies on nodes below the menu that holds it, with the parts that show a time among others of the node.
  Node& pane = Node::create("pane", &menu("Timed")->node());
  Node& row = Node::create("row", &pane);
  auto& first = row.add<TickedPart>();
  auto& second = row.add<TickedPart>();
  auto& disabled = row.add<TickedPart>();
  disabled.setEnabled(false);
  Node& folded = Node::create("folded", &pane);
  auto& hidden = Node::create("inner", &folded).add<TickedPart>();
  folded.setActive(false);
  step(2);
  EXPECT_EQ(first.ticks, 0) << "the second has not changed";

  for (int tick = 1; tick <= 3; ++tick) {
    GameMain::adjustUnixtime(kStart + tick);
    step(4);
    EXPECT_EQ(first.ticks, tick) << "once a second, under the dialog in front";
    EXPECT_EQ(second.ticks, tick);
  }
  EXPECT_EQ(disabled.ticks, 0);
  EXPECT_EQ(hidden.ticks, 0) << "what a hidden node holds shows no time";

  folded.setActive(true);
  GameMain::adjustUnixtime(kStart + 4);
  step(2);
  EXPECT_EQ(hidden.ticks, 1) << "shown again, it hears the next second";
}

}  // namespace
}  // namespace vellgard
