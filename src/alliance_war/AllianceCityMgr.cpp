#include "alliance_war/AllianceCityMgr.h"

#include "app/GameMain.h"

namespace vellgard {

AllianceCityData AllianceCityData::fromTile(const Hash& record) {
  AllianceCityData city{.tileId = record.child("tid").toInt(),
                        .xCoord = record.child("xc").toInt(),
                        .yCoord = record.child("yc").toInt(),
                        .cityName = record.child("name").toText(),
                        .cityLevel = record.child("lv").toInt(),
                        .allianceId = record.child("aid").toInt(),
                        .allianceName = record.child("aName").toText(),
                        .allianceLevel = record.child("alv").toInt(),
                        .allianceDep = record.child("adp").toInt(),
                        .allianceMight = record.child("amt").toLong(),
                        .heroNum = record.child("hn").toInt(),
                        .tilePrivId = record.child("tPri").toInt(),
                        .cityHp = record.child("currHp").toLong(),
                        .maxHp = record.child("hp").toLong(),
                        .rebuildTime = record.has("rebuildTime") ? record.child("rebuildTime").toLong() : 0};
  city.status = city.cityHp != 0 ? CityStatus::Normal : CityStatus::Destroy;
  return city;
}

// An answer tells of the blocks that were asked for, not of the whole map: the castles that it lists take the place
// of what was known of their tiles, and those of other blocks stay. A castle whose alliance is gone is missing from
// the answer about its own tile, and goes with it.
void AllianceCityMgr::UpdateAlliacneCities(const Hash& datas, const Hash& allianceNames, const Hash& tiles) {
  if (!datas) return;
  for (const Hash& tile : tiles.values())
    if (const Hash id = tile.child("tileId"); id.hasValue()) AllianceCityHash.erase(id.toInt());
  for (const Hash& record : datas.values()) {
    auto city = makeShared<AllianceCityData>(AllianceCityData::fromTile(record));
    if (const Hash name = allianceNames.child("a" + std::to_string(city->allianceId)); name.hasValue())
      city->allianceName = name.toText();
    AllianceCityHash[city->tileId] = std::move(city);
  }
}

Shared<AllianceCityData> AllianceCityMgr::GetCityByTileId(int tileId) const {
  const auto found = AllianceCityHash.find(tileId);
  if (found == AllianceCityHash.end()) return {};
  CheckCastleIsRepaired(*found->second);
  return found->second;
}

void AllianceCityMgr::CheckCastleIsRepaired(AllianceCityData& record) {
  if (record.cityHp > 0 || record.rebuildTime < 1 || record.rebuildTime > GameMain::unixtime()) return;
  record.rebuildTime = -1;
  record.cityHp = record.maxHp;
}

}  // namespace vellgard
