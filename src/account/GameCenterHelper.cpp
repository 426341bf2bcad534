/*
 * Sends achievements, scores and account links to the phone's game service and to the realm,
 * taking a different route on each platform. On the iPhone nearly everything waits for
 * gameCenterEnable, which SyncGameCenter sets, also after a successful bind. Binding and switching
 * rewrite the stored player ids and may restart the game.
 */
#include "account/GameCenterHelper.h"

#include "account/bridge/NativeCaller.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "engine/device/Device.h"
#include "engine/device/GameServices.h"
#include "engine/runtime/Log.h"
#include "net/http/LoomNet.h"

namespace vellgard {

namespace {

namespace services = engine::gameServices;
using engine::log::info;

// True only once support has been switched on as well; on an iPhone before that, the calls that
// test it do nothing.
bool onIPhone() { return engine::device::isIOS() && GameCenterHelper::gameCenterEnable; }

void callBack(const GameCenterHelper::Callback& callback) {
  if (callback) callback();
}

}  // namespace

void GameCenterHelper::Authenticate() {
  // Tests the platform alone, because signing in comes before gameCenterEnable is set.
  if (engine::device::isIOS()) NativeCaller::getInstance().AuthehticatLocalUser();
}

void GameCenterHelper::ReportAchievementProgress(const std::string& achievementId, double percent) {
  if (onIPhone()) {
    info("------------start check archievement");
    CheckAndSubmitArchievement(achievementId, percent);
  } else if (engine::device::isAndroid()) {
    info("========Enter ReportAchievementProgress:{}", achievementId);
    // On this path percent plays no part: the achievement is unlocked outright, and the realm is
    // told "1" without waiting for a result.
    NativeCaller::getInstance().UnlockAchievement(achievementId);
    LoomNet::SyncArchiveMentStatus(achievementId, "1");
  }
}

bool GameCenterHelper::CheckAndSubmitArchievement(const std::string& achievementId, double percent) {
  if (!onIPhone()) return false;
  // The lookup answers through a callback, so id and percent are captured by value. An achievement
  // that is already complete ends the callback early, and neither the service nor the realm hears
  // of it again.
  services::loadAchievements([achievementId, percent](const std::vector<services::Achievement>& achievements) {
    for (const auto& achievement : achievements)
      if (achievement.id == achievementId && achievement.completed) return;
    info("------------archievement return false");
    services::reportProgress(achievementId, percent, [achievementId](bool success) {
      LoomNet::SyncArchiveMentStatus(achievementId, success ? "1" : "0");
    });
  });
  return false;
}

void GameCenterHelper::ReportScore(std::int64_t score, const std::string& boardId) {
  if (onIPhone()) {
    services::reportScore(score, boardId, {});
  } else if (engine::device::isAndroid()) {
    info("========Enter ReportScore:{}", boardId);
    NativeCaller::getInstance().SubmitScore(boardId, score);
  }
}

void GameCenterHelper::ShowLeaderboardUI() {
  if (!onIPhone()) return;
  if (Datas::Instance().getDeviceInfo().IsSupportGameCenterV6())
    NativeCaller::getInstance().ShowGameCenterLeaderboards();
  else
    services::showLeaderboards();
}

void GameCenterHelper::ShowAchievementsUI() {
  if (onIPhone()) services::showAchievements();
}

void GameCenterHelper::SyncGameCenter() {
  // Must come before the loop: on the iPhone, ReportAchievementProgress would otherwise find
  // support off and drop every report.
  gameCenterEnable = true;
  const Hash unfinished = GameMain::getSeed().at("gameCenter.unfinishedArchives");
  // The entries are keyed by position: with a size of 2, "a0" and "a1" are read.
  for (int i = 0; i < unfinished.size(); ++i)
    ReportAchievementProgress(unfinished.child("a" + std::to_string(i)).toText(), 100.0);
}

void GameCenterHelper::SyncGameCenterLeaderBoard() {
  // Neither platform's service could take the scores, so the realm isn't asked for them.
  if (!onIPhone() && !engine::device::isAndroid()) return;
  LoomNet::reqGameCenterLeaderBoardData([](const Hash& answer) {
    if (!answer["ok"].toBool()) return;
    const Hash boards = answer["gc_leaderboard"];
    info("---------------leaderboard count:{}", boards.size());
    for (const auto& [boardId, score] : boards) {
      info("-------------score:{},boardId:{}", score.toLong(), boardId);
      ReportScore(score.toLong(), boardId);
    }
  });
}

void GameCenterHelper::bindGameCenterId(const std::string& playerId, const std::string& alias,
                                        const Callback& callback) {
  auto& datas = Datas::Instance();
  LoomNet::signup(
      datas.worldid(),
      [playerId, alias, callback](const Hash& answer) {
        auto& datas = Datas::Instance();
        // The binding is stored before the players are compared, so it is already in place if the
        // game restarts below.
        Datas::SetGameCenterPlayerId_Binded(playerId);
        Datas::SetGameCenterAlias_Binded(alias);
        // Another player's id means that the linked account is not the one being played. None of
        // the answer is saved into the running game; it starts again instead. With the same id,
        // the answer refreshes the stored account data and play goes on.
        if (answer["tvuid"].toInt() != datas.tvuid()) {
          callBack(callback);
          return GameMain::instance().restartGame();
        }
        const int worldId = answer.at("worldid.a0").toInt();
        datas.SaveServerDataForClient(answer);
        datas.setTvuid(answer["tvuid"].toInt());
        datas.setWorldid(worldId);
        datas.setRaceId(answer["race"].toInt());
        SyncGameCenter();
        callBack(callback);
      },
      {}, false, playerId, alias);
}

void GameCenterHelper::switchGuestAccount(const Callback& callback) {
  // The user data is cleared before the restart, so that the game doesn't come up with the old
  // account.
  Datas::Instance().clearClientUserData();
  callBack(callback);
  GameMain::instance().restartGame();
}

void GameCenterHelper::switchGameCenterAccount(const std::string& playerId, const std::string& alias,
                                               const Callback& callback) {
  // The service's proof of the id goes with it: it is what lets the server hand this device the linked kingdom.
  const std::string proof = Datas::GetGameCenterSignature();
  // The order matters: the proof is read before the data is cleared, and the ids are written after
  // it, so that clearing can't take them away. The player is stored as both signed in and bound,
  // which makes the two ids match on the account page.
  Datas::Instance().clearClientUserData();
  Datas::SetGameCenterPlayerId(playerId);
  Datas::SetGameCenterSignature(proof);
  Datas::SetGameCenterAlias(alias);
  Datas::SetGameCenterPlayerId_Binded(playerId);
  Datas::SetGameCenterAlias_Binded(alias);
  callBack(callback);
  GameMain::instance().restartGame();
}

}  // namespace vellgard
