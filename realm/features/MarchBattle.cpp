#include "realm/features/MarchBattle.h"

#include "realm/features/Hospital.h"
#include "realm/features/Knights.h"
#include "realm/world/Battle.h"

namespace realm {
namespace {

enum Technology { Steel = 8, Armour = 9, Fletching = 13, Medicine = 15 };
constexpr double kPerResearchLevel = 0.05, kPerKnightLevel = 0.005;

/// The end time of a boost in the seed, and the share that it adds.
struct Boost {
  const char* end;
  double share;
};
using Boosts = std::array<Boost, 4>;

constexpr Boosts kAttackBoosts{{{"bonus.bC2600.bT2601", 0.2},
                                {"playerEffects.atkExpirePer50", 0.5},
                                {"playerEffects.atkStackUpExpire", 1},
                                {"playerEffects.atkStackUpExpirePer200", 2}}};
constexpr Boosts kLifeBoosts{{{"bonus.bC2700.bT2701", 0.2},
                              {"playerEffects.defExpirePer50", 0.5},
                              {"playerEffects.defStackUpExpire", 1},
                              {"playerEffects.defStackUpExpirePer200", 2}}};
constexpr std::array<Boost, 3> kAttackCurses{{{"playerEffects.deatkExpirePer50", 0.5},
                                              {"playerEffects.deatkStackUpExpirePer100", 1},
                                              {"playerEffects.deatkStackUpExpirePer200", 2}}};
constexpr std::array<Boost, 3> kLifeCurses{{{"playerEffects.dedefExpirePer50", 0.5},
                                            {"playerEffects.dedefStackUpExpirePer100", 1},
                                            {"playerEffects.dedefStackUpExpirePer200", 2}}};

double running(Player& player, std::span<const Boost> boosts) {
  double share = 0;
  for (const Boost& boost : boosts)
    if (integer(player.seed(), boost.end) > player.now()) share += boost.share;
  return share;
}

/// One side of a battle: its companies, and how each of them is written back.
class Army {
 public:
  using Writer = std::function<void(Amount survivors)>;

  /// `home` is the city that the troops belong to; natives have none. Its hospitals take a share of their losses.
  void add(const Json& figures, Amount count, std::optional<City> home, Amount knightLevel, Writer write) {
    if (count <= 0) return;
    Company company{static_cast<Arm>(integer(figures, "a11")), std::max(1.0, real(figures, "a0")), real(figures, "a1"),
                    count};
    if (home) {
      Player& ruler = home->player();
      const int bows = company.arm == Arm::Ranged ? ruler.researchLevel(Fletching) : 0;
      company.attack *= 1 + kPerResearchLevel * (ruler.researchLevel(Steel) + bows) +
                        kPerKnightLevel * static_cast<double>(knightLevel) + running(ruler, kAttackBoosts);
      company.life *= 1 + kPerResearchLevel * (ruler.researchLevel(Armour) + ruler.researchLevel(Medicine)) +
                      running(ruler, kLifeBoosts);
    }
    companies.push_back(company);
    musters_.push_back({count, integer(figures, "a6"), home, std::move(write)});
  }

  /// Half of those who fall in the field reach a hospital.
  void addMarch(const March& march) {
    const Amount level = march.knight() ? knightStrength(*march.knight()) : 0;
    for (const auto [type, count] : march.troops()) {
      add(at(march.owner().troopTable(), keyOf("unit.u", type) + ".s"), count, march.home(), level,
          [march, type = type, count = count](Amount survivors) {
            march.setSurvivors(type, survivors);
            admitWounded(march.home(), type, (count - survivors) / 2);
          });
    }
  }

  /// The defences on the wall always fight; the troops only while the gate is set to defend.
  void addCity(City city) {
    const Amount marshal = integer(city.seed("leaders"), "combatKnightId");
    const Amount level = knightStrength(at(city.seed("knights"), keyOf("knt", marshal)));
    const auto addAll = [&](const char* table, const char* rows, bool heals) {
      for (const auto& held : city.seed(table).items()) {
        const int type = idOf(held.key());
        const Amount count = integer(held.value());
        add(at(city.player().troopTable(), keyOf(rows, type) + ".s"), count, city, level,
            [=, key = held.key()](Amount survivors) {
              city.seed(table)[key] = survivors;
              if (heals) admitWounded(city, type, count - survivors);
            });
      }
    };
    addAll("fortifications", "fort.f", false);
    if (integer(city.seed("citystats"), "gate") == 1) addAll("units", "unit.u", true);
  }

  void sufferCursesOf(Player& enemy) {
    for (Company& company : companies) {
      company.attack /= 1 + running(enemy, kAttackCurses);
      company.life /= 1 + running(enemy, kLifeCurses);
    }
  }

  /// Returns the might that fell.
  Amount countLosses() const {
    Amount fallen = 0;
    for (std::size_t index = 0; index < companies.size(); ++index) {
      const Muster& muster = musters_[index];
      const Amount might = (muster.count - companies[index].count) * muster.might;
      if (muster.home) muster.home->player().addMight(-might);
      muster.write(companies[index].count);
      fallen += might;
    }
    return fallen;
  }

  std::vector<Company> companies;

 private:
  struct Muster {
    Amount count, might;
    std::optional<City> home;
    Writer write;
  };

  std::vector<Muster> musters_;
};

}  // namespace

bool storm(const March& attacker, const Tile& tile) {
  World& world = attacker.home().world();
  Army attack, defence;
  attack.addMarch(attacker);

  Garrison natives = nativesOf(world, tile);
  for (const auto [type, count] : natives) {
    defence.add(at(attacker.owner().troopTable(), keyOf("unit.u", type) + ".s"), count, std::nullopt, 0,
                [&natives, type = type](Amount survivors) { natives[type] = survivors; });
  }
  if (tile.isPlayerCity()) defence.addCity(*holderOf(world, tile));
  const auto encamped = March::encampedAt(world, tile);
  for (const March& march : encamped) defence.addMarch(march);
  defence.sufferCursesOf(attacker.owner());

  const bool won = fight(attack.companies, defence.companies);
  attack.countLosses();
  const Amount glory = defence.countLosses();
  if (Json* knight = attacker.knight()) {
    grantExperience(*knight, glory);
    attacker.owner().news()["knights"][attacker.home().key()][keyOf("knt", attacker.number("knightId"))] = *knight;
  }
  if (!natives.empty()) setNatives(world, tile, natives);

  for (const March& march : encamped) {
    if (won || march.troops().empty())
      breakCamp(march);
    else
      march.announce();
  }
  return won;
}

}  // namespace realm
