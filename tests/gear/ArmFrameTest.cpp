// The strengthen tab shows one arm after another as the player moves through them: the frame of stars over its
// picture follows each arm, rather than keeping the stars of the first one shown.
#include <gtest/gtest.h>

#include "core/RestartEventTrigger.h"
#include "engine/runtime/Templates.h"
#include "gear/screens/GearWidgets.h"
#include "gear/screens/StrengthenTab.h"
#include "tests/ui/MenuScene.h"

namespace vellgard {
namespace {

class ArmFrame : public MenuScene {
 protected:
  void SetUp() override {
    setUpMenus({});
    step();
  }
  void TearDown() override {
    RestartEventTrigger::OnRestart();
    MenuScene::TearDown();
  }

  static Shared<Arm> arm(int uid, int gearId) {
    auto made = makeShared<Arm>();
    made->SetPlayerID(uid);
    made->SetGDSID(gearId);
    return made;
  }
};

TEST_F(ArmFrame, TheStrengthenTabShowsTheStarsOfEachArmInTurn) {
  auto& tab = engine::templates::instantiate<StrengthenTab>("Prefabs/Gear/StrengthenTab");
  tab.Init();
  // Legendary gear (a family of 30 to 39) has as many stars as its last digit, up to five.
  tab.UpdateUI(arm(1, 11032));
  ASSERT_TRUE(tab.LegendaryFrame());
  const LegendaryLevel* frame = tab.LegendaryFrame().get();
  EXPECT_EQ(frame->Level(), 2);
  tab.UpdateUI(arm(2, 12035));
  EXPECT_EQ(tab.LegendaryFrame().get(), frame) << "one frame serves every arm";
  EXPECT_EQ(frame->Level(), 5);
  EXPECT_TRUE(frame->visible);
  // An arm without stars shows no frame; the next one with stars has it back, with its own.
  tab.UpdateUI(arm(3, 11012));
  EXPECT_FALSE(frame->visible);
  tab.UpdateUI(arm(4, 13031));
  EXPECT_TRUE(frame->visible);
  EXPECT_EQ(frame->Level(), 1);
  tab.OnClear();
}

TEST_F(ArmFrame, AFrameIsMadeOnlyOnceAnArmWithStarsComes) {
  Ref<LegendaryLevel> frame;
  LegendaryLevel::Follow(frame, arm(1, 11012), {0, 0, 112, 112});
  EXPECT_FALSE(frame);
  LegendaryLevel::Follow(frame, nullptr, {0, 0, 112, 112});
  EXPECT_FALSE(frame);
  LegendaryLevel::Follow(frame, arm(2, 15034), {10, 20, 112, 112});
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->Level(), 4);
  EXPECT_EQ(frame->rect, engine::Rect(10, 20, 112, 112));
  LegendaryLevel::Follow(frame, nullptr, {0, 0, 112, 112});
  EXPECT_FALSE(frame->visible);
  frame->OnPopOver();
}

}  // namespace
}  // namespace vellgard
