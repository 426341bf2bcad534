// The guardian's buffs of every city: their levels in the seed, the table of what each level costs and gives, and the
// request that raises one.
#pragma once

#include <functional>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"

namespace vellgard {

/// The city's four buffs, then four for each family of troops.
namespace GodBuffType {
enum Type : int {
  UNKNOWN,
  ATTACK,
  LIFE,
  TRAINSPEED,
  RESOURCE,
  /// Riders, archers and footmen, for one effect after the other.
  RIDER = 5,
  /// Attack and life of foresters, then of bobcats; then their debuffs in the same way.
  FORESTER_ATTACK = 17,
  /// From here on, the four effects of one family stand together.
  LONGBOWMEMN_ATTACK = 25,
  PELICANS_ATTACK = 65,
  ELEMENTALWIZARD_DELIFE = 92,
};
}  // namespace GodBuffType

/// One buff of one city.
struct CityBufferStr : engine::Record {
  int bufferType = 0;
  int bufferLevel = 0;
  int bufferPer = 0;
  bool bBufferd = false;  ///< The server says that it can be raised.
};

class GodBuffData : public engine::Tracked {
 public:
  using Rows = std::vector<Shared<CityBufferStr>>;
  enum Category {
    BUFF_CATEGORY_NONE = -1,
    BUFF_CATEGORY_CITY,
    BUFF_CATEGORY_TROOP,
    BUFF_CATEGORY_TROOP_TACTICAL,
    BUFF_CATEGORY_TROOP_LEGENDARY
  };
  enum class Effect { Attack, Life, DeAttack, DeLife };
  /// Whom a troop buff helps, and how. Families are numbered from 5, after the city's buffs; 0 is none.
  struct Target {
    int family = 0;
    Effect effect = Effect::Attack;
  };
  /// What one level costs and gives. All 0 for a level that the table lacks.
  struct Level {
    int itemId = 0, cost = 0, percent = 0;
  };

  static GodBuffData& getInstance() { return PerSession<GodBuffData>::get(); }
  static Category GetCategoryByType(int type);
  static Target targetOf(int type);
  /// 0 without a table.
  static int highestLevel(int type);

  void init(const Hash& cityBuff) { allCityBuff = cityBuff; }
  void updateBuff(const Hash& cityBuff) { allCityBuff = cityBuff; }

  /// In the order of their types, so the city's own four come first.
  Rows getBufferList(int cityId) const;

  // Of the current city.
  int getCurBuffLevel(int type) const;
  bool isBuffMax(int type) const;
  Level nextLevel(int type) const { return levelOf(type, std::int64_t{getCurBuffLevel(type)} + 1); }
  void exchange(int type);

  std::function<void()> onSucceed;

 private:
  Hash entryOf(int cityId, int type) const;
  Level levelOf(int type, std::int64_t level) const;
  void exchangeSucceed(int cityId, int type, int level);

  Hash allCityBuff;
};

}  // namespace vellgard
