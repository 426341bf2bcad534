#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>

namespace realm {

/// Lets requests through one at a time in the order of their tickets, whichever thread takes each one up. A ticket
/// that never asks for its turn, or gives it up early, lets the next one through once it is passed.
class Turnstile {
 public:
  static constexpr std::uint64_t kNoTicket = ~std::uint64_t(0);

  /// The next ticket, in the order of the calls.
  std::uint64_t take();
  /// Blocks until every earlier ticket has been passed, or the turnstile is opened for good. Without a ticket, at once.
  void await(std::uint64_t ticket);
  /// Ends the ticket's turn, or gives it up before it comes; later calls for the same ticket do nothing.
  void pass(std::uint64_t ticket);
  /// Lets everybody through from now on, as when the server stops.
  void open();

 private:
  std::mutex mutex_;
  std::condition_variable turning_;
  std::uint64_t issued_ = 0, serving_ = 0;
  /// Tickets passed before their turn came.
  std::set<std::uint64_t> early_;
  bool open_ = false;
};

}  // namespace realm
