// The counters, flags and time stamps that the client keeps in the preference store. Devices hold these key names.
#include <fmt/format.h>

#include "app/Datas.h"
#include "core/BuildSetting.h"
#include "core/Global.h"
#include "engine/device/Preferences.h"
#include "engine/runtime/Clock.h"

namespace vellgard {
namespace {

using namespace engine::preferences;

// A tick is a tenth of a microsecond, so one second is ten million of them.
constexpr std::int64_t kTicksPerSecond = 10'000'000;
// Moves a count of seconds from 1970 to one from the start of year 1: 719,162 days of 86,400
// seconds each.
constexpr std::int64_t kSecondsBefore1970 = 62'135'596'800;

// applyMapStyle tests for `> kMap2D` as well as for equality, so the flat map has to keep the
// lowest value of the three.
constexpr int kMap2D = 0;
constexpr int kMap3D = 1;
constexpr int kMap3DWithEffects = 2;

// The stamp is stored as decimal text and read back as a double. Present-day ticks lie near
// 6.4e17, beyond the 2^53 up to which a double holds every whole number, so the result is rounded
// to a multiple of 128 ticks, about 13 microseconds. Compare such stamps by distance and not for
// equality.
double getStamp(std::string_view key) { return Global::DOULBE64(getString(key)); }
// Text, because a tick count is far too large for the int entries that the other settings use.
void setStamp(std::string_view key, std::int64_t stamp) { setString(key, std::to_string(stamp)); }

// User 12 in world 3 gets the key U_12_W_3_BI, so progress in one world does not overwrite that in
// another.
std::string loadStepKey(int userId, int worldId) { return fmt::format("U_{}_W_{}_BI", userId, worldId); }
std::string chapterKey(int chapter) { return fmt::format("pve_charpter_{}", chapter); }
// Shared by the getter and the setter of the rater flag, which must agree on it to the letter.
std::string raterPrefix() { return BuildSetting::CLIENT_VERSION + "_"; }

}  // namespace

// Whole seconds go in, so the last seven digits of the result are zeros. A local time of
// 1,700,000,000 becomes 63,835,596,800 seconds since year 1 and then 638,355,968,000,000,000
// ticks, which a 64-bit integer holds with ample room.
std::int64_t Datas::nowTicks() {
  const std::int64_t localTime = Global::ConverStampToTime(engine::saturate<std::int64_t>(engine::clock::unixTime()));
  return (localTime + kSecondsBefore1970) * kTicksPerSecond;
}

double Datas::getLoginTime() { return getStamp("loginTime"); }
void Datas::setLoginTime(std::int64_t ticks) { setStamp("loginTime", ticks); }

double Datas::getFteEndTime() { return getStamp("fteend_time"); }
void Datas::setFteEndTime(std::int64_t ticks) { setStamp("fteend_time", ticks); }

double Datas::getLastTorvaneIdTime() { return getStamp("lasttorvaneid_time"); }
void Datas::setLastTorvaneIdTime(std::int64_t ticks) { setStamp("lasttorvaneid_time", ticks); }

// Unlike the stamps above, this one counts seconds and is read as a 64-bit integer, so it comes
// back without rounding. Do not compare it with nowTicks() directly.
std::int64_t Datas::getBeginnerOfferPopTime() { return Global::INT64(getString("last_popbeginner_time")); }
void Datas::setBeginnerOfferPopTime(std::int64_t seconds) { setStamp("last_popbeginner_time", seconds); }

int Datas::getCityId() { return getInt("cityid"); }
void Datas::saveCityId(int value) { setInt("cityid", value); }

int Datas::getCityOrder() { return getInt("cityorder"); }
void Datas::saveCityOrder(int value) { setInt("cityorder", value); }

int Datas::GetOldUserId() { return getInt("OldUserId"); }
void Datas::SetOldUserId(int value) { setInt("OldUserId", value); }

int Datas::GetPrivacyPolicySetting() { return getInt("PrivacyPolicySetting"); }
void Datas::SetPrivacyPolicySetting(int value) { setInt("PrivacyPolicySetting", value); }

int Datas::GetLogoutStatus() { return getInt("LogoutStatus"); }
void Datas::SetLogoutStatus(int value) { setInt("LogoutStatus", value); }

// Reads as 1 until a value has been stored, so a new installation starts with it on.
int Datas::getPushNotification() { return getInt("PushNotification", 1); }
void Datas::setPushNotification(int value) { setInt("PushNotification", value); }

int Datas::getAlert() { return getInt("WBALERT"); }
void Datas::setAlert(int value) { setInt("WBALERT", value); }

int Datas::getLoginCnt() { return getInt("loginCnt"); }
void Datas::setLoginCnt(int value) { setInt("loginCnt", value); }

int Datas::getSessionCnt() { return getInt("sessionCnt"); }
void Datas::setSessionCnt(int value) { setInt("sessionCnt", value); }

int Datas::getShareCnt() { return getInt("shareCnt"); }
void Datas::setShareCnt(int value) { setInt("shareCnt", value); }

int Datas::getLastShareSessions() { return getInt("lastShareInWhichSessions"); }
void Datas::setLastShareSessions(int value) { setInt("lastShareInWhichSessions", value); }

int Datas::getLast2ShareSessions() { return getInt("last2ShareInWhichSessions"); }
void Datas::setLast2ShareSessions(int value) { setInt("last2ShareInWhichSessions", value); }

int Datas::getLast3ShareSessions() { return getInt("last3ShareInWhichSessions"); }
void Datas::setLast3ShareSessions(int value) { setInt("last3ShareInWhichSessions", value); }

int Datas::getLastPopupShareSession() { return getInt("lastPopupShareSession"); }
void Datas::setLastPopupShareSession(int value) { setInt("lastPopupShareSession", value); }

int Datas::getPopupShareMenuInterval() { return getInt("popupShareMenuInterval"); }
void Datas::setPopupShareMenuInterval(int value) { setInt("popupShareMenuInterval", value); }

int Datas::GetplayerLevel() { return getInt("playerlevel"); }
void Datas::setPlayerLevel(int value) { setInt("playerlevel", value); }

int Datas::GetfirstCharge() { return getInt("firstcharge"); }
void Datas::setFirstCharge(int value) { setInt("firstcharge", value); }

int Datas::getMobileLoadBI() { return getInt("LOADING_MOBILE_BI"); }
void Datas::setMobileLoadBI(int value) { setInt("LOADING_MOBILE_BI", value); }

int Datas::CurPVEChapterOrder() { return getInt("curchapter"); }
void Datas::SetCurPVEChapterOrder(int value) { setInt("curchapter", value); }

int Datas::CurPVEChapterCount() { return getInt("curchaptercount"); }
void Datas::SetCurPVEChapterCount(int value) { setInt("curchaptercount", value); }

// Also 1 until something is stored.
int Datas::GuardianItemShake() { return getInt("guardianitem", 1); }
void Datas::SetGuardianItemShake(int value) { setInt("guardianitem", value); }

int Datas::NewGear() { return getInt("gear"); }
void Datas::SetNewGear(int value) { setInt("gear", value); }

int Datas::NewAllianceBoss() { return getInt("allianceboss"); }
void Datas::SetNewAllianceBoss(int value) { setInt("allianceboss", value); }

int Datas::GetPaymentOfferType() { return getInt("PaymentOfferType"); }
void Datas::SetPaymentOfferType(int value) { setInt("PaymentOfferType", value); }

int Datas::GetSpecialEventId() { return getInt("SpecialEventId"); }
void Datas::SetSpecialEventId(int value) { setInt("SpecialEventId", value); }

// The key is built from the user and world at the moment of the call. After a change of either,
// the same call reads another entry.
int Datas::getUserLoadBI() const { return getInt(loadStepKey(tvuid(), worldid())); }
void Datas::setUserLoadBI(int step) { setInt(loadStepKey(tvuid(), worldid()), step); }

// Only a stored 1 makes this false; every other value, 0 included, reads as a new chapter.
bool Datas::HasNewPVEChapter() { return getInt("pvesate") != 1; }
void Datas::SetNewPVEChapter(int opened) { setInt("pvesate", opened); }

int Datas::getPVEChapterOrder(int chapter) { return getInt(chapterKey(chapter)); }
// The chapter number serves as both key and value: 7 is stored as 7 under pve_charpter_7. The
// getter therefore hands back its own argument for a chapter that was set.
void Datas::SetPVEChapterOrder(int chapter) { setInt(chapterKey(chapter), chapter); }

// Only exactly 1 means 3D. A stored 2 would read as 2D, which is why applyMapStyle writes 1 for
// the style with effects too.
bool Datas::GetClientMapSetting() { return getInt("mapSetting") == 1; }
void Datas::SetClientMapSetting(int is3D) { setInt("mapSetting", is3D); }

// When this is 1, the stored map setting wins over the server's style in applyMapStyle.
bool Datas::GetOpenClientMapSetting() { return getInt("openMapSetting") == 1; }
void Datas::SetOpenClientMapSetting(int chosen) { setInt("openMapSetting", chosen); }

// Combines the server's style with the player's stored choice. With no choice stored, style 2
// turns on 3D and effects and saves 1. With no style from the server, b3D stays as it was and 0 is
// saved.
void Datas::applyMapStyle(std::optional<int> serverStyle) {
  // A style this client does not know leaves the map as it is, but still counts as one on offer.
  const int style = serverStyle.value_or(kMap2D);
  if (style == kMap3D || style == kMap3DWithEffects) {
    b3D = true;
    bShowMapEffect = style == kMap3DWithEffects;
  } else if (style == kMap2D && serverStyle) {
    // An absent style also became 0 through value_or. Without the test of serverStyle, a server
    // that sent nothing would switch 3D off.
    b3D = false;
  }
  // This comes last so that the player's choice overrides what the server's style has just set.
  // Otherwise the setting follows the server: 1 and 2 are both saved as 1.
  if (GetOpenClientMapSetting())
    b3D = GetClientMapSetting();
  else
    SetClientMapSetting(style > kMap2D ? 1 : 0);
}

int Datas::GetSignUpCnt() { return getInt("sign_cnt"); }
void Datas::AddSignUpCnt() { setInt("sign_cnt", GetSignUpCnt() + 1); }

// The default is an empty JSON object, so a caller can parse the result without testing for a
// first start.
std::string Datas::getIgnoreUsers() { return getString("ignored_users", "{}"); }
void Datas::setIgnoreUsers(std::string_view json) { setString("ignored_users", json); }

// A flag counts only for the client version that wrote it. With version 1.2, "1.2_done" gives
// "done"; once the version is 1.3 the prefix no longer matches and the result is empty, as if no
// flag had been set.
std::string Datas::getRaterFlag() {
  const std::string stored = getString("rater_flag");
  return stored.starts_with(raterPrefix()) ? stored.substr(raterPrefix().size()) : "";
}

// There is one entry for all versions, so writing a flag replaces the one an earlier version left.
void Datas::setRaterFlag(std::string_view flag) { setString("rater_flag", raterPrefix().append(flag)); }

}  // namespace vellgard
