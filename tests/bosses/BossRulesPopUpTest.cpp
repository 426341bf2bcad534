// A boss's rules pop-up ends under its text, however few lines the text takes, and keeps its layout for a long one.
#include <gmock/gmock.h>

#include <string>

#include "bosses/screens/DragonBossDescribeMenu.h"
#include "engine/runtime/Templates.h"
#include "tests/support/GivenStrings.h"
#include "tests/support/Sandbox.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

class BossRulesPopUp : public Sandbox {
 protected:
  DragonBossDescribeMenu& menu =
      engine::templates::instantiate<DragonBossDescribeMenu>("Prefabs/menu/DragonWorldBoss/DragonBossDescribeMenu");

  /// The pop-up pushed with the rules of that key, as the menu stack pushes it, the same object each time.
  DragonBossDescribeMenu& shown(const std::string& key) {
    menu.Init();
    menu.OnPush(Value(key));
    return menu;
  }
  static Label& rules(DragonBossDescribeMenu& menu) { return *menu.node().find("rulesContent")->get<Label>(); }
  static Label& line(DragonBossDescribeMenu& menu) { return *menu.node().find("bgLine")->get<Label>(); }
};

TEST_F(BossRulesPopUp, AShortTextEndsItsBoxItsRuleAndTheFrameUnderItsLines) {
  std::string many;
  for (int i = 0; i < 120; ++i) many += "many words ";
  const GivenStrings strings(1, "Rules.Short:Spin the wheel.\nRules.Long:" + many + "\n");
  DragonBossDescribeMenu& laid = shown("Rules.Long");
  const float boxHeight = rules(laid).rect.height, lineGap = line(laid).rect.y - rules(laid).rect.yMax();
  const float frameHeight = laid.rect.height, frameTop = laid.rect.y;
  EXPECT_GT(rules(laid).GetTxtHeight(rules(laid).txt), boxHeight);

  DragonBossDescribeMenu& brief = shown("Rules.Short");
  EXPECT_EQ(rules(brief).rect.height, std::ceil(rules(brief).GetTxtHeight(rules(brief).txt)));
  EXPECT_LT(rules(brief).rect.height, boxHeight / 3);
  EXPECT_EQ(line(brief).rect.y - rules(brief).rect.yMax(), lineGap);
  EXPECT_LT(brief.rect.height, frameHeight - boxHeight / 2);
  EXPECT_GE(brief.rect.height, line(brief).rect.yMax());

  // A text that fills its box, pushed after the short one, finds the pop-up laid out as its template has it.
  DragonBossDescribeMenu& again = shown("Rules.Long");
  EXPECT_EQ(rules(again).rect.height, boxHeight);
  EXPECT_EQ(line(again).rect.y - rules(again).rect.yMax(), lineGap);
  EXPECT_EQ(again.rect.height, frameHeight);
  EXPECT_EQ(again.rect.y, frameTop);
}

}  // namespace
}  // namespace vellgard
