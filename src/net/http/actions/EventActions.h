#pragma once

#include <map>

#include "net/http/Request.h"

namespace vellgard {

/// Server actions of events, the sign-up calendar, the museum and moon runes. Reached through `LoomNet`.
class EventActions {
 public:
  /// param: type, lang.
  static void reqGetEventList(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: type, lang, eventId.
  static void reqGetEventDetailInfo(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: type, eventId.
  static void reqGetEventPrize(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: type, eventId, rewardIndex.
  static void reqSpendNGetEventPrize(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: type, eventId, page[, whichPage].
  static void reqGetEventPageOfRanking(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: type, lang.
  static void reqGetCrossWorldList(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: type, lang, eventId.
  static void reqGetCrossWorldDetailInfo(const Params& param, const OkFunc& okFunc = {},
                                         const ErrorFunc& errorFunc = {});
  /// param: type, eventId, page, desc.
  static void reqGetCrossWorldBossRankDesc(const Params& param, const OkFunc& okFunc = {},
                                           const ErrorFunc& errorFunc = {});
  /// param: type, eventId, page, desc.
  static void reqGetCrossWorldBossPrizeRankDesc(const Params& param, const OkFunc& okFunc = {},
                                                const ErrorFunc& errorFunc = {});
  static void ReqSignupConfig(const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void UserCheckIn(const OkFunc& okFunc, const ErrorFunc& errorFunc, int day);
  static void ClaimUserSignupRewoards(const OkFunc& okFunc, const ErrorFunc& errorFunc, int rewards);
  static void reqEventDetail(int towerType, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void reqArtifactDetail(int towerType, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void reqClaimEvent(int eventId, int batchCount, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void ClaimArtifact(int artifactId, int batchCount, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// `gear` holds, for each requirement, the ids of the gear to use up, joined by ",".
  static void reqClaimEventWithGear(int eventId, const std::map<int, std::string>& gear, const OkFunc& okFunc = {},
                                    const ErrorFunc& errorFunc = {});
  static void ClaimArtifactWithGear(int artifactId, const std::map<int, std::string>& gear, const OkFunc& okFunc = {},
                                    const ErrorFunc& errorFunc = {});
  /// param: _ac, moonType; then tierId, taskId, ptId for moon type 1, or eventId, itemType for moon type 2.
  static void ClaimMoonReward(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: eventId.
  static void ReqJoinWarDay(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
};

}  // namespace vellgard
