#include "app/CitiesElsewhere.h"

#include <algorithm>
#include <string>

#include "Map/bookmarks/Bookmark.h"
#include "Map/controller/IWorldController.h"
#include "app/GameMain.h"
#include "city/CityQueue.h"
#include "city/MyCitiesController.h"
#include "hud/MainChrom.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

/// The places in an entry of the seed's "cities".
enum CityField { Id = 0, X = 2, Y = 3 };

}  // namespace

void takeCitiesFromElsewhere(const Hash& seed, const Hash& answer) {
  const Hash cities = answer["cities"];
  // A ruler keeps his first city whatever he does, so a list without it is no list.
  if (!cities || cities.items().empty()) return;
  for (const auto& [cityKey, parts] : answer["cityParts"])
    for (const auto& [table, part] : parts) seed.ensure(table).set(cityKey, part);
  GameMain& game = GameMain::instance();
  const int current = game.getCurCityId();
  const Hash before = game.GetCityInfo(current);
  const int oldX = before[X].toInt(), oldY = before[Y].toInt();
  // What the seed held of a city left there goes with it, as the realm's does.
  for (const Hash& held : seed.child("cities").values()) {
    const int cityId = held[Id].toInt();
    if (std::ranges::any_of(cities.values(), [&](const Hash& kept) { return kept[Id].toInt() == cityId; })) continue;
    const std::string cityKey = fmt::format("city{}", cityId);
    for (const Hash& table : seed.values())
      if (table.has(cityKey)) table.remove(cityKey);
  }
  seed.set("cities", cities);
  CityQueue::instance().SyncWithSeed();
  MyCitiesController::Init(seed);
  const Hash now = game.GetCityInfo(current);
  if (now[Id].toInt() != current) {
    // The city in front was left there: the first city takes its place.
    game.changeCity(now[Id].toInt());
  } else {
    game.currentcityinfo = now;
    if (now[X].toInt() != oldX || now[Y].toInt() != oldY) {
      game.mapInitCenterX = now[X].toInt();
      game.mapInitCenterY = now[Y].toInt();
      Bookmark::instance().moveCityTo(game.mapInitCenterX, game.mapInitCenterY);
      if (const auto chrome = GameMain::hud()) chrome->showCoordinates(game.mapInitCenterX, game.mapInitCenterY);
    }
  }
  // The map's tiles show each city where it stood when they were fetched.
  if (auto* world = game.GetWorldController()) world->Repaint(true);
  if (const auto menu = MenuMgr::Instance().getMenu("NewCities"))
    menu->SendMenuMessage("SetCityList", Value::box(CityQueue::instance().Cities));
  MenuMgr::Instance().sendNotification("newcity_requirement");
}

}  // namespace vellgard
