// The dragon's blessing: the same wheel as the world boss's, spun for gems or drums, whose buff holds for a time
// that the pane counts down; and the pane that hosts it over the dragon's pop-up.
#pragma once

#include <memory>

#include "Views/Common/VistaMenuPane.h"
#include "bosses/worldboss/EncourageWheelOps.h"
#include "bosses/worldboss/Roulette.h"
#include "bosses/worldboss/WorldBossModel.h"
#include "bosses/worldboss/WorldBossWidgets.h"

namespace vellgard::DragonBoss::VO {

using DragonRouletteData = WorldBoss::VO::RouletteData;

class DragonBossEventData : public WorldBoss::VO::WheelEventData {
 public:
  /// When the blessing in force ends, in unix seconds, its size and its kind.
  std::int64_t expirationTime = 0;
  int buffCount = 0;
  int buffType = 0;
  /// A spin has just landed.
  bool aniState = false;

  static std::shared_ptr<DragonBossEventData> ConvertToWorldBossData(const Hash& obj);
};

}  // namespace vellgard::DragonBoss::VO

namespace vellgard::DragonBoss {

class DragonRouletteSector : public WorldBoss::RouletteSector {
  VG_CLASS(DragonRouletteSector, WorldBoss::RouletteSector)
};

class DragonRoulette : public WorldBoss::Roulette {
  VG_CLASS(DragonRoulette, WorldBoss::Roulette)
  void CreateSectors() override;
};

class DragonBossConfirmPayChance : public WorldBoss::WorldBossConfirmPayChance {
  VG_CLASS(DragonBossConfirmPayChance, WorldBoss::WorldBossConfirmPayChance)
  void InitializeByData(const VO::DragonBossEventData& data) { InitializeByPrice(data.priceOfChallengeChance); }
};

class DragonBossConfirmReplaceBuff : public WorldBoss::WorldBossConfirmReplaceBuff {
  VG_CLASS(DragonBossConfirmReplaceBuff, WorldBoss::WorldBossConfirmReplaceBuff)
};

class DragonBossModel : public engine::Component {
  VG_CLASS(DragonBossModel, engine::Component)

 public:
  using Event = WorldBoss::WorldBossModel::Event;
  using Action = WorldBoss::WorldBossModel::Action;

  bool initialized = false;
  Event onEncouragePaySuccess, onEncouragePayFailed, onEncourageFreeSuccess, onEncourageFreeFailed, onUpdateSeed,
      onPayForChanceSuccess, onPayForChanceFailed;
  int destnSectorIndex = -1;
  std::int64_t expirationTime = 0;
  int buffCount = 0, buffType = 0;

  virtual void RequestInitializedData();
  virtual void GetEncourageResultForPay(int eventId) = 0;
  virtual void GetEncourageResultForFree(int eventId, int itemId, int itemCount) = 0;
  virtual void BuyFreeTimes(int eventId) = 0;
  virtual int GetItemNum(int itemId) const = 0;
  virtual void OpenAttackDragonBoss() = 0;
  virtual void RefreshWorldBossDatas() {}

  int GetDestinationSectorIndex() const { return destnSectorIndex; }
  std::int64_t GetDragonBuffTime() const { return expirationTime; }
  int GetDragonBuffCount() const { return buffCount; }
  int GetDragonBuffType() const { return buffType; }

 protected:
  /// Keeps what a spin's answer says of the buff that it gave.
  void KeepSpin(const Hash& answer);
};

class DragonBossMenuView : public engine::PaneWidget {
  VG_CLASS(DragonBossMenuView, engine::PaneWidget)

  Ref<DragonRoulette> roulette;
  Ref<engine::Node> layerMask;
  Ref<engine::PaneLabel> title;
  Ref<engine::PaneButton> btnAttackBoss, btnPayEncourage, btnFreeEncourage, btnBossInfo;
  Ref<engine::PaneLabel> lbCurrentItemCount, lbRequiredItemCount, lbRequiredItemName;
  Ref<engine::PaneImage> sptRequiredItemIcon;
  Ref<engine::PaneLabel> lbEncouragePayPrice, lbCurBuffName, lbCurBuffTime, lbCurBuffTitle;
  Ref<engine::Node> textAnimation;
  Ref<engine::PaneLabel> lbEmptyBuffName;
  Ref<DragonBossConfirmPayChance> confirmWindow_payChance;
  Ref<DragonBossConfirmReplaceBuff> confirmWindow_replaceBuff;
  Ref<engine::Node> combatEffect;
  std::shared_ptr<VO::DragonBossEventData> myData;
  bool ani = false;
  int freeEncourageItemID = -1;
  std::string desc2;
  int eventId = 0;
  std::string buffTypeStr;
  int RankDesc = 0;

  void Initialize(const std::shared_ptr<VO::DragonBossEventData>& record);
  void RefreshByData(const VO::DragonBossEventData& record);
  void UpdateTime();
  void SetEnableForButtons(bool on);
  void Update() override { UpdateTime(); }

 private:
  engine::Task AniState();
  void showPrice();
};

class DragonBossBuffController : public Views::Common::VistaPaneBase,
                                 public WorldBoss::EncourageWheelOps<DragonBossBuffController> {
  VG_CLASS(DragonBossBuffController, Views::Common::VistaPaneBase)

  bool isInitializedData = false;
  Ref<DragonBossMenuView> view;
  Ref<DragonBossModel> model;
  std::shared_ptr<VO::DragonBossEventData> worldBossData;
  Hash myHashObj, pageHashObj;
  Ref<Views::Common::VistaMenuHead> menuHead;

  void Init() override;
  void OnInitWithData(const Value& obj) override;

  void OpenAttackDragonBoss();
  /// The rules of the blessing, in their pop-up.
  void OpenRules();
  /// The dragon has no server refresh: the wheel only lets go of its sector.
  void RefreshWorldBossWindow();
  void SetMenuHead(Ref<Views::Common::VistaMenuHead> head) { menuHead = std::move(head); }
  /// A spin's blessing, as the realm told it, and the words that follow it.
  void KeepLandedSpin();
  void InitializeWorldBossData(const Hash& event);
  void SetHashObjects(const Hash& event);
};

class DragonTurnTable : public Views::Common::VistaMenuPane {
  VG_CLASS(DragonTurnTable, Views::Common::VistaMenuPane)

  Ref<engine::PaneLabel> title;
  Ref<engine::PaneImage> bg;
  Ref<DragonBossBuffController> myController;

  void Init() override;
  void OnInitWithData(const Value& param) override;
  bool OnBackButton() override;
  void CloseWindow();
};

}  // namespace vellgard::DragonBoss

namespace vellgard {

class DragonBossModelJ : public DragonBoss::DragonBossModel {
  VG_CLASS(DragonBossModelJ, DragonBoss::DragonBossModel)

 public:
  void GetEncourageResultForPay(int eventId) override;
  void GetEncourageResultForFree(int eventId, int itemId, int itemCount) override;
  void BuyFreeTimes(int eventId) override;
  int GetItemNum(int itemId) const override;
  void OpenAttackDragonBoss() override;
};

}  // namespace vellgard
