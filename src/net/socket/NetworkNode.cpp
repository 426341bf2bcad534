/*
 * Turns the bytes of one TCP connection into typed events, which the owner takes by calling `poll`
 * until it returns nothing. Received bytes go to the frame reader, and its complete frames come
 * out as packets before the connection is asked for more. Failed steps and unreadable frames
 * become a `Failure`. State kept between calls records whether the current round has yielded a
 * packet and holds a failure that must wait for the next round.
 */
#include "net/socket/NetworkNode.h"

#include <utility>

namespace vellgard {

void NetworkNode::Connect(std::string_view ipAddress, int port) {
  connection_.connect(ipAddress, port, receiveBufferSize_, sendBufferSize_);
}

void NetworkNode::Send(int opcode, std::string_view payload, std::string label) {
  connection_.send(encodeFrame(opcode, payload), std::move(label));
}

std::optional<NetworkNode::Event> NetworkNode::poll() {
  if (heldFailure_) return *std::exchange(heldFailure_, std::nullopt);

  std::optional<Event> event = nextEvent();
  // Holding the failure leaves `event` empty, which ends the round: for two packets and a failure,
  // the calls return both packets, then nothing, and the next round begins with the failure.
  if (event && packetInThisRound_ && std::holds_alternative<Failure>(*event))
    heldFailure_ = std::get<Failure>(*std::exchange(event, std::nullopt));
  packetInThisRound_ = event && (packetInThisRound_ || std::holds_alternative<Packet>(*event));
  return event;
}

std::optional<NetworkNode::Event> NetworkNode::nextEvent() {
  using Kind = engine::TcpConnection::Event::Kind;
  while (!streamBroken_) {
    if (auto packet = nextPacket()) return std::move(*packet);
    // `nextPacket` may have just set the flag. The reason is reported once here; later calls skip
    // the loop and return nothing.
    if (streamBroken_) return Failure{"Process", std::exchange(brokenReason_, {})};
    auto event = connection_.poll();
    if (!event) return std::nullopt;
    switch (event->kind) {
      case Kind::Received:
        reader_.append(event->data);
        break;
      case Kind::Connected:
        return Connected{};
      case Kind::Sent:
        return Sent{std::move(event->data)};
      case Kind::ConnectFailed:
        return Failure{"EndConnect", std::move(event->data)};
      case Kind::SendFailed:
        return Failure{"EndSend", std::move(event->data)};
      case Kind::ReceiveFailed:
        return Failure{"EndReceive", std::move(event->data)};
      case Kind::PeerClosed:
        return Failure{"ReceiveCallback", "Receive bytes size must bigger than 0."};
    }
  }
  return std::nullopt;
}

std::optional<Packet> NetworkNode::nextPacket() {
  try {
    return reader_.next();
  } catch (const SocketError& failure) {
    // Nothing behind a frame that cannot be read can be trusted: the connection ends here, as if the peer had closed
    // it, and its owner connects again.
    streamBroken_ = true;
    brokenReason_ = failure.what();
    reader_ = {};
    connection_.close();
    return std::nullopt;
  }
}

}  // namespace vellgard
