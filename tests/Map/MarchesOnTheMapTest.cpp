#include "Map/marchanim/MapMoveAnimMgr.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/JSONParse.h"
#include "march/March.h"
#include "tests/support/Sandbox.h"

namespace vellgard {
namespace {

struct MarchesOnTheMap : Sandbox {
  ~MarchesOnTheMap() override {
    PerSession<March>::drop();
    Datas::b3D = false;
  }

  /// What the 3D map holds for one march of the player's that waits at its target for the report.
  std::size_t objectsOfAMarchAtItsTarget(int marchType) {
    engine::scene::clear();
    engine::Node::create("GameMain").add<GameMain>().setEnabled(false);
    GameMain::instance().adoptSeed(JSONParse::Parse(fmt::format(
        R"({{"cities": [[7, "Home", 10, 10, 0, 0, 1, 1]], "outgoing_marches": {{"c7": {{"m3": {{"marchType": {},
        "marchStatus": 5, "toXCoord": 12, "toYCoord": 12, "marchUnixTime": 100, "destinationUnixTime": 200,
        "returnUnixTime": 300}}}}}}}})",
        marchType)));
    March::instance().init(GameMain::getSeed());
    Datas::b3D = true;
    engine::Node& shown = engine::templates::instantiate("Prefabs/map/MapMoveAnimMgr");
    auto& manager = *shown.get<MapMoveAnimMgr>();
    manager.init();
    manager.setTileWH(0, 0, 5, 5);
    frames(2);
    EXPECT_EQ(manager.shownCount(), 1) << marchType;
    return shown.children().size();
  }
};

/// An attack fights at its target, with the fight's effect over the tile. An alliance's siege engine of the player's
/// own waits there as a reinforcement does: the fight shown for a siege belongs to the alliance's own siege march.
TEST_F(MarchesOnTheMap, OnlyAttacksOfThePlayersOwnShowAFightAtTheirTarget) {
  namespace Type = Constant::MarchType;
  constexpr std::size_t kSpriteAndLine = 2, kWithFight = 3;
  const struct {
    int type;
    std::size_t objects;
  } cases[]{{Type::ATTACK, kWithFight},
            {Type::GUILD_PERSONAL_ATTACK, kWithFight},
            {Type::GUILD_SIEGE_MARCH, kSpriteAndLine},
            {Type::SCOUT, kSpriteAndLine},
            {Type::REINFORCE, kSpriteAndLine}};
  for (const auto& [type, objects] : cases) EXPECT_EQ(objectsOfAMarchAtItsTarget(type), objects) << type;
}

}  // namespace
}  // namespace vellgard
