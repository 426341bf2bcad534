#pragma once

#include "net/http/Request.h"

namespace vellgard {

/// Server actions of quests, leaderboards and the ladder war. Reached through `LoomNet`.
class QuestActions {
 public:
  /// param: cid, rcid, qid.
  static void reqQuestRewards(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: cid, rcid, qid.
  static void reqClaimLevelUp(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: action (1 browses, 2 searches), page, keyword, type, date.
  static void reqLeaderboardInfo(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: action, keyword, page, type, userId, cid, eventId.
  static void reqLadderWarLeaderboard(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void reqLadderWarTroops(const FieldTable& fields, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void GetLadderWarUserInfo(int userId, int serverId, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {},
                                   bool forceNoConnectMenu = false);
  static void BuyLadderWarCoolingTime(const OkFunc& okFunc, const ErrorFunc& errorFunc, int eventId, int gems);
};

}  // namespace vellgard
