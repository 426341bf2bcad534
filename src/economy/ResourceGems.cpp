// Writing the gem balances back into the seed.
#include <algorithm>

#include "app/GameMain.h"
#include "core/Constant.h"
#include "economy/Bounded.h"
#include "economy/Resource.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

// The total is added up from both stored balances, so the new one has to be written first: gems
// set to 30 beside 20 world gems give 50. Screens are told last, when all figures agree.
void storeBalance(std::string_view key, std::int64_t amount) {
  const Hash player = GameMain::getSeed()["player"];
  player.setLeaf(key, std::to_string(amount));
  player.setLeaf("totalGems", bounded(player["gems"].toLong()) + bounded(player["worldGems"].toLong()));
  MenuMgr::Instance().sendNotification(Constant::Notice::GEMS_UPDATED);
}

}  // namespace

// World gems are not included.
std::int64_t Resource::getGems() const { return GameMain::getSeed().at("player.gems").toLong(); }

void Resource::updateHardCurrency(std::int64_t gems) {
  if (!gemsChanged_.note()) return;
  storeBalance("gems", gems);
}

// Adds to the stored balance, whereas the other two updates replace theirs. A refused change sends
// no notice either.
void Resource::updateWorldGems(std::int64_t addGems) {
  if (!gemsChanged_.note()) return;
  storeBalance("worldGems", bounded(GameMain::getSeed().at("player.worldGems").toLong()) + bounded(addGems));
}

void Resource::updateTestCurrency(std::int64_t worldGems) {
  if (!gemsChanged_.note()) return;
  storeBalance("worldGems", worldGems);
}

}  // namespace vellgard
