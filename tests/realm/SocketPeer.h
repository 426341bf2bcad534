#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "realm/server/Packets.h"

namespace realm {

/// A blocking connection to one of the realm's sockets.
class Peer {
 public:
  /// From `from`, another of the machine's own addresses, when given.
  explicit Peer(int port, const char* from = nullptr) {
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    const timeval patience{.tv_sec = 10};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    if (from) {
      sockaddr_in own{AF_INET, 0, {}};
      inet_pton(AF_INET, from, &own.sin_addr);
      EXPECT_EQ(bind(socket_, reinterpret_cast<const sockaddr*>(&own), sizeof own), 0);
    }
    EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  }
  ~Peer() { close(socket_); }

  void send(const std::string& bytes) { ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  /// Shorter when the realm has closed the connection.
  std::string receive(std::size_t size) {
    std::string bytes(size, '\0');
    bytes.resize(std::max<ssize_t>(0, recv(socket_, bytes.data(), size, MSG_WAITALL)));
    return bytes;
  }
  /// One frame with its length.
  std::string receiveFrame() {
    std::string length = receive(4);
    if (length.size() < 4) return length;
    std::size_t size = 0;
    for (const unsigned char byte : length) size = size << 8 | byte;
    return length + receive(size);
  }
  /// The heartbeat's echo shows that the sign-up has been taken, and has had no reply of its own.
  void signUp(int playerId) {
    const std::string heartbeat = packets::frame(packets::Heartbeat, {});
    send(packets::frame(packets::SignUp, packets::encode("wrs_packet.signup", {{"playerid", playerId}})) + heartbeat);
    EXPECT_EQ(receive(heartbeat.size()), heartbeat);
  }

 private:
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

}  // namespace realm
