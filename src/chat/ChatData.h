// Chat by polling, for when the chat socket is off.
#pragma once

#include "core/Engine.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class ChatData : public engine::Tracked {
 public:
  static ChatData& getInstance() { return PerSession<ChatData>::get(); }

  void Init() { VG_UNBUILT(); }
  void Update() { VG_UNBUILT(); }
};

}  // namespace vellgard
