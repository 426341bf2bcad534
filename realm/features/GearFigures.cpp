// What a knight's gear gives him, reckoned as the client's gear figures are, so that what the march dialog shows is
// what the realm counts. The troops he may lead beyond what the rally point allows: every arm's troop limit at its
// star level, what legendary gear gives the knight it was made for, the suit's share, the troop-limit skills of the
// open slots with their stones, the jewels, and the mount he rides; troop-type figures count for the first unit of
// the troop table, as the client's figure does. And the share of his attack and life that the skills of his arms
// give.
#include <array>
#include <cmath>
#include <map>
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

constexpr std::array<double, 5> kTierFactors{0.5, 0.6, 0.7, 1.0, 1.3};
constexpr double kSkillDivisor = 1.3;

}  // namespace

bool madeFor(const std::string& heroes, City city, const Json& knight) {
  const std::string key =
      std::to_string(city.player().race()) + "_" + std::to_string(city.order()) + "_" + text(at(knight, "knightName"));
  return std::ranges::count(split(heroes, '|'), key) > 0;
}

Amount skillShare(Player& player, const std::vector<const Json*>& arms, int kind) {
  const Tables& table = tables(player.world());
  const Json& units = at(player.troopTable(), "unit");
  if (!units.is_object()) return 0;
  std::map<int, double> gains;
  for (const auto& [key, unit] : units.items()) gains[idOf(key)] = 0;
  for (const Json* arm : arms) {
    const Amount star = integer(*arm, "ls"), level = integer(*arm, "cl");
    for (const auto& [key, entry] : at(*arm, "s").items()) {
      const auto skill = table.skills.find(int(integer(entry, "i")));
      if (integer(entry, "p") - 1 >= star || skill == table.skills.end() || skill->second.type != kind) continue;
      const double worth = level >= 1 && level <= kSkillLevels ? double(skill->second.levels[level]) : 0;
      for (const int target : skill->second.targets)
        for (auto& [troop, gain] : gains)
          if (target == kAllTroops || target == troop) gain += worth;
    }
  }
  double share = 0;
  for (const std::vector<int>& type : table.troopTypes) {
    double best = 0;
    for (const int troop : type) {
      const auto gain = gains.find(troop);
      if (gain == gains.end()) continue;
      const Amount tier = integer(units, keyOf("u", troop) + ".s.a7");
      if (tier >= 1 && tier <= Amount(kTierFactors.size()))
        best = std::max(best, kTierFactors[std::size_t(tier - 1)] * gain->second);
    }
    share += best;
  }
  return Amount(share / kSkillDivisor);
}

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

  for (const Json* arm : worn) {
    const Gear& gear = armoury.gearOf(*arm);
    const Amount star = integer(*arm, "ls");
    // The gear's own troops, at star levels beyond its rows none.
    const Amount own = star >= 0 && star < kStarLevels ? gear.troop[star] : 0;
    const auto suit = table.suits.find(int(integer(*arm, "gid")));
    const int suitId = int(integer(*arm, "sid"));
    const int pieces =
        int(std::ranges::count_if(worn, [suitId](const Json* other) { return integer(*other, "sid") == suitId; }));
    const bool isHero = knight && madeFor(gear.heroes, city, *knight);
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
