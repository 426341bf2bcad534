#pragma once

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <utility>

namespace vellgard {

/// The server's end of one TCP connection at a time, driven step by step from the test's own thread.
class LoopbackPeer {
 public:
  static constexpr int kPatienceMs = 10'000;

  LoopbackPeer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, generic, size) || listen(listener_, SOMAXCONN) || getsockname(listener_, generic, &size))
      throw std::runtime_error("No loopback port");
    port_ = ntohs(address.sin_port);
  }
  ~LoopbackPeer() {
    hangUp();
    close(listener_);
  }
  LoopbackPeer(const LoopbackPeer&) = delete;
  LoopbackPeer& operator=(const LoopbackPeer&) = delete;

  int port() const { return port_; }
  bool hasCaller() const { return readable(listener_, 0); }
  bool hasBytes() const { return readable(connection_, 0); }

  bool accept() {
    hangUp();
    if (readable(listener_, kPatienceMs)) connection_ = ::accept(listener_, nullptr, nullptr);
    return connection_ >= 0;
  }

  /// What has arrived, waiting for it if need be; empty once the client has closed.
  std::string read() const {
    std::string bytes(1 << 16, '\0');
    const auto count = readable(connection_, kPatienceMs) ? recv(connection_, bytes.data(), bytes.size(), 0) : 0;
    bytes.resize(count > 0 ? count : 0);
    return bytes;
  }

  void write(std::string_view bytes) const { send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  void hangUp() {
    if (connection_ >= 0) close(std::exchange(connection_, -1));
  }

 private:
  static bool readable(int descriptor, int waitMs) {
    pollfd watched{descriptor, POLLIN, 0};
    return poll(&watched, 1, waitMs) > 0;
  }

  int listener_;
  int connection_ = -1;
  int port_ = 0;
};

/// Repeats `step` until `done` holds; false if it never does.
bool eventually(auto step, auto done) {
  for (int waitedMs = 0; waitedMs < LoopbackPeer::kPatienceMs && !done(); ++waitedMs) {
    step();
    usleep(1000);
  }
  return done();
}

}  // namespace vellgard
