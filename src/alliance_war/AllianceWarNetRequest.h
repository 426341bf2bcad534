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
  /// An attack on its way to the own alliance, with the attacker's research and troops.
  static AlliWarDataClass::CommingAttackData attackOf(const Hash& row);
  /// The player's reward of the war; while the realm still counts, nothing else of the answer is read.
  static Shared<AlliWarDataClass::RewardData> rewardOf(const Hash& answer);
  /// A page of the honour ranking, with the own alliance's row when the answer has one.
  static Shared<AlliWarDataClass::AlliHonorRankData> rankingOf(const Hash& ranking);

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
