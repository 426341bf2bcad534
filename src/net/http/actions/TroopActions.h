#pragma once

#include "net/http/Request.h"

namespace vellgard {

/// Server actions of troops, walls and the hospital. Reached through `LoomNet`.
class TroopActions {
 public:
  /// param: cid, type, quant, items, tid.
  static void reqTrainUnit(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: cid, type, quant.
  static void reqDismissUnits(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: requestType, cityId, typetrn, numtrptrn, trnETA, trnTmp, trnNeeded, trainingId.
  static void reqRemoveTraining(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: cid, type, quant, items, fid.
  static void reqTrainDefense(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: requestType, cityId, typefrt, numtrpfrt, frtETA, frtTmp, frtNeeded, frtid.
  static void reqRemoveFortifications(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: cid, tid.
  static void reqTreatUnit(const FieldTable& fields, const Params& param, const OkFunc& okFunc = {},
                           const ErrorFunc& errorFunc = {});
  /// param: cid.
  static void reqDismiss(const FieldTable& fields, const Params& param, const OkFunc& okFunc = {},
                         const ErrorFunc& errorFunc = {});
  /// param: requestType, cityId, trnETA, trnTmp, trnNeeded, treatingId.
  static void reqRemoveTreating(const FieldTable& fields, const Params& param, const OkFunc& okFunc = {},
                                const ErrorFunc& errorFunc = {});
  /// param: cid, iid, tid.
  static void reqTreatingApplySpeedUp(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void ReqInjuredTroopsList(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
};

}  // namespace vellgard
