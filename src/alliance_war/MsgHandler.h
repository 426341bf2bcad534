#pragma once

#include "core/Unbuilt.h"
#include "net/socket/Packet.h"

namespace vellgard {

/// Passes the system connection's siege notices to the alliance war.
class MsgHandler : public PacketHandler<PBOpcode::msg_type> {
 public:
  void Handle(const Payload& /*bytes*/) override { VG_UNBUILT(); }
};

}  // namespace vellgard
