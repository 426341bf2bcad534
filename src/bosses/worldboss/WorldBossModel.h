// What the world boss's pane asks of the realm, and the events by which the answers come back to it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"

namespace vellgard::WorldBoss {

// Holds the requests a world boss pane can make and the callbacks through which results come back.
// The requests return nothing; whoever wants the outcome registers beforehand, and the matching
// Invoke method later runs what is registered at that moment, since nothing is stored for
// latecomers. An Event keeps a list of subscribers, told apart by the address of the object that
// registered, while a TreeAction or the refusal Action is a single slot that a later registration
// overwrites. The base leaves the operations abstract and WorldBossModelJ supplies them, so a pane
// can work against the base alone.
class WorldBossModel : public engine::Component {
  VG_CLASS(WorldBossModel, engine::Component)

 public:
  using Action = std::function<void()>;
  using TreeAction = std::function<void(const Hash&)>;
  /// Several subscribers, each known by the object that registered it.
  struct Event {
    // The key is a bare address that owns nothing and keeps nobody alive, so an action that
    // captures its object has to come off before that object dies.
    std::vector<std::pair<const void*, Action>> subscribers;
    void Invoke() const;
  };

  bool initialized = false;
  Event onEncouragePaySuccess, onEncouragePayFailed, onEncourageFreeSuccess, onEncourageFreeFailed, onAttackedBoss;
  // One slot each and no list: a second registration silently replaces the first.
  TreeAction onRefreshDataFromServer, onReceivedMessages;
  Event onUpdateSeed, onPayForChanceSuccess, onPayForChanceFailed;
  TreeAction onRefreshRankingData;
  /// The realm turned down the ask for the ticker's lines.
  Action onMessagesRefused;
  // Starts at -1, which is no index. GetDestinationSectorIndex hands it out unchecked, so a caller
  // tests for it first.
  int destnSectorIndex = -1;
  /// The code with which the realm refused the last paid spin or purchase of a chance.
  std::string refusedCode;

  // An empty body and not a pure virtual, as with GetBossMessage: WorldBossModelJ overrides
  // neither, so calling them on it does nothing.
  virtual void RequestInitializedData() {}
  virtual void GetEncourageResultForPay(int eventId) = 0;
  virtual void GetEncourageResultForFree(int eventId, int itemId, int itemCount) = 0;
  virtual void BuyFreeTimes(int eventId) = 0;
  virtual void GetBossMessage() {}
  // This and the sprite name are answered by the return value, at once, and not through an event.
  virtual int GetItemNum(int itemId) const = 0;
  virtual std::string GetItemSpriteName(int itemId) const = 0;
  virtual void OpenMarchMenuForWorldBoss(int eventId) = 0;
  virtual void OpenRankAwardMenu(const Hash& param) = 0;
  virtual void OpenWorldBossRuleMenu(const std::string& message) = 0;
  virtual void RefreshWorldBossDataFromServer(int eventId, bool isCrossWorld) = 0;
  virtual void SendMessage_Attack(int eventId) = 0;
  virtual void ReceiveWorldBossMessages(int eventId) = 0;
  virtual void GoToRankingPage(int page, int eventId) = 0;
  // Close in name to RefreshWorldBossDataFromServer but a different request: this one takes a page
  // and RankDesc, that one the cross-world flag.
  virtual void RefreshWorldBossDatas(int page, int eventId, int RankDesc) = 0;

  /// A null action takes every subscriber of `source` off.
  static void RegisterAction(Event& event, const void* source, Action action);
  // Two std::function objects cannot be compared with each other, so it is `source` that can tell
  // one subscription from another.
  static void UnregisterAction(Event& event, const void* source, const Action& action);
  void RegisterEncourageSuccess(const void* source, Action action, bool reg);
  void RegisterEncourageFailed(const void* source, Action action, bool reg);
  void RegisterFreeEncourageSuccess(const void* source, Action action, bool reg);
  void RegisterFreeEncourageFailed(const void* source, Action action, bool reg);
  void RegisterUpdateSeed(const void* source, Action action, bool reg);
  void RegisterPayForChallengeSuccess(const void* source, Action action, bool reg);
  void RegisterPayForChallengeFailed(const void* source, Action action, bool reg);
  // With `reg` false the slot is emptied whoever filled it, as no source is passed. If pane A
  // registers, then pane B, and A unregisters last, B hears nothing more; the old listener must
  // leave before the new one registers. The three registrars below follow the same rule.
  void RegisterRefreshDataFromServer(TreeAction action, bool reg) { onRefreshDataFromServer = reg ? action : nullptr; }
  void RegisterReceivedMessages(TreeAction action, bool reg) { onReceivedMessages = reg ? action : nullptr; }
  void RegisterRefreshRankingData(TreeAction action, bool reg) { onRefreshRankingData = reg ? action : nullptr; }
  void RegisterMessagesRefused(Action action, bool reg) { onMessagesRefused = reg ? action : nullptr; }

  void InvokeEncouragePaySuccess() const { onEncouragePaySuccess.Invoke(); }
  void InvokeEncouragePayFailed() const { onEncouragePayFailed.Invoke(); }
  void InvokeEncourageFreeSuccess() const { onEncourageFreeSuccess.Invoke(); }
  void InvokeEncourageFreeFailed() const { onEncourageFreeFailed.Invoke(); }
  void InvokeUpdateSeed() const { onUpdateSeed.Invoke(); }
  // "Challenge" in the method names and "Chance" in the fields mean the same pair of events.
  void InvokePayForChallengeSuccess() const { onPayForChanceSuccess.Invoke(); }
  void InvokePayForChallengeFailed() const { onPayForChanceFailed.Invoke(); }
  void InvokeRefreshDataFromServer(const Hash& obj) const {
    // The slot is empty until someone registers, and calling an empty std::function throws. An
    // answer that finds no listener is dropped.
    if (onRefreshDataFromServer) onRefreshDataFromServer(obj);
  }
  void InvokeReceivedMessages(const Hash& msgObj) const {
    if (onReceivedMessages) onReceivedMessages(msgObj);
  }
  void InvokeMessagesRefused() const {
    if (onMessagesRefused) onMessagesRefused();
  }
  void InvokeRefreshRankingData(const Hash& rankingObj) const {
    if (onRefreshRankingData) onRefreshRankingData(rankingObj);
  }
  int GetDestinationSectorIndex() const { return destnSectorIndex; }
};

}  // namespace vellgard::WorldBoss

namespace vellgard {

/// The model that the pane's template attaches: every operation goes to the realm or to the menus.
class WorldBossModelJ : public WorldBoss::WorldBossModel {
  VG_CLASS(WorldBossModelJ, WorldBoss::WorldBossModel)

 public:
  // The overrides from here on cover the pure virtuals of WorldBossModel; one added there without
  // a counterpart here would leave this class abstract.
  void GetEncourageResultForPay(int eventId) override;
  void GetEncourageResultForFree(int eventId, int itemId, int itemCount) override;
  void BuyFreeTimes(int eventId) override;
  int GetItemNum(int itemId) const override;
  std::string GetItemSpriteName(int itemId) const override;
  void OpenMarchMenuForWorldBoss(int eventId) override;
  void OpenRankAwardMenu(const Hash& param) override;
  void OpenWorldBossRuleMenu(const std::string& message) override;
  void RefreshWorldBossDataFromServer(int eventId, bool isCrossWorld) override;
  void SendMessage_Attack(int eventId) override;
  void ReceiveWorldBossMessages(int eventId) override;
  void GoToRankingPage(int page, int eventId) override;
  void RefreshWorldBossDatas(int page, int eventId, int RankDesc) override;
};

}  // namespace vellgard
