/*
 * Declares the alliance calls as stateless static methods, each of which sends one request and
 * reports only through its callbacks. The type of the first argument shows who names the fields:
 * with Params the listed entries must be present under those names, with FieldTable the caller's
 * names go out unchanged, and with plain arguments the source file names them.
 */
#pragma once

#include "net/http/Request.h"

namespace vellgard {

/// Server actions of alliances that have a fixed form. Reached through `LoomNet`.
class AllianceActions {
 public:
  /// param: type.
  static void reqGetAllianceWallText(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: type, message.
  static void reqSendWallText(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: type, message, messageId.
  static void reqEditAllianceNotice(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: type, messageId.
  static void reqDelAllianceWallText(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: type, messageId, message.
  static void reqEditAllianceWallText(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void reqEditAllianceName(int allianceId, const std::string& name, const OkFunc& okFunc = {},
                                  const ErrorFunc& errorFunc = {});
  // Has no errorFunc, unlike reqEditAllianceName, so a screen that waits for the change can be
  // told only of success.
  static void UpdateAllianceDes(int allianceId, const std::string& description, const OkFunc& okFunc = {});
  // Takes no allianceId, so the caller cannot choose the alliance here.
  static void UpdateAllianceMatch(int levelLimit, std::int64_t mightLimit, const OkFunc& okFunc = {});
  static void GetAllianceInfo(int allianceId, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {},
                              bool forceNoConnectMenu = false);
  /// param: searchString, page.
  static void reqAllianceGlory(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// `res` holds the amounts by resource id, gold first.
  static void AllianceResourceRequest(int cityId, const std::vector<std::int64_t>& res, const OkFunc& okFunc = {});
  static void AllianceReinforceRequest(int cityId, const OkFunc& okFunc = {});
  // Shared by ClaimAlliancePoint and AllianceDonateRank, which forward to it; fields must say
  // which of these is wanted.
  static void AlianceDonate(const FieldTable& fields, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void ClaimAlliancePoint(const FieldTable& fields, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  // Leaves errorFunc of the shared donation call at its empty default.
  static void AllianceDonateRank(const FieldTable& fields, const OkFunc& okFunc = {});
  static void ResourceSendRank(const FieldTable& fields, const OkFunc& okFunc = {});
  static void AllianceBuff(const FieldTable& fields, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void AllianceShop(const FieldTable& fields, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
};

}  // namespace vellgard
