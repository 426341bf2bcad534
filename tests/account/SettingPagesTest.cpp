// The sound page writes back what it read: each switch holds exactly 1 or 0 once the page has been built, with an
// unexpected value read as off and a missing one as on.
#include <gtest/gtest.h>

#include "account/GameCenterId.h"
#include "account/PlayerSetting.h"
#include "account/SettingPages.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/window/App.h"
#include "tests/purchases/StoreGame.h"
#include "ui/widgets/SmallRows.h"

namespace vellgard {
namespace {

namespace prefs = engine::preferences;

class SettingPagesTest : public StoreGame {
 protected:
  SettingPagesTest() { MenuMgr::Instance().InitMainMenu(); }

  /// Opens the settings, as the HUD's button does; their pages are built with them.
  static PlayerSetting& openSettings() {
    MenuMgr& menus = MenuMgr::Instance();
    menus.PushMenu("PlayerSetting", {}, "trans_immediate");
    for (int i = 0; i < 200 && menus.isChanging(); ++i) engine::App::frame(engine::clock::fixedStep * 1.0001);
    const Ref settings = menus.Top().as<PlayerSetting>();
    EXPECT_TRUE(settings);
    return *settings;
  }
  static SoundSubMenu& openSound() { return *openSettings().soundMenu; }
};

TEST_F(SettingPagesTest, BuildingTheSoundPageStoresEachSwitchAsOneOrZero) {
  prefs::setInt("GAME_MUSIC", 2);
  prefs::remove("GAME_SFX");
  prefs::setInt("INSTANT_FINISH", 7);
  prefs::remove("ITEM_PURCHASE_CONFIRM");
  prefs::setInt("MARCH_CONFIRM", 0);
  SoundSubMenu& sound = openSound();
  EXPECT_FALSE(sound.item1->b_switch->on) << "a music switch stored as 2 reads as off";
  EXPECT_TRUE(sound.item2->b_switch->on) << "a missing switch is on";
  EXPECT_FALSE(sound.item3->b_switch->on);
  EXPECT_TRUE(sound.item4->b_switch->on);
  EXPECT_FALSE(sound.item5->b_switch->on);
  EXPECT_EQ(prefs::getInt("GAME_MUSIC", -1), 0);
  EXPECT_EQ(prefs::getInt("GAME_SFX", -1), 1);
  EXPECT_EQ(prefs::getInt("INSTANT_FINISH", -1), 0);
  EXPECT_EQ(prefs::getInt("ITEM_PURCHASE_CONFIRM", -1), 1);
  EXPECT_EQ(prefs::getInt("MARCH_CONFIRM", -1), 0);
}

TEST_F(SettingPagesTest, TheGameServicePagesBindButtonWearsItsPlatformsFace) {
  engine::device::setPlatform(engine::device::Platform::Android);
  const Style& signIn = openSettings().gameCenterIdMenu->btnBind->mystyle;
  EXPECT_EQ(signIn.normal.background.name(), "btn_g+base");
  EXPECT_EQ(signIn.active.background.name(), "btn_g+press");
  EXPECT_TRUE(signIn.active.background) << "the pressed face is drawn too";
}

}  // namespace
}  // namespace vellgard
