#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/Value.h"

namespace vellgard {

/// What to do with the JSON notices of one "type".
struct SocketCallBack {
  std::string Operation;
  std::function<void(const engine::Value&)> Method;
  engine::Value Param;  ///< The last notice.

  void Do() const;
};

/// A connection that subscribes for a player and receives JSON notices, one per read.
class SocketAdapter {
 public:
  using Handler = std::shared_ptr<SocketCallBack>;

  /// Does nothing unless `ip` is a literal address. `player` must itself be JSON.
  static void Connect(const std::string& ip, int port, const std::string& player);
  static void Disconnect();
  static bool Ready();

  /// The first callback of an operation stays.
  static void RegisterHandler(Handler handler);
  static void RemoveHandler(const std::string& operation);
  static Handler FindCallback(const std::string& operation);

  /// Queues the notices that have arrived, and every few seconds remakes a connection that was lost.
  static void Update(float time);
  /// The callbacks waiting to run; the oldest is at the back.
  static std::deque<Handler>& HandlersQueue();
  /// Empties the queue, running the callbacks in the order their notices came.
  static void RunQueuedHandlers();
};

}  // namespace vellgard
