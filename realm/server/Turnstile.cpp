#include "realm/server/Turnstile.h"

namespace realm {

std::uint64_t Turnstile::take() {
  const std::lock_guard lock(mutex_);
  return issued_++;
}

void Turnstile::await(std::uint64_t ticket) {
  if (ticket == kNoTicket) return;
  std::unique_lock lock(mutex_);
  turning_.wait(lock, [&] { return open_ || serving_ >= ticket; });
}

void Turnstile::pass(std::uint64_t ticket) {
  {
    const std::lock_guard lock(mutex_);
    if (ticket < serving_ || ticket >= issued_) return;
    early_.insert(ticket);
    while (!early_.empty() && *early_.begin() == serving_) {
      early_.erase(early_.begin());
      ++serving_;
    }
  }
  turning_.notify_all();
}

void Turnstile::open() {
  {
    const std::lock_guard lock(mutex_);
    open_ = true;
  }
  turning_.notify_all();
}

}  // namespace realm
