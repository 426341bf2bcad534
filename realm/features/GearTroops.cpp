// The troops that a knight's gear lets him lead beyond what the rally point allows. The client shows the same figure
// in its march dialog and adds it to the march's room, so this reckons as its gear calculator does: every arm's troop
// limit at its star level, what legendary gear gives the knight it was made for, the suit's share, the troop-limit
// skills of the open slots with their stones, the jewels, and the mount he rides. Troop-type figures count for the
// first unit of the troop table, as the client's figure does.
#include <cmath>
#include <sstream>

#include "realm/features/Gear.h"
#include "realm/features/GearArmoury.h"
#include "realm/features/Mounts.h"

namespace realm::gear {
namespace {

constexpr int kTroopKind = 3;

/// How many of the targets count for this troop type: each 99 and each naming it.
Amount servings(const std::vector<int>& targets, int troopType) {
  return std::ranges::count_if(targets,
                               [troopType](int target) { return target == kAllTroops || target == troopType; });
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream pieces(text);
  std::string piece;
  while (std::getline(pieces, piece, separator)) parts.push_back(piece);
  return parts;
}

/// Whether one "mode-when" pair of a suit's activation holds for this fight: mode 2 outside fights against players,
/// mode 1 in them, for no chosen knight (1), a chosen one (2) or always (99).
bool holds(const std::string& pair, bool againstPlayers, Amount chosenKnight) {
  const auto numbers = split(pair, '-');
  if (numbers.size() < 2) return false;
  const int mode = std::atoi(numbers[0].c_str()), when = std::atoi(numbers[1].c_str());
  if (mode == 2) return !againstPlayers;
  if (mode != 1 || !againstPlayers) return false;
  return when == 99 || when == (chosenKnight == 0 ? 1 : 2);
}

/// An arm's own troops with its suit's share, made whole to the nearest troop: the first part of the suit's limit at
/// three or four pieces worn, both parts at five.
Amount suited(Amount troops, const Suit* suit, int pieces, bool againstPlayers, Amount chosenKnight) {
  if (!suit) return troops;
  const auto pairs = split(suit->activation, ':');
  const auto limits = split(suit->limit, ':');
  const float first = limits.empty() ? 0.f : float(std::atof(limits[0].c_str()));
  const float second = limits.size() < 2 ? 0.f : float(std::atof(limits[1].c_str()));
  const auto fires = [&](std::size_t pair) {
    return pair < pairs.size() && holds(pairs[pair], againstPlayers, chosenKnight);
  };
  if ((pieces == 3 || pieces == 4) && fires(0)) return std::lround(float(troops) * (first / 100.f + 1.f));
  if (pieces == 5 && fires(1)) return std::lround(float(troops) * ((first / 100.f + 1.f) + second / 100.f));
  return troops;
}

/// A stone's worth to a skill: its colour's value once for each grade; -1 for a stone of a colour that fits no slot
/// of the skill.
Amount stoneWorth(const Skill& skill, Amount stone) {
  const auto colour = skill.stones.find(int(stone / 100 * 100));
  return colour == skill.stones.end() ? -1 : colour->second * (stone % 100 + 1);
}

}  // namespace

Amount knightTroops(City city, Amount knightId, bool againstPlayers, Amount chosenKnight) {
  Player& player = city.player();
  if (knightId <= 0) return 0;
  Amount troops = mountTroopsOf(player, knightId);
  const Json& units = at(player.troopTable(), "unit");
  if (!units.is_object() || units.empty()) return troops;
  const int first = idOf(units.begin().key());

  Armoury armoury(player);
  const Tables& table = armoury.table();
  std::vector<const Json*> worn;
  for (const auto& [key, arm] : armoury.arms().items())
    if (Armoury::worn(arm) && integer(arm, "knight") == knightId) worn.push_back(&arm);
  const Json* knight = nullptr;
  for (City home : player.cities())
    if (const Json& knights = home.seed("knights"); knights.contains(keyOf("knt", knightId)))
      knight = &knights.at(keyOf("knt", knightId));
  const std::string name = knight ? text(at(*knight, "knightName")) : std::string();
  const std::string heroKey = std::to_string(player.race()) + "_" + std::to_string(city.order()) + "_" + name;

  for (const Json* arm : worn) {
    const Gear& gear = armoury.gearOf(*arm);
    const Amount star = integer(*arm, "ls");
    // The gear's own troops, at star levels beyond its rows none.
    const Amount own = star >= 0 && star < kStarLevels ? gear.troop[star] : 0;
    const auto suit = table.suits.find(int(integer(*arm, "gid")));
    const int suitId = int(integer(*arm, "sid"));
    const int pieces =
        int(std::ranges::count_if(worn, [suitId](const Json* other) { return integer(*other, "sid") == suitId; }));
    const bool isHero = std::ranges::count(split(gear.heroes, '|'), heroKey) > 0;
    const Amount piece = suited(own, suitId != 0 && suit != table.suits.end() ? &suit->second : nullptr, pieces,
                                againstPlayers, chosenKnight) +
                         (isHero ? gear.heroTroop : 0);
    troops += piece * servings(gear.targets, first);

    // The troop-limit skills of the open slots, at the arm's strengthening level, with the stones in them.
    const Amount level = integer(*arm, "cl");
    for (const auto& [key, entry] : at(*arm, "s").items()) {
      if (integer(entry, "p") - 1 >= star) continue;
      const auto skill = table.skills.find(int(integer(entry, "i")));
      if (skill == table.skills.end() || skill->second.type != kTroopKind) continue;
      Amount worth = level >= 1 && level <= kSkillLevels ? skill->second.levels[level] : 0;
      const Amount stone = integer(entry, "s");
      if (stone >= kStoneFirst && stone <= kStoneLast) worth += stoneWorth(skill->second, stone);
      troops += worth * servings(skill->second.targets, first);
    }
    troops += jewelEffect(player, integer(*arm, "uid"), gear.type, kTroopKind);
  }
  return troops;
}

}  // namespace realm::gear
