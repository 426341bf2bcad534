/*
 * Sends the requests of the city's castle, such as taxes, festivals, skins and wilds, and passes
 * on the answers. Most go out for the current city and wrap their callback in whenOk, so that it
 * runs only on an answer marked ok. Some feed the answer's seed update straight into the shared
 * seed; the wilds are also stored in the seed held here.
 */
#include "city/CityCastle.h"

#include "Map/data/MapView.h"
#include "app/CurrentCity.h"
#include "app/Datas.h"
#include "app/UpdateSeed.h"
#include "knights/General.h"
#include "net/http/LoomNet.h"

namespace vellgard {
namespace {

enum Festival { Feast = 2, ChariotRace = 3 };

/// The request layer also lets through an answer that says nothing of its outcome.
CityCastle::Answer whenOk(CityCastle::Answer success) {
  // An answer without a true "ok" is dropped silently, so the caller hears nothing of it. An empty
  // callback is allowed.
  return [success = std::move(success)](const Hash& answer) {
    if (success && answer["ok"].toBool()) success(answer);
  };
}

void applyUpdate(const Hash& answer) { UpdateSeed::instance().update_seed(answer["updateSeed"]); }

}  // namespace

bool CityCastle::SkinItemData::parser(const Hash& entry) {
  readCommon(entry);
  skinId = entry["skinId"].toInt();
  skinType = entry["skinType"].toText();
  skinCityId = entry["skinCityId"].toInt();
  effects = {{{entry["skinBuffType"].toInt(), entry["skinBuffPercent"].toInt()},
              {entry["skinBuffType2"].toInt(), entry["skinBuffPercent2"].toInt()}}};
  return true;
}

// Returns false for tile types 201 to 204, which getCityWilds then leaves out of its list: 200
// passes, 203 does not. The fields are filled in either case.
bool CityCastle::ConquerItem::parser(const Hash& entry) {
  constexpr int kFirstMine = 201, kLastMine = 204;
  type = entry["tileType"].toInt();
  id = entry["tileId"].toInt();
  xCoor = entry["xCoord"].toInt();
  yCoor = entry["yCoord"].toInt();
  level = entry["tileLevel"].toInt();
  tileName = tileNameByType(type);
  return type < kFirstMine || type > kLastMine;
}

std::string CityCastle::ConquerItem::tileNameByType(int tileType) { return MapView::TileKindName(tileType); }

// Sends nothing when the gate is already in the wanted state, and then neither callback runs. The
// first knight and the first building go along, or -1 where the city has none. `success` is not
// wrapped in whenOk here, so it has to check the answer itself.
void CityCastle::sanctuaryChange(int cityId, const std::string& gate, const Answer& success,
                                 const ErrorAction& error) const {
  const Hash stats = seed.at(fmt::format("citystats.city{}", cityId));
  if (stats.child("gate").toText() == gate) return;
  const auto knights = General::instance().GetGeneralIDs();
  const auto buildings = seed.at(fmt::format("buildings.city{}", cityId)).values();
  const int knightId = knights.empty() ? -1 : knights.front();
  const int buildingId = buildings.empty() ? -1 : buildings.front().child("a3").toInt();
  LoomNet::reqSanctuaryChange({cityId, gate, stats.at("gold.a1").toInt(), knightId, buildingId}, success, error);
}

void CityCastle::changeTaxModal(int newTaxRate, Answer success) const {
  if (newTaxRate >= 0) LoomNet::reqChangeTaxModal({currentCity(), newTaxRate}, whenOk(std::move(success)));
}

void CityCastle::raiseGoldModal() const { LoomNet::reqraiseGoldModal({currentCity()}, whenOk(applyUpdate)); }

void CityCastle::cityActionAbandon(int tileID, int cityID, int xcoord, int ycoord, Answer success) const {
  LoomNet::reqCityActionAbandon({cityID, xcoord, ycoord, tileID}, whenOk(std::move(success)));
}

void CityCastle::increaseHappinessModal() const {
  LoomNet::reqIncreaseHappinessModal({currentCity(), Feast}, whenOk(applyUpdate));
}

void CityCastle::chariotRaceModal() const {
  LoomNet::reqChariotRaceModal({currentCity(), ChariotRace}, whenOk(applyUpdate));
}

void CityCastle::getCastleSkins(std::function<void(Skins)> success) const {
  LoomNet::reqCastleSkins({currentCity()}, whenOk([success = std::move(success)](const Hash& answer) {
                            if (success) success(readSkins<SkinItemData>(answer));
                          }));
}

// The city id is taken before the request, since the player may have moved to another city by the
// time the answer comes.
void CityCastle::getCityWilds(std::function<void(Wilds)> success) {
  const int cityId = currentCity();
  const auto onListed = guard([this, cityId, success = std::move(success)](const Hash& answer) {
    const Hash held = answer["wilderness"];
    // An answer without "wilderness" leaves the stored table as it was, and the caller gets an
    // empty list. The table keeps every tile, including those that parser() leaves out.
    if (held) storeWilds(cityId, held);
    Wilds wilds;
    for (const Hash& entry : held.values())
      if (auto wild = makeShared<ConquerItem>(); wild->parser(entry)) wilds.push_back(wild);
    if (success) success(std::move(wilds));
  });
  LoomNet::reqCityWilds({cityId}, whenOk(onListed));
}

// Builds a new table and puts it in place of the city's old one, so tiles no longer held
// disappear. Tile 57 is stored under "t57", with only the five listed fields.
void CityCastle::storeWilds(int cityId, const Hash& wilds) {
  const Hash table = Hash::make();
  for (const Hash& entry : wilds.values()) {
    const Hash copy = table.ensure("t" + entry["tileId"].toText());
    for (const char* key : {"tileId", "xCoord", "yCoord", "tileLevel", "tileType"})
      copy.setLeaf(key, entry[key].value());
  }
  seed.ensure("wilderness").set(keyOfCity(cityId), table);
}

}  // namespace vellgard
