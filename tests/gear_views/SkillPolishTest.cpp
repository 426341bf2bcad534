// The page of a polish's changes: one pair of skills for each slot that the polish rolled anew, Next between them and
// Done after the last.
#include "gear_views/SkillPolish.h"

#include <fmt/format.h>

#include "app/Datas.h"
#include "core/JSONParse.h"
#include "gear_views/GearSkillItem.h"
#include "tests/ui/MenuScene.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr int kOldSkill = 3100, kNewSkill = 3200;

class PolishPage : public MenuScene {
 protected:
  void SetUp() override { setUpMenus({}); }

  /// A polish answer in which the given slots, 1 to 4, changed from skill 310s to 320s; the others carry no skill.
  static Hash answer(const std::vector<int>& changed) {
    std::string sides[2];
    for (int slot = 1; slot <= SkillPolish::MAX; ++slot) {
      const bool rolled = std::find(changed.begin(), changed.end(), slot) != changed.end();
      for (int side = 0; side < 2; ++side) {
        const int skill = (side == 0 ? kOldSkill : kNewSkill) + slot;
        sides[side] += fmt::format(R"({}"s_{}": {{"p": {}{}}})", slot > 1 ? ", " : "", slot, slot,
                                   rolled ? fmt::format(R"(, "i": {})", skill) : "");
      }
    }
    return JSONParse::Parse(fmt::format(R"({{"oldSkills": {{{}}}, "newSkills": {{{}}}}})", sides[0], sides[1]));
  }

  SkillPolish& open(const Hash& polish) {
    menus().PushMenu("SkillPolish", Value::box(std::vector<Value>{Value(polish), Value(makeShared<Arm>())}));
    settle();
    const auto menu = menus().getMenu("SkillPolish").as<SkillPolish>();
    EXPECT_TRUE(menu);
    return *menu;
  }

  /// The old and new skill of the pair shown, and whether the button is Done.
  static std::tuple<int, int, bool> shown(const SkillPolish& page) {
    return {page.froGearSkillItem->Skill()->ID(), page.beGearSkillItem->Skill()->ID(),
            page.btnContinue->txt == Datas::getArString("Common.Done")};
  }
};

TEST_F(PolishPage, ShowsEachRolledSlotInTurnAndEndsWithDone) {
  SkillPolish& page = open(answer({2, 4}));
  EXPECT_EQ(shown(page), std::tuple(kOldSkill + 2, kNewSkill + 2, false));
  page.OnContinue();
  EXPECT_EQ(shown(page), std::tuple(kOldSkill + 4, kNewSkill + 4, true));
}

TEST_F(PolishPage, ALoneRolledSlotOffersDoneAtOnce) {
  for (const int slot : {1, 4}) {
    SkillPolish& page = open(answer({slot}));
    EXPECT_EQ(shown(page), std::tuple(kOldSkill + slot, kNewSkill + slot, true)) << slot;
    menus().PopMenu("");
    settle();
  }
}

TEST_F(PolishPage, AnAnswerWithoutSkillsShowsEmptyRowsAndDone) {
  SkillPolish& page = open(Hash::make());
  EXPECT_EQ(shown(page), std::tuple(0, 0, true));
}

}  // namespace
}  // namespace vellgard
