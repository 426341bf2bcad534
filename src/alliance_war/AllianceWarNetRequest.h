// The alliance war's requester of the game server.
#pragma once

#include "alliance_war/IAllianceWarNetRequest.h"
#include "core/HashObject.h"

namespace vellgard {

class AllianceWarNetRequest : public IAllianceWarNetRequest {
  VG_CLASS(AllianceWarNetRequest, engine::Described)

 public:
  /// A troop of a siege in the form that both the siege answer and the seed use. Without "unitCount" the soldiers
  /// of every kind are counted.
  static AlliWarDataClass::SiegeTroopData troopOf(const Hash& row);

  void ReqEnforceTroops(int page) override;
  void ReqAttackers(int page) override;
  void ReqCastleInfo() override;
  void ReqSiegeInfo() override;
  void ReqStartSiege(int allianceId, const std::string& siegeToCityName, Done callback) override;
  void ReqAttendSiege(int knightId, const std::vector<int>& troop) override;
  void ReqRecallSiegeTroop(const AlliWarDataClass::SiegeTroopData& troopData) override;
  void ReqBuyAlliAttackCnt(Done callBack) override;
  void ReqAllianceHonorRank(int page) override;
  void ReqPersonalHonor() override;
  void ReqAllianceWarRewardData() override;
  void ReqClaimReward() override;
};

}  // namespace vellgard
