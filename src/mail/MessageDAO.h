// The device's copy of mail and reports.
#pragma once

#include "core/Engine.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class MessageDAO : public engine::Tracked {
 public:
  static MessageDAO& getInstance() { return PerSession<MessageDAO>::get(); }

  void SetMessageReady() { VG_UNBUILT(); }
  void ClearAllDB() { VG_UNBUILT(); }
};

}  // namespace vellgard
