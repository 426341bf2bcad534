#include "realm/server/Turnstile.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace realm {
namespace {

TEST(Turnstile, LetsRequestsThroughInTheOrderOfTheirTicketsWhicheverThreadStartsFirst) {
  Turnstile turnstile;
  std::vector<std::uint64_t> tickets;
  for (int i = 0; i < 4; ++i) tickets.push_back(turnstile.take());
  std::mutex mutex;
  std::string order;
  std::vector<std::thread> threads;
  // Started last to first, each would go first on its own.
  for (auto ticket = tickets.rbegin(); ticket != tickets.rend(); ++ticket)
    threads.emplace_back([&, own = *ticket] {
      turnstile.await(own);
      {
        const std::lock_guard lock(mutex);
        order += std::to_string(own);
      }
      turnstile.pass(own);
    });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(order, "0123");
}

TEST(Turnstile, ATicketGivenUpEarlyOrPassedTwiceNeitherBlocksNorSkipsTheOthers) {
  Turnstile turnstile;
  const auto first = turnstile.take(), second = turnstile.take(), third = turnstile.take();
  turnstile.pass(second);  // gave up before its turn: the third still waits for the first
  bool thirdThrough = false;
  std::thread waiting([&] {
    turnstile.await(third);
    thirdThrough = true;
  });
  turnstile.await(first);
  turnstile.pass(first);
  turnstile.pass(first);
  waiting.join();
  EXPECT_TRUE(thirdThrough);
  turnstile.pass(third);
  turnstile.pass(Turnstile::kNoTicket);  // no ticket of this turnstile: nothing moves
  const auto fourth = turnstile.take(), fifth = turnstile.take();
  turnstile.await(fourth);
  turnstile.pass(fourth);
  turnstile.await(fifth);
  turnstile.pass(fifth);
}

TEST(Turnstile, OpenedForGoodItLetsEveryoneThroughAtOnce) {
  Turnstile turnstile;
  turnstile.take();  // taken and never passed, as by a connection that never sends
  const auto later = turnstile.take();
  std::thread waiting([&] { turnstile.await(later); });
  turnstile.open();
  waiting.join();
  turnstile.await(Turnstile::kNoTicket);
  turnstile.await(turnstile.take());
}

}  // namespace
}  // namespace realm
