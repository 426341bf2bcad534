// The phone's game service: sign-in, achievements and scores, its own views, and tying its player to this account.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/Engine.h"

namespace vellgard {

class GameCenterHelper {
 public:
  using Callback = std::function<void()>;

  /// Whether the iPhone's service may be used: off after every start until a bound sign-in.
  static inline bool gameCenterEnable = false;

  static void SetEnable(bool enable) { gameCenterEnable = enable; }
  /// On the iPhone, asks the service to sign its player in; the answer comes to the game root.
  static void Authenticate();
  /// Support on, then every achievement that the realm lists as unfinished is reported complete.
  static void SyncGameCenter();
  /// Uploads the scores that the realm keeps for the service's boards.
  static void SyncGameCenterLeaderBoard();
  static void ReportAchievementProgress(const std::string& achievementId, double percent);
  /// Always false: the iPhone looks the achievement up, and reports it only when it is not yet complete.
  static bool CheckAndSubmitArchievement(const std::string& achievementId, double percent);
  static void ReportScore(std::int64_t score, const std::string& boardId);
  static void ShowLeaderboardUI();
  static void ShowAchievementsUI();

  /// Ties the signed-in player to this account; the game starts again if the realm answers with another player.
  static void bindGameCenterId(const std::string& playerId, const std::string& alias, const Callback& callback);
  /// Plays on as the account already tied to the signed-in player.
  static void switchGameCenterAccount(const std::string& playerId, const std::string& alias, const Callback& callback);
  /// Leaves the bound account for a guest of this device.
  static void switchGuestAccount(const Callback& callback);
};

}  // namespace vellgard
