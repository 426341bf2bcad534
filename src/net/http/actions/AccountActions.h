/*
 * Declares the account calls as static methods without shared state, so they need no object and no
 * order among themselves. They return void; what the server answers can reach a caller only
 * through the callbacks. Callbacks come last and nearly always default to empty ones, and the
 * defaults stand only here, not at the definitions. The field names and scripts stay in the source
 * file, so changing them does not touch the callers.
 */
#pragma once

#include "net/http/Request.h"

namespace vellgard {

/// Server actions of the account, worlds, settings and the tutorial. Reached through `LoomNet`.
class AccountActions {
 public:
  static void Register(const std::string& email, const std::string& password, const OkFunc& okFunc = {},
                       const ErrorFunc& errorFunc = {});
  static void Login(const std::string& email, const std::string& password, const OkFunc& okFunc = {},
                    const ErrorFunc& errorFunc = {});
  static void ResetPassword(const std::string& email, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void RegisterZorvikID(const std::string& firstName, const std::string& lastName,
                               const std::string& countryCode, const std::string& email, const std::string& password,
                               const std::string& passwordRepeat, const OkFunc& okFunc = {},
                               const ErrorFunc& errorFunc = {});
  static void BindZorvikID(const std::string& email, const std::string& password, const OkFunc& okFunc = {},
                           const ErrorFunc& errorFunc = {});
  // To set forceNoConnectMenu a caller has to pass both callbacks, if only as {}, because it comes
  // after them.
  static void GetUserInfo(int userId, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {},
                          bool forceNoConnectMenu = false);
  static void reqBlockUserList(const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: targetId.
  static void reqUnblockUser(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void reqIgnoreUserList(const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: ignoreId, set.
  static void reqIgnoreUser(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void GetIgnoredUsers(const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void ChangeUserSetting(const std::string& settingId, const std::string& value, const OkFunc& okFunc = {},
                                const ErrorFunc& errorFunc = {});
  // act goes to the script as given, so the caller decides which kind of redeeming is meant.
  static void Redeem(const std::string& act, const std::string& code, const OkFunc& okFunc = {},
                     const ErrorFunc& errorFunc = {});
  // Takes no errorFunc: a caller cannot ask here to be told of a failure.
  static void SendGiftCode(const std::string& code, const OkFunc& okFunc = {});
  static void reqGameCenterLeaderBoardData(const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  // Takes no callback at all, so nothing should wait for its completion.
  static void SyncArchiveMentStatus(const std::string& achievementId, const std::string& status);
  static void CheckPrivacyPolicyStatus(const OkFunc& okFunc = {});
  static void GetNewWorldsInfo(const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void GetWorldsInfo(const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void GetNewWorld(const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  // fields is sent whole, with no names picked out or added.
  static void ReqNewFteData(const FieldTable& fields, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
};

}  // namespace vellgard
