// Chat over the chat socket.
#pragma once

#include <string>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class Label;

class SocketConnect : public engine::Tracked {
 public:
  static SocketConnect& getInstance() { return PerSession<SocketConnect>::get(); }

  bool Init() {
    VG_UNBUILT();
    return true;
  }
  void RegistUser(int /*worldId*/, int /*userId*/, const std::string& /*name*/, int /*allianceId*/) { VG_UNBUILT(); }
  void Run() { VG_UNBUILT(); }
  void Update() { VG_UNBUILT(); }
  void Close() { VG_UNBUILT(); }
  void AddNetError() { VG_UNBUILT(); }
  bool m_bInitOK = false;
  void AddChatError(int /*code*/) { VG_UNBUILT(); }
  bool isNeedUpdateMainchrom() {
    VG_UNBUILT();
    return false;
  }
  std::vector<Hash> generateMesForMainChrom(Label& /*line*/) {
    VG_UNBUILT();
    return {};
  }
  void RenameUser(const std::string& /*name*/) { VG_UNBUILT(); }
  void SendRenameMessage() { VG_UNBUILT(); }
};

}  // namespace vellgard
