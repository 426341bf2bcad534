// Other players' marches against rally and dragon bosses, as the push connection reports them, and the records of
// those still on the road that the map draws.
#pragma once

#include <map>
#include <memory>

#include "core/Engine.h"
#include "core/Singleton.h"

namespace PBMsgMarchInfo {
class PBMsgMarchInfo;
}

namespace vellgard {

using BossMarchMessage = PBMsgMarchInfo::PBMsgMarchInfo;

/// The latest message of each march, by march id.
class BossMarchTable {
 public:
  BossMarchTable();
  ~BossMarchTable();

  void OnMarchReceive(const BossMarchMessage& march) { AddMarch(march); }
  void AddMarch(const BossMarchMessage& march);
  void DelMarch(const BossMarchMessage& march);
  /// Null when there is none.
  const BossMarchMessage* getMarchInfo(int marchId) const;
  const std::map<int, std::unique_ptr<BossMarchMessage>>& getMarchDic() const { return MarchDic; }
  void ClearMarchDic();

 private:
  std::map<int, std::unique_ptr<BossMarchMessage>> MarchDic;
};

/// A march against a boss, as the map draws it.
struct BossMarchVO {
  std::int64_t marchUnixTime = 0, returnUnixTime = 0, startTime = 0, endTime = 0;
  int marchId = 0, fromPlayerId = 0;
  int fromXCoord = 0, fromYCoord = 0;
  int toCityId = 0, toXCoord = 0, toYCoord = 0;
  int cityType = 0, race = 0, knightName = 0;
  std::int64_t needed = 0;
  int fromAllianceId = 0, toAllianceId = 0;
  int marchType = 0, marchStatus = 0;
  int knightFx_Id = 0;
  int marchSkinType = 0;

  static BossMarchVO of(const BossMarchMessage& march);
  /// The march is at its journey's end.
  void speed2End() { marchUnixTime = returnUnixTime = startTime = endTime = 0; }
};

using RallyBossMarchVO = BossMarchVO;
using DragonBossMarchVO = BossMarchVO;

/// Once a second, the stored messages become the records of the marches whose leg has not ended. A march whose leg
/// has ended also leaves its controller's table; a later message brings it back.
class BossMarchLines : public engine::Tracked {
 public:
  void Update() { addMarchLineInfos(); }
  void addMarchLineInfos();
  void updateMarchLineFromMarchVO(const BossMarchMessage* march);
  void updateMarchVO(const BossMarchVO& record);

  const std::map<int, BossMarchVO>& lines() const { return marchLineTable; }
  /// The record of a march that has come home; the next rebuild takes it from its message again.
  void speed2End(int marchId) {
    if (const auto found = marchLineTable.find(marchId); found != marchLineTable.end()) found->second.speed2End();
  }

 protected:
  BossMarchLines(BossMarchTable& table, bool warns) : table_(table), warns_(warns) {}

 private:
  BossMarchTable& table_;
  bool warns_;
  float curAddMarchLineTime = -1;
  static constexpr float delayUpdateMarchLineTime = 0.05f;
  std::map<int, BossMarchVO> marchLineTable;
};

}  // namespace vellgard
