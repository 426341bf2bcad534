#pragma once

#include <functional>
#include <map>

namespace vellgard {

/// The callbacks of one socket event, called in the order they were added. They may add and remove while being called.
template <class... Args>
class Subscribers {
 public:
  using Callback = std::function<void(Args...)>;

  /// Returns the ticket for `remove`.
  int add(Callback callback) {
    callbacks_.emplace(nextTicket_, std::move(callback));
    return nextTicket_++;
  }

  void remove(int ticket) { callbacks_.erase(ticket); }

  void operator()(Args... args) const {
    for (const auto snapshot = callbacks_; const auto& [ticket, callback] : snapshot) callback(args...);
  }

 private:
  std::map<int, Callback> callbacks_;
  int nextTicket_ = 0;
};

}  // namespace vellgard
