/*
 * Names the caller's values and posts them to the mail and report endpoints. Several calls share
 * getEmail.php and are told apart by `requestType`, which is either set here or given by the
 * caller. Actions on chosen letters go through one helper, which sets the fixed fields itself. The
 * list of march reports is the exception to the pattern: it reads `param` by index, because its
 * later values are optional.
 */
#include "net/http/actions/MailActions.h"

#include "core/Global.h"
#include "net/http/ActionForm.h"

namespace vellgard {

namespace {

// Reading, deleting and emptying a box's letters are one kind of request to the mail endpoint, told apart by the
// action and followed by the caller's fields.
void postActionOnMessages(const Params& param, const char* action, std::initializer_list<std::string_view> fields,
                          const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // The two fixed fields are added by name, so `param` holds only the values named in `fields`, in
  // that order.
  ActionForm(param)
      .add("requestType", "ACTION_ON_MESSAGES")
      .add("selectedAction", action)
      .take(fields)
      .post("getEmail.php", okFunc, errorFunc);
}

}  // namespace

void MailActions::reqNewShowMarchReportsList(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm form;
  // The first value is required, so `param` must not be empty; the following ones are looked at
  // only if the list is long enough.
  form.add("maxMailId", Global::INT32(param.at(0))).lang();
  // Values are found by position, so a caller who wants `minMailId` but no group must still fill
  // position 1. With 500, "-1", 20 the form gets maxMailId=500 and minMailId=20, and no group.
  if (param.size() > 2) form.add("minMailId", Global::INT32(param[2]));
  // The test is made on the text form of the value; "-1" leaves the field out altogether instead
  // of sending it.
  if (param.size() > 1 && param[1].toString() != "-1") form.add("group", param[1]);
  if (param.size() > 3) form.add("fetchLadderReport", param[3]);
  form.post("getReport.php", okFunc, errorFunc);
}

// Pages by mail ids and sends the language, whereas `reqShowList` asks the same endpoint by page
// number and sends no language.
void MailActions::reqNewShowList(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param)
      .take({"requestType", "boxType", "maxmailid", "minmailid"})
      .lang()
      .post("getEmail.php", okFunc, errorFunc);
}

void MailActions::reqSend(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"emailTo", "subject", "message", "requestType"}).post("sendeEmail.php", okFunc, errorFunc);
}

// Posts the report id to closePlayerCity.php; the call below sends the same single field to ask
// for the city's state.
void MailActions::reqSendReportID(int reportId, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().add("reportId", reportId).post("closePlayerCity.php", okFunc, errorFunc);
}

void MailActions::reqrCityState(int reportId, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().add("reportId", reportId).post("getPlayerCityState.php", okFunc, errorFunc);
}

void MailActions::reqShowList(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"requestType", "boxType", "pageNo"}).post("getEmail.php", okFunc, errorFunc);
}

void MailActions::reqView(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"messageId", "requestType"}).post("getEmail.php", okFunc, errorFunc);
}

void MailActions::reqDeleteMessage(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  postActionOnMessages(param, "delete", {"selectedMessageIds", "boxType"}, okFunc, errorFunc);
}

void MailActions::reqMarkMessagesRead(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  postActionOnMessages(param, "read", {"selectedMessageIds", "boxType"}, okFunc, errorFunc);
}

// Sends the box and an upper mail id in place of a list of ids, so the caller needn't know which
// letters the box holds.
void MailActions::reqEmptyMessages(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  postActionOnMessages(param, "empty", {"boxType", "maxmailid"}, okFunc, errorFunc);
}

// Does not use the helper above, as the action comes from the caller and the endpoint is
// blockUser.php. `selectedAction` is therefore the first value of `param` here.
void MailActions::reqAction(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param)
      .add("requestType", "ACTION_ON_MESSAGES")
      .take({"selectedAction", "selectedMessageIds", "boxType"})
      .post("blockUser.php", okFunc, errorFunc);
}

void MailActions::reqViewMarchReport(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"rid", "side"}).post("fetchReport.php", okFunc, errorFunc);
}

// Both id lists go out in one request, and only their order in `param` tells them apart.
// `reqDeleteCheckedReports` uses the same order, so one `param` fits both.
void MailActions::reqMarkCheckedReportsAsRead(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"s0rids", "s1rids"}).post("readCheckedReports.php", okFunc, errorFunc);
}

void MailActions::reqDeleteCheckedReports(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"s0rids", "s1rids"}).post("deleteCheckedReports.php", okFunc, errorFunc);
}

}  // namespace vellgard
