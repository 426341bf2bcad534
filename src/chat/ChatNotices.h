// The server's notices, as the HUD and the chat show them.
#pragma once

#include "core/Engine.h"
#include "core/Singleton.h"
#include "hud/Notice.h"

namespace vellgard {

class ChatNotices : public engine::Tracked {
 public:
  static ChatNotices& instance() { return PerSession<ChatNotices>::get(); }

  /// Reads them from the seed again.
  void InitChatNotices();
  /// Counts the shown notice's time down.
  void Update(float seconds) {
    if (currentNotice) displaySeconds -= seconds;
  }
  /// The notice that the chat screen's bar shows now; each stays its own seconds, then the next comes, round again.
  Shared<Notice> GetCurrentNotice();
  /// In the order that the server asks for.
  const std::vector<Shared<Notice>>& GetNoticesList();

  Shared<Notice> UrgentNotice;

 private:
  std::optional<std::vector<Shared<Notice>>> notices;
  Shared<Notice> currentNotice;
  double displaySeconds = 0;
};

}  // namespace vellgard
