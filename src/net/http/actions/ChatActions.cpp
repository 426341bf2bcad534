/*
 * Posts chat, report and alliance help requests as forms. A Params list carries no names, so the
 * take and skip calls name its values by position; the one-to-one chat methods get a table that
 * already holds its names. Nothing is kept between calls.
 */
#include "net/http/actions/ChatActions.h"

#include "core/Global.h"
#include "net/http/ActionForm.h"

namespace vellgard {
namespace {

/// Stand in the recipient's place and tell how the rest of a chat line's parameters is laid out.
enum RecipientMarker { kEveryone = -3, kByName = -5 };

}  // namespace

void ChatActions::reqGetChat(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param)
      .take({"ctype", "ctypeId", "curNewest1", "curNewest2", "curNewest3", "curNewest5", "sid"})
      .post("getChat.php", okFunc, errorFunc);
}

void ChatActions::reqSendChat(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc,
                              const std::string& addition) {
  ActionForm form(param);
  // The subtype is 1 only when addition is exactly "alliance_boss"; any other text gives 0.
  form.take({"ctype"}).add("additionalInfo", addition).add("subtype", addition == "alliance_boss" ? 1 : 0).lang();
  // Read by index, which does not consume the value, so each branch below still has to step past
  // it. For ctype, -5, name, comment the skip passes -5 and name is taken next; for ctype,
  // recipient, filler, comment the filler is skipped. Either way comment is the next value.
  const int marker = Global::INT32(param.at(1));
  if (marker == kEveryone)
    form.skip();
  else if (marker == kByName)
    form.skip().take({"name"});
  else
    form.take({"recipient"}).skip();
  form.take({"comment", "ctypeId", "nm", "sid"}).post("sendChat.php", okFunc, errorFunc);
}

void ChatActions::reqReportUser(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm(param).take({"userId", "ctype", "chatId"}).post("reportUserComments.php", okFunc, errorFunc);
}

void ChatActions::reqGiveHelp(const Params& param, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // dstype is read by index because it goes into the form before did and dlv, although it comes
  // after them in the list.
  ActionForm(param)
      .add("htype", "giveHelp")
      .take({"inviterId", "cid", "dtype"})
      .add("dstype", param.at(5))
      .take({"did", "dlv"})
      .post("allianceHelp.php", okFunc, errorFunc);
}

void ChatActions::reqGetOne2OneChat(const FieldTable& fields, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  ActionForm().addAll(fields).post("privatechat.php", okFunc, errorFunc);
}

void ChatActions::reqSendOne2OneChat(const FieldTable& fields, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  // Sends the same request as reading does, so only the fields the caller put in the table tell
  // the two apart.
  reqGetOne2OneChat(fields, okFunc, errorFunc);
}

void ChatActions::reqGetConversationDatas(const FieldTable& fields, const OkFunc& okFunc, const ErrorFunc& errorFunc) {
  reqGetOne2OneChat(fields, okFunc, errorFunc);
}

void ChatActions::reqDeleteConversationDatas(const FieldTable& fields, const OkFunc& okFunc,
                                             const ErrorFunc& errorFunc) {
  reqGetOne2OneChat(fields, okFunc, errorFunc);
}

}  // namespace vellgard
