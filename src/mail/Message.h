// Downloads mail and reports.
#pragma once

#include <functional>

#include "core/Engine.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class Message : public engine::Tracked {
 public:
  static Message& getInstance() { return PerSession<Message>::get(); }

  void DownLoadInboxs(bool /*isSys*/, const std::function<void()>& /*callback*/) { VG_UNBUILT(); }
  void DownLoadOutboxs(const std::function<void()>& /*callback*/) { VG_UNBUILT(); }
  void DownLoadReports(const std::function<void()>& /*callback*/) { VG_UNBUILT(); }
  void DownLoadReports(bool /*isLadderWar*/, const std::function<void()>& /*callback*/) { VG_UNBUILT(); }

  struct Statistics {
    int UnreadCount() const {
      VG_UNBUILT();
      return 0;
    }
  };
  Statistics MessageStatistics;
};

}  // namespace vellgard
