#include "net/http/actions/StartupActions.h"

#include "account/AnalyticsManager.h"
#include "account/bridge/NativeCaller.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/BuildSetting.h"
#include "core/Keys.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/net/WebRequest.h"
#include "engine/runtime/Log.h"
#include "net/http/ActionForm.h"
#include "net/http/DeviceFields.h"
#include "net/http/LoomNet.h"

namespace vellgard {

void StartupActions::reqServerTime(const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  LoomNet::baseRequest(LoomNet::serverUrl("getServerTime.php"), {}, okFunc, errorFunc);
}

void StartupActions::signup(int worldId, const OkFunc& okFunc, const ErrorFunc& errorFunc, bool switchCreate,
                            const std::string& gcplayerId, const std::string& gcplayerAlias) {
  ActionForm form;
  form.addIfGiven("worldid", worldId);
  deviceFields::addIdentity(form);
  form.add("client_lang", Datas::Instance().getGameLanguageAb());
  deviceFields::addAdvertisingIds(form);
  const auto preset = AnalyticsManager::Instance().GetPresetProperties().value_or(AnalyticsManager::PresetProperties());
  form.add("device_id", preset.DeviceId)
      .add("os", preset.OS)
      .add("OSVersion", preset.OSVersion)
      .add("app_version", preset.AppVersion);
  if (engine::device::isAndroid() && BuildSetting::ANDROID_PUBLISH_VERSION != "Amazon")
    form.add("m_deviceADID", NativeCaller::getInstance().GetGaid());
  if (!gcplayerId.empty()) form.add("gcUidAuth", gcplayerId);
  if (!gcplayerAlias.empty()) form.add("gcNickAuth", gcplayerAlias);
  // The server trusts a game-service id, to link it or to sign in with it, only with the service's proof of it.
  const std::string signedInId = Datas::GetGameCenterPlayerId();
  if (!signedInId.empty() && (signedInId == gcplayerId || signedInId == Datas::GetGameCenterPlayerId_Binded()))
    form.add("gcSignature", Datas::GetGameCenterSignature());
  if (switchCreate) form.add("switchworld", 1);
  if (engine::device::isAndroid())
    form.add("u4", LoomNet::getMD5Hash(Keys::current().mobileIdSalt + engine::device::uniqueId()))
        .add("imei", NativeCaller::getInstance().GetIMEI());
  form.postToServer("signup.php", okFunc, errorFunc);
}

void StartupActions::getSeed(int tvuid, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm form;
  form.add("tvuid", tvuid).lang();
  if (engine::device::isAndroid())
    form.add("initTime",
             engine::preferences::getInt("isRestart") != 0 ? 0 : GameMain::instance().GetApplicationInitTime());
  deviceFields::addHardware(form);
  form.post("getSeed.php", okFunc, errorFunc);
}

void StartupActions::checkAssetBundles(const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm form;
  deviceFields::addModel(form);
  form.add("type", "ota").postToServer("upgrade.php", okFunc, errorFunc);
}

void StartupActions::SendMATInstallNotify(const std::string& remoteURL, const std::string& macName,
                                          const std::string& ifaName, const std::string& openUdidName) {
  const auto& info = Datas::Instance().getDeviceInfo();
  Form form;
  for (const auto& [name, value] : {std::pair(macName, info.mac0), {ifaName, info.IFA}, {openUdidName, info.OpenUDID}})
    if (!name.empty()) form.add(name, value);
  engine::WebRequest::postAndForget(remoteURL, form);
}

void StartupActions::CheckRaceStatus(const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm form;
  form.add("worldid", LoomNet::worldId());
  deviceFields::addIdentity(form);
  deviceFields::addAdvertisingIds(form);
  auto& datas = Datas::Instance();
  if (datas.getTorvaneId() > 0)
    form.add("torvane_id", datas.getTorvaneId()).add("access_token", datas.getAccessToken());
  // A game-service player that a phone with no account of its own signs in as goes with the service's proof of him,
  // as his sign-up will, so the realm answers for the kingdom linked to him.
  const std::string bound = Datas::GetGameCenterPlayerId_Binded();
  if (!bound.empty() && bound == Datas::GetGameCenterPlayerId())
    form.add("gcSignature", Datas::GetGameCenterSignature());
  form.post("getPlayerStatus.php", okFunc, errorFunc);
}

void StartupActions::CheckGameCenerIdStatus(const std::string& playerId, const OkFunc& okFunc,
                                            const ErrorFunc& errorFunc) {
  const auto& info = Datas::Instance().getDeviceInfo();
  ActionForm().add("m_iso", info.osName).add("gcUidAuth", playerId).post("gameCenterCheck.php", okFunc, errorFunc);
}

void StartupActions::UpdateSeedNet(bool forceUpdate, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().add("forceUpdate", forceUpdate ? 1 : 0).lang().post("updateSeed.php", okFunc, errorFunc);
}

void StartupActions::ReqSellItemGds(const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().post("getShopSellGDS.php", okFunc, errorFunc);
}

void StartupActions::reqPopupMessage(const Params& /*param*/, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().post("broadcast.php", okFunc, errorFunc);
}

void StartupActions::ReqCityInfo(const Params& /*param*/, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().post("cityInfo.php", okFunc, errorFunc);
}

void StartupActions::SendPushToKen(const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // The platform layer keeps the device's push token here.
  const std::string token = engine::preferences::getString("TMP_DEVICE_TOKEN");
  const int global = engine::preferences::getInt("PUSH_TYPE");
  // The token itself stays out of the log.
  engine::log::info("Send token--{}   global_set---{}", token.empty() ? "none" : "(hidden)", global);
  ActionForm().add("token", token).add("global_set", global).post("pushNotification.php", okFunc, errorFunc);
}

void StartupActions::UpdateContentPushSetting(int citySet, int marchSet, int mailSet, const OkFunc& okFunc,
                                              const ErrorFunc& errorFunc) {
  const int global = engine::preferences::getInt("PUSH_TYPE");
  engine::log::info("No Send token-- city_set{}   global_set---{}  march_set{}   mail_set{}", citySet, global, marchSet,
                    mailSet);
  ActionForm()
      .add("global_set", global)
      .add("city_set", citySet)
      .add("march_set", marchSet)
      .add("mail_set", mailSet)
      .post("pushNotification.php", okFunc, errorFunc);
}

}  // namespace vellgard
