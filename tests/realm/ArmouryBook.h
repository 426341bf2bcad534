// A ruler whose capital has the forge that gear work asks for, and the reads that gear tests share.
#pragma once

#include "realm/features/Buildings.h"
#include "realm/features/Gear.h"
#include "tests/realm/RuleBook.h"

namespace realm {

class Armoury : public RuleBook {
 protected:
  Armoury() {
    join(Scenario::Fresh);
    forge(10);
  }

  /// The blacksmith and the castle that the forge's work asks for, at a level.
  void forge(int level) {
    play([level](World& world) {
      Json& buildings = world.playerOfDevice("one")->capital().seed("buildings");
      buildings["pos0"] = {buildings::Castle, level, 0, 9100};
      buildings["pos60"] = {buildings::Blacksmith, level, 60, 9101};
    });
  }

  Amount grant(int gearId) {
    Amount uid = 0;
    play([&](World& world) { uid = integer(gear::grantArm(*world.playerOfDevice("one"), gearId), "uid"); });
    return uid;
  }
  template <class Read>
  Amount read(Read reading) {
    Amount value = 0;
    play([&](World& world) { value = reading(*world.playerOfDevice("one")); });
    return value;
  }
  Amount gold() {
    return read([](Player& player) { return player.capital().amount(Gold); });
  }
  Json arm(Amount uid) { return at(call("knightGears.php", ""), keyOf("gearList.g", uid)); }
  int city() {
    return int(read([](Player& player) { return Amount(player.capital().id()); }));
  }
  /// A knight of the capital at home and unlocked, other than `besides`.
  int idleKnight(int besides = 0) {
    return int(read([besides](Player& player) {
      for (const auto& [key, knight] : player.capital().seed("knights").items())
        if (integer(knight, "knightStatus") == 1 && integer(knight, "isLock") == 0 &&
            integer(knight, "knightId") != besides)
          return integer(knight, "knightId");
      return Amount(0);
    }));
  }
};

}  // namespace realm
