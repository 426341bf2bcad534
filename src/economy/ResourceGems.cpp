// Writing the gem balances back into the seed.
#include <algorithm>

#include "app/GameMain.h"
#include "core/Constant.h"
#include "economy/Bounded.h"
#include "economy/Resource.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

void storeBalance(std::string_view key, std::int64_t amount) {
  const Hash player = GameMain::getSeed()["player"];
  player.setLeaf(key, std::to_string(amount));
  player.setLeaf("totalGems", bounded(player["gems"].toLong()) + bounded(player["worldGems"].toLong()));
  MenuMgr::Instance().sendNotification(Constant::Notice::GEMS_UPDATED);
}

}  // namespace

std::int64_t Resource::getGems() const { return GameMain::getSeed().at("player.gems").toLong(); }

void Resource::updateHardCurrency(std::int64_t gems) {
  storeBalance("gems", gems);
  gemsChanged_.note();
}

void Resource::updateWorldGems(std::int64_t addGems) {
  storeBalance("worldGems", bounded(GameMain::getSeed().at("player.worldGems").toLong()) + bounded(addGems));
  gemsChanged_.note();
}

void Resource::updateTestCurrency(std::int64_t worldGems) {
  storeBalance("worldGems", worldGems);
  gemsChanged_.note();
}

}  // namespace vellgard
