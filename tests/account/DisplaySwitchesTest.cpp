// The graphics switch: the player's stored choice outranks the server's, and a node that carries the switch starts
// off while the effects are off, without touching what is already on the screen.
#include <gtest/gtest.h>

#include "account/GfxSwitch.h"
#include "tests/support/Sandbox.h"

namespace vellgard {
namespace {

class GfxSwitchTest : public Sandbox {
 protected:
  GfxSwitchTest() { reset(); }
  ~GfxSwitchTest() override { reset(); }

  static void reset() {
    engine::preferences::remove(GfxSwitch::kPreference);
    GfxSwitch::Init();
    GfxSwitch::UpdateByServer(true);
    GfxSwitch::Clear();
  }
};

TEST_F(GfxSwitchTest, TheStoredChoiceOutranksTheServerInEitherDirection) {
  EXPECT_TRUE(GfxSwitch::IsEnabled());
  GfxSwitch::UpdateByServer(false);
  EXPECT_FALSE(GfxSwitch::IsEnabled());
  GfxSwitch::SetPlayerPref(true);
  EXPECT_TRUE(GfxSwitch::IsEnabled());
  GfxSwitch::SetPlayerPref(false);
  GfxSwitch::UpdateByServer(true);
  EXPECT_FALSE(GfxSwitch::IsEnabled());
  EXPECT_EQ(engine::preferences::getInt(GfxSwitch::kPreference, -1), 0);
  // An unexpected stored value reads as off.
  engine::preferences::setInt(GfxSwitch::kPreference, 2);
  GfxSwitch::Init();
  EXPECT_FALSE(GfxSwitch::IsEnabled());
}

TEST_F(GfxSwitchTest, AnEffectMadeWhileEffectsAreOffStartsOffAndOneAlreadyShownStaysOn) {
  engine::Node& shown = build("{name: shown, components: [{type: GfxSwitch}], children: {spark: {}}}");
  EXPECT_TRUE(shown.isActiveInScene());
  EXPECT_FALSE(GfxSwitch::IsDisabled(*shown.find("spark")));

  GfxSwitch::SetPlayerPref(false);
  EXPECT_TRUE(shown.isActiveInScene());
  EXPECT_TRUE(GfxSwitch::IsDisabled(*shown.find("spark")));

  engine::Node& later = build("{name: later, components: [{type: GfxSwitch}]}");
  EXPECT_FALSE(later.isActiveInScene());
  engine::Node& plain = build("{name: plain}");
  EXPECT_TRUE(plain.isActiveInScene());
  EXPECT_FALSE(GfxSwitch::IsDisabled(plain));

  engine::destroy(&shown);
  frames(1);
  engine::Node& other = build("{name: other}");
  EXPECT_FALSE(GfxSwitch::IsDisabled(other));
}

TEST_F(GfxSwitchTest, TheDustOfAConstructionIsAnEffect) {
  GfxSwitch::SetPlayerPref(false);
  engine::Node& hammer = engine::templates::instantiate("Prefabs/City/Common/construction");
  EXPECT_TRUE(hammer.isActiveInScene());
  EXPECT_FALSE(hammer.find("dust")->isActiveInScene());
}

}  // namespace
}  // namespace vellgard
