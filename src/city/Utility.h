// What it takes to bring a building, technology or troop to a level, and what resources cost in gems.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/HashObject.h"
#include "core/Singleton.h"

namespace vellgard {

/// One line of a list of requirements, ready to be shown.
struct Requirement {
  // The kinds of line. All but resources and population are locked.
  static Requirement playerLevel(int level);
  /// Of the current city, as are the resources and the population.
  static Requirement building(int buildingType, int realLevel);
  static Requirement research(int technology, int level);
  static Requirement resource(int resourceType, std::int64_t amount, std::int64_t owned);
  static Requirement population(std::int64_t idle);
  static Requirement item(int itemId, std::int64_t count);

  std::int64_t Need() const { return need < 1 ? 0 : need; }
  bool CanBuy() const;

  std::string type;  ///< The name of what is required.
  int typeId = -1;   ///< Only for a resource.
  int buildingTypeId = -1;
  std::int64_t need = -1;
  std::string required, own;
  std::string icon;  ///< A picture for what is not a resource; may be empty.
  bool ok = true;
  bool locked = false;  ///< Gems cannot make up for it.
  int reqPrestige = 0;
  int ownPrestige = 0;
};
using Requirements = std::vector<Requirement>;

class Utility : public engine::Tracked {
 public:
  using Requirement = vellgard::Requirement;

  static Utility& instance() { return PerSession<Utility>::get(); }

  /// `type` is "b" for a building, "t" for a technology, "u" for a troop and "f" for a wall defence.
  Requirements checkreq(std::string_view type, int targetId, int targetLevel) const;
  static bool areRequimentsAllOk(const Requirements& requirements);
  /// Whether the same requirements are met in both, as when goods spent elsewhere have not changed what a screen
  /// offers.
  static bool metAlike(const Requirements& shown, const Requirements& now);
  /// Of all the goods that gems can stand in for, how many are needed, whether they are there or not.
  static int totalResourceNeed(const Requirements& requirements);
  /// Whether the first one that is not met is locked.
  static bool AreRequireMentsLocked(const Requirements& requirements);

  static int CalResourceGems(std::int64_t count);
  /// A rate of 0 or less counts as 1.
  static int CalResourceToGems(std::int64_t count, float rate);
};

}  // namespace vellgard
