#pragma once

#include "net/http/Request.h"

namespace vellgard {

/// Server actions of marches and the watchtower. Reached through `LoomNet`.
class MarchActions {
 public:
  static void reqExecuteMarch(const FieldTable& fields, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void reqExecutePVEMarch(const FieldTable& fields, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void reqExecuteElitePVEMarch(const FieldTable& fields, const OkFunc& okFunc = {},
                                      const ErrorFunc& errorFunc = {});
  static void reqExecuteEpicPVEMarch(const FieldTable& fields, const OkFunc& okFunc = {},
                                     const ErrorFunc& errorFunc = {});
  static void reqExecuteTimePeriodMarch(const FieldTable& fields, const OkFunc& okFunc = {},
                                        const ErrorFunc& errorFunc = {});
  static void reqAllianceBossMarch(const FieldTable& fields, const OkFunc& okFunc = {},
                                   const ErrorFunc& errorFunc = {});
  static void reqAllianceBossMarch_Elite(const FieldTable& fields, const OkFunc& okFunc = {},
                                         const ErrorFunc& errorFunc = {});
  static void reqAllianceBossMarch_Epic(const FieldTable& fields, const OkFunc& okFunc = {},
                                        const ErrorFunc& errorFunc = {});
  static void RequestAttackWorldBoss(const FieldTable& fields, const OkFunc& okFunc = {},
                                     const ErrorFunc& errorFunc = {});
  static void RequestAttackLadderWar(const FieldTable& fields, const OkFunc& okFunc = {},
                                     const ErrorFunc& errorFunc = {});
  static void reqAllianceReinforce(const FieldTable& fields, const OkFunc& okFunc = {},
                                   const ErrorFunc& errorFunc = {});
  static void reqAlliancePersonalAttack(const FieldTable& fields, const OkFunc& okFunc = {},
                                        const ErrorFunc& errorFunc = {});
  /// param: cid, mid.
  static void reqUndefend(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: rid.
  static void reqFetchMarch(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: tid.
  static void reqWildernessView(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: tid, x, y, cid.
  static void reqWildernessAbandon(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: cid, [marchSkinType].
  static void reqMarchSkins(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: kid, note.
  static void reqEditGeneralNote(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: type, kid, cid, userId, eventId.
  static void reqLadderWarKnight(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: cid.
  static void reqUseHide(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// Scans for mines around a tile; (-1, -1) asks for the earlier scans.
  static void ReqScanTiles(int x, int y, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
};

}  // namespace vellgard
