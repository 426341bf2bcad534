// Writing the gem balances back into the seed.
#include <algorithm>

#include "app/GameMain.h"
#include "core/Constant.h"
#include "economy/Bounded.h"
#include "economy/Resource.h"
#include "net/http/LoomNet.h"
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

void Resource::noteGemsChanged() {
  const std::int64_t moment = momentOfChanges();
  gemsMoment = std::max(gemsMoment, moment);
  if (const std::uint64_t turn = LoomNet::answerTurn(); turn > 0)
    gemsTurn = std::max(gemsTurn, turn);
  else
    gemsMomentHere = std::max(gemsMomentHere, moment);
}

bool Resource::changedGemsSince(std::int64_t moment) const {
  if (moment <= 0 || moment > gemsMoment) return false;
  return moment <= gemsMomentHere || LoomNet::answerTurn() <= gemsTurn;
}

std::int64_t Resource::getGems() const { return GameMain::getSeed().at("player.gems").toLong(); }

void Resource::updateHardCurrency(std::int64_t gems) {
  storeBalance("gems", gems);
  noteGemsChanged();
}

void Resource::updateWorldGems(std::int64_t addGems) {
  storeBalance("worldGems", bounded(GameMain::getSeed().at("player.worldGems").toLong()) + bounded(addGems));
  noteGemsChanged();
}

void Resource::updateTestCurrency(std::int64_t worldGems) {
  storeBalance("worldGems", worldGems);
  noteGemsChanged();
}

}  // namespace vellgard
