#pragma once

#include "net/http/Request.h"

namespace vellgard {

/// The requests that carry the client from a cold start into the game. Reached through `LoomNet`.
class StartupActions {
 public:
  static void reqServerTime(const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// A `worldId` of -1 leaves the choice of world to the server.
  static void signup(int worldId, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {}, bool switchCreate = false,
                     const std::string& gcplayerId = {}, const std::string& gcplayerAlias = {});
  static void getSeed(int tvuid, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void checkAssetBundles(const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// Tells an outside tracker of the installation, unsigned. A field whose name is empty is left out.
  static void SendMATInstallNotify(const std::string& remoteURL, const std::string& macName, const std::string& ifaName,
                                   const std::string& openUdidName);
  static void CheckRaceStatus(const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void CheckGameCenerIdStatus(const std::string& playerId, const OkFunc& okFunc = {},
                                     const ErrorFunc& errorFunc = {});
  static void UpdateSeedNet(bool forceUpdate, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void ReqSellItemGds(const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void reqPopupMessage(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void ReqCityInfo(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void SendPushToKen(const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void UpdateContentPushSetting(int citySet, int marchSet, int mailSet, const OkFunc& okFunc = {},
                                       const ErrorFunc& errorFunc = {});
};

}  // namespace vellgard
