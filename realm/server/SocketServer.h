#pragma once

#include <cstdint>
#include <memory>

#include "realm/World.h"
#include "realm/server/Packets.h"

namespace realm {

class Service;

/// A packet that a client sent, with the fields of its message.
struct Received {
  packets::Channel channel = packets::Channel::Push;
  int opcode = 0;
  Json fields;
};

/// The push socket and the chat socket, on one thread, which also lets due events happen once a second.
/// Sign-ups carry no credential: each is taken only from where its player signed in, and both listen on the loopback
/// address only.
class SocketServer {
 public:
  /// Listens on the ports asked for, or on any free ones where those are 0 or taken.
  explicit SocketServer(Service& service, int pushPort = 0, int chatPort = 0);
  ~SocketServer();

  /// `ticking` lets due events happen once a second of the machine's time; without it they wait for the next request or
  /// `Console::tick`.
  void start(bool ticking);
  int pushPort() const;
  int chatPort() const;

  /// Throws when the message does not fit its opcode. Any thread may call these three.
  void send(const Push& push, packets::Channel channel = packets::Channel::Push);
  /// How many connections have signed up. Waits until everything sent so far has been written.
  int listeners(packets::Channel channel);
  void disconnectAll();
  /// Writes bytes that need not be frames to every signed-up connection of the channel, as another program that
  /// answered at its port would.
  void sendBytes(std::string bytes, packets::Channel channel = packets::Channel::Push);
  /// What the clients have sent since the last call, oldest first. Only the latest thousand are kept.
  std::vector<Received> takeReceived();
  /// The heap that the packets kept for `takeReceived` hold.
  std::size_t heldBytes();

  /// The bytes read from all connections and taken in so far, those written to them, and the pushes that wait to be
  /// sent: what a client in the same process has sent and received tells from them whether anything is on its way.
  struct Tally {
    std::uint64_t read = 0;
    std::uint64_t written = 0;
    int unsent = 0;
  };
  Tally tally() const;
  /// The bytes that lie in the system's queues of the open connections, unread or not yet on their way, once the
  /// thread has finished with all that it had already read: none means that nothing more arrives but what a client
  /// sends next, and what a tally still misses went into a connection that had closed.
  std::size_t queuedBytes();
  /// The connections that are open, and those that wait to be accepted, once the thread has run all that was posted to
  /// it before.
  int openConnections();

 private:
  class Hub;
  std::unique_ptr<Hub> hub_;
};

}  // namespace realm
