#include "app/QVRPlayer.h"

#include "core/Global.h"
#include "ui/widgets/GUICommon.h"

namespace vellgard {

QVRPlayer& QVRPlayer::CurrentPlayer() {
  static QVRPlayer player;
  return player;
}

void QVRPlayer::SetGems(int gems) {
  const Hash seed = GUICommon::Instance().GetGameSeed();
  if (seed.size() == 0) return;
  gems_ = seed.at("player.totalGems").toInt();
  GUICommon::Instance().ChangeGems(engine::saturate<int>(static_cast<double>(gems) - gems_));
  gems_ = gems;
}

}  // namespace vellgard
