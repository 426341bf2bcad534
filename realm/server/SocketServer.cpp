#include "realm/server/SocketServer.h"

#include <fmt/format.h>
#include <asio.hpp>
#include <atomic>
#include <deque>
#include <future>
#include <list>
#include <mutex>
#include <thread>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>

#include "realm/Refusal.h"
#include "realm/features/Chat.h"
#include "realm/server/Service.h"

namespace realm {
namespace {

using asio::ip::tcp;
using packets::Channel;

constexpr std::size_t kLengthSize = 4;
constexpr std::size_t kLargestFrame = 64 * 1024;
constexpr std::size_t kKeptPackets = 1000;
/// The code of a whisper to a name that nobody has.
constexpr int kNoSuchPlayer = 9802;

struct Connection {
  tcp::socket socket;
  Channel channel;
  std::atomic<std::uint64_t>& written;  ///< The server's count of the bytes written to all its connections.
  std::array<char, 4096> block{};
  std::string pending;
  int playerId = 0;  ///< 0 until it has signed up.

  /// Never blocks: a client that has let the system's buffer fill up is cut off.
  void write(const std::string& frame) {
    asio::error_code error;
    asio::write(socket, asio::buffer(frame), error);
    if (error) return close();
    written += frame.size();
  }

  void close() {
    asio::error_code ignored;
    socket.close(ignored);
  }
};

std::size_t announcedLength(std::string_view bytes) {
  std::size_t length = 0;
  for (const unsigned char byte : bytes.substr(0, kLengthSize)) length = length << 8 | byte;
  return length;
}

/// A door on the loopback address at that port, or at any free one when the port is 0 or another program holds it.
tcp::acceptor door(asio::io_context& io, int port) {
  if (port > 0) {
    tcp::acceptor wanted(io);
    asio::error_code failed;
    const tcp::endpoint at{asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(port)};
    wanted.open(at.protocol(), failed);
    if (!failed) wanted.set_option(tcp::acceptor::reuse_address(true), failed);
    if (!failed) wanted.bind(at, failed);
    if (!failed) wanted.listen(asio::socket_base::max_listen_connections, failed);
    if (!failed) return wanted;
  }
  return tcp::acceptor(io, {asio::ip::address_v4::loopback(), 0});
}

}  // namespace

class SocketServer::Hub {
 public:
  Hub(Service& service, int pushPort, int chatPort)
      : pushDoor(door(io, pushPort)), chatDoor(door(io, chatPort)), service_(service) {}

  ~Hub() {
    io.stop();
    if (thread_.joinable()) thread_.join();
  }

  void start(bool ticking) {
    accept(pushDoor, Channel::Push);
    accept(chatDoor, Channel::Chat);
    if (ticking) tickLater();
    thread_ = std::thread([this] { io.run(); });
  }

  template <class Filter>
  void broadcast(Channel channel, const std::string& frame, Filter wants) {
    for (Connection& connection : connections)
      if (connection.channel == channel && connection.playerId != 0 && wants(connection)) connection.write(frame);
  }

  asio::io_context io;
  tcp::acceptor pushDoor;
  tcp::acceptor chatDoor;
  std::list<Connection> connections;
  std::mutex receivedMutex;
  std::deque<Received> received;  ///< What the clients have sent, taken by the console.
  std::atomic<std::uint64_t> bytesRead = 0, bytesWritten = 0;
  std::atomic<int> unsent = 0;  ///< Sends posted to the thread that it has not run yet.

 private:
  using Handle = std::list<Connection>::iterator;

  void tickLater() {
    timer_.expires_after(std::chrono::seconds(1));
    timer_.async_wait([this](asio::error_code) {
      try {
        service_.tick();
      } catch (const std::exception& error) {
        service_.report(error.what());
      }
      tickLater();
    });
  }

  void accept(tcp::acceptor& door, Channel channel) {
    door.async_accept([this, &door, channel](asio::error_code error, tcp::socket socket) {
      if (!error) {
        socket.set_option(tcp::no_delay(true), error);
        socket.non_blocking(true, error);
        read(connections.insert(connections.end(), {std::move(socket), channel, bytesWritten}));
      }
      accept(door, channel);
    });
  }

  void read(Handle connection) {
    connection->socket.async_read_some(asio::buffer(connection->block), [this, connection](auto error, auto size) {
      connection->pending.append(connection->block.data(), size);
      const bool open = !error && takeFrames(*connection);
      // Counted once whatever the bytes asked for has been done, and written.
      bytesRead += size;
      if (open) return read(connection);
      connections.erase(connection);
    });
  }

  /// False when the peer does not speak the protocol.
  bool takeFrames(Connection& connection) {
    try {
      while (connection.pending.size() >= kLengthSize) {
        const std::size_t length = announcedLength(connection.pending);
        if (length > kLargestFrame) return false;
        if (connection.pending.size() < kLengthSize + length) break;
        const Json envelope = packets::decode("PBPacket", connection.pending.substr(kLengthSize, length));
        connection.pending.erase(0, kLengthSize + length);
        receive(connection, static_cast<int>(integer(envelope, "Opcode")), text(at(envelope, "Data")));
        if (!connection.socket.is_open()) return false;
      }
      return true;
    } catch (const std::exception& error) {
      service_.report(std::string("socket: ") + error.what());
      return false;
    }
  }

  void receive(Connection& sender, int opcode, const std::string& payload) {
    record(sender.channel, opcode, payload);
    if (opcode == packets::Heartbeat) return sender.write(packets::frame(opcode, {}));
    if (opcode == packets::SignUp) {
      if (!signUp(sender, payload)) sender.close();
      return;
    }
    const bool isChat = opcode == packets::ChatLine || opcode == packets::Rename;
    if (isChat && sender.channel == Channel::Chat && sender.playerId != 0) relay(sender, opcode, payload);
  }

  /// Never answered: the chat client has no handler for a reply. A sign-up carries no credential, so it is taken only
  /// from the address that its player last signed in from over HTTP; any other is cut off, and so is one for a player
  /// who has never signed in, such as a lord whom the realm plays itself.
  /// False when it was not taken.
  bool signUp(Connection& connection, const std::string& payload) {
    const Json identity = packets::decode(packets::typeOf(connection.channel, packets::SignUp), payload);
    asio::error_code error;
    const std::string from = connection.socket.remote_endpoint(error).address().to_string();
    if (error) return false;
    bool taken = false;
    service_.transact([&](World& world) {
      Player& player = world.player(static_cast<int>(integer(identity, "playerid")));
      const Json& signedInFrom = at(player.own("session"), "address");
      if (!signedInFrom.is_string() || signedInFrom.get<std::string>() != from) {
        service_.report(
            fmt::format("socket: a sign-up for player {} from {}, where he has not signed in", player.id(), from));
        return;
      }
      taken = true;
      connection.playerId = player.id();
      if (connection.channel == Channel::Push) runHooks(&Feature::connected, player);
    });
    return taken;
  }

  /// A line is stored, under the sender's own name, before anybody hears it; a line that the rules refuse goes
  /// nowhere, and its sender is told why. Only a boss invitation comes back to its sender, whose client shows his other
  /// lines as he sends them. Whatever names the author is the realm's: a client cannot speak as anybody else.
  void relay(Connection& sender, int opcode, const std::string& payload) {
    Json line = packets::decode(packets::typeOf(Channel::Chat, opcode), payload);
    if (integer(line, opcode == packets::Rename ? "playerid" : "senderid") != sender.playerId) return;
    if (opcode == packets::Rename) {
      // The name heard is the one that the realm holds, which a successful rename has already set.
      service_.transact([&](World& world) { line["nick"] = world.player(sender.playerId).name(); });
      return broadcast(Channel::Chat,
                       packets::frame(opcode, packets::encode(packets::typeOf(Channel::Chat, opcode), line)),
                       [&](const Connection& other) { return other.playerId != sender.playerId; });
    }
    std::map<std::string, std::string> pairs;
    for (const Json& pair : at(line, "extattr")) pairs.emplace(text(at(pair, "key")), text(at(pair, "val")));
    const std::string& type = pairs["type"];
    const int channel = type == "whisper" ? 3 : type == "alliance" ? 2 : type == "officer" ? 5 : 1;
    if (channel == 1 && !type.empty() && type != "globle") return;
    Amount receiver = 0;
    // Of a line to the alliance or its officers: who may hear it now, whatever alliance a connection signed up with.
    std::vector<int> readers;
    Amount alliance = 0;
    try {
      service_.transact([&](World& world) {
        Player& author = world.player(sender.playerId);
        line["sendernick"] = author.name();
        const Json recipient = addChatLine(world, author,
                                           {.channel = channel,
                                            .text = text(at(line, "msg")),
                                            .tag = pairs["additionalInfo"],
                                            .toName = pairs["privateuserName"]});
        if (channel == 3) receiver = recipient.get<std::string>().empty() ? -1 : std::stoll(text(recipient));
        for (auto& [key, value] : authorPairs(author)) pairs[key] = value;
        if (channel == 2 || channel == 5) {
          readers = allianceReaders(world, author, channel);
          alliance = integer(author.seed(), "player.allianceId");
        }
      });
    } catch (const Refusal& refusal) {
      return tellSender(sender, refusal.code());
    } catch (const std::exception&) {
      return;
    }
    // Nobody has the name that the whisper gives.
    if (receiver < 0) return tellSender(sender, kNoSuchPlayer);
    line["extattr"] = Json::array();
    for (const auto& [key, value] : pairs) line["extattr"].push_back({{"key", key}, {"val", value}});
    if (channel == 3) line["receiverid"] = receiver;
    if (alliance != 0) line["channelid"] = alliance;
    const bool echo = pairs["additionalInfo"] == "alliance_boss";
    const std::string frame = packets::frame(opcode, packets::encode(packets::typeOf(Channel::Chat, opcode), line));
    broadcast(Channel::Chat, frame, [&](const Connection& other) {
      if (other.playerId == 0) return false;
      if (other.playerId == sender.playerId) return echo;
      if (receiver != 0) return other.playerId == receiver;
      return alliance == 0 || std::ranges::find(readers, other.playerId) != readers.end();
    });
  }

  /// A notice in the sender's own chat of why his line went nowhere.
  static void tellSender(Connection& sender, int code) {
    const Json notice{{"code", code}, {"chatmsg", 1}};
    sender.write(
        packets::frame(packets::Error, packets::encode(packets::typeOf(Channel::Chat, packets::Error), notice)));
  }

  void record(Channel channel, int opcode, const std::string& payload) {
    Received packet{channel, opcode, Json::object()};
    try {
      packet.fields = packets::decode(packets::typeOf(channel, opcode), payload);
    } catch (const std::invalid_argument&) {
      packet.fields["undecoded"] = payload.size();
    }
    const std::lock_guard lock(receivedMutex);
    received.push_back(std::move(packet));
    if (received.size() > kKeptPackets) received.pop_front();
  }

  Service& service_;
  asio::steady_timer timer_{io};
  std::thread thread_;
};

SocketServer::SocketServer(Service& service, int pushPort, int chatPort)
    : hub_(std::make_unique<Hub>(service, pushPort, chatPort)) {}

SocketServer::~SocketServer() = default;

void SocketServer::start(bool ticking) { hub_->start(ticking); }

SocketServer::Tally SocketServer::tally() const { return {hub_->bytesRead, hub_->bytesWritten, hub_->unsent}; }

int SocketServer::pushPort() const { return hub_->pushDoor.local_endpoint().port(); }

int SocketServer::chatPort() const { return hub_->chatDoor.local_endpoint().port(); }

void SocketServer::send(const Push& push, Channel channel) {
  auto frame = packets::frame(push.opcode, packets::encode(packets::typeOf(channel, push.opcode), push.message));
  ++hub_->unsent;
  asio::post(hub_->io, [hub = hub_.get(), channel, playerId = push.playerId, frame = std::move(frame)] {
    hub->broadcast(channel, frame, [&](const Connection& connection) {
      return playerId == Push::kEverybody || connection.playerId == playerId;
    });
    --hub->unsent;
  });
}

int SocketServer::listeners(Channel channel) {
  std::packaged_task<int()> count([&] {
    int signedUp = 0;
    for (const Connection& connection : hub_->connections)
      signedUp += connection.channel == channel && connection.playerId != 0 && connection.socket.is_open();
    return signedUp;
  });
  return asio::post(hub_->io, std::move(count)).get();
}

std::size_t SocketServer::queuedBytes() {
  std::packaged_task<std::size_t()> count([hub = hub_.get()] {
    std::size_t queued = 0;
    // A connection that waits to be accepted may hold bytes already, and is counted as one byte at least.
    for (tcp::acceptor* door : {&hub->pushDoor, &hub->chatDoor}) {
      tcp_info info{};
      socklen_t size = sizeof info;
      if (::getsockopt(door->native_handle(), IPPROTO_TCP, TCP_INFO, &info, &size) == 0) queued += info.tcpi_unacked;
    }
    for (Connection& connection : hub->connections) {
      // A connection that was reset goes on counting what it never sent, though it never will.
      tcp_info info{};
      socklen_t size = sizeof info;
      const int socket = connection.socket.native_handle();
      if (!connection.socket.is_open() || ::getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
          info.tcpi_state == TCP_CLOSE)
        continue;
      int unread = 0, unsent = 0;
      if (::ioctl(socket, FIONREAD, &unread) == 0) queued += std::size_t(std::max(unread, 0));
      if (::ioctl(socket, TIOCOUTQ, &unsent) == 0) queued += std::size_t(std::max(unsent, 0));
    }
    return queued;
  });
  // A read that has taken its bytes from the system may still wait its turn: the second visit comes after it.
  auto counted = count.get_future();
  asio::post(hub_->io, [hub = hub_.get(), count = std::move(count)]() mutable {
    asio::post(hub->io, [count = std::move(count)]() mutable { count(); });
  });
  return counted.get();
}

int SocketServer::openConnections() {
  std::packaged_task<int()> count([hub = hub_.get()] {
    int open = 0;
    for (tcp::acceptor* door : {&hub->pushDoor, &hub->chatDoor}) {
      tcp_info info{};
      socklen_t size = sizeof info;
      if (::getsockopt(door->native_handle(), IPPROTO_TCP, TCP_INFO, &info, &size) == 0) open += int(info.tcpi_unacked);
    }
    for (const Connection& connection : hub->connections) open += connection.socket.is_open();
    return open;
  });
  return asio::post(hub_->io, std::move(count)).get();
}

std::size_t SocketServer::heldBytes() {
  const std::lock_guard lock(hub_->receivedMutex);
  std::size_t total = hub_->received.size() * sizeof(Received);
  for (const Received& packet : hub_->received) total += footprint(packet.fields);
  return total;
}

std::vector<Received> SocketServer::takeReceived() {
  const std::lock_guard lock(hub_->receivedMutex);
  std::vector<Received> packets(std::make_move_iterator(hub_->received.begin()),
                                std::make_move_iterator(hub_->received.end()));
  hub_->received.clear();
  return packets;
}

void SocketServer::sendBytes(std::string bytes, Channel channel) {
  ++hub_->unsent;
  asio::post(hub_->io, [hub = hub_.get(), channel, bytes = std::move(bytes)] {
    hub->broadcast(channel, bytes, [](const Connection&) { return true; });
    --hub->unsent;
  });
}

void SocketServer::disconnectAll() {
  asio::post(hub_->io, [hub = hub_.get()] {
    for (Connection& connection : hub->connections) connection.close();
  });
}

}  // namespace realm
