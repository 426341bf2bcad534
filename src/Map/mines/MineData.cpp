/*
 * Reads a mine out of a record, field by field. The constructor takes what places the tile and
 * then runs UpdateData, which can be called again later with a partial record: the take overloads
 * leave a field alone when its leaf is absent.
 */
#include "Map/mines/MineData.h"

#include "Map/data/TileCoord.h"

namespace vellgard {
namespace {

void take(const Hash& leaf, int& field) {
  if (leaf) field = leaf.toInt();
}
void take(const Hash& leaf, std::int64_t& field) {
  if (leaf) field = leaf.toLong();
}
void take(const Hash& leaf, std::string& field) {
  if (leaf) field = leaf.toText();
}

}  // namespace

MineData::MineData(const Hash& record) : Self(record["Self"].toBool()) {
  take(record["tileId"], tileId);
  take(record["xCoord"], xCoord);
  take(record["yCoord"], yCoord);
  take(record["tileType"], tileType);
  take(record["tileCate"], tileCate);
  take(record["tileLevel"], level);
  take(record["tileAllianceId"], allianceId);
  UpdateData(record);
}

void MineData::UpdateData(const Hash& record) {
  take(record.at("mi.mST"), mST);
  take(record.at("mi.mET"), mET);
  take(record.at("mi.i.aid"), allianceId);
  take(record.at("mi.i.uid"), uid);
  take(record["tileUserName"], uName);
  take(record["tileAllianceName"], alName);
  take(record["tileUserMight"], uMight);
  take(record["tileRace"], uRace);
  take(record["tileCityId"], cityId);
  // Read after mi.i.uid, so this one wins when both are present.
  take(record["tileUserId"], uid);
  take(record["tileGlory"], glory);
  tileName = TileCoord{xCoord, yCoord}.name();
  if (const Hash block = record[record.has("mi") ? "mi" : "mRS"]) readStock(block);
  // These replace the nested times only as a pair; one alone is ignored.
  if (record.has("mST") && record.has("mET")) {
    mST = record["mST"].toLong();
    mET = record["mET"].toLong();
  }
}

void MineData::readStock(const Hash& block) {
  constexpr int kMostRewards = 3;
  if (const auto ores = block["c"].keys(); !ores.empty()) {
    // Just the first ore is read, and the player's share is looked up under the same key.
    const Hash stock = block["c"].child(ores.front()), share = block["u"].child(ores.front());
    tRs = stock.child("tt").toInt();
    rRs = stock.child("tr").toInt();
    myTRs = share.has("ut") ? share["ut"].toInt() : -1;
    myMRs = share.has("ut") ? share["um"].toInt() : -1;
  }
  if (!block.has("r")) return;
  // A block without r keeps the earlier rewards; one with it replaces the whole list.
  rewardArr.clear();
  for (int i = 0; i < kMostRewards; ++i)
    if (const Hash reward = block["r"][i]) rewardArr.push_back(reward.toText());
}

}  // namespace vellgard
