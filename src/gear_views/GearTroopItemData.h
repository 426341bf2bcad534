// What a knight's gear does to one troop type: bonuses and debuffs as fractions, 0.05 for five percent.
#pragma once

#include <array>
#include <optional>

namespace vellgard {

struct GearTroopItemData {
  int id = 0;
  double attack = 0, life = 0, load = 0, speed = 0, deattack = 0, delife = 0, troop = 0;

  /// The values in the order of the table's cells, taken once: later changes are not seen.
  const std::array<double, 7>& TheDatas() const {
    if (!datas) datas = std::array<double, 7>{attack, life, load, speed, deattack, delife, 0};
    return *datas;
  }
  bool CheckHasbuff() const { return attack > 0 || life > 0 || load > 0 || speed > 0 || troop > 0; }
  bool CheckHasDebuff() const { return deattack > 0 || delife > 0; }

  /// Filled by the first `TheDatas`.
  mutable std::optional<std::array<double, 7>> datas{};
};

}  // namespace vellgard
