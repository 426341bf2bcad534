/*
 * Builds the posts that report logins, sessions, performance and player actions to the server.
 * Most methods fill an ActionForm, either from the caller's arguments or by naming the keys to
 * take from param, and finish the chain with the post that names the script. The typed events
 * share tracking.php and are told apart by their "type" field, and two of them pass through
 * SendTypedBIInternal. analyticsInfo is the exception: it posts nothing and sets properties on
 * AnalyticsManager instead.
 */
#include "net/http/actions/TrackingActions.h"

#include "account/AnalyticsManager.h"
#include "app/Datas.h"
#include "net/http/ActionForm.h"
#include "net/http/LoomNet.h"

namespace vellgard {
namespace {

/// The "type" of a tracking post.
enum TrackingType {
  kPayment = 400,
  // The first argument of SendTorvaneBI goes out as "mainClass" under this type and the second as
  // "subClass".
  kAccountScreen = 1400,
  kPushOpened = 1401,
  kNoticeOpened = 1402,
  kAllianceInvitation = 1403,
  kRating = 1500
};

}  // namespace

void TrackingActions::reqWarmStart(const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().post("warmStartTracking.php", okFunc, errorFunc);
}

// Joins two sources: the four login values come from param, while the identifiers and the
// ad-tracking limit are read from Datas, so a caller need not supply them.
void TrackingActions::loginSuccess(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  const auto& info = Datas::Instance().getDeviceInfo();
  ActionForm(param)
      .take({"loginCount", "loadTime", "firstTimeUser", "wifi"})
      .add("m_deviceIFA", info.IFA)
      .add("m_deviceIFV", info.IFV)
      .add("openUDID", info.OpenUDID)
      .add("udid", info.udid)
      .add("limit_ad", info.LimitAdTracking)
      .lang()
      .post("successLoginTracking.php", okFunc, errorFunc);
}

void TrackingActions::sessionTime(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param)
      .add("dmType", "gameLiveSession")
      .take({"liveTimes", "firstSession", "coldStart"})
      .post("datameerTracking.php", okFunc, errorFunc);
}

// Passes no callbacks to the post, so the caller hears neither success nor failure.
void TrackingActions::reqReportPrefStatus(const Params& param) {
  const auto& info = Datas::Instance().getDeviceInfo();
  ActionForm(param)
      .add("m_iso", LoomNet::platformId())
      .add("m_model", info.osVersion)
      .add("udid", info.udid)
      .take({"perf"})
      .post("perfstat.php");
}

// The one post here that leaves through postToServer instead of post.
void TrackingActions::SendPreLoadBI(int type, int firstTimeUser, int step, int slice) {
  ActionForm()
      .add("type", type)
      .add("firstTimeUser", firstTimeUser)
      .add("step", step)
      .add("slice", slice)
      .postToServer("preLoading.php");
}

void TrackingActions::SendBI(int type, int step, int slice) {
  ActionForm().add("type", type).add("step", step).add("slice", slice).post("tracking.php");
}

// Takes subClass before mainClass, the reverse of the order in which the form lists them. Both are
// ints, so swapped arguments would compile unnoticed.
void TrackingActions::SendTypedBIInternal(int type, int subClass, int mainClass) {
  ActionForm().add("type", type).add("mainClass", mainClass).add("subClass", subClass).post("tracking.php");
}

// Builds its own form because bi is text, while SendTypedBIInternal takes an int subClass.
void TrackingActions::SendPushBI(const std::string& bi, int enterType) {
  ActionForm().add("type", kPushOpened).add("mainClass", enterType).add("subClass", bi).post("tracking.php");
}

// The main class is fixed at 1: SendNoticeBI(7) posts type 1402, mainClass 1, subClass 7.
void TrackingActions::SendNoticeBI(int bi) { SendTypedBIInternal(kNoticeOpened, bi, 1); }

void TrackingActions::SendTorvaneBI(int position, int subPosition) {
  SendTypedBIInternal(kAccountScreen, subPosition, position);
}

void TrackingActions::SendAllianceInvitationClickBI(int position) {
  ActionForm().add("type", kAllianceInvitation).add("pos", position).post("tracking.php");
}

void TrackingActions::SendPaymentBI(int position) {
  ActionForm().add("type", kPayment).add("pos", position).post("tracking.php");
}

// Shares type 400 and "pos" with SendPaymentBI; only the added "offerId" tells the two posts
// apart.
void TrackingActions::SendPaymentDetailBI(int position, int offerId) {
  ActionForm().add("type", kPayment).add("pos", position).add("offerId", offerId).post("tracking.php");
}

void TrackingActions::SendRaterBI(const std::string& action) {
  ActionForm().add("type", kRating).add("action", action).post("tracking.php");
}

void TrackingActions::analyticsInfo(int platformId, const std::string& deviceId) {
  AnalyticsManager::Properties properties;
  // For a platform that is neither of these two, the map gets no "channel" key at all, only
  // "device_id".
  if (platformId == LoomNet::GOOGLEPLAY_PLATFORM_ID)
    properties["channel"] = "google";
  else if (platformId == LoomNet::IPHONE_PLATFORM_ID)
    properties["channel"] = "appstore";
  properties["device_id"] = deviceId;
  AnalyticsManager::Instance().SetSuperProperties(properties);
}

}  // namespace vellgard
