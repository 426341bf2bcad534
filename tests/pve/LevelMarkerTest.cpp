// A campaign level's marker through its animations: how long a level takes to unlock, the icon that a won boss keeps,
// and the alliance boss whose time has run out.
#include <gtest/gtest.h>

#include "app/Datas.h"
#include "core/JSONParse.h"
#include "engine/runtime/Templates.h"
#include "pve/PVEManager.h"
#include "pve/screens/PVEMapScreen.h"
#include "tests/pve/OpenMap.h"
#include "tests/support/WidgetStage.h"

namespace vellgard {
namespace {

/// One open map of three levels, the last of them its boss.
class LevelMarker : public WidgetStage {
 protected:
  LevelMarker() {
    EXPECT_TRUE(
        openOneMap(campaignLevel(1, "normal") + ", " + campaignLevel(2, "normal") + ", " + campaignLevel(3, "boss")));
  }
  ~LevelMarker() override { PVEManager::Clear(); }

  static Shared<PVELevel> level(std::int64_t id) {
    return PVEManager::instance().getLevelbyId(id, CampaignType::Normal);
  }

  PVELevelItem& marker(const Shared<PVELevel>& shown, renderState state) {
    PVELevelItem& made = engine::templates::instantiate<PVELevelItem>("Prefabs/pve/PVELevelItem");
    shown->showState = state;
    made.Init();
    made.SetData(shown);
    owner->widgets = {Ref<UIObject>(&made)};
    return made;
  }

  /// Frames until the marker leaves the state, at twenty a second.
  static int framesIn(PVELevelItem& shown, renderState state) {
    int count = 0;
    while (shown.curState == state && count < 400) {
      frames();
      ++count;
    }
    return count;
  }
};

TEST_F(LevelMarker, TheLastLevelOfAMapUnlocksFasterThanTheOthers) {
  ASSERT_TRUE(level(1001002) && level(1001003));
  PVELevelItem& second = marker(level(1001002), renderState::unlock);
  const int plain = framesIn(second, renderState::unlock);
  PVELevelItem& last = marker(level(1001003), renderState::unlock);
  const int end = framesIn(last, renderState::unlock);
  // From 4.8 on the clock down to -3, or down to -1.1 at the end of the map.
  EXPECT_NEAR(plain, 7.8 * 20, 2);
  EXPECT_NEAR(end, 5.9 * 20, 2);
  EXPECT_EQ(last.curState, renderState::hilight);
  EXPECT_EQ(level(1001003)->showState, renderState::hilight);
  frames();
  EXPECT_FALSE(last.btn->GetDisabled());
}

TEST_F(LevelMarker, AWonBossKeepsItsBrightIconAfterItsVictoryAndWhenSettled) {
  const auto boss = level(1001003);
  ASSERT_TRUE(boss);
  const engine::Picture bright = engine::Picture::find(boss->Icon + "_Brilliant");
  PVELevelItem& played = marker(boss, renderState::h2normal);
  const int frames = framesIn(played, renderState::h2normal);
  EXPECT_NEAR(frames, 1.6 * 20, 2);  // hold, shake, darken
  EXPECT_EQ(played.curState, renderState::normal);
  EXPECT_EQ(played.btn->image, bright);
  EXPECT_TRUE(played.victFlag->visible);

  PVELevelItem& settled = marker(boss, renderState::h2normal);
  settled.StopAnim();
  EXPECT_EQ(settled.curState, renderState::normal);
  EXPECT_EQ(settled.btn->image, bright);

  // A plain level goes back to its own icon.
  PVELevelItem& plain = marker(level(1001002), renderState::h2normal);
  plain.StopAnim();
  EXPECT_EQ(plain.btn->image, engine::Picture::find(level(1001002)->Icon));
}

TEST_F(LevelMarker, AnAllianceBossShowsNoFlagAndGoesWhenItsTimeRunsOut) {
  auto boss = makeShared<PVELevel>(JSONParse::Parse(
      R"({"id": 1001100, "type": "allianceboss", "icon": "pve_level_camp", "klv": "1", "npc_might": 10, "reward": {}})"));
  boss->lastTime = 90;
  PVELevelItem& shown = marker(boss, renderState::normal);
  frames();
  EXPECT_TRUE(shown.visible);
  EXPECT_TRUE(shown.showTime);
  EXPECT_FALSE(shown.victFlag->visible);
  boss->lastTime = 0;
  frames();
  EXPECT_FALSE(shown.visible);
  EXPECT_TRUE(shown.lblRemainTime->txt.empty());
}

TEST_F(LevelMarker, AMarkerBoundAgainStandsAtItsTemplatePlaceWhateverItShowedBefore) {
  PVELevelItem& shown = marker(level(1001003), renderState::unlock);
  const Rect icon = engine::templates::instantiate<PVELevelItem>("Prefabs/pve/PVELevelItem").btn->rect;
  const Rect padlock = engine::templates::instantiate<PVELevelItem>("Prefabs/pve/PVELevelItem").locklbl->rect;
  for (int frame = 0; frame < 70; ++frame) frames();  // the boss's padlock spins and grows as it bursts
  ASSERT_GT(shown.locklbl->rect.width, padlock.width);
  ASSERT_GT(shown.btn->rect.width, icon.width);
  level(1001002)->showState = renderState::locked;
  shown.Init();
  shown.SetData(level(1001002));
  frames();
  EXPECT_FLOAT_EQ(shown.btn->rect.x, icon.x);
  EXPECT_FLOAT_EQ(shown.btn->rect.width, icon.width);
  EXPECT_FLOAT_EQ(shown.locklbl->rect.x, padlock.x);
  EXPECT_FLOAT_EQ(shown.locklbl->rect.width, padlock.width);
  EXPECT_EQ(shown.curState, renderState::locked);
}

}  // namespace
}  // namespace vellgard
