#pragma once

#include "net/http/Request.h"

namespace vellgard {

/// Server actions of mail and battle reports. Reached through `LoomNet`.
class MailActions {
 public:
  /// param: maxMailId[, group ("-1" for none)[, minMailId[, fetchLadderReport]]].
  static void reqNewShowMarchReportsList(const Params& param, const OkFunc& okFunc = {},
                                         const ErrorFunc& errorFunc = {});
  /// param: requestType, boxType, maxmailid, minmailid.
  static void reqNewShowList(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: emailTo, subject, message, requestType.
  static void reqSend(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void reqSendReportID(int reportId, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  static void reqrCityState(int reportId, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: requestType, boxType, pageNo.
  static void reqShowList(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: messageId, requestType.
  static void reqView(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: selectedMessageIds, boxType.
  static void reqDeleteMessage(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: selectedMessageIds, boxType. Marks them read, as the ruler's other devices then hear.
  static void reqMarkMessagesRead(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: boxType, maxmailid. Deletes the box's mail up to that id.
  static void reqEmptyMessages(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: selectedAction, selectedMessageIds, boxType.
  static void reqAction(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: rid, side.
  static void reqViewMarchReport(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
  /// param: s0rids, s1rids.
  static void reqMarkCheckedReportsAsRead(const Params& param, const OkFunc& okFunc = {},
                                          const ErrorFunc& errorFunc = {});
  /// param: s0rids, s1rids.
  static void reqDeleteCheckedReports(const Params& param, const OkFunc& okFunc = {}, const ErrorFunc& errorFunc = {});
};

}  // namespace vellgard
