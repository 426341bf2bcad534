// Passes the system connection's siege notices to the alliance war, so that every member's siege list follows the
// troops that join and leave it.
#pragma once

#include "net/socket/Packet.h"

namespace vellgard {

class MsgHandler : public PacketHandler<PBOpcode::msg_type> {
 public:
  void Handle(const Payload& bytes) override;
};

}  // namespace vellgard
