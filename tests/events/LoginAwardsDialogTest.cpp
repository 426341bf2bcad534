// The login awards dialog shows the realm's awards one set at a time: each confirm takes the dialog away and brings it
// back with the next set, until every set has been seen; the back key never closes it.
#include <gtest/gtest.h>

#include "core/JSONParse.h"
#include "engine/runtime/Templates.h"
#include "engine/window/App.h"
#include "events/LoginAwardsDialog.h"
#include "tests/purchases/StoreGame.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

class LoginAwards : public StoreGame {
 protected:
  LoginAwards() { menus().InitMainMenu(); }

  static MenuMgr& menus() { return MenuMgr::Instance(); }

  static void settle() {
    for (int i = 0; i < 200 && menus().isChanging(); ++i) engine::App::frame(engine::clock::fixedStep * 1.0001);
  }

  static Ref<LoginAwardsDialog> dialog() { return menus().Top().as<LoginAwardsDialog>(); }

  static void confirm() {
    dialog()->onClick();
    settle();
  }

  static const Hash kThreeSets;
};

const Hash LoginAwards::kThreeSets =
    // Without items: the rows would draw them from game tables that this fixture does not load.
    JSONParse::Parse(R"({"Daily":{},"Week":{},"Month":{}})");

TEST_F(LoginAwards, EachConfirmShowsTheNextSetAndTheLastOneLeaves) {
  const int before = menus().getStackNum();
  menus().PushMenu("LoginAwardsDialog", kThreeSets.toValue(), "trans_pop");
  settle();
  for (const char* key : {"Daily", "Week", "Month"}) {
    ASSERT_TRUE(dialog()) << key;
    EXPECT_EQ(dialog()->titleIcon->txt, Datas::getArString(std::string("LogInPop.Title") + key));
    EXPECT_EQ(dialog()->btnConfirm->txt, Datas::getArString(std::string("LogInPop.Button") + key));
    menus().goBack();
    settle();
    EXPECT_TRUE(dialog()) << "the back key leaves the " << key << " set on show";
    confirm();
  }
  EXPECT_FALSE(dialog()) << "every set has been seen";
  EXPECT_EQ(menus().getStackNum(), before);
}

TEST_F(LoginAwards, ANewNodeStartsAgainAtItsFirstSet) {
  menus().PushMenu("LoginAwardsDialog", kThreeSets.toValue(), "trans_pop");
  settle();
  confirm();
  ASSERT_TRUE(dialog());
  EXPECT_EQ(dialog()->position(), 1);
  for (int left = dialog()->sets() - dialog()->position(); left > 0; --left) confirm();
  ASSERT_FALSE(dialog());

  menus().PushMenu("LoginAwardsDialog", JSONParse::Parse(R"({"Daily":{}})").toValue(), "trans_pop");
  settle();
  ASSERT_TRUE(dialog());
  EXPECT_EQ(dialog()->position(), 0);
  EXPECT_EQ(dialog()->sets(), 1);
  EXPECT_EQ(dialog()->titleIcon->txt, Datas::getArString("LogInPop.TitleDaily"));
}

}  // namespace
}  // namespace vellgard
