#include "realm/server/Turnstile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace realm {
namespace {

TEST(Turnstile, LetsRequestsThroughInTheOrderOfTheirTicketsWhicheverThreadStartsFirst) {
  // Patient enough that a thread started late on a busy machine still keeps its turn.
  Turnstile turnstile(std::chrono::hours(1));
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

constexpr std::chrono::milliseconds kShortPatience{50};

TEST(Turnstile, ATicketThatHasNotAskedGivesUpItsTurnOnceALaterOneHasWaitedForIt) {
  Turnstile turnstile(kShortPatience);
  const auto silent = turnstile.take(), later = turnstile.take(), last = turnstile.take();
  auto through = std::async(std::launch::async, [&] { turnstile.await(later); });
  const bool inTime = through.wait_for(std::chrono::seconds(3)) == std::future_status::ready;
  turnstile.open();  // frees a waiter that would otherwise wait for ever
  EXPECT_TRUE(inTime);
  through.get();
  // Its request, come after all, goes through at once; passing it moves nothing.
  turnstile.await(silent);
  turnstile.pass(silent);
  turnstile.pass(later);
  turnstile.await(last);
}

TEST(Turnstile, ATicketThatHasAskedKeepsItsTurnHoweverLongItTakes) {
  Turnstile turnstile(kShortPatience);
  const auto answering = turnstile.take(), asked = turnstile.take(), last = turnstile.take();
  turnstile.await(answering);
  std::mutex mutex;
  std::string order;
  const auto note = [&](const char* who) {
    const std::lock_guard lock(mutex);
    order += who;
  };
  std::thread second([&] {
    turnstile.await(asked);
    note("2");
    turnstile.pass(asked);
  });
  std::this_thread::sleep_for(2 * kShortPatience);  // the second has asked, and waited past its patience
  std::thread third([&] {
    turnstile.await(last);
    note("3");
  });
  std::this_thread::sleep_for(6 * kShortPatience);
  note("1");
  turnstile.pass(answering);
  second.join();
  third.join();
  EXPECT_EQ(order, "123");
}

TEST(Turnstile, ATicketWhoseRequestHasComeKeepsItsTurnWhileItIsReadAndOpened) {
  Turnstile turnstile(kShortPatience);
  const auto reading = turnstile.take(), later = turnstile.take();
  turnstile.arrived(reading);
  std::atomic<bool> laterThrough = false;
  std::thread second([&] {
    turnstile.await(later);
    laterThrough = true;
  });
  std::this_thread::sleep_for(6 * kShortPatience);  // the later one has waited well past its patience
  const bool wentFirst = laterThrough;
  turnstile.await(reading);
  turnstile.pass(reading);
  second.join();
  EXPECT_FALSE(wentFirst);
}

}  // namespace
}  // namespace realm
