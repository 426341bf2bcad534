#pragma once

#include "net/http/Request.h"

namespace vellgard {

/// Server actions of the polled chat. Reached through `LoomNet`.
class ChatActions {
 public:
  /// param: ctype, ctypeId, curNewest1, curNewest2, curNewest3, curNewest5, sid.
  static void reqGetChat(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: ctype; then -3, or -5 and a name, or a recipient and a filler; then comment, ctypeId, nm, sid.
  static void reqSendChat(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {},
                          const std::string& addition = {});
  /// param: userId, ctype, chatId.
  static void reqReportUser(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: inviterId, cid, dtype, did, dlv, dstype.
  static void reqGiveHelp(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void reqGetOne2OneChat(const FieldTable& fields, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void reqSendOne2OneChat(const FieldTable& fields, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void reqGetConversationDatas(const FieldTable& fields, const OkFunc& okFunc = {},
                                      const ErrorFunc& errorFunc = {});
  static void reqDeleteConversationDatas(const FieldTable& fields, const OkFunc& okFunc = {},
                                         const ErrorFunc& errorFunc = {});
};

}  // namespace vellgard
