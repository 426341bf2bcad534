/*
 * Checks how handles empty when their object goes, and what a Value gives back for records, boxed
 * data and numbers beyond the range asked for.
 */
#include "engine/runtime/Value.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Screen : Tracked {};
struct Order : Record {};
struct TrainingOrder : Order {};
struct Plain {
  int count = 7;
};

TEST(Ref, EmptiesWhenItsObjectGoesAndSilencesGuardedCallbacks) {
  auto screen = std::make_unique<Screen>();
  const Ref<Screen> handle = screen.get();
  const Value carried = handle;
  int total = 0;
  const std::function<void(int)> add = screen->guard([&](int amount) { total += amount; });
  add(2);
  EXPECT_EQ(carried.as<Ref<Screen>>(), handle);

  // Destroying the screen must empty handles copied earlier, even the one inside a Value, and turn
  // the guarded callback into a no-op, so the total stays 2 and does not become 7.
  screen.reset();
  add(5);
  EXPECT_EQ(total, 2);
  EXPECT_FALSE(handle);
  EXPECT_TRUE(carried.isNull());
  EXPECT_THROW(*handle, NullError);
}

TEST(Value, CarriesRecordsAndBoxes) {
  const auto order = makeShared<TrainingOrder>();
  EXPECT_EQ(Value(order).as<Shared<Order>>().get(), order.get());
  EXPECT_FALSE(Value(order).as<Shared<Plain>>());
  EXPECT_EQ(Value(makeShared<Plain>()).as<Shared<Plain>>()->count, 7);
  EXPECT_EQ(Value::box(std::vector{1, 2}).as<std::vector<int>>().size(), 2u);
  EXPECT_THROW(Value(3).as<Plain>(), TypeError);
}

TEST(Value, NumbersClampInsteadOfWrapping) {
  EXPECT_EQ(Value(1e300).toInt(), std::numeric_limits<int>::max());
  EXPECT_EQ(Value(std::nan("")).toInt64(), 0);
  // This is 2^53 + 1, which a double cannot hold, so the text must not pass through one.
  EXPECT_EQ(Value("9007199254740993").toInt64(), 9007199254740993);
  EXPECT_EQ(Value("-99999999999999999999").toInt64(), std::numeric_limits<std::int64_t>::min());
}

}  // namespace
}  // namespace engine
