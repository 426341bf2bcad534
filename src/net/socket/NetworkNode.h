#pragma once

#include <variant>

#include "engine/net/TcpConnection.h"
#include "net/socket/Frame.h"

namespace vellgard {

/// One attempt at a connection that carries frames: the transport of the chat, system and push clients.
class NetworkNode {
 public:
  struct Connected {};
  struct Sent {
    std::string label;
  };
  struct Failure {
    std::string from;  ///< The step that failed.
    std::string message;
  };
  using Event = std::variant<Connected, Sent, Packet, Failure>;

  NetworkNode(int receiveBufferSize, int sendBufferSize)
      : receiveBufferSize_(receiveBufferSize), sendBufferSize_(sendBufferSize) {}

  /// Throws `std::invalid_argument` unless `ipAddress` is a literal address.
  void Connect(std::string_view ipAddress, int port);
  void Send(int opcode, std::string_view payload, std::string label);
  bool connected() const { return connection_.connected(); }

  /// The oldest thing that has happened and was not yet taken. A frame that cannot be read (a length that is negative
  /// or over the largest frame, an envelope that does not decode) closes the connection and is its last event, a
  /// `Failure` from "Process"; the packets before it come first.
  std::optional<Event> poll();

 private:
  std::optional<Event> nextEvent();
  std::optional<Packet> nextPacket();

  int receiveBufferSize_;
  int sendBufferSize_;
  engine::TcpConnection connection_;
  FrameReader reader_;
  bool streamBroken_ = false;
  std::string brokenReason_;
  /// A failure waits for the next round of polling, so that the server's last words are handled before it.
  std::optional<Failure> heldFailure_;
  bool packetInThisRound_ = false;
};

/// The push connection uses the same transport.
using NewNetworkNode = NetworkNode;

}  // namespace vellgard
