#include "ui/menus/MenuHead.h"

#include "app/GameMain.h"
#include "core/JSONParse.h"
#include "economy/Resource.h"
#include "tests/ui/MenuScene.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

/// A full menu with a head, and a pop-up to come over it, in a game whose player has 100 gems.
class MenuHeadGems : public MenuScene {
 protected:
  void SetUp() override {
    engine::Node::create("GameMain").add<GameMain>().setEnabled(false);
    GameMain::instance().adoptSeed(JSONParse::Parse(R"({"cities": [[1, "Home", 1, 1, 0, 0, 1, 1]],
        "player": {"gems": "100", "worldGems": "0", "totalGems": "100"}})"));
    setUpMenus({{"Store", "type: NuvexMenu\nmenuHead: {template: Prefabs/frames/MenuHead}"},
                {"Popup", "type: PopMenu\nrect: [100, 300, 440, 300]"}});
    menus().PushMenu("Store", {}, "trans_immediate");
    settle();
  }
  void TearDown() override {
    MenuScene::TearDown();
    PerSession<Resource>::drop();
  }

  static std::string shownGems() {
    const Ref<NuvexMenu> store = menus().getMenu("Store");
    return store && store->menuHead ? store->menuHead->l_gem->txt : "no head";
  }
  static void writeTotalBehindItsBack(std::string_view total) {
    GameMain::getSeed().at("player").setLeaf("totalGems", std::string(total));
  }
};

// The head reads the gems when its menu comes and when they change, and at no other time: frames in which they stay
// as they are read nothing, so a count written behind the notice's back stays unseen however many frames pass.
TEST_F(MenuHeadGems, ShowsTheGemsAsTheyChangeAndReadsThemInNoOtherFrame) {
  EXPECT_EQ(shownGems(), "100");
  writeTotalBehindItsBack("777");
  step(20);
  EXPECT_EQ(shownGems(), "100");

  Resource::instance().updateHardCurrency(250);
  EXPECT_EQ(shownGems(), "250");

  // Behind a pop-up, where its menu is not stepped, it hears of the change all the same.
  menus().PushMenu("Popup", {}, "trans_immediate");
  settle();
  Resource::instance().updateHardCurrency(40);
  EXPECT_EQ(shownGems(), "40");
  writeTotalBehindItsBack("777");
  step(20);
  EXPECT_EQ(shownGems(), "40");

  // A menu that comes again reads them anew, whatever it missed while it was closed.
  menus().PopMenu("Store");
  settle();
  Resource::instance().updateHardCurrency(9);
  menus().PushMenu("Store", {}, "trans_immediate");
  settle();
  EXPECT_EQ(shownGems(), "9");
}

}  // namespace
}  // namespace vellgard
