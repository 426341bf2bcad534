#include "engine/net/TcpConnection.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>

#include <fmt/format.h>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>

namespace engine {
namespace {

using Kind = TcpConnection::Event::Kind;
constexpr int kHighestPort = 65535;

std::atomic<std::uint64_t> bytesSent = 0, bytesReceived = 0;

/// What the system holds for a socket that is still read: bytes that came and are not read yet, and bytes written that
/// have not left. A connection that was reset goes on counting what it never sent, though it never will.
std::size_t queuedFor(int socket) {
  tcp_info info{};
  socklen_t size = sizeof info;
  if (::getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 || info.tcpi_state == TCP_CLOSE) return 0;
  int unread = 0, unsent = 0;
  std::size_t queued = 0;
  if (::ioctl(socket, FIONREAD, &unread) == 0) queued += static_cast<std::size_t>(std::max(unread, 0));
  if (::ioctl(socket, TIOCOUTQ, &unsent) == 0) queued += static_cast<std::size_t>(std::max(unsent, 0));
  return queued;
}

/// Runs every completion, and counts the connects and sends that are under way.
class SocketThread {
 public:
  static SocketThread& instance() {
    static SocketThread thread;
    return thread;
  }

  /// False once the thread has been joined at exit; connections held by statics may outlive it.
  static inline std::atomic<bool> running = false;

  SocketThread() { running = true; }
  ~SocketThread() {
    running = false;
    context_->stop();
    thread_.join();
  }

  asio::io_context& context() { return *context_; }

  void countOperations(int change) {
    const std::lock_guard lock(mutex_);
    operations_ += change;
    idle_.notify_all();
  }

  bool settle(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, limit, [this] { return operations_ == 0; });
  }

 private:
  /// Never destroyed, because a socket must not outlive its context.
  static asio::io_context* lastingContext() {
    static auto* context = new asio::io_context(1);
    return context;
  }

  std::mutex mutex_;
  std::condition_variable idle_;
  int operations_ = 0;
  asio::io_context* context_ = lastingContext();
  std::thread thread_{[this] {
    const auto keepRunning = asio::make_work_guard(*context_);
    context_->run();
  }};
};

}  // namespace

/// The socket and its send queue belong to the socket thread; the event queue is shared under its lock.
class TcpConnection::Stream : public std::enable_shared_from_this<Stream> {
 public:
  /// Runs `work` on the socket thread, keeping the stream alive until then.
  template <class Work>
  void later(Work work) {
    asio::post(socket_.get_executor(), [self = shared_from_this(), work = std::move(work)]() mutable { work(*self); });
  }

  /// The streams whose sockets may be open, which only the socket thread reads or changes.
  static std::vector<std::weak_ptr<Stream>>& open() {
    static auto& streams = *new std::vector<std::weak_ptr<Stream>>;
    return streams;
  }

  /// On the socket thread.
  std::size_t queued() { return reading() ? queuedFor(socket_.native_handle()) : 0; }
  bool reading() const { return reading_ && socket_.is_open(); }

  void connect(const asio::ip::tcp::endpoint& peer, int receiveBufferSize, int sendBufferSize) {
    std::erase_if(open(), [](const std::weak_ptr<Stream>& stream) { return stream.expired(); });
    open().push_back(weak_from_this());
    std::error_code ignored;  // A socket that did not open fails the connect below.
    socket_.open(peer.protocol(), ignored);
    socket_.set_option(asio::socket_base::receive_buffer_size(receiveBufferSize), ignored);
    socket_.set_option(asio::socket_base::send_buffer_size(sendBufferSize), ignored);
    socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
    block_.resize(static_cast<std::size_t>(std::max(receiveBufferSize, 1)));
    socket_.async_connect(peer, [this, self = shared_from_this()](std::error_code error) {
      established_ = !error;
      connected = established_;
      if (error) {
        report(Kind::ConnectFailed, error.message());
      } else {
        report(Kind::Connected, {});
        reading_ = true;
        receive();
      }
      thread_.countOperations(-1);
    });
  }

  void send(std::string bytes, std::string label) {
    if (!established_) {
      report(Kind::SendFailed, "The socket is not connected");
      thread_.countOperations(-1);
      return;
    }
    outgoing_.push_back({std::move(bytes), std::move(label)});
    if (outgoing_.size() == 1) sendFirst();
  }

  void shutDown() {
    std::error_code ignored;
    socket_.shutdown(asio::socket_base::shutdown_both, ignored);
    socket_.close(ignored);
    established_ = false;
  }

  std::mutex mutex;
  std::deque<Event> events;
  std::atomic<bool> connected = false;
  std::atomic<bool> closed = false;

 private:
  struct Outgoing {
    std::string bytes;
    std::string label;
  };

  void report(Kind kind, std::string data) {
    const std::lock_guard lock(mutex);
    if (!closed) events.push_back({kind, std::move(data)});
  }

  void receive() {
    socket_.async_read_some(
        asio::buffer(block_), [this, self = shared_from_this()](std::error_code error, std::size_t count) {
          if (error) {
            connected = false;
            reading_ = false;
            report(error == asio::error::eof ? Kind::PeerClosed : Kind::ReceiveFailed, error.message());
            return;
          }
          report(Kind::Received, std::string(block_.data(), count));
          // Counted once the event waits for its owner, who finds it when the count says that it has come.
          bytesReceived += count;
          receive();
        });
  }

  void sendFirst() {
    auto sent = [this, self = shared_from_this()](std::error_code error, std::size_t) {
      if (error) {
        connected = false;
        report(Kind::SendFailed, error.message());
      } else {
        bytesSent += outgoing_.front().bytes.size();
        report(Kind::Sent, std::move(outgoing_.front().label));
      }
      outgoing_.pop_front();
      thread_.countOperations(-1);
      if (!outgoing_.empty()) sendFirst();
    };
    asio::async_write(socket_, asio::buffer(outgoing_.front().bytes), std::move(sent));
  }

  SocketThread& thread_ = SocketThread::instance();
  asio::ip::tcp::socket socket_{thread_.context()};
  bool established_ = false;
  bool reading_ = false;  ///< Until a read fails, after which what the system still holds is never taken.
  std::vector<char> block_;
  std::deque<Outgoing> outgoing_;
};

TcpConnection::TcpConnection() : stream_(std::make_shared<Stream>()) {}

TcpConnection::~TcpConnection() { close(); }

bool TcpConnection::isAddress(std::string_view text) {
  std::error_code error;
  asio::ip::make_address(std::string(text), error);
  return !error;
}

void TcpConnection::connect(std::string_view address, int port, int receiveBufferSize, int sendBufferSize) {
  if (!isAddress(address)) throw std::invalid_argument(fmt::format("\"{}\" is not an IP address", address));
  if (port < 0 || port > kHighestPort) throw std::invalid_argument(fmt::format("{} is not a port", port));
  const asio::ip::tcp::endpoint peer(asio::ip::make_address(std::string(address)), static_cast<std::uint16_t>(port));
  SocketThread::instance().countOperations(1);
  stream_->later([=](Stream& stream) { stream.connect(peer, receiveBufferSize, sendBufferSize); });
}

void TcpConnection::send(std::string bytes, std::string label) {
  SocketThread::instance().countOperations(1);
  stream_->later([bytes = std::move(bytes), label = std::move(label)](Stream& stream) mutable {
    stream.send(std::move(bytes), std::move(label));
  });
}

void TcpConnection::close() {
  const std::lock_guard lock(stream_->mutex);
  stream_->events.clear();
  if (!stream_->closed.exchange(true) && SocketThread::running)
    stream_->later([](Stream& stream) { stream.shutDown(); });
}

bool TcpConnection::connected() const { return stream_->connected && !stream_->closed; }

std::optional<TcpConnection::Event> TcpConnection::poll() {
  const std::lock_guard lock(stream_->mutex);
  if (stream_->events.empty()) return std::nullopt;
  Event event = std::move(stream_->events.front());
  stream_->events.pop_front();
  return event;
}

TcpConnection::Tally TcpConnection::tally() { return {bytesSent, bytesReceived}; }

namespace {

/// What `count` finds on the socket thread. A read that has taken its bytes from the system may still wait its turn:
/// the second visit comes after it.
template <class Count>
auto onSocketThread(Count count) {
  std::packaged_task<decltype(count())()> task(std::move(count));
  auto counted = task.get_future();
  asio::io_context& context = SocketThread::instance().context();
  asio::post(context, [&context, task = std::move(task)]() mutable {
    asio::post(context, [task = std::move(task)]() mutable { task(); });
  });
  return counted.get();
}

}  // namespace

std::size_t TcpConnection::queuedBytes() {
  if (!SocketThread::running) return 0;
  return onSocketThread([] {
    std::size_t queued = 0;
    for (const auto& weak : Stream::open())
      if (const auto stream = weak.lock()) queued += stream->queued();
    return queued;
  });
}

int TcpConnection::reading() {
  if (!SocketThread::running) return 0;
  return onSocketThread([] {
    int count = 0;
    for (const auto& weak : Stream::open())
      if (const auto stream = weak.lock()) count += stream->reading();
    return count;
  });
}

bool TcpConnection::settle(std::chrono::milliseconds limit) {
  return !SocketThread::running || SocketThread::instance().settle(limit);
}

}  // namespace engine
