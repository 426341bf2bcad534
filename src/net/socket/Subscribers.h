#pragma once

#include <atomic>
#include <functional>
#include <map>

namespace vellgard {

/// Tickets are never given twice in the process. A ticket kept by something of an old session, such as a pane that
/// goes after a soft restart, then removes nothing from the event of the new session that took its place.
inline int nextSubscriberTicket() {
  static std::atomic<int> next = 0;
  return next++;
}

/// The callbacks of one socket event, called in the order they were added. They may add and remove while being called.
template <class... Args>
class Subscribers {
 public:
  using Callback = std::function<void(Args...)>;

  /// Returns the ticket for `remove`.
  int add(Callback callback) {
    const int ticket = nextSubscriberTicket();
    callbacks_.emplace(ticket, std::move(callback));
    return ticket;
  }

  void remove(int ticket) { callbacks_.erase(ticket); }

  void operator()(Args... args) const {
    for (const auto snapshot = callbacks_; const auto& [ticket, callback] : snapshot) callback(args...);
  }

 private:
  std::map<int, Callback> callbacks_;
};

}  // namespace vellgard
