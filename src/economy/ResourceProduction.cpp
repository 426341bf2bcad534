// Production with its bonuses, tax, upkeep, and what the storehouse protects.
#include <cmath>

#include "alliance/AllianceExtInfo.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/Building.h"
#include "city/GDS_Building.h"
#include "core/Constant.h"
#include "economy/Bounded.h"
#include "economy/GodBuffData.h"
#include "economy/Research.h"
#include "economy/Resource.h"
#include "knights/General.h"

namespace vellgard {
namespace {

using namespace Constant::ResourceType;

constexpr float kBoostPercent = 25;
constexpr float kPercentPerWildLevel = 5;
// Counted from 0, so this is the fourth row of the list.
constexpr std::size_t kGuardianProductionRow = 3;

/// The resource that a wild of this type raises, or -1.
int yieldOf(int tileType) {
  // Two tile types raise food, so their levels add up in `getWildernessBonus`.
  constexpr std::pair<int, int> kYields[] = {{10, FOOD}, {11, FOOD}, {20, LUMBER}, {30, STONE}, {40, IRON}};
  for (const auto& [tile, resource] : kYields)
    if (tile == tileType) return resource;
  return -1;
}

// Two kinds of city have a storehouse building of their own; any other uses the common one.
int storehouseOf(int cityOrder) {
  if (cityOrder == Constant::CityType::HOLLOWPEAKS) return Constant::Building::HOLLOWPEAKS_STOREHOUSE;
  if (cityOrder == Constant::CityType::REEDMERE) return Constant::Building::REEDMERE_STOREHOUSE;
  return Constant::Building::STOREHOUSE;
}

}  // namespace

std::int64_t Resource::getFinalResourceProductivity(int cityId, int type) const {
  // Gold comes from tax alone and skips the bonuses below; the leaders' salaries stay apart in
  // `GetGoldUpkeep`.
  if (type == GOLD) return TaxRevenue(cityId);
  // Short of even one worker, all work stops.
  const bool isStaffed = populationLabor(cityId) < 1 || populationCount(cityId) >= populationLabor(cityId);
  // A city with a labour below 1 counts as staffed. A base of 1000 with a multiplier of 1.5 and an
  // upkeep of 200 gives 1300; unstaffed, the same city gives -200, since upkeep goes on.
  const float gross = isStaffed ? getTotalBonus(type, true, cityId) * float(GetBaseProduction(type, cityId)) : 0;
  return bounded(std::llrint(gross)) - bounded(storeOf(type, cityId).child("a3").toLong());
}

// The bonuses are added to each other, not multiplied: a boost of 25, research of 0.1, wilds of 10
// and a praefect of 5 make 1.5.
float Resource::getTotalBonus(int resourceType, bool bonus, int cityId) const {
  if (!bonus) return 1;
  const bool isRare = resourceType == PEARL || resourceType == AURALITE;
  float total = getItemBonus(resourceType) / 100 + 1;
  // Research comes as a fraction and is not divided by 100 like the others. Pearl and auralite
  // need their research id looked up, while the other types are passed as they are.
  total += Research::instance().bonusForType(isRare ? Research::getTechIdByResource(resourceType) : resourceType);
  for (const float percent : {getWildernessBonus(cityId, resourceType), getPraefectBonus(cityId),
                              getGodBuffBonus(cityId, resourceType), getRaceBonus(resourceType)})
    total += percent / 100;
  return total;
}

// The type is put into both keys: type 2 reads `bonus.bC1200.bT1201`.
std::int64_t Resource::boostEnd(int type) const {
  return seed.at(fmt::format("bonus.bC1{0}00.bT1{0}01", type)).toLong();
}

// In the second in which the boost ends it no longer counts.
float Resource::getItemBonus(int type) const { return boostEnd(type) > GameMain::unixtime() ? kBoostPercent : 0; }

float Resource::getResearchBonus(int type) const {
  // Rounded, so that 0.1 times 7 is not cut down to 69 percent.
  constexpr double kPrecision = 1000;
  // Turns the fraction into percent and keeps three decimals: 6.9999998 becomes 7.
  const double percent = 100.0 * Research::instance().bonusForType(Research::getTechIdByResource(type));
  return float(std::round(percent * kPrecision) / kPrecision);
}

// Levels of all matching wilds are summed first: two lumber wilds of levels 4 and 6 give 50
// percent.
float Resource::getWildernessBonus(int cityId, int type) const {
  float levels = 0;
  for (const Hash& wild : cityTable("wilderness", cityId).values())
    if (yieldOf(wild.child("tileType").toInt()) == type) levels += float(wild.child("tileLevel").toInt());
  return kPercentPerWildLevel * levels;
}

float Resource::getPraefectBonus(int cityId) const {
  const int knight = cityTable("leaders", cityId).child("resourcefulnessKnightId").toInt();
  // Each level of the knight is worth one percent; an id of 0 or less means that nobody holds the
  // post.
  return knight > 0 ? float(cityTable("knights", cityId).at(fmt::format("knt{}.knightLevel", knight)).toInt()) : 0;
}

float Resource::getGodBuffBonus(int cityId, int type) const {
  if ((type < FOOD || type > IRON) && type != PEARL && type != AURALITE) return 0;
  const auto rows = GodBuffData::getInstance().getBufferList(cityId);
  // A list too short to have the row gives no bonus.
  return rows.size() > kGuardianProductionRow ? float(rows[kGuardianProductionRow]->bufferPer) : 0;
}

float Resource::getRaceBonus(int type) const {
  const auto race = std::size_t(Datas::Instance().getRaceId());
  const auto& table = Constant::RaceBonus;
  // The casts turn a negative race or type into a huge index, so the two size checks catch it as
  // well.
  return race < table.size() && std::size_t(type) < table[race].size() ? float(table[race][type]) : 0;
}

// A negative percentage counts as none. `getTotalBonus` does not include this figure.
float Resource::getCityGuardianBouns(int cityId) const {
  return float(std::max(0, seed.at(fmt::format("cityBuff.{}.4.percent", cityId)).toInt()));
}

float Resource::taxRate(int cityId) const { return float(cityTable("citystats", cityId).at("gold.a1").toInt()); }

// In whole numbers: a rate such as 3 % has no exact binary fraction, and 100 people would pay 2 gold, not the 3 that
// the realm collects.
std::int64_t Resource::taxIncome(int cityId, int times) const {
  const std::int64_t rate = cityTable("citystats", cityId).at("gold.a1").toInt();
  // Widened before multiplying, so large cities do not overflow an int. Doubling comes before the
  // division: 250 people at 15 percent pay 37, and 75 with the tax item, not 74.
  return std::int64_t{populationCount(cityId)} * rate * times / 100;
}

std::int64_t Resource::TaxRevenueBase(int cityId) const { return taxIncome(cityId, 1); }

std::int64_t Resource::TaxRevenue(int cityId) const { return taxIncome(cityId, TaxItemBouns() ? 2 : 1); }

bool Resource::TaxItemBouns() const { return boostEnd(GOLD) > GameMain::unixtime(); }

// Comes from the record, so it is as of the last rebuild.
std::int64_t Resource::GetFoodUpkeep(int cityId) const { return infoOf(FOOD, cityId).upkeep; }

std::int64_t Resource::GetGoldUpkeep(int cityId) const { return General::instance().getLeadersalarySum(cityId); }

std::int64_t Resource::GetProtCnt(int cityId) const {
  return GetProtCntByType(cityId, Constant::BuildingEffectType::EFFECT_TYPE_PROTECT_RESOURCE);
}

std::int64_t Resource::GetProtCntByType(int cityId, const std::string& typeId) const {
  const GameMain& game = GameMain::instance();
  const int storehouse = storehouseOf(game.getCityOrderWithCityId(cityId));
  // Of several storehouses in the city, the highest level decides.
  const int level = Building::instance().getMaxLevelForType(storehouse, cityId);
  const float vault = GDS_Building::instance().getBuildingEffect(storehouse, level, typeId);
  const float cellars = Research::instance().bonusForType(Constant::Research::STORAGE) + 1;
  const auto skinBonus = [&](std::string_view table) {
    return float(seed.at(fmt::format("{}.{}.totalSkinBuffPercent", table, cityId)).toDouble()) / 100;
  };
  const float skins = skinBonus("citySkinVaultCapacityBuff") + skinBonus("marchSkinVaultCapacityBuff");
  // Skins and the alliance's buff add up, and research multiplies the result. A vault of 10,000
  // with research of 0.2, skins of 10 and 5 percent and a buff of 0.05 protects 10,000 * 1.2 * 1.2
  // = 14,400.
  return std::llrint(vault * cellars * (skins + (AllianceExtInfo::instance().BuffEffect("t5") + 1)));
}

}  // namespace vellgard
