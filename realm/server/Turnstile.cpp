/*
 * Runs a queue of numbered turns under one mutex: take hands out the numbers, await blocks until
 * serving_ reaches the caller's, and pass moves serving_ on and wakes the sleepers. Waiting does
 * not end a turn, so a ticket that has asked holds back the later ones until it is passed or open
 * is called.
 */
#include "realm/server/Turnstile.h"

#include <algorithm>

namespace realm {

std::uint64_t Turnstile::take() {
  const std::lock_guard lock(mutex_);
  return issued_++;
}

void Turnstile::await(std::uint64_t ticket) {
  if (ticket == kNoTicket) return;
  std::unique_lock lock(mutex_);
  const auto through = [&] { return open_ || serving_ >= ticket; };
  asked_.insert(ticket);
  if (!through() && !turning_.wait_for(lock, patience_, through)) {
    // Those before it that have asked keep their turns, and so does the one being answered: the others have not sent
    // their requests.
    for (std::uint64_t earlier = serving_; earlier < std::min(ticket, issued_); ++earlier)
      if (!asked_.contains(earlier)) early_.insert(earlier);
    // With serving_ at 3 and ticket 5 out of patience, a silent 3 goes into early_ but a 4 that
    // has asked does not, so the turn stops at 4.
    advance();
    turning_.notify_all();
    turning_.wait(lock, through);
  }
}

void Turnstile::arrived(std::uint64_t ticket) {
  if (ticket == kNoTicket) return;
  const std::lock_guard lock(mutex_);
  if (ticket >= serving_ && ticket < issued_) asked_.insert(ticket);
}

void Turnstile::pass(std::uint64_t ticket) {
  {
    const std::lock_guard lock(mutex_);
    asked_.erase(ticket);
    if (ticket < serving_ || ticket >= issued_) return;
    early_.insert(ticket);
    advance();
  }
  turning_.notify_all();
}

void Turnstile::advance() {
  while (!early_.empty() && *early_.begin() == serving_) {
    early_.erase(early_.begin());
    ++serving_;
  }
}

void Turnstile::open() {
  {
    const std::lock_guard lock(mutex_);
    open_ = true;
  }
  turning_.notify_all();
}

}  // namespace realm
