// The alliance war's requests answered on the device, at once and with made-up data, so that the war's screens can be
// tried without a server. The controller takes it in place of the live requests while its debug switch is on.
#pragma once

#include "alliance_war/IAllianceWarNetRequest.h"

namespace vellgard::Controllers::AllianceWar {

class AllianceWarFakeNetRequest : public IAllianceWarNetRequest {
  VG_CLASS(AllianceWarFakeNetRequest, engine::Described)

 public:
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

}  // namespace vellgard::Controllers::AllianceWar
