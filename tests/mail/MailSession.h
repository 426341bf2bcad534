// The mail cache of ruler 1001 on world 7, with every model the cache feeds started afresh before and after.
#pragma once

#include "app/Datas.h"
#include "core/RestartEventTrigger.h"

namespace vellgard {

struct MailSession {
  MailSession() {
    RestartEventTrigger::OnRestart();
    Datas::Instance().setTvuid(1001);
    Datas::Instance().setWorldid(7);
  }
  ~MailSession() { RestartEventTrigger::OnRestart(); }
  MailSession(const MailSession&) = delete;
  MailSession& operator=(const MailSession&) = delete;
};

}  // namespace vellgard
