/*
 * Looks up an item's category and the names of its pictures. GetItemCategory asks the chest and
 * gear tables before the general item list, and GetItemTileName picks the image source by that
 * category. ItemIcon builds on both: runes get a background and a mask, gear its own picture, and
 * other items a single tile.
 */
#include "items/ShopData.h"

#include "gamedata/assets/TextureMgr.h"
#include "gamedata/assets/TextureType.h"
#include "gear/GearGDSCS.h"
#include "items/ItemIds.h"
#include "items/ItemSupport.h"

namespace vellgard {

using namespace items;

int ShopData::GetItemCategory(int id) {
  // The order settles overlaps: an id known to a chest or gear table gets that category even if
  // the item list has a row for it too.
  if (mysteryChests().IsMystryChest(id)) return Category::MystryChest;
  if (mysteryChests().IsLevelChest(id)) return Category::LevelChest;
  if (GearGDSCS::Instance().IsGear(id)) return Category::GearItem;
  if (customChests().IsCustomChest(id)) return Category::CustomChest;
  const Hash row = Datas::Instance().itemlist().child(keyOf(id));
  return row ? row["category"].toInt() : -1;
}

std::string ShopData::GetItemTileName(int id) {
  // Used for plain and mystery chests, whose image may be absent from the textures; the other
  // categories return their name unchecked.
  const auto orPlainChest = [](std::string name) {
    return TextureMgr::instance().IsTileExist(name) ? name : std::string("i10005");
  };
  switch (GetItemCategory(id)) {
    case Category::Chest:
      return orPlainChest(keyOf(id));
    case Category::MystryChest:
      return orPlainChest(mysteryChests().GetChestImage(id));
    case Category::LevelChest:
      return mysteryChests().GetLevelChestImage(id);
    case Category::CustomChest:
      return customChests().GetChestImage(id);
    default:
      return Datas::Instance().LoadTileNameFromSetting(keyOf(id), TextureType::ICON_ITEM);
  }
}

std::vector<std::string> ShopData::ItemIcon(int id) {
  if (ItemIds::kRunes.has(id)) return {getRuneItemBg(id), getRuneItemMask(id)};
  if (GearGDSCS::Instance().IsGear(id)) return {GearGDSCS::Instance().GetPic(id)};
  return {GetItemTileName(id)};
}

std::string ShopData::getRuneItemBg(int id) {
  constexpr std::array kByHundred{"b0_4", "a0_4", "c0_4", "a0_5", "b0_5", "c0_5", "d0_4"};
  if (!ItemIds::kRunes.has(id)) return "item_default";
  // Each block of 100 ids shares a background: an id 250 above the first gives index 2, "c0_4".
  // The range test above keeps the difference from going negative before it is made unsigned, and
  // blocks past the table get the default.
  const auto hundred = std::size_t((id - ItemIds::kRunes.first) / 100);
  return hundred < kByHundred.size() ? kByHundred[hundred] : "item_default";
}

// The last digit picks the crest, so an id ending in 7 gives "crest_7".
std::string ShopData::getRuneItemMask(int id) { return "crest_" + std::to_string(id % 10); }

}  // namespace vellgard
