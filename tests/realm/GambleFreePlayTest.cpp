// The day's free play of the boxes by the realm's rules: every refresh tells it, a free pick needs it, and a device
// that has not heard of the new day's yet may still pay for its play.
#include "tests/realm/RealmClient.h"

namespace realm {
namespace {

class GambleFreePlay : public RealmClient {
 protected:
  Json pick(int price) {
    return post("magicalboxPick.php", fmt::format("mobileid=one&advanced=0&advancedGambleAmount={}", price));
  }
  Amount tokens() {
    return ask([](Player& player) { return integer(player.seed(), "items.i599"); });
  }
};

TEST_F(GambleFreePlay, TheRefreshTellsItAndTheNextMidnightBringsItBack) {
  // A new ruler's first comes with the next day.
  EXPECT_EQ(post("updateSeed.php").value("hasFreePlay", ""), "false");
  const Json refused = pick(0);
  EXPECT_EQ(refused.value("ok", true), false);
  EXPECT_EQ(refused.value("error_code", ""), "9002");
  now_ += kDay;
  EXPECT_EQ(post("updateSeed.php").value("hasFreePlay", ""), "true");

  // A play paid for by a device that has not heard of it yet takes its token and leaves the free play waiting.
  const Amount before = tokens();
  EXPECT_EQ(pick(1).value("ok", false), true);
  EXPECT_EQ(tokens(), before - 1);
  EXPECT_EQ(post("updateSeed.php").value("hasFreePlay", ""), "true");

  // The free pick takes it, for nothing, and the refresh says it is gone until the next midnight.
  EXPECT_EQ(pick(0).value("ok", false), true);
  EXPECT_EQ(tokens(), before - 1);
  EXPECT_EQ(post("updateSeed.php").value("hasFreePlay", ""), "false");
  EXPECT_EQ(pick(0).value("error_code", ""), "9002");
  now_ += kDay;
  EXPECT_EQ(post("updateSeed.php").value("hasFreePlay", ""), "true");
}

}  // namespace
}  // namespace realm
