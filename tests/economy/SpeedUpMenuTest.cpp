// The speed-up closes on the finish for gems of the timer that it shows, and of no other.
#include "economy/SpeedUpMenu.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "tests/ui/MenuScene.h"

namespace vellgard {
namespace {

class SpeedUpClosing : public MenuScene {
 protected:
  void TearDown() override {
    Datas::free();
    MenuScene::TearDown();
  }
  // The menus come up first; the item table is deliberately empty, and the clock is fixed so that
  // a timer has exactly an hour left.
  void SetUp() override {
    setUpMenus({});
    Datas::Instance().setData(R"({"ok": true, "data": {"itemlist": {}}})", true);
    GameMain::adjustUnixtime(kNow);
  }

  static Shared<QueueItem> timer(int id) {
    auto item = makeShared<QueueItem>();
    item->id = id;
    item->classType = ResearchQueue;
    item->startTime = kNow - 60;
    item->endTime = kNow + 3600;
    // Needs both times and the clock to be set already.
    item->calcRemainingTime();
    return item;
  }
  static Ref<SpeedUpMenu> open(const Shared<QueueItem>& item) {
    menus().PushMenu("SpeedUpMenu", Value(item), "trans_pop");
    settle();
    return menus().getMenu("SpeedUpMenu").as<SpeedUpMenu>();
  }
  static bool showsSpeedUp() { return menus().Top() && menus().Top()->menuName == "SpeedUpMenu"; }

  static constexpr std::int64_t kNow = 1'800'000'000;
};

// The handle from the first opening is kept and receives both answers, so what decides is the
// timer passed in, compared with the one on show.
TEST_F(SpeedUpClosing, ALateFinishLeavesTheSpeedUpOfAnotherTimerOpen) {
  const auto first = timer(1), second = timer(2);
  const auto menu = open(first);
  ASSERT_TRUE(menu);
  menus().PopMenu();
  settle();
  open(second);
  // The answer for the first timer comes only now.
  menu->finishedForGems(first);
  // Closing takes some frames, so the test lets them pass before it looks; otherwise a menu about
  // to close would still count as open.
  step(3);
  settle();
  EXPECT_TRUE(showsSpeedUp()) << "the second timer's speed-up stays";

  menu->finishedForGems(second);
  step(3);
  settle();
  EXPECT_FALSE(showsSpeedUp()) << "its own finish closes it";
}

}  // namespace
}  // namespace vellgard
