// The one way by which the alliance war's screens reach its state and the server: it owns the war's values, sends
// requests, keeps the state of the alliance's siege, and tells the screens of results through its events.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "alliance_war/AllianceWarModel.h"
#include "alliance_war/AllianceWarUIEvtManager.h"
#include "alliance_war/IAllianceWarJS.h"
#include "alliance_war/IAllianceWarNetRequest.h"
#include "app/GameTimeUpdateController.h"
#include "core/Singleton.h"

namespace vellgard {

class AllianceWarController : public SingletonComponent<AllianceWarController>, public IGameTimeUpdate {
 public:
  using Siege = Shared<AlliWarDataClass::SiegeData>;
  using Done = IAllianceWarNetRequest::Done;
  /// The last seconds of a siege, in which nobody may join it any more.
  static constexpr std::int64_t kJoinClosesBeforeEnd = 10;
  /// After a local join or leave, siege answers are dropped for so long: they may not know of it yet.
  static constexpr std::int64_t kSiegeHoldSeconds = 5;

  void OnDestroy() override;

  AllianceWarUIEvtManager& UIEvtManager();
  IAllianceWarJS* JSAllianceWar();
  IAllianceWarNetRequest* NetRequester();
  bool IsNetDebug() const { return mIsNetDebug; }
  void SetIsNetDebug(bool on);
  /// For tests: answers in place of the server.
  void SetNetRequester(std::unique_ptr<IAllianceWarNetRequest> requester) { mNetRequester = std::move(requester); }
  void SetJSAllianceWar(std::unique_ptr<IAllianceWarJS> bridge) { mJSAllianceWar = std::move(bridge); }

  // What the model holds.
  const AllianceWarModel& Model() const { return *mAllianceWarModel; }
  const AlliWarDataClass::CastleData& CastleData() const { return model().castleData; }
  int MaxTroopNumConf() const { return model().maxTroopNumConf; }
  int DefendHeroes() const { return model().allyDefendHeroes; }
  bool IsAllianceWarSwitchOn() const { return model().isAllianceWarSwitchOn; }
  void SetIsAllianceWarSwitchOn(bool on) { model().isAllianceWarSwitchOn = on; }
  std::int64_t AllianceWarNotifyTime() const { return model().allianceWarNotifyTime; }
  std::int64_t AllianceWarStartTime() const { return model().allianceWarStartTime; }
  std::int64_t AllianceWarEndTime() const { return model().allianceWarEndTime; }
  std::int64_t WarRewardEndTime() const { return model().warRewardEndTime; }
  bool IsAllyCityUnderAttack() const { return model().isAllyCityUnderAttack; }
  int AttackCnt() const { return model().attackCnt; }
  int MaxAttackCnt() const { return model().maxAttackCnt; }
  std::int64_t AttackCntAddInterval() const { return model().attackCntAddInterval; }
  std::int64_t AttackCntAddTime() const { return model().attackCntAddTime; }
  int BuyAttackCntCost() const { return model().buyAttackCntCost; }
  const Siege& SiegeData() const { return model().siege.siegeData; }
  bool SiegeIsValid() const { return model().siege.siegeIsValid; }
  const std::string& SiegeAttackCityName() const { return model().siege.SiegeAttackCityName; }
  void SetSiegeAttackCityName(std::string name) { model().siege.SiegeAttackCityName = std::move(name); }
  int SiegeFromXCoord() const { return model().siege.SiegeFromXCoord; }
  int SiegeFromYCoord() const { return model().siege.SiegeFromYCoord; }
  int SiegeAttackXCoord() const { return model().siege.SiegeAttackXCoord; }
  int SiegeAttackYCoord() const { return model().siege.SiegeAttackYCoord; }
  int SiegeEmptySlotNum() const { return model().siege.siegeEmptySlotNum; }
  int SiegeCnt() const { return model().SiegeCnt; }
  int MaxSiegeCnt() const { return model().maxSiegeCnt; }
  std::int64_t SiegeCntAddInterval() const { return model().siegeCntAddInterval; }
  std::int64_t SiegeCntAddTime() const { return model().SiegeCntAddTime; }
  std::int64_t SiegeStartTime() const { return model().siege.SiegeStartTime; }
  std::int64_t SiegeEndTime() const { return model().siege.SiegeEndTime; }
  std::int64_t SiegeMarchEndTime() const { return model().siege.SiegeMarchEndTime; }
  std::int64_t JoinSiegeEndTime() const { return SiegeEndTime() - kJoinClosesBeforeEnd; }
  AlliWarDataClass::SiegeState SiegeState() const { return mSiegeState; }
  bool IsSiegeStateSyncing() const { return mIsSiegeStateSyncing; }

  // The seed.
  bool IsAllianceWarOpen() const;
  /// The war's parts of a seed or a refresh: "allianceWar", "awVehicleInfo", "awarSiegeInfo".
  void UpSeed(const Hash& seed);
  /// A tester's made-up war, taken as the seed's war would be. It stands over the refreshes that follow, until an
  /// empty tree gives the war back to the seed.
  void DebugUpdateSeed(const Hash& seed);
  bool IsSeedHeldByDebug() const { return mSeedHeldByDebug; }
  void UpSeedWarInfo(const Hash& data);
  void UpSeedVehicles(const Hash& data);
  void UpSeedSiege(const Hash& data);
  /// A castle battle's report that the player has not seen yet: the war screen plays the battle, the HUD shows what it
  /// brought. Each report is shown once, however often the realm repeats it.
  void UpdateSeed_ReportView(const Hash& reportObj);
  void NotifyAttackInfo(const Hash& data);
  /// A march against a castle has set out: the realm took one of the player's chances, and the castle's pop-up must
  /// not offer it again before the next refresh says so.
  void SpendAttackChance();

  // Requests, and what becomes of their answers.
  void ReqCastleInfo();
  void ReqEnforceTroops(int page);
  void ReqAttackers(int page);
  void ReqAllianceHonorRank(int page);
  void ReqPersonalHonor();
  void ReqAllianceWarRewardData();
  void ReqClaimReward();
  void ReqBuyAlliAttackCnt(Done callBack);
  void ReqSiegeInfo();
  void ReqStartSiege(int allianceId, const std::string& siegeToCityName, Done callback);
  void _ReqAttendSiege(int knightId, const std::vector<int>& troop);
  void _ReqRecallSiegeTroop(const AlliWarDataClass::SiegeTroopData& troopData);

  void OnReqCastleInfo(const AlliWarDataClass::CastleData& castleData);
  void OnReqEnforceTroops(const AllianceWarUIEvtManager::Troops& troops);
  void OnReqAttackers(const AllianceWarUIEvtManager::Attacks& troops);
  void OnReqAllianceHonorRank(const Shared<AlliWarDataClass::AlliHonorRankData>& data);
  void OnReqPersonalHonor(const AlliWarDataClass::PersonalHonorData& data);
  void OnReqAllianceWarRewardData(const Shared<AlliWarDataClass::RewardData>& data);
  void OnReqClaimReward(bool isOk);
  void OnReqBuyAlliAttackCnt(const AlliWarDataClass::BuyPAttackCntRetData* data);
  void OnReqSiegeInfo(const Siege& data);
  /// A siege answer that did not come, or was refused: the state machine may ask again.
  void OnReqSiegeInfoFailed();
  void OnReqStartSiege(const Hash& data, const std::string& siegeToCityName);
  void OnReqAttendSiege(bool isOk, const AlliWarDataClass::SiegeTroopData& attendTroop);
  void OnReqRecallSiegeTroop(bool isOk, const AlliWarDataClass::SiegeTroopData& troopData);

  // The siege.
  void GetSiegeInfo();
  /// Drops the stored siege when it was stored for another alliance than the ruler's own, and asks for the siege of
  /// his own, if he has one; true when it asked.
  bool ForgetFormerAllianceSiege();
  void SiegeStateSync();
  void QuerySiegeState(std::int64_t gameTime);
  void UpdateSiegeState(std::int64_t gameTime);
  void UpdateSecondSiege(std::int64_t gameTime);
  void OnSiegeStateChange(AlliWarDataClass::SiegeState state);
  void OnSiegeJoin(const AlliWarDataClass::SiegeTroopData& newData);
  void OnSiegeLeft(const AlliWarDataClass::SiegeTroopData& newData);
  static void SortSiegeItemByPlrId(AlliWarDataClass::SiegeData& data);
  void SetNotUpdateSiegeTime();
  void ReqAttendSiege();
  void ReqRecallSiegeTroop(const AlliWarDataClass::SiegeTroopData& troopData);
  void SiegeStartNotify(const std::string& siegeToCityName);
  void OnSiegeCancel();
  void OnSiegeFinish();

  void JumpToMapView(int xCoord, int yCoord);
  void SendMsgToReinforcePlayer(int toUsrId, const std::string& toUsrName);

  /// The game's tick: the siege's step, then the screens that count down.
  void OnUpdateGameTime(std::int64_t gameTime) override;

 protected:
  void Init() override;

 private:
  AllianceWarModel& model() const { return *mAllianceWarModel; }
  static std::int64_t now();

  bool mIsNetDebug = false;
  std::unique_ptr<AllianceWarModel> mAllianceWarModel = std::make_unique<AllianceWarModel>();
  std::unique_ptr<AllianceWarUIEvtManager> mUIEvtManager;
  std::unique_ptr<IAllianceWarJS> mJSAllianceWar;
  std::unique_ptr<IAllianceWarNetRequest> mNetRequester;
  std::int64_t notUpdateSiegeTime = 0;
  bool haveNotifySiege = false;
  AlliWarDataClass::SiegeState mSiegeState = AlliWarDataClass::SiegeState::SiegeNotStart;
  bool mIsSiegeStateSyncing = false;
  bool mSeedHeldByDebug = false;
  /// The siege report that the panes were last told of; its pop-up may still wait for the city.
  std::string mToldReportId;
};

}  // namespace vellgard
