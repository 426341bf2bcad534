/*
 * Maps pane ids to names and template paths through one compile-time table, with the id's number
 * as the index. The manager asks for the path to get the template, and for the name that the new
 * pane then carries and can be found by. Row order is therefore part of the data: two swapped rows
 * still compile, but each id would open the other's pane.
 */
#include "Views/Common/VistaMenuPaneName.h"

#include <array>

namespace vellgard::Views::Common {
namespace {

struct Entry {
  // The path is relative to `RESOURCE_PATH` and can't be derived from the name: `SkillInfoPop` is
  // at `GeneralSkill/SkillInfo`.
  std::string_view name, path;
};

/// In the order of the ids.
constexpr auto NameMenuMap = std::to_array<Entry>({
    {"AllianceCastleMenu", "test/AllianceCastleVistaMenu"},
    {"AllianceReplayMenu", "test/AllianceReplayVistaMenu"},
    {"WorldMergeMainMenu", "WorldMerge/WorldMergeMainVistaMenu"},
    {"WorldMergeInfoMenu", "WorldMerge/WorldMergeInfoVistaMenu"},
    {"AllianceWarInfoPane", "AllianceWar/WarInfo/WarInfoPane/AllianceWarInfoPane"},
    {"SelectSiegeTroopPane", "AllianceWar/WarInfo/Siege/SelectSiegeTroopPane"},
    {"KnightSkillUnlockPane", "KnightSkillLib/KnightSkillUnlockPane"},
    {"ErrorPopup", "Component/ErrorPopup"},
    {"SkillLearningMenu", "GeneralSkill/SkillLearningMenu"},
    {"ConfirmDialog", "Component/ConfirmDialogCS"},
    {"MontGearConfirmDialog", "Component/MontGearConfirmDialog"},
    {"ConfirmDialogWithTex", "Component/ConfirmDialogWithTex"},
    {"LearnSkillMenu", "GeneralSkill/LearnSkillMenu"},
    {"SkillInfoPop", "GeneralSkill/SkillInfo"},
    {"MaintenancePop", "Maintenance/Maintenance"},
    {"GloryBadge", "glory/gloryBadge"},
    {"GambleHelpPop", "GambleHelp/GambleHelp"},
    {"BuyItemPop", "Component/BuyItemPop"},
    {"RewardChestOffer", "offerTool/Reward_Chest"},
    {"MysteryOffer", "offerTool/Mystery_Offer"},
    {"MysteryOfferMenu", "offerTool/Mystery_Offer_Menu"},
    {"MysteryOfferDetail", "offerTool/mystery_chest_offer_detail"},
    {"FreebieOffer", "offerTool/freebie_offer"},
    {"CustomChestOfferMenu", "offerTool/CustomChest_Offer_Menu"},
    {"CustomChestOfferDetail", "offerTool/CustomChest_Offer_Detail"},
    {"CardFlipGameMain", "CardFlipGame/CardFlipGameMainPane"},
    {"SymbolClaimRetPane", "CardFlipGame/SymbolClaimRetPane"},
    {"CardGameTutorial", "CardFlipGame/CardGameTutorial"},
    {"CardGameSymbolPopPane", "CardFlipGame/CardGameSymbolPopPane"},
    {"MountEquipMenu", "Mount/MountEquipMenu"},
    {"MountDetailPopMenu", "Mount/MountDetailPopMenu"},
    {"MountReshapeMenu", "Mount/MountReshapeMenu"},
    {"PaymentMenuCS", "Payments/PaymentMenu"},
    {"BlueLightDetail", "Payments/blueLightDetail"},
    {"RewardChestInfo", "Payments/BlueLightReward"},
    {"BuyItemConfirm", "Inventory/BuyItemConfirm"},
    {"TextInputPop", "Component/TextInputPop"},
    {"ShadowStarsilver", "ShadowStarsliver/ShadowStarsilver"},
    {"ItemBuyAndUseDialog", "Component/ItemBuyAndUseDialog"},
    {"MarchConfirm", "March/MarchConfirm"},
    {"PaymentNewMenuCS", "Payments/PaymentNewMenu"},
    {"WorldBoss", "WorldBoss/WorldBossMenu"},
    {"ShootGame", "ShootGame/ShootGameMenu"},
    {"DragonTurnTable", "DragonBoss/DragonTurnTable"},
    {"popJewelRemove", "Jewel/popJewelRemove"},
    {"WarHall", "WarHall/WarHallMenu"},
    {"RallyBossManagerWindow", "WarHall/RallyBossManagerWindowMenu"},
});
// The last id has the number 46, so 47 rows are needed. This checks the count but not the order,
// and an id added after `RallyBossManagerWindow` must take its place here.
static_assert(NameMenuMap.size() == std::size_t(VistaMenuPaneName::RallyBossManagerWindow) + 1);

}  // namespace

// The view points to a string literal, so it stays valid for the whole run. A number outside the
// table makes `at` throw `std::out_of_range`; a negative one turns into a huge index and throws
// too.
std::string_view nameOf(VistaMenuPaneName pane) { return NameMenuMap.at(std::size_t(pane)).name; }

std::string VistaMenuPaneNameMap::pathOf(VistaMenuPaneName pane) {
  const std::string_view path = NameMenuMap.at(std::size_t(pane)).path;
  // For `WorldBoss` this gives `Prefabs/Vista/WorldBoss/WorldBossMenu`. An empty path stays empty,
  // since the prefix alone would look like a path to the caller.
  return path.empty() ? std::string() : std::string(RESOURCE_PATH).append(path);
}

}  // namespace vellgard::Views::Common
