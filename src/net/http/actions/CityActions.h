#pragma once

#include "net/http/Request.h"

namespace vellgard {

/// Server actions of the city and its buildings. Reached through `LoomNet`.
class CityActions {
 public:
  /// param: cid, pos, lv, type, [bid].
  static void reqBuild(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: cid, gems, ilist, lv, pos, type, [bid].
  static void reqInstantBuild(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: cid, pos, lv, type, [bid].
  static void reqDelete(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: requestType, cityId, buildingPosition, buildingId.
  static void reqCancelBuild(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: requestType, cityId, buildingId, pos.
  static void reqDestruct(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: cid, rate.
  static void reqChangeTaxModal(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: cid.
  static void reqraiseGoldModal(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: cid, xCoord, yCoord, tid.
  static void reqCityActionAbandon(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: cid, eventid.
  static void reqIncreaseHappinessModal(const Params& param, const OkFunc& okFunc = {},
                                        const ErrorFunc& errorFunc = {});
  /// param: cid, eventid.
  static void reqChariotRaceModal(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: cid.
  static void reqCityWilds(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: cid, [skinType].
  static void reqCastleSkins(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: cid, iid.
  static void reqChangeSkin(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: cid, iid.
  static void reqChangeMarchSkin(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: cid, state, tax, kid, bid.
  static void reqSanctuaryChange(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void BuildCity(int cityId, int tid, const std::string& cityName, int cityType, const OkFunc& okFunc = {},
                        const ErrorFunc& errorFunc = {});
};

}  // namespace vellgard
