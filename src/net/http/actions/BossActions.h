#pragma once

#include "net/http/Request.h"

namespace vellgard {

/// Server actions of the war hall and of the personal, rally, world and dragon bosses. Reached through `LoomNet`.
class BossActions {
 public:
  /// param: action, type.
  static void reqWarHall(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: action, type, iid.
  static void reqWarHall_ShowReward(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: action, cid.
  static void reqWarHall_RallyHall(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: action, cid.
  static void reqRallyBossManage_GetRallyTimeList(const Params& param, const OkFunc& okFunc = {},
                                                  const ErrorFunc& errorFunc = {});
  /// param: action, bossId.
  static void reqRallyBossManage_GetRallyBossManagerWindowData(const Params& param, const OkFunc& okFunc = {},
                                                               const ErrorFunc& errorFunc = {});
  /// param: action, bossId, marchId.
  static void reqRallyBossManage_DeleteTeam(const Params& param, const OkFunc& okFunc = {},
                                            const ErrorFunc& errorFunc = {});
  /// param: cid, iid, sellv, buyItem, gems.
  static void reqSummonPersonalBoss(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: cid, iid, sellv, buyItem, gems.
  static void reqSummonRallyBoss(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: cid, iid.
  static void reqPersonalBossSummonTips(const Params& param, const OkFunc& okFunc = {},
                                        const ErrorFunc& errorFunc = {});
  /// param: cid, iid.
  static void reqRallyBossSummonTips(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: cid, iid.
  static void reqPersonalBossItemUse(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: cid, iid.
  static void reqRallyBossItemUse(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void RequestWorldBossEncourage_Paid(const OkFunc& okFunc, const ErrorFunc& errorFunc, int eventId);
  static void RequestWorldBossEncourage_Free(const OkFunc& okFunc, const ErrorFunc& errorFunc, int eventId);
  static void RequestDragonBossEncourage_Paid(const OkFunc& okFunc, const ErrorFunc& errorFunc, int eventId);
  static void RequestDragonBossEncourage_Free(const OkFunc& okFunc, const ErrorFunc& errorFunc, int eventId);
  static void RequestWorldBossBuyChance(const OkFunc& okFunc, const ErrorFunc& errorFunc, int eventId);
  static void SendMessageOfWorldBoss(const OkFunc& okFunc, const ErrorFunc& errorFunc, const FieldTable& fields);
  static void ReceiveWorldBossMessages(const OkFunc& okFunc, const ErrorFunc& errorFunc, const FieldTable& fields);
  static void getWorldBossList(int type, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
};

}  // namespace vellgard
