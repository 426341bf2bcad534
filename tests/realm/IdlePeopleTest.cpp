// People whom unhappiness drives from a city between the ruler's refreshes still answer a call made from the figures
// that he was shown, and only those: a refresh tells him how many are left, and the count starts again from it.
#include <gtest/gtest.h>

#include "realm/City.h"
#include "tests/realm/RealmClient.h"

namespace realm {
namespace {

constexpr int kMilitia = 2;

class IdlePeople : public RealmClient {
 protected:
  void SetUp() override {
    RealmClient::SetUp();
    city_ = cityOf("one");
    play([](World& world) {
      world.playerOfDevice("one")->capital().gain(
          {{Food, 1'000'000'000}, {Lumber, 1'000'000'000}, {Iron, 1'000'000'000}});
    });
    ASSERT_EQ(refusal(postFrom("one", "changeTax.php", "cid=" + city_ + "&rate=100")), "ok");
  }

  /// The capital's idle people as the realm holds them.
  Amount idle() {
    return ask([](Player& player) {
      const City capital = player.capital();
      return capital.people(People::Population) - capital.people(People::Labour);
    });
  }
  /// The capital's idle people as a refresh tells them.
  Amount refreshed() {
    const Json production = postFrom("one", "updateSeed.php").at("updateSeed").at("city").at(city_).at("production");
    return integer(production, "population") - integer(production, "laborPopulation");
  }
  std::string train(Amount count, int slot) {
    return refusal(postFrom("one", "train.php",
                            fmt::format("cid={}&type={}&quant={}&items=0&tid={}", city_, kMilitia, count, slot)));
  }

  std::string city_;
};

TEST_F(IdlePeople, ThoseWhoLeftSinceTheLastRefreshAnswerTheCall) {
  const Amount shown = refreshed();
  now_ += 5;
  ASSERT_LT(idle(), shown) << "people leave a city taxed so hard";
  EXPECT_EQ(train(shown + 1, 1), "4") << "no more than he was shown";
  EXPECT_EQ(train(shown, 1), "ok");
  EXPECT_LE(idle(), 0) << "the idle went first, and the rest came from those who were leaving";
}

TEST_F(IdlePeople, ARefreshCountsTheLeaversAgain) {
  const Amount first = refreshed();
  now_ += 5;
  const Amount second = refreshed();
  ASSERT_LT(second, first);
  now_ += 5;
  EXPECT_EQ(train(first, 1), "4") << "he has been told that those have gone";
  EXPECT_EQ(train(second / 2, 1), "ok");
  EXPECT_EQ(train(second - second / 2, 2), "ok") << "the leavers answer one call only once";
  EXPECT_EQ(train(1, 3), "4");
}

}  // namespace
}  // namespace realm
