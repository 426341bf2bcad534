// The verbs of the monsters on the world map.
#include "bosses/BossMapMoveAnimMgr.h"
#include "engine/runtime/Scene.h"
#include "tools/drive/Verb.h"

namespace drive {

VG_VERB(bossmarchers, "bossmarchers dragon|rally N: the world map draws that many marches against such bosses") {
  const bool dragon = step.word(0) == "dragon";
  const auto shown = [&] {
    const vellgard::BossMapMoveAnimMgr* manager =
        dragon
            ? static_cast<vellgard::BossMapMoveAnimMgr*>(engine::scene::findFirst<vellgard::DragonBossMapMoveAnimMgr>())
            : engine::scene::findFirst<vellgard::RallyBossMapMoveAnimMgr>();
    return manager ? manager->shownCount() : -1;
  };
  if (!driver.runUntil([&] { return shown() == static_cast<int>(step.number(1)); }, 5))
    throw Failure("the map draws " + std::to_string(shown()));
}

}  // namespace drive
