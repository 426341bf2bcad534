// The preview of one arm lists its real skills, the closed ones dimmed, and cannot open a preview of its own.
#include "gear_views/GearPreviewMenu.h"

#include "gear_views/GearInfoPanel.h"
#include "gear_views/GearSkillItem.h"
#include "tests/ui/MenuScene.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {
namespace {

class GearPreview : public MenuScene {
 protected:
  void SetUp() override { setUpMenus({}); }
};

TEST_F(GearPreview, ListsTheRealSkillsAndDisablesTheInnerPreview) {
  auto arm = makeShared<Arm>();
  arm->SetStarLevel(2);
  for (const auto& [position, id] :
       {std::pair{0, 3001}, std::pair{1, 3002}, std::pair{2, 3003}, std::pair{3, 20000000}}) {
    auto skill = makeShared<ArmSkill>();
    skill->SetID(id);
    skill->SetPosition(position);
    arm->ArmSkills()[position] = skill;
  }
  menus().PushMenu("GearPreviewMenu", Value(arm));
  settle();
  const auto menu = menus().getMenu("GearPreviewMenu").as<GearPreviewMenu>();
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->TheArm(), arm);
  EXPECT_EQ(menu->scrollView->numUIObject(), 3) << "the empty fourth slot is no row";
  EXPECT_FALSE(menu->gearInfoPanel->enableOpenPreview);
}

}  // namespace
}  // namespace vellgard
