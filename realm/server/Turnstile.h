#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>

namespace realm {

/// Lets requests through one at a time in the order of their tickets, whichever thread takes each one up. A ticket
/// that never asks for its turn, or gives it up early, lets the next one through once it is passed. One that has not
/// asked for its turn by the time a later one has waited `patience` for it gives its turn up: its request has not come,
/// and will not come soon, as from a connection that opens and never sends. Asking later, it goes through at once. A
/// ticket whose request has begun to come keeps its turn however long it then takes to be read and opened.
class Turnstile {
 public:
  static constexpr std::uint64_t kNoTicket = ~std::uint64_t(0);
  /// Far longer than a request takes to be read and opened, far shorter than a read time-out.
  static constexpr std::chrono::milliseconds kPatience{300};

  explicit Turnstile(std::chrono::milliseconds patience = kPatience) : patience_(patience) {}

  /// The next ticket, in the order of the calls.
  std::uint64_t take();
  /// Blocks until every earlier ticket has been passed or given up, or the turnstile is opened for good. Without a
  /// ticket, at once.
  void await(std::uint64_t ticket);
  /// The ticket's request has begun to come: it keeps its turn as if it had asked for it. Without a ticket, nothing.
  void arrived(std::uint64_t ticket);
  /// Ends the ticket's turn, or gives it up before it comes; later calls for the same ticket do nothing.
  void pass(std::uint64_t ticket);
  /// Lets everybody through from now on, as when the server stops.
  void open();

 private:
  /// Moves the turn past the tickets passed before it came. Holds the lock.
  void advance();

  const std::chrono::milliseconds patience_;
  std::mutex mutex_;
  std::condition_variable turning_;
  std::uint64_t issued_ = 0, serving_ = 0;
  /// Tickets passed before their turn came.
  std::set<std::uint64_t> early_;
  /// Tickets that have asked for their turn, or whose request has come, and are not yet passed.
  std::set<std::uint64_t> asked_;
  bool open_ = false;
};

}  // namespace realm
