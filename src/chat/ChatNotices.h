// The server's notices in the chat.
#pragma once

#include "core/Engine.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class ChatNotices : public engine::Tracked {
 public:
  static ChatNotices& instance() { return PerSession<ChatNotices>::get(); }

  void InitChatNotices() { VG_UNBUILT(); }
  void Update(float /*seconds*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
