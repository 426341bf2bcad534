/*
 * Keeps the latest message of each march and turns these messages into the records the map draws.
 * Messages enter BossMarchTable by march id; BossMarchLines walks that table on Update, at most
 * once in 0.05 seconds, and renews a record while its end lies ahead or drops both record and
 * message once it has passed. The table owns its messages, so a pointer from getMarchInfo lasts
 * only until that id is replaced, deleted or cleared.
 */
#include "bosses/BossMarches.h"

#include "app/GameMain.h"
#include "core/Global.h"
#include "net/proto/PBMsgMarchInfo.pb.h"

namespace vellgard {

// Defined here because the header only forward-declares the message type, and destroying the map's
// unique_ptrs needs the complete type.
BossMarchTable::BossMarchTable() = default;
BossMarchTable::~BossMarchTable() = default;

void BossMarchTable::AddMarch(const BossMarchMessage& march) {
  MarchDic[march.marchid()] = std::make_unique<BossMarchMessage>(march);
}

void BossMarchTable::ClearMarchDic() { MarchDic.clear(); }

void BossMarchTable::DelMarch(const BossMarchMessage& march) { MarchDic.erase(march.marchid()); }

const BossMarchMessage* BossMarchTable::getMarchInfo(int marchId) const {
  const auto found = MarchDic.find(marchId);
  return found == MarchDic.end() ? nullptr : found->second.get();
}

BossMarchVO BossMarchVO::of(const BossMarchMessage& march) {
  // The start and end timestamps fill two fields each; toCityId is not set here and stays 0.
  return {.marchUnixTime = march.starttimestamp(),
          .returnUnixTime = march.endtimestamp(),
          .startTime = march.starttimestamp(),
          .endTime = march.endtimestamp(),
          .marchId = march.marchid(),
          .fromPlayerId = march.fromplayerid(),
          .fromXCoord = march.fromx(),
          .fromYCoord = march.fromy(),
          .toXCoord = march.tox(),
          .toYCoord = march.toy(),
          .cityType = march.citytype(),
          .race = march.race(),
          .knightName = march.knightname(),
          .needed = march.onewaytime(),
          .fromAllianceId = march.fromallianceid(),
          .toAllianceId = march.toallianceid(),
          .marchType = march.marchtype(),
          .marchStatus = march.marchstatus(),
          .knightFx_Id = march.fxid(),
          .marchSkinType = march.marchskintype()};
}

void BossMarchLines::addMarchLineInfos() {
  const auto now = static_cast<float>(engine::clock::time());
  if (now - curAddMarchLineTime <= delayUpdateMarchLineTime) return;
  std::vector<BossMarchMessage> ended;
  for (const auto& [id, march] : table_.getMarchDic()) {
    updateMarchLineFromMarchVO(march.get());
    // Erasing from the table here would invalidate the loop's iterator, so ended messages are
    // copied and deleted after it.
    if (!marchLineTable.contains(id)) ended.push_back(*march);
    curAddMarchLineTime = now;
  }
  // Otherwise the table would grow with every march of the session.
  for (const BossMarchMessage& march : ended) table_.DelMarch(march);
}

void BossMarchLines::updateMarchLineFromMarchVO(const BossMarchMessage* march) {
  // Null empties the records alone; messages still in the table bring theirs back at the next
  // rebuild.
  if (!march) return marchLineTable.clear();
  updateMarchVO(BossMarchVO::of(*march));
}

void BossMarchLines::updateMarchVO(const BossMarchVO& record) {
  // The end itself counts as over: with an end of 1000 the record stays at 999 and goes at 1000.
  if (GameMain::unixtime() < record.returnUnixTime)
    marchLineTable[record.marchId] = record;
  else
    marchLineTable.erase(record.marchId);
  if (warns_)
    Global::Log(
        fmt::format("marchVOItem.marchId:{} marchVOItem.returnUnixTime:{}", record.marchId, record.returnUnixTime));
}

}  // namespace vellgard
