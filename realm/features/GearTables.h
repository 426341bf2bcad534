// The gear tables as the realm reads them from the content it hands the client: each arm's rows by star level, the
// skills and the stones that fit them, the suits, and the odds of strengthening.
#pragma once

#include <map>
#include <vector>

#include "realm/Json.h"

namespace realm {
class World;
}

namespace realm::gear {

inline constexpr int kBlacksmith = 15;
inline constexpr int kNullSkill = 20000000;
inline constexpr int kStoneFirst = 42000, kStoneLast = 42399;
inline constexpr int kRune = 5151, kSeal = 5152;
inline constexpr int kSlots = 5, kSkillSlots = 4, kStarLevels = 7;
inline constexpr int kKnightAtHome = 1;
inline constexpr int kSlotsPerPack = 5, kMostPacks = 10;
inline constexpr int kChance = 10000;
/// From this rarity on, the client asks before an arm is sold or eaten.
inline constexpr int kRareNotice = 5;
/// An arm eaten gives its table experience and half of what it had gathered.
inline constexpr int kKeptShare = 2;

/// The troop types that a gear or a skill serves; 99 is every one.
inline constexpr int kAllTroops = 99;

struct Gear {
  int rare = 0, type = 0, level = 0, star = 0;
  int skills[kSkillSlots] = {kNullSkill, kNullSkill, kNullSkill, kNullSkill};
  Amount attack[kStarLevels] = {}, life[kStarLevels] = {}, troop[kStarLevels] = {}, experience[kStarLevels] = {},
         might[kStarLevels] = {};
  std::vector<int> targets;
  /// The knights whose legendary gear it is, "race_city_name" joined by "|", and what it adds to their troops.
  std::string heroes;
  Amount heroAttack = 0, heroLife = 0, heroTroop = 0;
  int suit = 0;
};
inline constexpr int kSkillLevels = 10;
inline constexpr int kAttackSkill = 1, kLifeSkill = 2;
struct Skill {
  int type = 0;
  std::vector<int> targets;
  Amount levels[kSkillLevels + 1] = {};  ///< by skill level, 1 to 10
  std::map<int, Amount> stones;          ///< colour: value
};
/// What a suit does to the troops of each piece: `activation` says for which fights, `limit` by how much.
struct Suit {
  std::string activation, limit;
};
struct Strengthen {
  Amount rate = 0, ore = 0, ores = 0, mightSucc = 0, mightFail = 0;
  std::map<int, Amount> hammers;  ///< item: odds
};
struct Tables {
  std::map<int, Gear> gear;
  std::map<int, Skill> skills;
  std::map<int, Suit> suits;  ///< by gear id
  /// The troops that a skill for one troop type serves, once for each type, as the skills list them.
  std::vector<std::vector<int>> troopTypes;
  std::vector<int> polishable;
  std::map<int, std::map<int, Strengthen>> levels;  ///< gear, level from which it rises
};

/// Read again whenever the content changes.
const Tables& tables(World& world);

}  // namespace realm::gear
