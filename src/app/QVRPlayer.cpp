#include "app/QVRPlayer.h"

#include "core/Global.h"
#include "ui/widgets/GUICommon.h"

namespace vellgard {

QVRPlayer& QVRPlayer::CurrentPlayer() {
  static QVRPlayer player;
  return player;
}

int QVRPlayer::Gems() const {
  // Gems are spent in many places that write only the seed: a count kept here would fall behind them.
  if (!GUICommon::HaveInstance()) return gems_;
  const Hash seed = GUICommon::Instance().GetGameSeed();
  return seed.size() == 0 ? gems_ : seed.at("player.totalGems").toInt();
}

void QVRPlayer::SetGems(int gems) {
  const Hash seed = GUICommon::Instance().GetGameSeed();
  if (seed.size() == 0) return;
  gems_ = seed.at("player.totalGems").toInt();
  GUICommon::Instance().ChangeGems(engine::saturate<int>(static_cast<double>(gems) - gems_));
  gems_ = gems;
}

}  // namespace vellgard
