/*
 * Answers questions about units and defences from the loaded troop table. Lookups go through
 * entry, which finds one row by kind and id; the row's sections hold training costs ("c"), figures
 * ("s"), healing costs ("t") and requirements ("r"). From these the code builds either troop
 * records for lists or requirement rows that set the need of a single troop against what the
 * player holds. Amounts for a whole order are worked out by the callers.
 */
#include "troops/GDS_Troop.h"

#include "app/CurrentCity.h"
#include "app/Datas.h"
#include "core/Global.h"
#include "economy/Resource.h"
#include "troops/Barracks.h"
#include "troops/TroopRules.h"
#include "troops/Walls.h"

namespace vellgard {
namespace {

using namespace Constant::TroopAttrType;
using troops::numberAfter;

// Training time sits among the training costs under this key, so GetTrainBaseTime reads it as if
// it were a resource, with the same limits.
constexpr int kTimeColumn = 6;

/// Bounded so that the largest order of every type together still fits in 64 bits.
std::int64_t costOf(const Hash& node) { return std::clamp<std::int64_t>(node.toLong(), 0, 100'000'000); }

std::vector<int> citiesOf(const Hash& row) {
  std::vector<int> orders;
  // The values of the section are collected, not its keys.
  for (const Hash& order : row.child("city").values()) orders.push_back(order.toInt());
  return orders;
}

void addResourceRow(Requirements& rows, int resource, std::int64_t need) {
  // A resource that costs nothing gets no row.
  if (need <= 0) return;
  rows.push_back(Requirement::resource(resource, need, Resource::instance().getCountForType(resource, currentCity())));
}

}  // namespace

// Any other kind gives an empty table, and the lookups built on it then find nothing.
Hash GDS_Troop::GetTroopData(Kind kind) const {
  if (kind != "u" && kind != "f") return {};
  return getData().child(kind == "u" ? "unit" : "fort");
}

// Kind "u" with id 3 leads to the row "u3" under "unit"; kind "f" leads to "f3" under "fort".
Hash GDS_Troop::entry(Kind kind, int id) const { return GetTroopData(kind).child(fmt::format("{}{}", kind, id)); }

int GDS_Troop::GetAttributeFromAttrType(Kind kind, int id, int attrType) const {
  const Hash row = entry(kind, id);
  // TACTICS is stored on the row itself as "tab", while the other attributes are in the "s"
  // section. That is why describeUnit fetches the category through this method and not through the
  // figures that describe reads.
  return (attrType == TACTICS ? row.child("tab") : row.child("s").child(Hash::arrayKey(attrType))).toInt();
}

bool GDS_Troop::IsTactics(int id) const {
  return GetAttributeFromAttrType("u", id, TACTICS) == Constant::TroopCategory::TACTICS;
}

bool GDS_Troop::IsSworn(int id) const {
  return GetAttributeFromAttrType("u", id, TACTICS) == Constant::TroopCategory::LEGENDARY;
}

std::int64_t GDS_Troop::GetTrainCostResource(Kind kind, int id, int resourceId) const {
  return costOf(GetTrainCostData(kind, id).child(Hash::arrayKey(resourceId)));
}

std::int64_t GDS_Troop::GetTrainBaseTime(Kind kind, int id) const {
  return GetTrainCostResource(kind, id, kTimeColumn);
}

std::int64_t GDS_Troop::GetTreatBaseCost(Kind kind, int id, const TreatResource& resource) const {
  // The resource's tableKey names the column, such as "gold_treat_cost". Negative figures count as
  // 0.
  return costOf(entry(kind, id).child("t").child(resource.tableKey));
}

std::int64_t GDS_Troop::GetTreatBaseTime(Kind kind, int id) const {
  return costOf(entry(kind, id).at("t.time_treat_cost"));
}

// Splits keys into a subject and a value: with prefix "r20_", an entry "r20_3" of 50 becomes {3,
// 50}. The underscore belongs in the prefix, or "r2" would also match "r20_3" and "r1" would match
// "r11". Zero values are kept here, so callers have to test for them.
std::vector<std::pair<int, int>> GDS_Troop::conditions(Kind kind, int id, std::string_view prefix) const {
  std::vector<std::pair<int, int>> found;
  for (const auto& [key, value] : entry(kind, id).child("r"))
    if (key.starts_with(prefix)) found.emplace_back(numberAfter(prefix, key), value.toInt());
  return found;
}

std::vector<GDS_Troop::NeedTroop> GDS_Troop::GetTrainNeedTroops(Kind kind, int id) const {
  std::vector<NeedTroop> needs;
  for (const auto& [troopId, num] : conditions(kind, id, "r20_")) needs.push_back({troopId, num});
  return needs;
}

std::vector<GDS_Troop::NeedItem> GDS_Troop::GetTrainNeedItems(Kind kind, int id) const {
  std::vector<NeedItem> needs;
  for (const auto& [itemId, num] : conditions(kind, id, "r8_")) needs.push_back({itemId, num});
  return needs;
}

// Fills the part that units and defences share. The row's figures are looked up once and then read
// by type.
void GDS_Troop::describe(TroopRecord& record, Kind kind, int id) const {
  const Hash figures = entry(kind, id).child("s");
  const auto figure = [&](int type) { return figures.child(Hash::arrayKey(type)).toInt(); };
  record.typeId = id;
  record.troopName = troops::nameOf(kind, id);
  record.description = Datas::getArString(fmt::format("{}{}", kind == "u" ? "unitDesc.u" : "fortDesc.f", id));
  record.health = figure(HEALTH);
  record.attack = figure(ATTACK);
  record.might = figure(MIGHT);
  record.level = figure(TIER);
  record.lifeRate = figure(LIFERATE);
  record.attackRate = figure(ATTACKRATE);
  record.trainable = figure(TRAINABLE);
  record.actType = figure(TYPE);
}

Shared<TroopInfo> GDS_Troop::describeUnit(int id, int cityId) const {
  const auto unit = makeShared<TroopInfo>();
  describe(*unit, "u", id);
  unit->troopTexturePath = fmt::format("ui_{}", id);
  // The count is for the city asked for, whereas the fort count below takes no city.
  unit->owned = Barracks::instance().getUnitCountForType(id, cityId);
  unit->speed = GetAttributeFromAttrType("u", id, SPEED);
  unit->load = GetAttributeFromAttrType("u", id, LOAD);
  unit->upkeep = GetAttributeFromAttrType("u", id, UPKEEP);
  unit->soul = GetAttributeFromAttrType("u", id, SOUL);
  unit->category = GetAttributeFromAttrType("u", id, TACTICS);
  return unit;
}

Shared<FortInfo> GDS_Troop::describeFort(int id) const {
  const auto fort = makeShared<FortInfo>();
  describe(*fort, "f", id);
  fort->owned = Walls::instance().getUnitCountForType(id);
  return fort;
}

Troops GDS_Troop::GetUnitsList() const { return GetUnitsList(currentCity()); }

Troops GDS_Troop::GetUnitsList(int cityId) const {
  Troops units;
  for (const auto& [key, row] : GetTroopData("u")) {
    if (!row) continue;
    // The reference is used within this pass only, since the next emplace_back may move the list's
    // elements.
    const auto& unit = units.emplace_back(describeUnit(numberAfter("u", key), cityId));
    unit->availableCities = citiesOf(row);
    // The plain description from describeUnit is replaced by one with the effect's numbers filled
    // in. A sworn unit without an "e" section keeps the plain one.
    if (const Hash effect = row["e"]; effect && unit->IsSwornTroop())
      unit->description = Datas::getArString(
          "unitDesc." + key, {effect["base"].toInt(), effect["toEffect"].toText(), effect["limit"].toInt()});
  }
  return units;
}

Forts GDS_Troop::GetFortList() const {
  Forts forts;
  for (const auto& [key, row] : GetTroopData("f"))
    if (row) forts.emplace_back(describeFort(numberAfter("f", key)))->availableCities = citiesOf(row);
  return forts;
}

Requirements GDS_Troop::rowsOf(Kind kind, int id, std::string_view prefix,
                               const std::function<Requirement(int, int)>& makeRow) const {
  // Drops values of zero or less, which conditions lets through.
  Requirements rows;
  for (const auto& [subject, value] : conditions(kind, id, prefix))
    if (value > 0) rows.push_back(makeRow(subject, value));
  return rows;
}

std::optional<Requirement> GDS_Troop::GetPlayerLvReq(Kind kind, int id) const {
  // The player level is a single entry without a subject, so it is read by its path and not
  // through conditions.
  const int level = entry(kind, id).at("r.r11").toInt();
  return level > 0 ? std::optional(Requirement::playerLevel(level)) : std::nullopt;
}

std::optional<Requirement> GDS_Troop::GetPopulationReq(Kind kind, int id) const {
  // Population is stored among the training costs but gets its own kind of row, so GetCostReq
  // leaves it out.
  const auto people = GetTrainCostResource(kind, id, Constant::ResourceType::POPULATION);
  return people > 0 ? std::optional(Requirement::population(people)) : std::nullopt;
}

Requirements GDS_Troop::GetBuildingReq(Kind kind, int id) const {
  return rowsOf(kind, id, "r1_", Requirement::building);
}

Requirements GDS_Troop::GetTechReq(Kind kind, int id) const { return rowsOf(kind, id, "r2_", Requirement::research); }

Requirements GDS_Troop::GetItemsReq(Kind kind, int id) const { return rowsOf(kind, id, "r8_", Requirement::item); }

Requirements GDS_Troop::GetCostReq(Kind kind, int id) const {
  using namespace Constant::ResourceType;
  Requirements rows;
  // The list sets the order of the rows. PEARL appears here but not in kTreatResources, so it can
  // be a cost of training and not of healing.
  for (const int resource : {GOLD, FOOD, LUMBER, STONE, IRON, PEARL, AURALITE})
    addResourceRow(rows, resource, GetTrainCostResource(kind, id, resource));
  return rows;
}

Requirements GDS_Troop::GetTroopsReqs(Kind kind, int id) const {
  return rowsOf(kind, id, "r20_", [kind](int troopId, int need) {
    // Troops needed for a unit are counted in the current city's barracks, those for a defence on
    // the walls.
    const std::int64_t held = kind == "u" ? Barracks::instance().getUnitCountForType(troopId, currentCity())
                                          : Walls::instance().getUnitCountForType(troopId);
    Requirement row;
    row.type = troops::nameOf(kind, troopId);
    row.icon = troops::pictureOf(troopId);
    row.required = std::to_string(need);
    row.own = Global::NumOnlyToMillion(held);
    // Compares the exact numbers, as the text in `own` may be shortened.
    row.ok = held >= need;
    row.locked = true;
    return row;
  });
}

Requirements GDS_Troop::GetAllCheckReqs(Kind kind, int id) const {
  Requirements rows;
  // Level and population are optional single rows, so they are tested one by one; the groups that
  // follow may simply be empty.
  for (const auto& row : {GetPlayerLvReq(kind, id), GetPopulationReq(kind, id)})
    if (row) rows.push_back(*row);
  for (const auto& group : {GetBuildingReq(kind, id), GetTechReq(kind, id), GetCostReq(kind, id), GetItemsReq(kind, id),
                            GetTroopsReqs(kind, id)})
    rows.insert(rows.end(), group.begin(), group.end());
  return rows;
}

// The price of healing one troop; Barracks::GetAllTreatReq makes the rows for a whole order.
Requirements GDS_Troop::GetTreatCostReq(Kind kind, int id) const {
  Requirements rows;
  for (const auto& resource : kTreatResources) addResourceRow(rows, resource.id, GetTreatBaseCost(kind, id, resource));
  return rows;
}

}  // namespace vellgard
