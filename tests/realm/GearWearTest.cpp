// A knight's gear saved from two devices of one ruler: a save that tells what its slots held when its game read them
// changes only the slots that were changed there, and keeps what the other device did meanwhile.
#include <gtest/gtest.h>

#include "tests/realm/ArmouryBook.h"

namespace realm {
namespace {

class TwoScreens : public Armoury {
 protected:
  /// The save of a screen that read `was` and shows `shown`, slots 1 and 5; without `was` the save of an older game.
  std::string save(Amount shown1, Amount shown5, std::optional<std::pair<Amount, Amount>> was = {}) {
    std::string form = fmt::format("knight={}&p1={}&p2=0&p3=0&p4=0&p5={}", knight, shown1, shown5);
    if (was) form += fmt::format("&was1={}&was2=0&was3=0&was4=0&was5={}", was->first, was->second);
    return form;
  }
  Amount wearer(Amount uid) { return integer(arm(uid), "status") == 1 ? integer(arm(uid), "knight") : 0; }

  const int knight = idleKnight();
  const Amount sword = grant(11001), otherSword = grant(11001), ring = grant(15001), otherRing = grant(15001);
};

TEST_F(TwoScreens, ASlotLeftAloneKeepsWhatTheOtherDevicePutOn) {
  call("knightGearSave.php", save(sword, 0));
  // The other device puts a ring on him; this one still shows him with the sword alone.
  call("knightGearSave.php", save(sword, ring));
  const Json answer = call("knightGearSave.php", save(sword, 0, {{sword, 0}}));
  EXPECT_EQ(wearer(ring), knight) << "the ten-second save of an untouched screen takes nothing off";
  EXPECT_EQ(wearer(sword), knight);
  EXPECT_EQ(integer(answer, "wears.p5"), ring) << "the game is told what he wears, to show it";
  EXPECT_EQ(integer(answer, "wears.p1"), sword);
  EXPECT_EQ(integer(answer, "wears.p2"), 0);

  // A slot changed here is changed, and the other device's slot stays.
  call("knightGearSave.php", save(otherSword, 0, {{sword, 0}}));
  EXPECT_EQ(wearer(otherSword), knight);
  EXPECT_EQ(wearer(sword), 0);
  EXPECT_EQ(wearer(ring), knight);
}

TEST_F(TwoScreens, AnArmTakenOffHereComesOffOnlyIfNoOtherDevicePutAnotherOn) {
  call("knightGearSave.php", save(sword, ring));
  // This screen takes the ring off, while the other device had swapped it for another.
  call("knightGearSave.php", save(sword, otherRing));
  call("knightGearSave.php", save(sword, 0, {{sword, ring}}));
  EXPECT_EQ(wearer(otherRing), knight);
  // With nobody else's change in between, the taking off is taken.
  call("knightGearSave.php", save(sword, 0, {{sword, otherRing}}));
  EXPECT_EQ(wearer(otherRing), 0);
  EXPECT_EQ(wearer(sword), knight);
}

TEST_F(TwoScreens, ASaveWithoutWhatItReadSetsEverySlot) {
  call("knightGearSave.php", save(sword, ring));
  call("knightGearSave.php", save(otherSword, 0));
  EXPECT_EQ(wearer(ring), 0);
  EXPECT_EQ(wearer(otherSword), knight);
  // What the other device did is still checked as any save is: an arm of the wrong slot is refused.
  EXPECT_TRUE(refused("knightGearSave.php", save(ring, 0, {{0, 0}})));
}

// The arm menu's stone tab saves an arm's stones as it closes: one left open there keeps a stone that another device
// set in a socket that it did not change.
TEST_F(TwoScreens, AStoneSetOnTheOtherDeviceStaysInASocketNotChangedHere) {
  constexpr int kRuby = 42000;
  const Amount uid = grant(11035);  // its first skill takes rubies
  play([uid](World& world) {
    Player& player = *world.playerOfDevice("one");
    player.addItems(kRuby, 3);
    player.own("gear")["arms"][keyOf("g", uid)]["ls"] = 2;
  });
  const auto stone = [&] { return integer(at(arm(uid), "s.s1"), "s"); };
  call("knightGearMount.php", fmt::format("uniqId={}&slot_0={}", uid, kRuby));
  const Json answer = call("knightGearMount.php", fmt::format("uniqId={}&was_0=0", uid));
  EXPECT_EQ(stone(), kRuby);
  EXPECT_EQ(integer(answer, "stones.slot_0"), kRuby) << "the game is told what the socket holds, to show it";
  EXPECT_EQ(items(kRuby), 2);
  // Taken out here, with no other change in between, it comes out and goes back into the bag.
  call("knightGearMount.php", fmt::format("uniqId={}&was_0={}", uid, kRuby));
  EXPECT_EQ(stone(), 0);
  EXPECT_EQ(items(kRuby), 3);
  // Without what it read, a save sets every socket as it shows it.
  call("knightGearMount.php", fmt::format("uniqId={}&slot_0={}", uid, kRuby));
  call("knightGearMount.php", fmt::format("uniqId={}", uid));
  EXPECT_EQ(stone(), 0);
}

}  // namespace
}  // namespace realm
