/*
 * Serves the shoot game from the game's own services: GambleController for requests, MyItems for
 * counts and icons, the item tables for names. The answer to a shot travels back through the
 * callbacks registered on the base class, and is dropped if none is registered.
 */
#include "gamedata/assets/TextureMgr.h"
#include "items/ItemSupport.h"
#include "items/MyItems.h"
#include "minigames/gamble/GambleController.h"
#include "minigames/gamble/GambleModelPorxy.h"
#include "minigames/gamble/screens/GambleMenu.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/QVRSprite.h"

namespace vellgard {

VG_DESCRIBE(ShootGame::GambleModelPorxy) {}
VG_DESCRIBE(GambleModelJ) {}

void GambleModelJ::GetResultForSelectChest(bool isAdvanced, int price) {
  GambleController::GetResultForSelectChest(
      isAdvanced, price, guard([this](const Hash& answer) { InvokeReceivedChestResult(answer); }),
      afterRefusalDialog(guard([this](const std::string&, const std::string&) { InvokeRefusedChestResult(); })));
}

void GambleModelJ::GetResultFor10Chaines() {
  GambleController::GetResultForMultiReward(
      guard([this](const Hash& answer) { InvokeReceivedChestResult_Multi(answer); }));
}

std::optional<ShootGame::VO::RewardInfoData> GambleModelJ::GetItemInfo(int itemId) {
  // Ids start at 1; zero or less has no info at all, unlike an item whose icon is not found, which
  // still gets its texts.
  if (itemId < 1) return std::nullopt;
  ShootGame::VO::RewardInfoData info{.itemId = itemId,
                                     .iconName = MyItems::GetItemTileName(itemId),
                                     .itemName = items::nameOf(itemId),
                                     .iconDescription = items::descriptionOf(itemId)};
  info.isJewel = MyItems::GetItemCategory(itemId) == items::Category::Jewel;
  if (info.isJewel) info.jewelData = JewelGDS::Instance().GetJewelData(itemId);
  TextureMgr& textures = TextureMgr::instance();
  const auto sprite = textures.FetchSpriteByImageName(info.iconName);
  // No sprite: the info goes out with an empty atlas and the icon name as it was.
  if (!sprite) return info;
  info.atlas = sprite->atlas();
  // The atlas is there but lacks this tile, so the name changes to the default icon and the atlas
  // stays.
  if (!sprite->IsTileExist(info.iconName)) info.iconName = "icon_default";
  return info;
}

void GambleModelJ::ChangeItemCount(int itemId, int delta) {
  // The sign picks the call: 3 adds three, -3 takes three away, and 0 does nothing.
  if (delta > 0) MyItems::instance().AddItem(itemId, delta);
  if (delta < 0) MyItems::instance().subtractItem(itemId, -delta);
}

std::int64_t GambleModelJ::GetTokenCount(int tokenId) { return MyItems::instance().countForItem(tokenId); }

void GambleModelJ::UpdateAdvancedGambleInfo(const Hash& param) {
  GambleController::GetAdvancedGambleInfo(
      [param](const Hash& answer) {
        const Hash data = answer.child("data");
        // Both event keys are needed. Otherwise, as after a failed request, `param` keeps its
        // former "requiredToken" and "tokenId", the keys under which GambleMenu::handlePlay opens
        // the shoot game.
        if (!answer.child("ok").toBool() || !data || !data.has("itemid") || !data.has("count")) return;
        param.set("requiredToken", data.child("count").toInt());
        param.set("tokenId", data.child("itemid").toInt());
      },
      {});
}

void GambleModelJ::DoSomethingOnPop() {
  // Does nothing unless the gamble screen is the current menu.
  if (auto* gamble = dynamic_cast<GambleMenu*>(MenuMgr::Instance().GetCurMenu().get())) gamble->ResetToDefault();
}

}  // namespace vellgard
