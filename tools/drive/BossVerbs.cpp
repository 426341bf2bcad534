// The verbs of the monsters on the world map.
#include "Map/controller/FlatTile.h"
#include "Map/controller/WorldController.h"
#include "app/GameMain.h"
#include "bosses/BossMapMoveAnimMgr.h"
#include "bosses/DragonWorldBossFlyController.h"
#include "engine/runtime/Scene.h"
#include "engine/world/BoxCollider.h"
#include "tools/drive/Verb.h"

namespace drive {

VG_VERB(bossmarchers, "bossmarchers dragon|rally N: the world map draws that many marches against such bosses") {
  const bool dragon = step.word(0) == "dragon";
  // Looks the manager up afresh on each call, so one that appears while the step waits is still
  // found. The cast gives both branches of the choice one pointer type, and a null stays null
  // through it.
  const auto shown = [&] {
    const vellgard::BossMapMoveAnimMgr* manager =
        dragon
            ? static_cast<vellgard::BossMapMoveAnimMgr*>(engine::scene::findFirst<vellgard::DragonBossMapMoveAnimMgr>())
            : engine::scene::findFirst<vellgard::RallyBossMapMoveAnimMgr>();
    // No manager gives -1, which keeps "bossmarchers rally 0" from passing merely because nothing
    // is there to count.
    return manager ? manager->shownCount() : -1;
  };
  if (!driver.runUntil([&] { return shown() == static_cast<int>(step.number(1)); }, 5))
    throw Failure("the map draws " + std::to_string(shown()));
}

VG_VERB(badge, "badge X Y NAME: the flat map shows that monster's badge on the tile, or \"none\"") {
  const vellgard::TileCoord tile{int(step.number(0)), int(step.number(1))};
  const auto shown = [&]() -> std::string {
    auto* world = dynamic_cast<vellgard::WorldController*>(vellgard::GameMain::instance().GetWorldController());
    if (!world) return "no map";
    // The ray starts 9 units above the tile's position and points straight down, so the badge is
    // read from whatever collider it meets, and only if that collider's node carries a FlatTile.
    const auto hit = engine::raycast({world->positionOf(tile) + engine::Vec3(0, 9, 0), {0, -1, 0}});
    const auto* flat = hit ? hit->collider->node().get<vellgard::FlatTile>() : nullptr;
    if (!flat) return "no flat tile";
    const std::string badge = flat->badge();
    // A step names a bare tile with the word "none", so an empty badge is turned into that word
    // before the comparison.
    return badge.empty() ? "none" : badge;
  };
  if (!driver.runUntil([&] { return shown() == step.word(2); }, 2)) throw Failure("the tile shows " + shown());
}

VG_VERB(flying, "flying yes|no: the dragon crosses the world map's sky, or it does not") {
  const bool wanted = step.word(0) == "yes";
  const auto flies = [] {
    const auto* flight = engine::scene::findFirst<vellgard::DragonWorldBossFlyController>();
    // A controller that says it is flying is not enough: its stage object must exist and be active
    // too.
    return flight && flight->isFlying() && flight->flyStageObject && flight->flyStageObject->active();
  };
  if (!driver.runUntil([&] { return flies() == wanted; }, 5))
    throw Failure(wanted ? "no dragon flies" : "a dragon still flies");
}

}  // namespace drive
