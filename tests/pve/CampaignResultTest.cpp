// What a won battle opens: the record of the map's new best total, or the report straight away.
#include <fmt/format.h>

#include "core/JSONParse.h"
#include "pve/CampaignResult.h"
#include "pve/PVEMap.h"
#include "tests/pve/OpenMap.h"
#include "tests/ui/MenuScene.h"

namespace vellgard {
namespace {

class CampaignResultShown : public MenuScene {
 protected:
  void SetUp() override {
    setUpMenus({});
    ASSERT_TRUE(openOneMap(campaignLevel(1, "normal") + ", " + campaignLevel(2, "boss")));
    map = PVEManager::instance().GetMapByID(1001, CampaignType::Normal);
    ASSERT_TRUE(map);
    map->passedAll = true;
    map->score.newMapScore = 500;
  }
  void TearDown() override {
    PVEManager::Clear();
    MenuScene::TearDown();
  }
  /// Each win beats the level's best before it.
  void win(std::string_view mapHistory) {
    best += 100;
    CampaignResult::store(
        JSONParse::Parse(fmt::format(
            R"({{"lid": 1001001, "winner": 1, "levelHistory": {{"stt": {}}}, "mapHistory": {}}})", best, mapHistory)),
        CampaignType::Normal);
    CampaignResult::applyAndShow();
    settle();
  }

  Shared<PVEMap> map;
  int best = 800;
};

// A result that names no total for the map has no record to show: the report comes at once, and the total that the
// map's screen shows stays what it was rather than falling to nothing.
TEST_F(CampaignResultShown, ABestWithoutTheMapsTotalOpensTheReportAndKeepsTheTotal) {
  for (const std::string_view empty : {"[]", "{}", R"({"st": 3})"}) {
    win(empty);
    EXPECT_FALSE(menus().getMenu("PVENewRecord")) << empty;
    EXPECT_TRUE(menus().getMenu("PVEMarchReport")) << empty;
    EXPECT_EQ(map->score.newMapScore, 500) << empty;
    menus().PopMenu();
    settle();
  }
  win(R"({"stt": 1400})");
  EXPECT_TRUE(menus().getMenu("PVENewRecord"));
  EXPECT_EQ(map->score.lMapScore, 500);
  EXPECT_EQ(map->score.newMapScore, 1400);
}

}  // namespace
}  // namespace vellgard
