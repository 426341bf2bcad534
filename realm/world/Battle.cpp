#include "realm/world/Battle.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace realm {
namespace {

constexpr int kRounds = 12;
constexpr double kAdvantage = 1.5;

bool beats(Arm one, Arm other) {
  return (one == Arm::Foot && other == Arm::Horse) || (one == Arm::Horse && other == Arm::Ranged) ||
         (one == Arm::Ranged && other == Arm::Foot);
}

double blowsAt(const Company& target, const std::vector<Company>& enemy) {
  double blows = 0;
  for (const Company& foe : enemy)
    blows += static_cast<double>(foe.count) * foe.attack * (beats(foe.arm, target.arm) ? kAdvantage : 1);
  return blows;
}

/// Keeps each company's life as one pool, so that wounds add up from round to round.
class Side {
 public:
  explicit Side(std::vector<Company>& army) : army_(army) {
    for (const Company& company : army) pools_.push_back(static_cast<double>(company.count) * company.life);
  }

  double life() const { return std::accumulate(pools_.begin(), pools_.end(), 0.0); }

  /// The share of a round for which it can stand against that enemy; 1 or more when it sees the round's end.
  double endurance(const std::vector<Company>& enemy) const {
    double lightest = std::numeric_limits<double>::max();
    for (std::size_t index = 0; index < army_.size(); ++index)
      if (pools_[index] > 0) lightest = std::min(lightest, blowsAt(army_[index], enemy));
    return lightest > 0 ? life() / lightest : std::numeric_limits<double>::infinity();
  }

  /// The blows fall on the companies in proportion to their life. Counts stand until `countSurvivors`.
  void suffer(const std::vector<Company>& enemy, double shareOfRound) {
    const double whole = life();
    const bool falls = endurance(enemy) <= shareOfRound;
    for (std::size_t index = 0; index < army_.size(); ++index)
      pools_[index] *= falls ? 0 : std::max(0.0, 1 - shareOfRound * blowsAt(army_[index], enemy) / whole);
  }

  void countSurvivors() {
    for (std::size_t index = 0; index < army_.size(); ++index) {
      Company& company = army_[index];
      company.count = std::min(company.count, static_cast<Amount>(std::ceil(pools_[index] / company.life)));
    }
  }

 private:
  std::vector<Company>& army_;
  std::vector<double> pools_;
};

}  // namespace

bool fight(std::vector<Company>& attackers, std::vector<Company>& defenders) {
  Side attack(attackers), defence(defenders);
  for (int round = 0; round < kRounds && attack.life() > 0 && defence.life() > 0; ++round) {
    // The round ends when a side falls, so that a stronger blow saves lives even in the shortest battle.
    const double length = std::min({1.0, attack.endurance(defenders), defence.endurance(attackers)});
    attack.suffer(defenders, length);
    defence.suffer(attackers, length);
    attack.countSurvivors();
    defence.countSurvivors();
  }
  return attack.life() > 0 && defence.life() <= 0;
}

void swear(Company& company, Amount step, Amount percent, Amount limit) {
  const Amount times = step > 0 ? std::min(company.count / step, limit) : 0;
  (company.arm == Arm::Foot ? company.life : company.attack) *= 1 + static_cast<double>(times * percent) / 100;
}

}  // namespace realm
