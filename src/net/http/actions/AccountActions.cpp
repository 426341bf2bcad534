/*
 * Turns each account call into one form post: the method fills an ActionForm with its arguments,
 * adds device, world or language fields where it needs them, and posts it with the caller's
 * callbacks. Nothing is kept between calls and nothing is returned, so the outcome can reach a
 * caller only through okFunc and errorFunc. Sign-up, login and password reset share torvaneId.php
 * and go out through postToServer, the rest through post. Where several methods share a script, a
 * field such as act or type, or its absence, tells their requests apart.
 */
#include "net/http/actions/AccountActions.h"

#include "app/Datas.h"
#include "net/http/ActionForm.h"
#include "net/http/DeviceFields.h"
#include "net/http/LoomNet.h"

namespace vellgard {

void AccountActions::Register(const std::string& email, const std::string& password, const OkFunc& okFunc,
                              const ErrorFunc& errorFunc) {
  // The form is a named local and not a chained temporary because addModelAndLanguage fills it in
  // place, between the adds and the post. Unlike Login and ResetPassword, this method adds no udid
  // and does not call lang().
  ActionForm form;
  form.add("act", "signup").add("email", email).add("password", password);
  deviceFields::addModelAndLanguage(form);
  form.postToServer("torvaneId.php", okFunc, errorFunc);
}

void AccountActions::Login(const std::string& email, const std::string& password, const OkFunc& okFunc,
                           const ErrorFunc& errorFunc) {
  ActionForm form;
  form.add("act", "login")
      .add("email", email)
      .add("password", password)
      .add("udid", Datas::Instance().getDeviceInfo().udid);
  deviceFields::addModelAndLanguage(form);
  form.lang().postToServer("torvaneId.php", okFunc, errorFunc);
}

// act=retrieve is what marks a reset on the script that Login also uses. The form carries the udid
// but no password.
void AccountActions::ResetPassword(const std::string& email, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm form;
  form.add("act", "retrieve").add("email", email).add("udid", Datas::Instance().getDeviceInfo().udid);
  deviceFields::addModelAndLanguage(form);
  form.lang().postToServer("torvaneId.php", okFunc, errorFunc);
}

// passwordRepeat travels beside password without being compared here, so a caller who wants to
// stop a mismatch before the post has to check first.
void AccountActions::RegisterZorvikID(const std::string& firstName, const std::string& lastName,
                                      const std::string& countryCode, const std::string& email,
                                      const std::string& password, const std::string& passwordRepeat,
                                      const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm()
      .add("firstName", firstName)
      .add("lastName", lastName)
      .add("countryCode", countryCode)
      .add("email", email)
      .add("password", password)
      .add("passwordRepeat", passwordRepeat)
      .post("zorvikid.php", okFunc, errorFunc);
}

// type=login sets this apart from RegisterZorvikID, which posts to the same script without a type.
void AccountActions::BindZorvikID(const std::string& email, const std::string& password, const OkFunc& okFunc,
                                  const ErrorFunc& errorFunc) {
  ActionForm()
      .add("type", "login")
      .add("email", email)
      .add("password", password)
      .post("zorvikid.php", okFunc, errorFunc);
}

void AccountActions::GetUserInfo(int userId, const OkFunc& okFunc, const ErrorFunc& errorFunc,
                                 bool forceNoConnectMenu) {
  // forceNoConnectMenu is an argument of the post and not a field of the form.
  ActionForm().add("uid", userId).post("getUserGeneralInfo.php", okFunc, errorFunc, forceNoConnectMenu);
}

void AccountActions::reqBlockUserList(const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().add("act", "list").post("emailBlock.php", okFunc, errorFunc);
}

// act is fixed here and only targetId is taken by name, so the caller need not put act into param.
void AccountActions::reqUnblockUser(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).add("act", "delete").take({"targetId"}).post("emailBlock.php", okFunc, errorFunc);
}

void AccountActions::reqIgnoreUserList(const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().add("act", "list").post("ignore.php", okFunc, errorFunc);
}

// Sends no act, which is the difference from reqIgnoreUserList on the same script. The value of
// set is the caller's choice.
void AccountActions::reqIgnoreUser(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"ignoreId", "set"}).post("ignore.php", okFunc, errorFunc);
}

void AccountActions::GetIgnoredUsers(const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().post("getUserIgnore.php", okFunc, errorFunc);
}

void AccountActions::ChangeUserSetting(const std::string& settingId, const std::string& value, const OkFunc& okFunc,
                                       const ErrorFunc& errorFunc) {
  ActionForm().add("settingid", settingId).add("settingvalue", value).post("changeUserSettings.php", okFunc, errorFunc);
}

// The caller picks the operation through act. This is the one form here that uses gameLang() where
// others use lang().
void AccountActions::Redeem(const std::string& act, const std::string& code, const OkFunc& okFunc,
                            const ErrorFunc& errorFunc) {
  ActionForm().add("act", act).add("code", code).gameLang().post("brennick.php", okFunc, errorFunc);
}

void AccountActions::SendGiftCode(const std::string& code, const OkFunc& okFunc) {
  ActionForm().add("giftCode", code).post("giftCode.php", okFunc);
}

void AccountActions::reqGameCenterLeaderBoardData(const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().post("getGCLeaderboard.php", okFunc, errorFunc);
}

// Posts without callbacks, so the caller never learns how it ended.
void AccountActions::SyncArchiveMentStatus(const std::string& achievementId, const std::string& status) {
  ActionForm().add("archiveId", achievementId).add("archiveStatus", status).post("gameCenterArchive.php");
}

void AccountActions::CheckPrivacyPolicyStatus(const OkFunc& okFunc) {
  const auto& info = Datas::Instance().getDeviceInfo();
  // World and device are read at the time of the call rather than passed in.
  ActionForm().add("worldid", LoomNet::worldId()).add("udid", info.udid).post("getPrivacyPolicyStatus.php", okFunc);
}

// This method, GetWorldsInfo and GetNewWorld send the same form and differ only in the script they
// name.
void AccountActions::GetNewWorldsInfo(const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().lang().post("worldsInfo.php", okFunc, errorFunc);
}

void AccountActions::GetWorldsInfo(const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().lang().post("myServers.php", okFunc, errorFunc);
}

void AccountActions::GetNewWorld(const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().lang().post("worlds.php", okFunc, errorFunc);
}

// No field is fixed here: the caller's table has to hold everything the script needs to tell one
// request from another.
void AccountActions::ReqNewFteData(const FieldTable& fields, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().addAll(fields).post("fteT.php", okFunc, errorFunc);
}

}  // namespace vellgard
