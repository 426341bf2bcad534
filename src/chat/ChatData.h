// Chat by polling, for when the chat socket is off.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class Label;

class ChatData : public engine::Tracked {
 public:
  static ChatData& getInstance() { return PerSession<ChatData>::get(); }

  void Init() { VG_UNBUILT(); }
  void Update() { VG_UNBUILT(); }
  void helpInviterItem(const Hash& /*invitation*/) { VG_UNBUILT(); }
  bool isNeedUpdateMainChrom() {
    VG_UNBUILT();
    return false;
  }
  std::vector<Hash> generateMesForMainChrom(Label& /*line*/) {
    VG_UNBUILT();
    return {};
  }
};

}  // namespace vellgard
