#include "realm/features/MarchBattle.h"

#include "realm/features/Boosts.h"
#include "realm/features/Hospital.h"
#include "realm/features/KnightSkills.h"
#include "realm/features/Knights.h"
#include "realm/features/Mounts.h"
#include "realm/features/Rankings.h"
#include "realm/world/Battle.h"

namespace realm {
namespace {

enum Technology { Steel = 8, Armour = 9, Fletching = 13, Medicine = 15 };
constexpr double kPerResearchLevel = 0.05, kPerKnightLevel = 0.005;

/// One side of a battle: its companies, and how each of them is written back.
class Army {
 public:
  /// Writes the survivors back, and answers how many of the fallen reached a hospital.
  using Writer = std::function<Amount(Amount survivors)>;

  /// `home` is the city that the troops belong to; natives have none. A wall defence has the type 0.
  /// `knight` leads them, or is null.
  void add(int type, const Json& figures, Amount count, std::optional<City> home, const Json& knight, Writer write,
           MountEdge mount = {}, std::string entry = {}) {
    if (count <= 0) return;
    const Amount knightLevel = knight.is_object() ? knightStrength(knight) : 0;
    Company company{static_cast<Arm>(integer(figures, "a11")), std::max(1.0, real(figures, "a0")), real(figures, "a1"),
                    count};
    if (home) {
      Player& ruler = home->player();
      const auto share = [&](Edge edge) {
        return boostShare(ruler, edge) + guardianShare(*home, edge, type, static_cast<int>(company.arm));
      };
      const int bows = company.arm == Arm::Ranged ? ruler.researchLevel(Fletching) : 0;
      company.attack *= 1 + kPerResearchLevel * (ruler.researchLevel(Steel) + bows) +
                        kPerKnightLevel * static_cast<double>(knightLevel) + share(Edge::Attack) + mount.attack +
                        gearShare(knight, "gearAttack");
      company.life *= 1 + kPerResearchLevel * (ruler.researchLevel(Armour) + ruler.researchLevel(Medicine)) +
                      share(Edge::Life) + mount.life + gearShare(knight, "gearLife");
      if (const Json& oath = at(ruler.troopTable(), keyOf("unit.u", type) + ".e"); oath.is_object())
        swear(company, integer(oath, "base"), std::stoi(text(at(oath, "toEffect"))), integer(oath, "limit"));
    }
    companies.push_back(company);
    if (entry.empty()) entry = keyOf("u", type);
    musters_.push_back({type, count, integer(figures, "a6"), home, std::move(write), std::move(entry)});
  }

  /// Half of those who fall in the field reach a hospital.
  void addMarch(const March& march) {
    static const Json nobody;
    const Json& knight = march.knight() ? *march.knight() : nobody;
    // The knight's mount lends its strength to the troops he leads, and so do his skills where they apply.
    MountEdge mount = march.knight() ? mountEdgeOf(march.owner(), integer(*march.knight(), "knightId")) : MountEdge{};
    const SkillEdge skills = skillEdgeOf(march.home().world(), knight, march.number("toTileType"));
    mount.attack += skills.attack;
    mount.life += skills.life;
    for (const auto [type, count] : march.troops()) {
      add(
          type, at(march.owner().troopTable(), keyOf("unit.u", type) + ".s"), count, march.home(), knight,
          [march, type = type, count = count](Amount survivors) {
            march.setSurvivors(type, survivors);
            return admitWounded(march.home(), type, (count - survivors) / 2);
          },
          mount);
    }
  }

  /// The defences on the wall always fight; the troops only while the gate is set to defend.
  void addCity(City city) {
    const Amount marshal = integer(city.seed("leaders"), "combatKnightId");
    const Json& marshalKnight = at(city.seed("knights"), keyOf("knt", marshal));
    const auto addAll = [&](const char* table, const char* rows, bool heals) {
      for (const auto& held : city.seed(table).items()) {
        const int type = idOf(held.key());
        const Amount count = integer(held.value());
        add(
            heals ? type : 0, at(city.player().troopTable(), keyOf(rows, type) + ".s"), count, city, marshalKnight,
            [=, key = held.key()](Amount survivors) {
              city.seed(table)[key] = survivors;
              return heals ? admitWounded(city, type, count - survivors) : Amount{0};
            },
            {}, keyOf(heals ? "u" : "f", type));
      }
    };
    addAll("fortifications", "fort.f", false);
    if (integer(city.seed("citystats"), "gate") == 1) addAll("units", "unit.u", true);
  }

  /// A guardian's curse counts by the share of the enemy's troops that it is meant for.
  void sufferCursesOf(Player& ruler, const Army& enemy) {
    const double dread = boostShare(ruler, Edge::FoeAttack) + enemy.averageGuardianShare(Edge::FoeAttack);
    const double ruin = boostShare(ruler, Edge::FoeLife) + enemy.averageGuardianShare(Edge::FoeLife);
    for (Company& company : companies) {
      company.attack /= 1 + dread;
      company.life /= 1 + ruin;
    }
  }

  /// The soldiers who fell.
  Amount countFallen() const {
    Amount fallen = 0;
    for (std::size_t index = 0; index < companies.size(); ++index)
      fallen = checkedSum(fallen, musters_[index].count - companies[index].count);
    return fallen;
  }

  /// Returns the might that fell.
  Amount countLosses() {
    Amount fallen = 0;
    for (std::size_t index = 0; index < companies.size(); ++index) {
      Muster& muster = musters_[index];
      const Amount might = (muster.count - companies[index].count) * muster.might;
      if (muster.home) muster.home->player().addMight(-might);
      muster.wounded = muster.write(companies[index].count);
      fallen += might;
    }
    return fallen;
  }

  /// Those of the fallen whom `countLosses` sent to a hospital, as a report's "injured" tells them for the side.
  Json injured() const {
    Json wounded = Json::object();
    for (const Muster& muster : musters_)
      if (muster.wounded > 0) wounded[muster.entry] = integer(wounded, muster.entry) + muster.wounded;
    return wounded;
  }

  /// The side's troops as a report tells them: by race, then troop, who fought (a0), survived (a1), fell (a2) and
  /// were revived (a3). Natives have the race 0.
  Json table() const {
    Json sides = Json::object();
    for (std::size_t index = 0; index < companies.size(); ++index) {
      const Muster& muster = musters_[index];
      Json& entry = sides[keyOf("r", muster.home ? muster.home->player().race() : 0)][muster.entry];
      const Amount survived = companies[index].count;
      entry["a0"] = integer(entry, "a0") + muster.count;
      entry["a1"] = integer(entry, "a1") + survived;
      entry["a2"] = integer(entry, "a2") + muster.count - survived;
      entry["a3"] = 0;
    }
    return sides;
  }

  /// What the side fought with, as the report's buff lines tell it under "s<side>": its ruler's boosts and the
  /// curses it laid on the enemy, its research, and its city's guardian. A side of natives has no ruler and nothing.
  void describeEdges(Json& edges, int side) const {
    const std::string s = "s" + std::to_string(side);
    const auto ruler = std::ranges::find_if(musters_, [](const Muster& muster) { return muster.home.has_value(); });
    if (ruler == musters_.end()) {
      for (const char* name : {"atkUserBoost", "defUserBoost", "deatkUserBoost", "dedefUserBoost", "atkTechBoost",
                               "defTechBoost", "atkCityBoost", "defCityBoost"})
        edges[s + name] = 0.0;
      return;
    }
    Player& player = ruler->home->player();
    edges[s + "atkUserBoost"] = boostShare(player, Edge::Attack);
    edges[s + "defUserBoost"] = boostShare(player, Edge::Life);
    edges[s + "deatkUserBoost"] = boostShare(player, Edge::FoeAttack);
    edges[s + "dedefUserBoost"] = boostShare(player, Edge::FoeLife);
    edges[s + "atkTechBoost"] = kPerResearchLevel * player.researchLevel(Steel);
    edges[s + "defTechBoost"] = kPerResearchLevel * (player.researchLevel(Armour) + player.researchLevel(Medicine));
    edges[s + "atkCityBoost"] = averageGuardianShare(Edge::Attack);
    edges[s + "defCityBoost"] = averageGuardianShare(Edge::Life);
  }

  std::vector<Company> companies;

 private:
  struct Muster {
    int type;
    Amount count, might;
    std::optional<City> home;
    Writer write;
    std::string entry;
    Amount wounded = 0;
  };

  double averageGuardianShare(Edge edge) const {
    double weighted = 0, troops = 0;
    for (std::size_t index = 0; index < musters_.size(); ++index) {
      const Muster& muster = musters_[index];
      const auto count = static_cast<double>(muster.count);
      if (muster.home)
        weighted += count * guardianShare(*muster.home, edge, muster.type, static_cast<int>(companies[index].arm));
      troops += count;
    }
    return troops > 0 ? weighted / troops : 0;
  }

  std::vector<Muster> musters_;
};

}  // namespace

bool storm(const March& attacker, const Tile& tile, Json* fght, Json* edges, Json* glory) {
  World& world = attacker.home().world();
  Army attack, defence;
  attack.addMarch(attacker);

  Garrison natives = nativesOf(world, tile);
  for (const auto [type, count] : natives) {
    defence.add(type, at(attacker.owner().troopTable(), keyOf("unit.u", type) + ".s"), count, std::nullopt, Json(),
                [&natives, type = type](Amount survivors) {
                  natives[type] = survivors;
                  return Amount{0};
                });
  }
  // Whoever holds the tile defends it: the city on it or that holds it, or the ruler whose miners work it.
  const auto holder = occupantOf(world, tile);
  if (tile.isPlayerCity() && holder) defence.addCity(*holder);
  const auto encamped = March::encampedAt(world, tile);
  for (const March& march : encamped) defence.addMarch(march);
  if (edges) {
    defence.describeEdges(*edges, 0);
    attack.describeEdges(*edges, 1);
  }
  defence.sufferCursesOf(attacker.owner(), attack);
  if (holder) attack.sufferCursesOf(holder->player(), defence);

  const bool won = fight(attack.companies, defence.companies);
  if (fght) *fght = {{"s0", defence.table()}, {"s1", attack.table()}};
  const Amount lost = attack.countLosses();
  tally(attacker.owner(), Tally::TroopsKilled, defence.countFallen());
  if (holder) tally(holder->player(), Tally::TroopsKilled, attack.countFallen());
  const Amount fallen = defence.countLosses();
  if (fght) (*fght)["injured"] = {{"s0", defence.injured()}, {"s1", attack.injured()}};
  const Json earned = earnGlory(attacker.owner(), holder ? &holder->player() : nullptr, fallen, lost);
  if (glory) *glory = earned;
  if (Json* knight = attacker.knight()) {
    grantExperience(*knight, fallen);
    attacker.owner().news()["knights"][attacker.home().key()][keyOf("knt", attacker.number("knightId"))] = *knight;
  }
  if (!natives.empty()) setNatives(world, tile, natives);

  for (const March& march : encamped) {
    if (!march.isEncamped()) continue;  // Guards leave with their miners.
    if (won || march.troops().empty())
      breakCamp(march);
    else
      march.announce();
  }
  return won;
}

bool stormForce(const std::vector<March>& attackers, Garrison& force, Json* fght, double attackBonus,
                Amount* forceFallen) {
  require(!attackers.empty(), "nobody fights");
  Army attack, defence;
  for (const March& march : attackers) attack.addMarch(march);
  for (Company& company : attack.companies) company.attack *= 1 + attackBonus;
  const Json& table = attackers.front().owner().troopTable();
  for (const auto [type, count] : force) {
    defence.add(type, at(table, keyOf("unit.u", type) + ".s"), count, std::nullopt, Json(),
                [&force, type = type](Amount survivors) {
                  force[type] = survivors;
                  return Amount{0};
                });
  }
  defence.sufferCursesOf(attackers.front().owner(), attack);
  const bool won = fight(attack.companies, defence.companies);
  if (fght) *fght = {{"s0", defence.table()}, {"s1", attack.table()}};
  attack.countLosses();
  const auto share = static_cast<Amount>(attackers.size());
  const Amount killed = defence.countFallen();
  const Amount fallen = defence.countLosses();
  if (forceFallen) *forceFallen = fallen;
  if (fght) (*fght)["injured"] = {{"s1", attack.injured()}};
  for (const March& march : attackers) {
    tally(march.owner(), Tally::TroopsKilled, killed / share);
    if (Json* knight = march.knight()) {
      grantExperience(*knight, fallen / share);
      march.owner().news()["knights"][march.home().key()][keyOf("knt", march.number("knightId"))] = *knight;
    }
  }
  return won;
}

bool holdAgainstRaiders(City city, Garrison& raiders, Json* fght, Json* glory) {
  Army attack, defence;
  for (const auto [type, count] : raiders) {
    attack.add(type, at(city.player().troopTable(), keyOf("unit.u", type) + ".s"), count, std::nullopt, Json(),
               [&raiders, type = type](Amount survivors) {
                 raiders[type] = survivors;
                 return Amount{0};
               });
  }
  defence.addCity(city);
  attack.sufferCursesOf(city.player(), defence);
  const bool broke = fight(attack.companies, defence.companies);
  if (fght) *fght = {{"s0", defence.table()}, {"s1", attack.table()}};
  tally(city.player(), Tally::TroopsKilled, attack.countFallen());
  const Amount raidersFell = attack.countLosses();
  defence.countLosses();
  if (fght) (*fght)["injured"] = {{"s0", defence.injured()}};
  const Json earned = earnDefenceGlory(city.player(), raidersFell);
  if (glory) *glory = earned;
  return !broke;
}

bool fightEnemy(const March& attacker, Garrison& enemy, Json* fght, Json* glory) {
  Amount fallen = 0;
  const bool won = stormForce({attacker}, enemy, fght, 0, &fallen);
  // Nobody holds the enemy's ground: the battle counts among those against places that nobody holds.
  const Json earned = earnGlory(attacker.owner(), nullptr, fallen, 0);
  if (glory) *glory = earned;
  return won;
}

}  // namespace realm
