/*
 * Answers how much of each good and how many people a city has now, working from a seed of nested
 * tables. A rebuild copies the seed into one record per city, works out hourly rates for the
 * current city and notes the time. Each tick then projects that city's lumber, stone and iron from
 * those figures. Reads take the projection for the current city and the records for the others.
 * Changes go into the seed alone, so a rebuild must follow before they show or are built upon.
 */
#include "economy/Resource.h"

#include <limits>

#include "alliance/AllianceExtInfo.h"
#include "app/CurrentCity.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "economy/Bounded.h"
#include "engine/render/Picture.h"
#include "net/http/LoomNet.h"

namespace vellgard {
namespace {

using namespace Constant::ResourceType;

/// The seed keeps stores in 3600ths, so that an hourly rate adds a whole number each second.
constexpr std::int64_t kHour = 3600;
constexpr std::string_view kCityPrefix = "city";
constexpr int kUnusedSlot = 6;

// The values are positions in the seed's arrays, so their order must stay: Labour is 3, the `a3`
// that `store` writes.
enum StoreField { Stored, StoreCap, BaseRate, Upkeep };
enum PeopleField { People, PeopleCap, Happiness, Labour, BaseHappiness, FirstTerm, SecondTerm };

// A bounds check on the slots and no more, so callers that mean goods rule out POPULATION and slot
// 6 themselves.
bool isStore(int type) { return type >= 0 && type < kResourceSlots; }

Hash member(const Hash& array, int index) { return array.child(Hash::arrayKey(index)); }

void readPeople(CityResource& record, const Hash& people) {
  record.population = member(people, People).toInt();
  record.populationCap = member(people, PeopleCap).toInt();
  record.populationLabor = member(people, Labour).toInt();
  // Subtracted in 64 bits so that the difference itself cannot overflow. It may be negative: 80
  // people with a labour of 100 give -20.
  record.populationIdl = int(std::int64_t{record.population} - record.populationLabor);
  record.populationHappiness = member(people, Happiness).toText();
  record.baseHappiness = member(people, BaseHappiness).toText();
  record.happiness1 = member(people, FirstTerm).toText();
  record.happiness2 = member(people, SecondTerm).toText();
}

}  // namespace

void Resource::init(const Hash& newSeed) {
  seed = newSeed;
  UpdateRecInfo();
}

void Resource::UpdateRecInfo() {
  for (const std::string& key : seed.at("resources").keys()) {
    if (!key.starts_with(kCityPrefix)) continue;
    // The id is what follows the prefix: `city12` gives 12.
    const int cityId = Global::INT32(Value(key.substr(kCityPrefix.size())));
    const Hash stats = cityTable("citystats", cityId);
    CityResource& record = cityResourceHash[cityId];
    readPeople(record, stats.at("pop"));
    // Gold is read in whole units, not in 3600ths. Its cap stays 0, which makes `Update` keep the
    // count as read.
    record.resources[GOLD] = {.ID = GOLD, .count = bounded(stats.at("gold.a0").toLong())};
    // Amounts and caps come down to whole units and lose the remainder: 7,203,000 becomes 2000.
    for (int type = FOOD; type < kResourceSlots; ++type) {
      const Hash store = storeOf(type, cityId);
      record.resources[type] = {.ID = type,
                                .count = member(store, Stored).toLong() / kHour,
                                .upkeep = type == FOOD ? bounded(member(store, Upkeep).toLong()) : 0,
                                .cap = member(store, StoreCap).toLong() / kHour};
    }
  }
  // The projection starts from the counts just read, so its clock restarts with them; an older
  // time would add the same production twice.
  recUpdateTime = GameMain::unixtime();
  predictedCity = GameMain::exists() ? GameMain::instance().getCurCityId() : 0;
  // Needs the records filled above, since a rate depends on the city's people and labour. The
  // other rates stay 0, food's too, so those counts hold until the next rebuild.
  for (const int type : {LUMBER, STONE, IRON}) hourlyRates[type] = getFinalResourceProductivity(predictedCity, type);
  Update();
}

// Projects from the last rebuild each time and not from the previous result, so skipped or
// repeated ticks do no harm.
void Resource::Update() {
  // The server's clock may set the game's back a little; a store never runs backwards for that.
  const auto seconds = double(std::max<std::int64_t>(0, GameMain::unixtime() - recUpdateTime));
  for (int type = 0; type < kResourceSlots; ++type) {
    const ResourceInfo& stored = infoOf(type, predictedCity);
    // In double precision: single would round the stores of a large city by hundreds, and `addToSeed` keeps that.
    const double predicted = double(stored.count) + seconds * double(hourlyRates[type]) / kHour;
    // With 1000 stored, 7200 an hour and 10 seconds gone, the result is 1020, provided the cap is
    // higher.
    liveCounts[type] = predicted >= 0 && predicted < double(stored.cap) ? std::int64_t(predicted) : stored.count;
  }
}

// Only the current city has live counts; for another city, the amount is as old as the last
// rebuild.
std::int64_t Resource::getCountForType(int type, int cityId) const {
  if (cityId != predictedCity) return getCountForTypeInSeed(type, cityId);
  // Slot 6 holds no resource of its own.
  if (type == kUnusedSlot) return 0;
  return isStore(type) && type != POPULATION ? liveCounts[type] : getCountForTypeInSeed(type, cityId);
}

std::int64_t Resource::getCountForTypeInSeed(int type, int cityId) const {
  if (type == POPULATION) return populationCount(cityId);
  if (type == POPULATIONCAP) return populationCap(cityId);
  if (type == LABORFORCE) return populationLabor(cityId);
  return infoOf(type, cityId).count;
}

// Leaves records and live counts alone, which is why a rebuild must come between two changes of
// one type: from 500, adding 100 and then 50 without it writes 550. Inside a `ChangesAt` the age
// of the answer does not count.
void Resource::addToSeed(int type, std::int64_t amount, int cityId) {
  // The realm takes the posts in turn: figures that the answer to a later post brought, though they came first, hold
  // the change of this answer already.
  if (const std::uint64_t turn = LoomNet::answerTurn(); !changesMoment && turn > 0 && turn < snapshotTurn) return;
  store(type, amount, cityId);
  // Only goods are noted for `takeSnapshot` to count again; people and labour stand as the
  // snapshot brings them.
  if (isStore(type) && type != POPULATION && type != kUnusedSlot)
    countedAhead.push_back({cityId, type, bounded(amount), momentOfChanges()});
}

void Resource::store(int type, std::int64_t amount, int cityId) {
  // Starts from the live amount, so what was produced since the last rebuild is written too and
  // survives the clock's restart. For goods in 3600ths the total is bounded before it is
  // multiplied, to keep the product in range.
  const std::int64_t total = getCountForType(type, cityId) + bounded(amount);
  const Hash stats = cityTable("citystats", cityId);
  if (type == POPULATION)
    stats["pop"].setLeaf("a0", total);
  else if (type == POPULATIONCAP)
    stats["pop"].setLeaf("a1", total);
  else if (type == LABORFORCE)
    stats["pop"].setLeaf("a3", total);
  else if (type == GOLD)
    stats["gold"].setLeaf("a0", total);
  else
    storeOf(type, cityId).setLeaf("a0", bounded(total, kLargestFigure / kHour) * kHour);
}

// Unlike the stored amount, the rate is per hour as it stands and is not divided by 3600.
std::int64_t Resource::GetBaseProduction(int type, int cityId) const {
  return member(storeOf(type, cityId), BaseRate).toLong();
}

// Looks the city up without adding it, so asking for an unknown id yields zeros and leaves the map
// as it was. The static record keeps the returned reference valid.
const CityResource& Resource::recordOf(int cityId) const {
  static const CityResource kUnknown;
  const auto found = cityResourceHash.find(cityId);
  return found == cityResourceHash.end() ? kUnknown : found->second;
}

// Types without a slot, such as the population cap, get an empty entry instead of an index past
// the array.
const ResourceInfo& Resource::infoOf(int type, int cityId) const {
  static const ResourceInfo kNothing;
  return isStore(type) ? recordOf(cityId).resources[type] : kNothing;
}

Hash Resource::cityTable(std::string_view table, int cityId) const {
  return seed.child(table).child(keyOfCity(cityId));
}

Hash Resource::storeOf(int type, int cityId) const {
  return cityTable("resources", cityId).child(fmt::format("rec{}", type));
}

Shared<ResourceVO> Resource::InitResourceVOInternal(int cityId, int id) const {
  auto row = makeShared<ResourceVO>();
  row->id = id;
  row->owned = getCountForType(id, cityId);
  row->name = nameOf(id);
  return row;
}

std::vector<Shared<ResourceVO>> Resource::getTransPortResourceList(int cityId,
                                                                   std::span<const std::int64_t> res) const {
  // The presets are found by type, not by row. They are cut to what is owned, so 500 asked of 300
  // selects 300; types past the end of `res` keep 0.
  std::vector<Shared<ResourceVO>> rows;
  for (const int type : {GOLD, FOOD, LUMBER, STONE, IRON, PEARL, AURALITE}) {
    const auto& row = rows.emplace_back(InitResourceVOInternal(cityId, type));
    if (type < std::ssize(res)) row->selectNum = std::min(row->owned, res[type]);
  }
  return rows;
}

std::vector<Shared<ResourceV1>> Resource::getDonateResourceList(int cityId) const {
  std::vector<Shared<ResourceV1>> rows;
  for (int type = GOLD; type <= IRON; ++type) {
    // The copy starts with the owned amount as its limit, which the alliance's limit then
    // replaces.
    const auto& row = rows.emplace_back(makeShared<ResourceV1>(*InitResourceVOInternal(cityId, type)));
    row->SetLimited(AllianceExtInfo::instance().LimitedBy(type == GOLD ? "gold" : fmt::format("r{}", type)));
  }
  return rows;
}

engine::Picture Resource::getResourceTexure(int type) {
  constexpr std::array<std::string_view, kResourceSlots> kNames{"Gold", "Food", "Wood",  "Stone",   "Ore",
                                                                "",     "",     "Pearl", "auralite"};
  // The range check must come first, as it guards the index. Slots with a blank name have no icon
  // and give an empty picture.
  if (!isStore(type) || kNames[type].empty()) return {};
  return engine::Picture::load(fmt::format("Textures/UI/icon/resource_{}_icon", kNames[type]));
}

std::string Resource::nameOf(int type) { return Datas::getArString(fmt::format("ResourceName.a{}", type)); }

}  // namespace vellgard
