// Writing the gem balances back into the seed.
#include "app/GameMain.h"
#include "core/Constant.h"
#include "economy/Resource.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

void Resource::updateHardCurrency(std::int64_t gems) {
  const Hash player = GameMain::getSeed()["player"];
  player.setLeaf("gems", std::to_string(gems));
  player.setLeaf("totalGems", gems + player["worldGems"].toLong());
  MenuMgr::Instance().sendNotification(Constant::Notice::GEMS_UPDATED);
}

void Resource::updateTestCurrency(std::int64_t worldGems) {
  GameMain::getSeed()["player"].setLeaf("worldGems", std::to_string(worldGems));
  MenuMgr::Instance().sendNotification(Constant::Notice::GEMS_UPDATED);
}

}  // namespace vellgard
