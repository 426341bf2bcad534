// The account prompt opens the settings on the account's page, with its close callback, even when another menu is
// still opening at that moment and the settings' own push has to wait for it.
#include <gtest/gtest.h>

#include "account/PlayerSetting.h"
#include "account/TorvaneId.h"
#include "engine/window/App.h"
#include "tests/purchases/StoreGame.h"

namespace vellgard {
namespace {

class AccountPromptTest : public StoreGame {
 protected:
  AccountPromptTest() { MenuMgr::Instance().InitMainMenu(); }

  static void settle() {
    MenuMgr& menus = MenuMgr::Instance();
    for (int i = 0; i < 400 && menus.isChanging(); ++i) engine::App::frame(engine::clock::fixedStep * 1.0001);
    ASSERT_FALSE(menus.isChanging());
  }
};

TEST_F(AccountPromptTest, OpensOnTheAccountPageWhileAnotherMenuIsOpening) {
  MenuMgr& menus = MenuMgr::Instance();
  for (const bool busy : {false, true}) {
    SCOPED_TRACE(busy ? "while a menu opens" : "on an idle stack");
    settle();
    if (busy) {
      menus.PushMenu("SampleMenu", {}, "trans_pop");
      ASSERT_TRUE(menus.isChanging());
    }
    GameMain::instance().OpenPlayerSetting();
    settle();
    const Ref settings = menus.Top().as<PlayerSetting>();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->GetTopSubMenu().get(), settings->torvaneIdMenu.get()) << "the prompt opened on the list";
    EXPECT_TRUE(settings->CloseCallback) << "closing the prompt would not sign in to the phone's game service";
    menus.PopMenu();
  }
}

}  // namespace
}  // namespace vellgard
