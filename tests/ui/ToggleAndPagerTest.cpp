// What a tap does to toggles that hold their state, and to the page buttons at the ends of a list.
#include "engine/audio/AudioSource.h"
#include "tests/support/WidgetStage.h"
#include "ui/sound/SoundMgr.h"
#include "ui/widgets/Button4Page.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

using ToggleAndPagerTest = WidgetStage;

TEST_F(ToggleAndPagerTest, ALockedToggleIgnoresTapsAndTheChosenMemberOfAGroupStaysChosenSilently) {
  const auto speaker = SoundMgr::instance().effectPlayer2;
  auto& locked = add<ToggleButton>({200, 0, 64, 64});
  int lockedCalls = 0;
  locked.valueChangedFunc = [&](bool) { ++lockedCalls; };
  locked.SetLockValue(true);
  tap({230, 30});
  EXPECT_FALSE(locked.selected());
  EXPECT_EQ(lockedCalls, 0);
  EXPECT_FALSE(speaker->isPlaying());

  auto& left = add<ToggleButton>({0, 0, 64, 64});
  auto& right = add<ToggleButton>({100, 0, 64, 64});
  RadioGroup group;
  int changes = 0;
  std::vector<bool> leftStates;
  left.valueChangedFunc = [&](bool state) { leftStates.push_back(state); };
  group.buttonChangedFunc = [&](ToggleButton&) { ++changes; };
  group.addButton(left);
  group.addButton(right);
  group.setSelectedButton(left, false);
  // Drops whatever the set-up reported, so the list holds only what the tap causes.
  leftStates.clear();
  tap({30, 30});
  EXPECT_TRUE(left.selected());
  EXPECT_EQ(leftStates, (std::vector{false, true})) << "turned off by the tap, and back on by the group";
  // The tap turned the chosen button off and on again, but the choice stayed the same, so the
  // group reports nothing and no sound plays.
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(speaker->isPlaying());
  tap({130, 30});
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(speaker->isPlaying());
}

TEST_F(ToggleAndPagerTest, PageButtonsThatLeadNowhereTellNobody) {
  auto& navigator = engine::templates::instantiate<Input2Page>("Prefabs/widgets/Input2Page");
  navigator.Init();
  std::vector<int> chosen;
  navigator.pageChangedHandler = [&](int page) { chosen.push_back(page); };
  navigator.setPages(1, 3);
  // From page 1 of 3, L1 and L2 lead nowhere, R2 goes to 3, the second R2 and R1 are already at
  // the end, and L2 returns to 1. A name that is no button is ignored, which leaves just 3 and 1.
  for (const char* button : {"L1", "L2", "R2", "R2", "R1", "L2", "elsewhere"}) navigator.buttonHandler(Value(button));
  EXPECT_EQ(chosen, (std::vector{3, 1}));
  EXPECT_EQ(navigator.it_page->txt, "1");

  // Setting the pages in code is not a choice either: the count of two below covers this call as
  // well as the click on Go.
  navigator.setPages(2, 3);
  navigator.b_go->Click();
  EXPECT_EQ(chosen.size(), 2u) << "Go on the page shown changes nothing";
  EXPECT_EQ(navigator.it_page->txt, "2");

  navigator.setPages(0, 0);
  // With no pages, a step to the right must not turn 0 into 1.
  navigator.buttonHandler(Value("R1"));
  EXPECT_EQ(navigator.curPage, 0) << "a list of no pages stays on none";
}

}  // namespace
}  // namespace vellgard
