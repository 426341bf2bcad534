#pragma once

#include "net/http/Request.h"

namespace vellgard {

/// Statistics and tracking posts, whose answers nobody waits for. Reached through `LoomNet`.
class TrackingActions {
 public:
  static void reqWarmStart(const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: loginCount, loadTime, firstTimeUser, wifi.
  static void loginSuccess(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: liveTimes, firstSession, coldStart.
  static void sessionTime(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: perf.
  static void reqReportPrefStatus(const Params& param);
  static void SendPreLoadBI(int type, int firstTimeUser, int step, int slice);
  static void SendBI(int type, int step, int slice);
  static void SendTypedBIInternal(int type, int subClass, int mainClass);
  static void SendPushBI(const std::string& bi, int enterType);
  static void SendNoticeBI(int bi);
  static void SendTorvaneBI(int position, int subPosition);
  static void SendAllianceInvitationClickBI(int position);
  static void SendPaymentBI(int position);
  static void SendPaymentDetailBI(int position, int offerId);
  static void SendRaterBI(const std::string& action);
  /// Sets the properties that go with every analytics event.
  static void analyticsInfo(int platformId, const std::string& deviceId);
};

}  // namespace vellgard
