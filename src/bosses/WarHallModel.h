// What the war hall asks of the server and where it leads: each answer goes back to the screen through a callback
// that the screen sets, and each navigation (march dialog, map, manager window, level choice) starts here.
#pragma once

#include <functional>
#include <string>

#include "core/Engine.h"
#include "core/HashObject.h"

namespace vellgard {

// Leaves the requests to a derived class and keeps the callback slots here, with their Register
// and Invoke pairs, so an implementation only has to send a request and invoke the matching slot
// with the answer.
class WarHallModel : public engine::Component {
  VG_CLASS(WarHallModel, engine::Component)

  using ListData = std::function<void(const Hash& data, int type)>;
  using HallData = std::function<void(const Hash& data)>;
  using RewardData = std::function<void(const Hash& data, const std::string& bossName, int currentLevel)>;
  using SummonOffer = std::function<void(int itemId, int remainBuyNumber, const std::string& bossName)>;

  // Each slot holds one callback or none, and registering again replaces the former one. The type
  // passed along is the one that was asked for.
  ListData onRefreshChallengeListData, onRefreshMyBossListData;
  HallData onRefreshRallyHallListData;
  RewardData onShowBossReward;
  SummonOffer onClickSummonButton;

  virtual void Init() {}
  virtual void reduceProps() {}

  virtual void RefreshChallengeListDatas(int type) = 0;
  // bossName and currentLevel are not sent to the server; they come back unchanged beside the
  // answer.
  virtual void ReqShowBossReward(int type, int iid, const std::string& bossName, int currentLevel) = 0;
  virtual void RefreshMyBossListDatas(int type) = 0;
  virtual void ReqRallyHall() = 0;
  // Asks first whether a summoning may go ahead. An owned item is then used at once through
  // BossItemUse, while one that must be bought is reported through onClickSummonButton.
  virtual void ClickSummonBoss(int itemId) = 0;
  virtual void ClickNextSummonBoss(int itemId, int gems) = 0;
  // Sends the use of the item straight away, without the check that ClickSummonBoss makes first.
  virtual void BossItemUse(int itemId) = 0;
  virtual void GoToMap(int x, int y) = 0;
  virtual void PersonalBossAttackMarch(int x, int y) = 0;
  virtual void RallyBossRallyMarch(int x, int y, int bossId) = 0;
  virtual void SetSpLightEqualSeed() = 0;
  virtual void OpenRallyBossManagerWindow(int bossId) = 0;
  virtual void CloseRallyBossManagerWindow() = 0;

  void RegisterRefreshChallengeListData(ListData action, bool registered);
  void RegisterRefreshMyBossListData(ListData action, bool registered);
  void RegisterRefreshRallyHallListData(HallData action, bool registered);
  void RegisterShowBossReward(RewardData action, bool registered);
  void RegisterClickSummonButton(SummonOffer action, bool registered);

  // These do nothing while their slot is empty, so an answer may arrive after the screen has
  // unregistered.
  void InvokeRefreshChallengeListData(const Hash& data, int type) const;
  void InvokeRefreshMyBossListData(const Hash& data, int type) const;
  void InvokeRefreshRallyHallListData(const Hash& data) const;
  void InvokeShowBossReward(const Hash& data, const std::string& bossName, int currentLevel) const;
  void InvokeClickSummonButton(int itemId, int remainBuyNumber, const std::string& bossName) const;

  /// The localized name of the boss that a summon item calls, or the empty text for any other item.
  static std::string GetBossName(int itemId);
};

class WarHallModelJ : public WarHallModel {
  VG_CLASS(WarHallModelJ, WarHallModel)

  void RefreshChallengeListDatas(int type) override;
  void ReqShowBossReward(int type, int iid, const std::string& bossName, int currentLevel) override;
  void RefreshMyBossListDatas(int type) override;
  void ReqRallyHall() override;
  void ClickSummonBoss(int itemId) override;
  void ClickNextSummonBoss(int itemId, int gems) override {}
  void BossItemUse(int itemId) override;
  void GoToMap(int x, int y) override;
  void PersonalBossAttackMarch(int x, int y) override;
  void RallyBossRallyMarch(int x, int y, int bossId) override;
  void SetSpLightEqualSeed() override;
  void OpenRallyBossManagerWindow(int bossId) override;
  void CloseRallyBossManagerWindow() override;

 private:
  // Continues ClickSummonBoss once its check is answered ok. bossName is resolved before the
  // request and carried along for the messages and the offer.
  void summonCheck(const Hash& data, int itemId, const std::string& bossName);
};

}  // namespace vellgard
