#pragma once

#include "net/http/Request.h"

namespace vellgard {

/// Server actions of the normal, elite, epic and time-period campaigns. Reached through `LoomNet`.
class CampaignActions {
 public:
  static void GetPVEHistory(const OkFunc& okFunc = {});
  static void GetPVEHistory_Elite(const OkFunc& okFunc = {});
  static void GetPVEHistory_Epic(const OkFunc& okFunc = {});
  static void GetChapterHistory(int chapterId, const OkFunc& okFunc = {});
  static void GetChapterHistory_Elite(int chapterId, const OkFunc& okFunc = {});
  static void GetChapterHistory_Epic(int chapterId, const OkFunc& okFunc = {});
  static void GetPeriodChapterData(int chapterId, const OkFunc& okFunc = {});
  static void UnlockMap(int mapId, bool isTimePeriod, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void UnlockEliteMap(int mapId, bool isTimePeriod, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void UnlockEpicMap(int mapId, bool isTimePeriod, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// An argument of -1 is left out of the form; likewise for the elite and epic keys.
  static void UsePVEKey(int itemId, int gems, int mapId, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void UseElitePVEKey(int itemId, int gems, int mapId, const OkFunc& okFunc = {},
                             const ErrorFunc& errorFunc = {});
  static void UseEpicPVEKey(int itemId, int gems, int mapId, const OkFunc& okFunc = {},
                            const ErrorFunc& errorFunc = {});
  /// param: iid, g.
  static void reqAddPVEEnergy(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: iid, g.
  static void reqAddElitePVEEnergy(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: iid, g.
  static void reqAddEpicPVEEnergy(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void ResetPVEScore(std::int64_t levelId, const OkFunc& okFunc);
  static void ResetPVEScore(std::int64_t levelId, int campaignType, const OkFunc& okFunc);
  static void GetPVELevelEnemyInfo(std::int64_t levelId, int campaignType, const OkFunc& okFunc = {},
                                   const ErrorFunc& errorFunc = {});
  /// param: rank_type, map_id, aid, rank_page, page_size[, timeperiod_id]; likewise for the elite and epic boards.
  static void reqPVELeaderboardInfo(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void reqPVELeaderboardInfo_Elite(const Params& param, const OkFunc& okFunc = {},
                                          const ErrorFunc& errorFunc = {});
  static void reqPVELeaderboardInfo_Epic(const Params& param, const OkFunc& okFunc = {},
                                         const ErrorFunc& errorFunc = {});
  /// param: curMapId, curLevelId, curChapterId, campaignType.
  static void reqUpdateTimePeriodLimit(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void GetAllianceBoss(const OkFunc& okFunc, const std::string& type, const ErrorFunc& errorFunc = {});
};

}  // namespace vellgard
