// The page of an arm's work: the value under each skill slot reads lit once the arm's experience opens the slot, and
// the skills of the later kinds, that weaken the foe or strike harder, read in violet, lit or not.
#include "gear/screens/ArmJumpPage.h"

#include "app/GameMain.h"
#include "core/RestartEventTrigger.h"
#include "engine/content/Resources.h"
#include "engine/device/Files.h"
#include "gear/GearTables.h"
#include "tests/ui/MenuScene.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

// Attack, Dread (it takes from the foe's attack) and Ferocity (a critical blow), each for every troop.
constexpr int kAttack = 3199, kDread = 3699, kFerocity = 3899;

class JumpPage : public MenuScene {
 protected:
  void SetUp() override {
    // A game root that never signs in: the page asks it for the city in front.
    engine::Node::create("GameMain").add<GameMain>().setEnabled(false);
    const auto table = engine::files::read(engine::resources::root() / "Data/gearSkill.csv");
    ASSERT_TRUE(table);
    GearSkillGDS::instance().Init(GearCsvTable::kCsv);
    GearCSV::LoadStringToHash(*table, GearCSV::kGearSkill);
    setUpMenus({});
  }
  void TearDown() override {
    GearCSV::LoadStringToHash("", GearCSV::kGearSkill);
    RestartEventTrigger::OnRestart();
    MenuScene::TearDown();
  }

  /// The value colours of the four slots of an arm with these skills and this experience; without the gear table
  /// every slot opens at no experience, so that -1 keeps them all closed.
  std::vector<Color> colours(const std::vector<int>& skillIds, int experience) {
    auto arm = makeShared<Arm>();
    arm->SetExperence(experience);
    for (int position = 0; position < std::ssize(skillIds); ++position) {
      auto skill = makeShared<ArmSkill>();
      skill->SetID(skillIds[std::size_t(position)]);
      skill->SetPosition(position);
      arm->ArmSkills()[position] = skill;
    }
    menus().PushMenu("ArmJumpPage", Hash{{"armItem", Value(arm)}});
    settle();
    const auto page = menus().getMenu("ArmJumpPage").as<ArmJumpPage>();
    std::vector<Color> shown;
    if (!page) return shown;
    for (std::size_t i = 0; i < skillIds.size(); ++i)
      shown.push_back(page->IncProps()[i]->mystyle.normal.textColor.value_or(Color::clear()));
    menus().PopMenu("");
    settle();
    return shown;
  }
};

TEST_F(JumpPage, LaterKindsOfSkillReadInVioletOpenOrClosed) {
  const std::vector<int> skills{kAttack, kDread, kFerocity};
  const Color plainOpen = ArmJumpPage::SkillValueColour(true, false),
              plainClosed = ArmJumpPage::SkillValueColour(false, false),
              violetOpen = ArmJumpPage::SkillValueColour(true, true),
              violetClosed = ArmJumpPage::SkillValueColour(false, true);
  EXPECT_EQ(colours(skills, 0), (std::vector<Color>{plainOpen, violetOpen, violetOpen}));
  EXPECT_EQ(colours(skills, -1), (std::vector<Color>{plainClosed, violetClosed, violetClosed}));
  // Four colours, none alike: a slot's kind and whether it is open read apart.
  const std::vector<Color> all{plainOpen, plainClosed, violetOpen, violetClosed};
  for (std::size_t a = 0; a < all.size(); ++a)
    for (std::size_t b = a + 1; b < all.size(); ++b) EXPECT_NE(all[a], all[b]) << a << " and " << b;
}

}  // namespace
}  // namespace vellgard
