// A battle between two armies. The same armies always fight to the same end.
#pragma once

#include <vector>

#include "realm/Json.h"

namespace realm {

/// Foot beats horse, horse beats ranged, and ranged beats foot.
enum class Arm { Supply = 1, Horse, Foot, Ranged };

/// Troops of one type under one command. The figures are those of a single troop, with every bonus.
struct Company {
  Arm arm = Arm::Supply;
  double life = 1;
  double attack = 0;
  /// Before the battle, and then the survivors.
  Amount count = 0;
};

/// Sworn troops gain `percent` for every `step` of their number, at most `limit` times: foot in life, others in attack.
void swear(Company& company, Amount step, Amount percent, Amount limit);

/// Both sides strike at once, round after round. True when the defenders have fallen and an attacker still stands.
bool fight(std::vector<Company>& attackers, std::vector<Company>& defenders);

}  // namespace realm
