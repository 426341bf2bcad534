// The shoot game of the gamble's festival: a bow, chests to shoot at, what the shot chest held, and ten shots at once.
#pragma once

#include <vector>

#include "Views/Common/VistaMenuPane.h"
#include "engine/panes/PaneLayout.h"
#include "gear_views/JewelIconWidgets.h"
#include "minigames/gamble/shoot/ShootGameActors.h"
#include "ui/components/ThemeConfig.h"

namespace vellgard::Themes {

/// One festival's dress of the shoot game.
struct ThemeData_ShootGame : ThemeData {
  VG_CLASS(ThemeData_ShootGame, ThemeData)
  engine::Picture background;
  std::string sprite_chest1, sprite_chest2, sprite_chest3;
  Ref<engine::Node> sceneThemeEffect, magicLightEffect;
  std::string sprite_selection, sprite_shadowOfChest;
};

class ThemeConfig_ShootGame : public ThemeConfig<ThemeData_ShootGame> {
  VG_CLASS(ThemeConfig_ShootGame, engine::Component)
};

}  // namespace vellgard::Themes

namespace vellgard::ShootGame {

class ShootGameRewardIcon : public engine::Component {
  VG_CLASS(ShootGameRewardIcon, engine::Component)
  Ref<engine::PaneImage> itemIcon;
  Ref<JewelIconWidget> jewelIcon;
  Ref<engine::PaneLabel> lbItemName;
  void InitData(const VO::RewardInfoData& info);
};

class ShootGameRewardMenu : public engine::Component {
  VG_CLASS(ShootGameRewardMenu, engine::Component)
  Ref<ShootGameRewardIcon> rewardIcon;
  Ref<engine::PaneLabel> lbItemName, lbItemDescription;
  Ref<engine::PaneButton> btnContinuePlay, btnCannotPlay;
  void InitData(const VO::RewardInfoData& info);
  void SetCouldContinuePlay(bool could);
};

class ShootGameMultiRewardMenu : public engine::Component {
  VG_CLASS(ShootGameMultiRewardMenu, engine::Component)
  Ref<engine::Node> originRewardIcon;
  Ref<engine::PaneButton> btnContinuePlay, btnCannotPlay;
  Ref<engine::PaneGrid> grid;
  std::vector<Ref<engine::Node>> managedRewards;
  void InitRewards(const std::vector<VO::RewardInfoData>& infos);
  void SetCouldContinuePlay(bool could);

 private:
  engine::Task Co_Arrange();
};

class ShootGameMenu : public engine::Component {
  VG_CLASS(ShootGameMenu, engine::Component)

  /// Where won icons fly to, for the chests of the game in play.
  static inline Ref<engine::Node> s_trans_finalRewardIcon;

  Ref<engine::Node> originChest;
  Ref<ShootGameBow> bow;
  Ref<engine::Node> trans_finalRewardIcon;
  std::vector<Ref<engine::Node>> transForChests, transForChestEffects;
  Ref<engine::Node> transForMainEffect;
  Ref<engine::PaneImage> background;
  Ref<ShootGameRewardMenu> rewardInfoMenu;
  Ref<ShootGameMultiRewardMenu> rewardInfoMenu_multi;
  Ref<engine::Node> helpMenu, maskForShooting;
  Ref<ShootGameEffect> effectManager;
  Ref<engine::PaneButton> btnTenShoot;
  Ref<engine::PaneLabel> lbTenShootOwned;
  std::string audioClip_GetReward;
  Ref<GambleModelPorxy> model;

  Hash myParam;

  void InitByParam();
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OpenHelpMenu() { helpMenu->setActive(true); }
  void CloseHelpMenu() { helpMenu->setActive(false); }
  void CloseRewardInfoMenu();
  void CloseRewardInfoMenu_Multi();
  void SendRequestToServer_ChestResult_10Chains();
  void CloseSelf();
  void ResetToNewGame() { InitializeGame(); }

  void ShootArrow(int chestId);
  void OnArrowHit();
  void OpenRewardInfoMenu();
  void ReceivedResultForSelectChest(const Hash& answer);
  /// The realm refused the shot: a fresh set of chests waits for the next.
  void RefusedResultForSelectChest();
  void ReceivedResultFor10Chains(const Hash& answer);
  bool CheckCouldContinuePlay_10Chains();

  int RewardItemId() const { return rewardItemId; }
  const std::vector<Ref<ShootGameChest>>& Chests() const { return allManagedChests; }

 private:
  void InitializeTheme(int category);
  void InitializeGame();
  void OpenRewardInfoMenu_Multi();
  void refreshTenShoot();
  int tokenId() const;
  std::int64_t ownedTokens() const;
  /// Whether the player holds the price of one shot: the price the table was given or last refreshed to, else what the
  /// last shot took.
  std::int64_t shotPrice() const;
  bool couldShoot() const;
  void sayNoArrows() const;
  ShootGameChest* chestOf(int id) const;
  engine::Task GameStart();

  std::vector<Ref<ShootGameChest>> allManagedChests;
  std::map<int, std::string> dicChestIcons;
  const Themes::ThemeData_ShootGame* currentTheme = nullptr;
  std::int64_t endTime_shootGame = -1;
  int selectedChestId = -1, rewardItemId = -1, consumedTokens = 1;
  std::vector<int> multiRewardIDs;
};

class ShootGameMenuPane : public Views::Common::VistaMenuPane {
  VG_CLASS(ShootGameMenuPane, Views::Common::VistaMenuPane)
  Ref<ShootGameMenu> shootGameMenu;
  void OnInitWithData(const Value& data) override;
  bool OnBackButton() override;
};

}  // namespace vellgard::ShootGame
