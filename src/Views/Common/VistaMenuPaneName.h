// The ids by which panes are pushed, and where their templates are.
#pragma once

#include <string>
#include <string_view>

namespace vellgard::Views::Common {

enum class VistaMenuPaneName : int {
  AllianceCastleMenu,
  AllianceReplayMenu,
  WorldMergeMainMenu,
  WorldMergeInfoMenu,
  AllianceWarInfoPane,
  SelectSiegeTroopPane,
  KnightSkillUnlockPane,
  ErrorPopup,
  SkillLearningMenu,
  ConfirmDialog,
  MontGearConfirmDialog,
  ConfirmDialogWithTex,
  LearnSkillMenu,
  SkillInfoPop,
  MaintenancePop,
  GloryBadge,
  GambleHelpPop,
  BuyItemPop,
  RewardChestOffer,
  MysteryOffer,
  MysteryOfferMenu,
  MysteryOfferDetail,
  FreebieOffer,
  CustomChestOfferMenu,
  CustomChestOfferDetail,
  CardFlipGameMain,
  SymbolClaimRetPane,
  CardGameTutorial,
  CardGameSymbolPopPane,
  MountEquipMenu,
  MountDetailPopMenu,
  MountReshapeMenu,
  PaymentMenuCS,
  BlueLightDetail,
  RewardChestInfo,
  BuyItemConfirm,
  TextInputPop,
  ShadowStarsilver,
  ItemBuyAndUseDialog,
  MarchConfirm,
  PaymentNewMenuCS,
  WorldBoss,
  ShootGame,
  DragonTurnTable,
  popJewelRemove,
  WarHall,
  RallyBossManagerWindow,
};

std::string_view nameOf(VistaMenuPaneName pane);

struct VistaMenuPaneNameMap {
  static constexpr std::string_view RESOURCE_PATH = "Prefabs/Vista/";
  /// The full path of the pane's template; empty for an id that has none.
  static std::string pathOf(VistaMenuPaneName pane);
};

}  // namespace vellgard::Views::Common
