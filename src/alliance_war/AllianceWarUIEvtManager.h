// The events through which the alliance war tells its screens of answers and of the passing siege.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "alliance_war/AlliWarDataClass.h"

namespace vellgard {

/// A list of handlers, each known by the object it serves and a name of the method, so that a screen can take its
/// registration away again with a handler made anew. A raise calls the list as it was when the raise began.
template <class... Args>
class WarEvent {
 public:
  using Callback = std::function<void(Args...)>;

  struct Handler {
    const void* target = nullptr;
    const char* method = "";
    Callback call;
  };

  void add(Handler handler) {
    auto grown = std::make_shared<std::vector<Handler>>(*handlers_);
    grown->push_back(std::move(handler));
    handlers_ = std::move(grown);
  }

  /// Takes the most recent registration of that object and method; nothing when there is none.
  void remove(const void* target, const char* method) {
    auto shrunk = std::make_shared<std::vector<Handler>>(*handlers_);
    for (auto it = shrunk->rbegin(); it != shrunk->rend(); ++it) {
      if (it->target != target || std::string_view(it->method) != method) continue;
      shrunk->erase(std::next(it).base());
      handlers_ = std::move(shrunk);
      return;
    }
  }
  void remove(const Handler& handler) { remove(handler.target, handler.method); }

  void raise(Args... args) const {
    const auto snapshot = handlers_;
    for (const Handler& handler : *snapshot) handler.call(args...);
  }

  std::size_t size() const { return handlers_->size(); }

 private:
  std::shared_ptr<const std::vector<Handler>> handlers_ = std::make_shared<const std::vector<Handler>>();
};

class AllianceWarUIEvtManager {
 public:
  using Troops = std::vector<AlliWarDataClass::AlliReinForceData>;
  using Attacks = std::vector<AlliWarDataClass::CommingAttackData>;
  using Siege = Shared<AlliWarDataClass::SiegeData>;
  using Rewards = std::vector<AlliWarDataClass::ItemRewardData>;

  /// What the screens that subscribe offer: they add their handlers while shown and take them away when hidden.
  class IObserver {
   public:
    virtual ~IObserver() = default;
    virtual bool RegisterUIHandler() = 0;
    virtual bool UnRegisterUIHandler() = 0;
  };

  WarEvent<const Troops&> onReqReinforceTroops;
  WarEvent<const Attacks&> onReqAttackerTroops;
  WarEvent<const AlliWarDataClass::CastleData&> onReqCastleInfo;
  WarEvent<AlliWarDataClass::SiegeState> onSiegeStateChange;
  WarEvent<const Siege&> onReqSiegeInfo;
  WarEvent<bool, const AlliWarDataClass::SiegeTroopData&> onReqAttendSiege;
  WarEvent<bool, const AlliWarDataClass::SiegeTroopData&> onReqRecallSiegeTroop;
  WarEvent<const Shared<AlliWarDataClass::AlliHonorRankData>&> onReqAllianceWarRank;
  WarEvent<const Rewards&> onReqAllianceRankRewardData;
  WarEvent<const AlliWarDataClass::PersonalHonorData&> onReqPersonalHonor;
  WarEvent<const AlliWarDataClass::SeigeReport&> onUpdateSeed_ReportView;
  WarEvent<const Shared<AlliWarDataClass::RewardData>&> onReqWarRewardData;
  WarEvent<bool> onReqClaimReward;
  WarEvent<std::int64_t> onUpdateSecond;

  void OnReqReinforceTroops(const Troops& troops) const { onReqReinforceTroops.raise(troops); }
  void OnReqAttackerTroops(const Attacks& troops) const { onReqAttackerTroops.raise(troops); }
  void OnReqCastleInfo(const AlliWarDataClass::CastleData& data) const { onReqCastleInfo.raise(data); }
  void OnSiegeStateChange(AlliWarDataClass::SiegeState state) const { onSiegeStateChange.raise(state); }
  void OnReqSiegeInfo(const Siege& data) const { onReqSiegeInfo.raise(data); }
  void OnReqAttendSiege(bool isOk, const AlliWarDataClass::SiegeTroopData& troop) const {
    onReqAttendSiege.raise(isOk, troop);
  }
  void OnReqRecallSiegeTroop(bool isOk, const AlliWarDataClass::SiegeTroopData& troop) const {
    onReqRecallSiegeTroop.raise(isOk, troop);
  }
  void OnReqAllianceWarRank(const Shared<AlliWarDataClass::AlliHonorRankData>& data) const {
    onReqAllianceWarRank.raise(data);
  }
  void OnReqAllianceRankRewardData(const Rewards& data) const { onReqAllianceRankRewardData.raise(data); }
  void OnReqPersonalHonor(const AlliWarDataClass::PersonalHonorData& data) const { onReqPersonalHonor.raise(data); }
  void OnUpdateSeed_ReportView(const AlliWarDataClass::SeigeReport& data) const { onUpdateSeed_ReportView.raise(data); }
  void OnReqWarRewardData(const Shared<AlliWarDataClass::RewardData>& data) const { onReqWarRewardData.raise(data); }
  void OnReqClaimReward(bool isOk) const { onReqClaimReward.raise(isOk); }
  void OnUpdateSecond(std::int64_t gameTime) const { onUpdateSecond.raise(gameTime); }
};

}  // namespace vellgard
