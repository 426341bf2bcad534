/*
 * Builds lists of requirements, judges them and prices goods in gems. Each Requirement factory
 * compares a need with what the player owns and fills in the texts to show; checkreq picks the
 * source of the list by target type, and for technologies the list is built here from the research
 * data. The remaining Utility methods read only the finished lines or plain counts, so a line's
 * `ok`, `locked` and `typeId` must be right when it leaves its factory.
 */
#include "city/Utility.h"

#include "app/CurrentCity.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "city/Building.h"
#include "city/GDS_Building.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "core/Text.h"
#include "economy/Research.h"
#include "economy/Resource.h"
#include "items/ItemSupport.h"
#include "items/MyItems.h"
#include "troops/GDS_Troop.h"

namespace vellgard {
namespace {

using namespace Constant::ResourceType;

// 10,000 goods come to 2.2 gems, which wholeGems rounds up to 3; even a single one costs 1.
constexpr double kGemsPerResource = 0.00022;

int playerTitle() { return GameMain::getSeed().at("player.title").toInt(); }

Requirement ofLevel(std::string name, int need, int owned) {
  const std::string prefix = Datas::getArString("Common.Lv");
  return {.type = std::move(name),
          .need = need,
          .required = fmt::format("{} {}", prefix, need),
          .own = fmt::format("{} {}", prefix, owned),
          .ok = owned >= need,
          .locked = true};
}

// Compares the raw numbers, not the formatted texts. `locked` stays false, so a shortage counts as
// something gems can cover unless the caller sets it, as item does.
Requirement ofAmount(std::string name, std::int64_t need, std::int64_t owned) {
  return {.type = std::move(name),
          .need = need,
          .required = Global::NumFormat(need),
          .own = Global::NumOnlyToMillion(owned),
          .ok = owned >= need};
}

/// A pair of mode and value: mode 1 is the value itself, any other adds it to a base.
int needOf(const Hash& pair, int base) {
  // No pair means no need; callers drop whatever is below 1.
  if (!pair) return 0;
  // With a base of 10, the pair (1, 5) gives 5 and the pair (0, -1) gives 9. The sum is taken in
  // double and then clamped, so it cannot overflow an int.
  return engine::saturate<int>(double(pair.child("a1").toInt()) + (pair.child("a0").toInt() == 1 ? 0 : base));
}

// Skips the key's leading letter, so "b7" gives 7.
int idInKey(const std::string& key) { return Value(Text::substring(key, 1)).toInt(); }

/// The race cities have storehouses of their own.
int localType(int buildingType) {
  if (buildingType != Constant::Building::STOREHOUSE) return buildingType;
  switch (GameMain::instance().getCurCityOrder()) {
    case Constant::CityType::REEDMERE:
      return Constant::Building::REEDMERE_STOREHOUSE;
    case Constant::CityType::HOLLOWPEAKS:
      return Constant::Building::HOLLOWPEAKS_STOREHOUSE;
    default:
      return buildingType;
  }
}

// The order of the lines matters: title, buildings and technologies, which are locked, come before
// resources and population. AreRequireMentsLocked looks only at the first unmet line, so a lock is
// found ahead of any shortage.
Requirements researchRequirements(int technology, int level) {
  const Hash row = Datas::Instance().researchData().child(fmt::format("t{}", technology));
  Requirements list;
  if (const int need = needOf(row.at("r.r11.p2"), playerTitle()); need > 0)
    list.push_back(Requirement::playerLevel(need));
  for (const auto& [key, pair] : row.at("r.r1")) {
    const int type = localType(idInKey(key));
    // The academy must be at least as high as the technology's target level: for level 7, a pair
    // that asks for 5 is raised to 7.
    const int need = std::max(needOf(pair, level), type == Constant::Building::ACADEMY ? level : 0);
    if (need > 0) list.push_back(Requirement::building(type, need));
  }
  for (const auto& [key, pair] : row.at("r.r2"))
    if (const int need = needOf(pair, level); need > 0) list.push_back(Requirement::research(idInKey(key), need));

  constexpr int kMostDoublings = 30;
  // The cost doubles with each level: once the base at level 1, twice at 2, 16 times at 5. Below
  // level 1 it is 0, which leaves out all cost lines. With the shift capped at 30, an int cost
  // times the factor still fits in 64 bits.
  const std::int64_t factor = level < 1 ? 0 : std::int64_t{1} << std::min(level - 1, kMostDoublings);
  const auto costOf = [&](int resource) { return row.child("c").child(Hash::arrayKey(resource)).toInt() * factor; };
  const Resource& stores = Resource::instance();
  for (const int resource : {GOLD, FOOD, LUMBER, STONE, IRON, PEARL, AURALITE}) {
    if (costOf(resource) < 1) continue;
    const std::int64_t owned = resource == GOLD ? stores.getCountForType(GOLD, currentCity())
                                                : stores.getCountForTypeInSeed(resource, currentCity());
    list.push_back(Requirement::resource(resource, costOf(resource), owned));
  }
  if (costOf(POPULATION) > 0) list.push_back(Requirement::population(costOf(POPULATION)));
  return list;
}

/// Through single precision, as the server reckons.
int wholeGems(double gems) { return gems > 0 ? engine::saturate<int>(std::ceil(static_cast<float>(gems))) : 0; }

}  // namespace

Requirement Requirement::playerLevel(int level) {
  Requirement line = ofLevel(Datas::getArString("Common.YourLevel"), level, playerTitle());
  line.icon = "icon_star";
  return line;
}

// `realLevel` counts straight through, while the player is shown a level together with a prestige.
Requirement Requirement::building(int buildingType, int realLevel) {
  const int owned = Building::instance().getMaxLevelForType(buildingType, currentCity());
  const PrestigeData shownNeed = GDS_Building::instance().getPrestigeDataFromRealLv(buildingType, realLevel);
  const PrestigeData shownOwn = GDS_Building::instance().getPrestigeDataFromRealLv(buildingType, owned);
  Requirement line = ofLevel(nameOfBuilding(buildingType), shownNeed.level, shownOwn.level);
  line.buildingTypeId = buildingType;
  line.icon = Building::iconOf(buildingType, realLevel);
  // Replaces the verdict of ofLevel, which compared the shown levels. Were real level 32 shown as
  // level 2 of a later prestige, it would seem to fall short of a need of 30.
  line.ok = owned >= realLevel;
  line.reqPrestige = shownNeed.prestige;
  line.ownPrestige = shownOwn.prestige;
  return line;
}

Requirement Requirement::research(int technology, int level) {
  Requirement line = ofLevel(Datas::getArString(fmt::format("techName.t{}", technology)), level,
                             Research::instance().getMaxLevelForType(technology));
  line.icon = fmt::format("timg_{}", technology);
  return line;
}

Requirement Requirement::resource(int resourceType, std::int64_t amount, std::int64_t owned) {
  Requirement line = ofAmount(Datas::getArString(fmt::format("ResourceName.a{}", resourceType)), amount, owned);
  line.typeId = resourceType;
  return line;
}

Requirement Requirement::population(std::int64_t idle) {
  Requirement line =
      ofAmount(Datas::getArString("Common.Population"), idle, Resource::instance().populationIdle(currentCity()));
  line.icon = "icon_population";
  return line;
}

Requirement Requirement::item(int itemId, std::int64_t count) {
  Requirement line = ofAmount(items::nameOf(itemId), count, MyItems::instance().countForItem(itemId));
  // Written out in full, unlike the formatted need that ofAmount sets.
  line.required = std::to_string(count);
  line.icon = fmt::format("i{}", itemId);
  line.locked = true;
  return line;
}

// Relies on GOLD to IRON being a run of constants. AURALITE is not named here; totalResourceNeed
// asks for it separately.
bool Requirement::CanBuy() const { return (typeId >= GOLD && typeId <= IRON) || typeId == PEARL; }

Requirements Utility::checkreq(std::string_view type, int targetId, int targetLevel) const {
  if (type == "b") return GDS_Building::instance().getBuildCheckReqs(targetId, targetLevel);
  if (type == "t") return researchRequirements(targetId, targetLevel);
  // Any other type is passed on to the troop data, and the target level plays no part.
  return GDS_Troop::instance().GetAllCheckReqs(std::string(type), targetId);
}

bool Utility::areRequimentsAllOk(const Requirements& requirements) {
  // An empty list counts as met.
  return std::ranges::all_of(requirements, &Requirement::ok);
}

bool Utility::metAlike(const Requirements& shown, const Requirements& now) {
  // Compares only the `ok` flags, pair by pair, so changed amounts alone make no difference; lists
  // of different length are never alike.
  return std::ranges::equal(shown, now, {}, &Requirement::ok, &Requirement::ok);
}

int Utility::totalResourceNeed(const Requirements& requirements) {
  // A float holds each whole number only up to 16,777,216, so larger totals may be rounded. A
  // wider type would give other results.
  float total = 0;  // In single precision, as the server reckons.
  for (const Requirement& line : requirements)
    if (line.CanBuy() || line.typeId == AURALITE) total += float(line.Need());
  return engine::saturate<int>(std::ceil(total));
}

bool Utility::AreRequireMentsLocked(const Requirements& requirements) {
  // False when everything is met, and also when the first unmet line is a mere shortage, even if a
  // locked one follows.
  const auto unmet = std::ranges::find(requirements, false, &Requirement::ok);
  return unmet != requirements.end() && unmet->locked;
}

int Utility::CalResourceGems(std::int64_t count) { return wholeGems(static_cast<double>(count) * kGemsPerResource); }

int Utility::CalResourceToGems(std::int64_t count, float rate) {
  // At a rate of 0.5, 10,000 goods come to 1.1 gems and cost 2. The count and rate are multiplied
  // in single precision before the price is applied; another order could tip a result over a whole
  // number.
  return wholeGems(static_cast<float>(count) * (rate > 0 ? rate : 1) * kGemsPerResource);
}

}  // namespace vellgard
