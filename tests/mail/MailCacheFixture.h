// The mail cache of ruler 1001 on world 7, and the mails and reports that its tests store.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/JSONParse.h"
#include "mail/MessageDAO.h"
#include "tests/mail/MailSession.h"
#include "tests/support/ScratchDevice.h"

namespace vellgard {

// A time of 0 means 1'700'000'000 plus the id, so a higher id is also a newer mail: mail(5) is
// stamped 1'700'000'005. The subject goes into the JSON as it stands, so it must hold no quotes.
inline Hash mail(int id, bool isSys = false, std::int64_t time = 0, const std::string& subject = "Hello") {
  return JSONParse::Parse(fmt::format(
      R"({{"messageId":{0},"message":"body {0}","boxContent":{{"messageBody":"body {0}","isInvitation":0,
          "destination":"","displayTxt":""}},"isSysbox":{1},"unixTime":{2},"messageRead":0,"messageType":0,
          "subject":"{3}","displayName":"Warden1002","fromUserId":1002}})",
      id, isSys ? 1 : 0, time ? time : 1'700'000'000 + id, subject));
}

// Status 2 counts as unread and status 1 as read.
inline Hash report(int id, int status = 2) {
  return JSONParse::Parse(fmt::format(
      R"({{"marchReportId":{},"reportStatus":{},"marchType":4,"side1PlayerId":1001,"boxContent":{{"winner":1,
          "fght":{{"s1":{{"r1":{{"u2":{{"a0":1200,"a1":1000}}}}}}}}}}}})",
      id, status));
}

// Both ends are included: mails(1, 3) gives ids 1, 2 and 3.
inline std::vector<Hash> mails(int from, int to, bool isSys = false) {
  std::vector<Hash> records;
  for (int id = from; id <= to; ++id) records.push_back(mail(id, isSys));
  return records;
}

inline std::vector<std::string> keysOf(const Hash& page) { return page ? page.keys() : std::vector<std::string>{}; }

class MailCache : public ScratchDevice {
 protected:
  // As a member it is destroyed before the ScratchDevice base, so its closing restart runs while
  // that base still stands.
  MailSession session;

  // The cache ignores calls until it is told that messages are ready.
  MessageDAO& ready() {
    MessageDAO::SetMessageReady();
    return MessageDAO::getInstance();
  }
};

}  // namespace vellgard
