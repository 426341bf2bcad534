#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// One TCP connection. A shared socket thread does the waiting and queues what happened; the owner takes those
/// events on its own thread with `poll`, so no game state is ever touched from the socket thread.
class TcpConnection {
 public:
  struct Event {
    enum class Kind { Connected, Sent, Received, ConnectFailed, SendFailed, ReceiveFailed, PeerClosed };

    Kind kind;
    /// The bytes received, the label of the send that ended, or the text of the failure.
    std::string data;
  };

  static constexpr int kDefaultBufferSize = 8192;

  TcpConnection();
  ~TcpConnection();
  TcpConnection(const TcpConnection&) = delete;
  TcpConnection& operator=(const TcpConnection&) = delete;

  /// Whether the text is a literal IP address; host names are never looked up.
  static bool isAddress(std::string_view text);

  /// Starts connecting. Throws `std::invalid_argument` for a bad address or port.
  void connect(std::string_view address, int port, int receiveBufferSize = kDefaultBufferSize,
               int sendBufferSize = kDefaultBufferSize);

  /// Blocks go out whole and in the order of the calls. Sending without a connection fails with `SendFailed`.
  void send(std::string bytes, std::string label = {});

  /// Ends the connection for good and drops the events not yet taken.
  void close();

  bool connected() const;

  /// The oldest event not yet taken.
  std::optional<Event> poll();

  /// Blocks until no connect or send of any connection is under way, or `limit` of real time has passed.
  static bool settle(std::chrono::milliseconds limit);

  /// The bytes that every connection of the process has sent and received so far: a driver compares them with what its
  /// server counts, to know that nothing is on its way any more. Safe from any thread.
  struct Tally {
    std::uint64_t sent = 0;
    std::uint64_t received = 0;
  };
  static Tally tally();
  /// The bytes that lie in the system's queues of the open connections, unread or not yet on their way, once the socket
  /// thread has finished with all that it had already read. Blocks until that thread answers.
  static std::size_t queuedBytes();
  /// How many connections still read what their peers send, once the socket thread has finished with all that it had
  /// already read: one whose peer has closed it stops counting as its owner's queue takes the news. Blocks until that
  /// thread answers.
  static int reading();

 private:
  class Stream;
  std::shared_ptr<Stream> stream_;
};

}  // namespace engine
