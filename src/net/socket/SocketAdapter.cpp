/*
 * Keeps one JSON connection for a player and turns its notices into callbacks that run later. All
 * the static methods work on a single `adapter` object in this file. `Update` polls the
 * connection, subscribes once it is up and queues a callback for each notice whose type is
 * registered; `RunQueuedHandlers` then runs them. Handlers must be registered before their notices
 * arrive, since a notice without one is dropped.
 */
#include "net/socket/SocketAdapter.h"

#include <algorithm>
#include <vector>

#include "core/Global.h"
#include "core/JSONParse.h"
#include "engine/net/TcpConnection.h"

namespace vellgard {
namespace {

using Event = engine::TcpConnection::Event;

constexpr float kCheckInterval = 5;

struct Adapter {
  std::unique_ptr<engine::TcpConnection> client;
  std::string hostAddress;
  int hostPort = 0;
  std::string curPlayer;
  float poll_inverval = kCheckInterval;
  std::vector<SocketAdapter::Handler> handlers;
  std::deque<SocketAdapter::Handler> handlersQueue;
} adapter;

void queueNotice(const std::string& text) {
  Global::Log("read start");
  Global::Log("reading:" + text);
  try {
    const Hash notice = JSONParse::Parse(text);
    // A copy for each notice, so that a second one of the type does not overwrite the first while it waits.
    if (const auto handler = SocketAdapter::FindCallback(notice["type"].toText())) {
      // The registered callback keeps the latest notice as well. New entries go in at the front
      // and are taken from the back, which keeps the order of arrival.
      handler->Param = notice;
      adapter.handlersQueue.push_front(std::make_shared<SocketCallBack>(*handler));
    }
  } catch (const std::exception& failure) {
    Global::Log(failure.what());
  }
}

void handle(const Event& event) {
  switch (event.kind) {
    case Event::Kind::Connected:
      // The player text is inserted as it stands, without quoting: {"id":7} gives
      // {"type":"subscribe", "data":{"id":7}}.
      adapter.client->send(R"({"type":"subscribe", "data":)" + adapter.curPlayer + "}");
      break;
    case Event::Kind::Received:
      queueNotice(event.data);
      break;
    case Event::Kind::Sent:
      break;
    case Event::Kind::ConnectFailed:
      Global::Log(event.data);
      // Dropping the client also stops the periodic check in `Update`, so a failed attempt is not
      // repeated until `Connect` is called again. The failures below only close the client and
      // keep the object, which lets the check remake the connection.
      adapter.client.reset();
      break;
    case Event::Kind::SendFailed:
    case Event::Kind::ReceiveFailed:
    case Event::Kind::PeerClosed:
      Global::Log(event.data);
      adapter.client->close();
      break;
  }
}

}  // namespace

void SocketCallBack::Do() const {
  Global::Log("socket notice:" + Operation);
  if (Method) Method(Param);
}

void SocketAdapter::Connect(const std::string& ip, int port, const std::string& player) {
  if (!engine::TcpConnection::isAddress(ip)) return;
  adapter.hostAddress = ip;
  adapter.hostPort = port;
  adapter.curPlayer = player;
  adapter.client = std::make_unique<engine::TcpConnection>();
  try {
    adapter.client->connect(ip, port);
  } catch (const std::invalid_argument& failure) {
    Global::Log(failure.what());
    Disconnect();
  }
}

void SocketAdapter::Disconnect() { adapter.client.reset(); }

bool SocketAdapter::Ready() { return adapter.client && adapter.client->connected(); }

void SocketAdapter::RegisterHandler(Handler handler) {
  if (handler && !FindCallback(handler->Operation)) adapter.handlers.push_back(std::move(handler));
}

void SocketAdapter::RemoveHandler(const std::string& operation) {
  // For an unknown operation this looks for null and erases nothing, because `RegisterHandler`
  // never stores a null handler.
  std::erase(adapter.handlers, FindCallback(operation));
}

SocketAdapter::Handler SocketAdapter::FindCallback(const std::string& operation) {
  for (const Handler& handler : adapter.handlers)
    if (handler->Operation == operation) return handler;
  return nullptr;
}

void SocketAdapter::Update(float time) {
  while (const auto event = adapter.client ? adapter.client->poll() : std::nullopt) handle(*event);
  if (!adapter.client) return;
  // The countdown also runs while the connection is up, so a loss is noticed at the next expiry,
  // not a full interval after it happened.
  adapter.poll_inverval -= time;
  if (adapter.poll_inverval > 0) return;
  adapter.poll_inverval = kCheckInterval;
  if (!Ready() && adapter.hostPort > 0 && !adapter.curPlayer.empty())
    Connect(adapter.hostAddress, adapter.hostPort, adapter.curPlayer);
}

std::deque<SocketAdapter::Handler>& SocketAdapter::HandlersQueue() { return adapter.handlersQueue; }

void SocketAdapter::RunQueuedHandlers() {
  while (!adapter.handlersQueue.empty()) {
    // Taken out before it runs, so a callback may queue more work or clear the queue; whatever it
    // adds runs in this same loop.
    const Handler handler = std::move(adapter.handlersQueue.back());
    adapter.handlersQueue.pop_back();
    handler->Do();
  }
}

}  // namespace vellgard
