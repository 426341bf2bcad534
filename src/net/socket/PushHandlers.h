// The handlers that belong to the push connection itself.
#pragma once

#include "net/socket/Packet.h"

namespace vellgard {

class NewSocketNet;

/// The client raises its sign-up event before the handler runs; nothing is left to do.
class NewSignUpHandler : public PacketHandler<NewPBOpcode::signup> {
 public:
  void Handle(const Payload&) override {}
};

/// A heartbeat counts as the reply when it arrives; nothing is left to do.
class NewHeartBeatHandler : public PacketHandler<NewPBOpcode::heartbeat> {
 public:
  void Handle(const Payload&) override {}
};

/// Closes, shows or reconnects, as the server's error asks.
class NewErrorHandler : public PacketHandler<NewPBOpcode::nerror> {
 public:
  explicit NewErrorHandler(NewSocketNet& client) : client_(client) {}
  void Handle(const Payload& bytes) override;

 private:
  NewSocketNet& client_;
};

/// Closes the scouting in progress.
class NewEventRespHandler : public PacketHandler<NewPBOpcode::event_resp> {
 public:
  void Handle(const Payload& bytes) override;
};

class NewMsgNotifyHandler : public PacketHandler<NewPBOpcode::msgMotify> {
 public:
  void Handle(const Payload& bytes) override;
};

}  // namespace vellgard
