#include "quests/LevelUp.h"

#include "app/GameMain.h"
#include "app/QVRPlayer.h"
#include "city/KingdomGateLogic.h"

namespace vellgard {

void LevelUp::check() {
  // Until levels have rewards to claim, a new one counts as soon as it is reached.
  VG_UNBUILT();
  const Hash seed = GameMain::getSeed();
  const int level = seed.at("xp.lvl").toInt();
  if (level <= seed.at("player.title").toInt()) return;
  seed["player"].setLeaf("title", level);
  QVRPlayer::CurrentPlayer().Title = level;
  KingdomGateLogic::Instance().UpdateBuildingState();
}

}  // namespace vellgard
