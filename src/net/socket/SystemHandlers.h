// The handlers that belong to the chat and system connection itself.
#pragma once

#include "net/socket/Packet.h"

namespace vellgard {

/// Like every packet, a heartbeat restarts the wait when it arrives; nothing is left to do.
class HeartBeatHandler : public PacketHandler<PBOpcode::heartbeat> {
 public:
  void Handle(const Payload&) override {}
};

/// Closes, shows, signs up again or tells the chat, as the server's error asks.
class ErrorHandler : public PacketHandler<PBOpcode::nerror> {
 public:
  void Handle(const Payload& bytes) override;
};

/// Closes the scouting in progress.
class EventRespHandler : public PacketHandler<PBOpcode::event_resp> {
 public:
  void Handle(const Payload& bytes) override;
};

}  // namespace vellgard
