/*
 * Keeps the march skins of the current city and fetches them anew once they go stale. The field
 * staleAt drives this: the periodic check compares it with the clock, a refetch clears it, and
 * storing a list sets it to the earliest expiry still to come.
 */
#include "march/MarchSkinDataManager.h"

#include "app/GameMain.h"
#include "net/http/LoomNet.h"

namespace vellgard {

bool MarchSkinDataManager::MarchSkinItemData::parser(const Hash& entry) {
  readCommon(entry);
  skinId = entry["marchSkinId"].toInt();
  skinType = entry["marchSkinType"].toText();
  skinCityId = entry["marchSkinCityId"].toInt();
  mountId = entry["mountId"].toInt();
  const auto buffs = entry.at("buffs").values();
  for (std::size_t index = 0; index < std::min(buffs.size(), effects.size()); ++index)
    effects[index] = {buffs[index].child("type").toInt(), buffs[index].child("value").toInt()};
  return !skinType.empty();
}

void MarchSkinDataManager::ResetMarchSkinData() {
  skins.clear();
  // 1 is a moment long past, so the next check fetches; 0 would mean never.
  staleAt = 1;
}

void MarchSkinDataManager::CheckMarchSkinExpired() {
  if (staleAt == 0 || staleAt >= GameMain::unixtime()) return;
  // Cleared before the request, so that checks made while the answer is under way send no further
  // ones.
  staleAt = 0;
  getMarchSkins();
}

void MarchSkinDataManager::getMarchSkins(const std::string& wear, std::function<void()> done) {
  const int cityId = GameMain::instance().getCurCityId();
  Params fields{cityId};
  if (!wear.empty()) fields.emplace_back(wear);
  LoomNet::reqMarchSkins(fields, guard([this, cityId, done = std::move(done)](const Hash& answer) {
                           // An answer for a city that the player has since left is dropped, and
                           // done is not called.
                           if (cityId != GameMain::instance().getCurCityId()) return;
                           setSkinDisplayData(readSkins<MarchSkinItemData>(answer));
                           if (done) done();
                         }));
}

void MarchSkinDataManager::setSkinDisplayData(Skins list) {
  skins = std::move(list);
  staleAt = 0;
  // Skins already past their expiry don't count, or a list that still held one would be fetched
  // again at every check.
  for (const auto& skin : skins)
    if (skin->expiredTime > GameMain::unixtime() && (staleAt == 0 || skin->expiredTime < staleAt))
      staleAt = skin->expiredTime;
}

int MarchSkinDataManager::skinInUse() const {
  for (const auto& skin : skins)
    if (skin->inUse && !skin->isPermanent()) return skin->skinId;
  return 0;
}

}  // namespace vellgard
