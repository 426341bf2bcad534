// What the shoot game asks of the game: the realm's answers to a shot and to ten, the items it names and holds.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "gear_views/JewelGDS.h"

namespace vellgard::ShootGame {

namespace VO {

/// What the shoot game shows of a won item.
struct RewardInfoData {
  int itemId = 0;
  std::string iconName, itemName, iconDescription;
  /// The atlas that holds the icon, as a folder; empty for none.
  std::string atlas;
  bool isJewel = false;
  /// The jewel's row, for jewels.
  JewelRow jewelData;
};

enum ShootGameChestState { Closed = 0, Actived = 1, Hit = 2, ShowReward = 3 };

}  // namespace VO

class GambleModelPorxy : public engine::Component {
  VG_CLASS(GambleModelPorxy, engine::Component)

 public:
  using Answer = std::function<void(const Hash&)>;

  virtual void GetResultForSelectChest(bool isAdvanced, int price) = 0;
  virtual void GetResultFor10Chaines() = 0;
  virtual std::optional<VO::RewardInfoData> GetItemInfo(int itemId) = 0;
  virtual void ChangeItemCount(int itemId, int delta) = 0;
  virtual bool CheckHasPlayedAdvanceGame(const Hash& seed) = 0;
  virtual void DoSomethingOnPop() = 0;
  virtual void UpdateAdvancedGambleInfo(const Hash& param) = 0;
  virtual std::int64_t GetTokenCount(int tokenId) = 0;

  void RegisterReceiveChestResult(Answer callback) { onReceivedChestResult = std::move(callback); }
  void RegisterReceiveChestResult_Multi(Answer callback) { onReceivedChestResult_Multi = std::move(callback); }
  /// Hears that the realm refused a shot: it kept its chest and took no token.
  void RegisterRefusedChestResult(std::function<void()> callback) { onRefusedChestResult = std::move(callback); }
  void InvokeReceivedChestResult(const Hash& answer) {
    if (onReceivedChestResult) onReceivedChestResult(answer);
  }
  void InvokeReceivedChestResult_Multi(const Hash& answer) {
    if (onReceivedChestResult_Multi) onReceivedChestResult_Multi(answer);
  }
  void InvokeRefusedChestResult() {
    if (onRefusedChestResult) onRefusedChestResult();
  }

  Answer onReceivedChestResult, onReceivedChestResult_Multi;
  std::function<void()> onRefusedChestResult;
};

}  // namespace vellgard::ShootGame

namespace vellgard {

/// The game's side of the shoot game: the gamble's requests, the inventory and the gamble screen behind it.
class GambleModelJ : public ShootGame::GambleModelPorxy {
  VG_CLASS(GambleModelJ, ShootGame::GambleModelPorxy)

  void GetResultForSelectChest(bool isAdvanced, int price) override;
  void GetResultFor10Chaines() override;
  std::optional<ShootGame::VO::RewardInfoData> GetItemInfo(int itemId) override;
  void ChangeItemCount(int itemId, int delta) override;
  bool CheckHasPlayedAdvanceGame(const Hash&) override { return false; }
  void DoSomethingOnPop() override;
  void UpdateAdvancedGambleInfo(const Hash& param) override;
  std::int64_t GetTokenCount(int tokenId) override;
};

}  // namespace vellgard
