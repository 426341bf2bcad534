// How the alliance war reaches the server. The controller finds the implementation by its type name,
// "AllianceWarNetRequest"; each answer goes to the controller's handler of the same name with "On" in front.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "alliance_war/AlliWarDataClass.h"
#include "engine/runtime/Class.h"

namespace vellgard {

class IAllianceWarNetRequest : public engine::Described {
 public:
  using Done = std::function<void(bool isOk)>;

  /// The pages are the screens' own: the server sends every row at once.
  virtual void ReqEnforceTroops(int page) = 0;
  virtual void ReqAttackers(int page) = 0;
  virtual void ReqCastleInfo() = 0;
  virtual void ReqSiegeInfo() = 0;
  virtual void ReqStartSiege(int allianceId, const std::string& siegeToCityName, Done callback) = 0;
  /// `troop` holds pairs: a troop type, then its count.
  virtual void ReqAttendSiege(int knightId, const std::vector<int>& troop) = 0;
  virtual void ReqRecallSiegeTroop(const AlliWarDataClass::SiegeTroopData& troopData) = 0;
  virtual void ReqBuyAlliAttackCnt(Done callBack) = 0;
  virtual void ReqAllianceHonorRank(int page) = 0;
  virtual void ReqPersonalHonor() = 0;
  virtual void ReqAllianceWarRewardData() = 0;
  virtual void ReqClaimReward() = 0;
};

}  // namespace vellgard
