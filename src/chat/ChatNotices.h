// The server's notices, as the HUD and the chat show them.
#pragma once

#include "core/Engine.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"
#include "hud/Notice.h"

namespace vellgard {

class ChatNotices : public engine::Tracked {
 public:
  static ChatNotices& instance() { return PerSession<ChatNotices>::get(); }

  /// Reads them from the seed again.
  void InitChatNotices();
  void Update(float /*seconds*/) { VG_UNBUILT(); }
  /// In the order that the server asks for.
  const std::vector<Shared<Notice>>& GetNoticesList();

  Shared<Notice> UrgentNotice;

 private:
  std::optional<std::vector<Shared<Notice>>> notices;
};

}  // namespace vellgard
