#pragma once

#include "net/http/Request.h"

namespace vellgard {

/// Server actions of research, speed-ups and city boosts. Reached through `LoomNet`.
class EconomyActions {
 public:
  /// param: cid, lv, tid.
  static void reqUpgradeResearch(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: cid, lv, tid, gems, ilist.
  static void reqInstantResearch(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: cid, iid, bid.
  static void reqConstructionApplySpeedUp(const Params& param, const OkFunc& okFunc = {},
                                          const ErrorFunc& errorFunc = {});
  /// param: cid, iid, tid.
  static void reqResearchApplySpeedUp(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: cid, iid, tid.
  static void reqTrainingApplySpeedUp(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: cid, iid, fid.
  static void reqFortifyingApplySpeedUp(const Params& param, const OkFunc& okFunc = {},
                                        const ErrorFunc& errorFunc = {});
  /// param: cid, iid, mid.
  static void reqMarchApplySpeedUp(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: cid, iid.
  static void reqScoutApplySpeedUp(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: cid, iid.
  static void reqScanApplySpeedUp(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: cid, act, gems, ilist, [mid].
  static void reqGemsInstantSpeedUp(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void ExchangeGodBuff(int curCityId, int type, int lv, const OkFunc& okFunc = {},
                              const ErrorFunc& errorFunc = {}, bool forceNoConnectMenu = false);
  /// param: nothing to read the settings; action, last, individual, alliance to save them.
  static void GetGlorySetting(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
};

}  // namespace vellgard
