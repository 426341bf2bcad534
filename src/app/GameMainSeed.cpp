// The questions that features ask of the seed. Nothing is cached, and missing data gives a fixed default.
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "core/Text.h"

namespace vellgard {
namespace {

/// The places in an entry of the seed's "cities".
enum CityField { Id = 0, Name = 1, X = 2, Y = 3, Order = 6 };

// Scans the cities in the order they are listed and returns the first whose given place holds the
// value. An empty Hash means no match, and callers test for that before they read any place.
Hash cityWith(const Hash& seed, CityField field, int value) {
  for (const Hash& city : seed.child("cities").values())
    if (city[field].toInt() == value) return city;
  return {};
}

Hash cityAt(const Hash& seed, int x, int y) {
  for (const Hash& city : seed.child("cities").values())
    if (city[X].toInt() == x && city[Y].toInt() == y) return city;
  return {};
}

// An empty Hash gives the localized "no city" text, so a failed lookup still yields something to
// show.
std::string nameOf(const Hash& city) {
  return city ? city[Name].toText() : Datas::getArString("ModalMessagesViewReports.NoCityName");
}

bool anyHas(const Hash& events, const char* key, int value) {
  return std::ranges::any_of(events.values(), [&](const Hash& event) { return event[key].toInt() == value; });
}

// A running event decides at once, while an upcoming one is only remembered, as a later entry may
// be running. With one event from 100 to 200, a now of 50 gives 2, 150 gives 1 and 250 gives 0. An
// empty list also gives 0.
int timeStatus(const Hash& events) {
  enum { Over, Running, Upcoming } status = Over;
  const std::int64_t now = GameMain::unixtime();
  for (const Hash& event : events.values()) {
    if (event["startTime"].toLong() < now && now < event["endTime"].toLong()) return Running;
    if (now < event["startTime"].toLong()) status = Upcoming;
  }
  return status;
}

// "3:4" becomes {3, 4}. Text that does not split into exactly two parts, missing text included,
// becomes one half.
std::pair<int, int> refundRate(const Hash& seed) {
  const auto parts = Text::split(seed.child("trianRefundTroopRate").toText(), ':');
  return parts.size() == 2 ? std::pair{Global::INT32(parts[0]), Global::INT32(parts[1])} : std::pair{1, 2};
}

// A percent of 25 becomes 25 over 100. A missing percent gives an empty Hash instead of 0 over
// 100, so a caller can tell that no sale is set.
Hash fractionOf(const Hash& percent) {
  return percent ? Hash{{"Numerator", percent.toInt()}, {"Denominator", 100}} : Hash();
}

}  // namespace

// Expects a city that was found. The id and order are also stored through Datas, which is where
// adoptSeed looks for the city to reopen when the next seed arrives.
void GameMain::makeCurrent(const Hash& city) {
  currentcityinfo = city;
  curCityId = city[Id].toInt();
  curCityOrder = city[Order].toInt();
  mapInitCenterX = city[X].toInt();
  mapInitCenterY = city[Y].toInt();
  Datas::saveCityId(curCityId);
  Datas::saveCityOrder(curCityOrder);
}

int GameMain::getCitiesNumber() const { return seed.child("cities").size(); }

// An unknown id falls back to the order of the current city, unlike GetCityIdByOrder, which
// answers -1 when nothing matches.
int GameMain::getCityOrderWithCityId(int cityId) const {
  const Hash city = cityWith(seed, Id, cityId);
  return city ? city[Order].toInt() : curCityOrder;
}

int GameMain::GetCityIdByOrder(int order) const {
  const Hash city = cityWith(seed, Order, order);
  return city ? city[Id].toInt() : -1;
}

// Not a plain getter: a city that is found also overwrites curCityCoor. An unknown id leaves that
// field as it was and returns a default Vec2.
Vec2 GameMain::getCurCityCoor(int cityId) {
  const Hash city = cityWith(seed, Id, cityId);
  if (!city) return {};
  return curCityCoor = {city[X].toInt(), city[Y].toInt()};
}

bool GameMain::IsMyCity(int x, int y) const { return bool(cityAt(seed, x, y)); }

std::string GameMain::getCityNameByXY(int x, int y) const { return nameOf(cityAt(seed, x, y)); }

std::string GameMain::getCityNameById(int cityId) const { return nameOf(cityWith(seed, Id, cityId)); }

// An unknown id gives the entry under key a0, so callers can't take the result as proof that the
// id exists.
Hash GameMain::GetCityInfo(int cityId) const {
  const Hash city = cityWith(seed, Id, cityId);
  return city ? city : seed.at("cities.a0");
}

// A stored world of 0 means none is known yet and is reported as -1.
int GameMain::getPlayerServerID() const {
  const int world = Datas::Instance().worldid();
  return world != 0 ? world : -1;
}

// A prize of 1 anywhere wins; failing that, the last event decides. Prizes 2, 0 give 0, and 0, 2
// give 2. No events give -1.
int GameMain::GetEventCenterPrizeStatus() const {
  const Hash events = seed.at("geEvent.events");
  if (events.size() == 0) return -1;
  return anyHas(events, "prize", 1) ? 1 : events.values().back()["prize"].toInt();
}

// Here position does not matter: 1 beats 2, and 2 beats everything else, so prizes 2, 0 give 2.
int GameMain::GetCrossWorldPrizeStatus() const {
  const Hash events = seed.at("geEvent.crossWorldEvents");
  if (!events) return -1;
  return anyHas(events, "prize", 1) ? 1 : anyHas(events, "prize", 2) ? 2 : 0;
}

int GameMain::GetEventCenterTimeStatus() const { return timeStatus(seed.at("geEvent.events")); }

int GameMain::GetCrossWorldTimeStatus() const { return timeStatus(seed.at("geEvent.crossWorldEvents")); }

bool GameMain::CheckIsCrossWorldEvent(int eventId) const {
  return anyHas(seed.at("geEvent.crossWorldEvents"), "eventId", eventId);
}

// The event must match and list at least one tile; a match without tiles is passed over and the
// search goes on. Only the first tile is used.
Vec2 GameMain::getBossCoord(const std::string& eventId) const {
  for (const Hash& event : seed.at("geEvent.events").values()) {
    const std::vector<Hash> tiles = event.at("bossInfo.tiles").values();
    if (event["eventId"].toText() == eventId && !tiles.empty())
      return {tiles.front()["x"].toFloat(), tiles.front()["y"].toFloat()};
  }
  return {};
}

int GameMain::getPrestigeOnOff() const { return seed.at("serverSetting.prestige_enable").toInt(); }

int GameMain::getTrainRefundTroopRate_Numerator() const { return refundRate(seed).first; }

int GameMain::getTrainRefundTroopRate_Denominator() const { return refundRate(seed).second; }

// Type "u" with id 5 reads gdsAdjustment.troop, then unit, then u5; type "f" reads under fort
// instead. Other types give an empty Hash, which the two sale methods below turn into no sale.
Hash GameMain::getTroopSaleDataFromSeed(const std::string& troopType, int troopId) const {
  if (troopType != "u" && troopType != "f") return {};
  return seed.at("gdsAdjustment.troop")
      .child(troopType == "u" ? "unit" : "fort")
      .child(troopType + std::to_string(troopId));
}

Hash GameMain::getResSaleForTrainTroop(const std::string& troopType, int troopId, int resourceId) const {
  return fractionOf(getTroopSaleDataFromSeed(troopType, troopId).child("c").child(Hash::arrayKey(resourceId)));
}

Hash GameMain::getTroopSaleForTrainTroop(const std::string& troopType, int troopId) const {
  return fractionOf(getTroopSaleDataFromSeed(troopType, troopId).child("u"));
}

bool GameMain::CheckIsFreeAssignGeneral() const { return !seed.child("isPaidAssign").toBool(); }

int GameMain::getDragonBossMarchMaxNum() const { return seed.at("dragonBossMarchConfig.marchNum").toInt(); }

// Sets the field in spite of its name. A source without the key leaves isTranslate as it was, and
// only the value 1 turns it on.
void GameMain::IsTranslate(const Hash& source) {
  if (const Hash translate = source.child("chatRranslateSwitch")) isTranslate = translate.toInt() == 1;
}

std::int64_t GameMain::getJoinTime() const { return seed.at("player.datejoinUnixTime").toLong(); }

int GameMain::getPlayerLevel() const { return seed.at("player.title").toInt(); }

}  // namespace vellgard
