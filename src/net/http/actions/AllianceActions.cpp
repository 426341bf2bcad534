/*
 * Builds the alliance requests and posts them with the caller's callbacks, keeping no state of its
 * own. Three styles occur: wall and glory calls take named entries from param, the settings and
 * help calls add typed arguments one by one, and the donation, rank, buff and shop calls pass on a
 * whole FieldTable. In the last style the caller's table must itself say which operation is meant,
 * since no field is fixed here.
 */
#include "net/http/actions/AllianceActions.h"

#include "net/http/ActionForm.h"

namespace vellgard {

void AllianceActions::reqGetAllianceWallText(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"type"}).lang().post("alliancewall.php", okFunc, errorFunc);
}

void AllianceActions::reqSendWallText(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"type", "message"}).lang().post("alliancewall.php", okFunc, errorFunc);
}

// Sends the same three fields to the same script as reqEditAllianceWallText, so only the value of
// type can tell a notice from a wall text. The caller has to supply the right one.
void AllianceActions::reqEditAllianceNotice(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"type", "message", "messageId"}).lang().post("alliancewall.php", okFunc, errorFunc);
}

void AllianceActions::reqDelAllianceWallText(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"type", "messageId"}).lang().post("alliancewall.php", okFunc, errorFunc);
}

void AllianceActions::reqEditAllianceWallText(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"type", "messageId", "message"}).lang().post("alliancewall.php", okFunc, errorFunc);
}

void AllianceActions::reqEditAllianceName(int allianceId, const std::string& name, const OkFunc& okFunc,
                                          const ErrorFunc& errorFunc) {
  ActionForm().add("allianceId", allianceId).add("name", name).post("changeAllianceName.php", okFunc, errorFunc);
}

void AllianceActions::UpdateAllianceDes(int allianceId, const std::string& description, const OkFunc& okFunc) {
  ActionForm()
      .add("allianceId", allianceId)
      .lang()
      .add("description", description)
      .post("changeAllianceDescription.php", okFunc);
}

// No alliance id is sent, unlike the name and description changes. mightLimit stays 64 bits wide
// up to the form.
void AllianceActions::UpdateAllianceMatch(int levelLimit, std::int64_t mightLimit, const OkFunc& okFunc) {
  ActionForm().add("levelLimit", levelLimit).add("mightLimit", mightLimit).post("allianceSetJoinLimit.php", okFunc);
}

void AllianceActions::GetAllianceInfo(int allianceId, const OkFunc& okFunc, const ErrorFunc& errorFunc,
                                      bool forceNoConnectMenu) {
  ActionForm().add("allianceId", allianceId).post("getAllianceInfo.php", okFunc, errorFunc, forceNoConnectMenu);
}

void AllianceActions::reqAllianceGlory(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"searchString", "page"}).post("allianceGetGloryInfo.php", okFunc, errorFunc);
}

void AllianceActions::AllianceResourceRequest(int cityId, const std::vector<std::int64_t>& res, const OkFunc& okFunc) {
  ActionForm form;
  form.add("action", "sent").add("fromCityId", cityId).add("requestType", 1);
  // The index in res becomes the field name: {500, 0, 20} is added as gold=500, r1=0, r2=20. The
  // loop does not skip zeros, and reordering res would credit amounts to other resources. An empty
  // res adds no amounts, leaving just the fixed fields.
  for (std::size_t id = 0; id < res.size(); ++id) form.add(id == 0 ? "gold" : fmt::format("r{}", id), res[id]);
  form.post("allianceRequest.php", okFunc);
}

// requestType 0 marks a call for reinforcement, where AllianceResourceRequest sends 1 to the same
// script with the same action.
void AllianceActions::AllianceReinforceRequest(int cityId, const OkFunc& okFunc) {
  ActionForm()
      .add("action", "sent")
      .add("fromCityId", cityId)
      .add("requestType", 0)
      .post("allianceRequest.php", okFunc);
}

void AllianceActions::AlianceDonate(const FieldTable& fields, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().addAll(fields).lang().post("alliancePoint.php", okFunc, errorFunc);
}

// Claiming is the same post as AlianceDonate; only the contents of fields differ, so a change to
// that method changes this one and AllianceDonateRank too.
void AllianceActions::ClaimAlliancePoint(const FieldTable& fields, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  AlianceDonate(fields, okFunc, errorFunc);
}

void AllianceActions::AllianceDonateRank(const FieldTable& fields, const OkFunc& okFunc) {
  AlianceDonate(fields, okFunc);
}

// Goes to allianceRank.php, while AllianceDonateRank stays on the donation script; the two tables
// are not interchangeable.
void AllianceActions::ResourceSendRank(const FieldTable& fields, const OkFunc& okFunc) {
  ActionForm().addAll(fields).lang().post("allianceRank.php", okFunc);
}

void AllianceActions::AllianceBuff(const FieldTable& fields, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().addAll(fields).lang().post("allianceBuff.php", okFunc, errorFunc);
}

void AllianceActions::AllianceShop(const FieldTable& fields, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().addAll(fields).lang().post("allianceShop.php", okFunc, errorFunc);
}

}  // namespace vellgard
