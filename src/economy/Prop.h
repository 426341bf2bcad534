// The items that the march dialog offers for a fight: what they are, how many the player has, and how long they run.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"

namespace vellgard {

struct PropVO {
  int id = 0;
  std::string name, description;
  int price = 0, category = 0;
  int propNum = 0;          ///< Owned.
  std::int64_t expire = 0;  ///< When the player's running boost of this kind ends.
};

class Prop : public engine::Tracked {
 public:
  static Prop& getInstance() { return PerSession<Prop>::get(); }

  void init(const Hash& playerSeed) { seed = playerSeed; }
  PropVO getPropById(int pid) const;
  int getPropNum(int pid) const;
  /// Also fills in `expire`, for the 20% attack and defence boosts.
  PropVO getBoostCombatProp(int pid) const;

 private:
  Hash seed;
};

}  // namespace vellgard
