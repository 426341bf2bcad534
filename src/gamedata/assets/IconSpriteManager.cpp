/*
 * Turns an icon's name, kind or number into a picture and puts it on a pane image. A lookup by
 * name alone walks the atlas table until a frame turns up, while a lookup by kind goes to one row
 * of it. Both reach their atlas through GetUIAtlasByName, which opens it at the first request and
 * keeps it in mAtlasDic. An atlas whose bundle has not arrived stays empty there and is tried
 * again at the next request, but a sprite already set is not updated by this code, so the caller
 * has to set it again.
 */
#include "gamedata/assets/IconSpriteManager.h"

#include "engine/content/Bundle.h"
#include "engine/panes/PaneWidget.h"
#include "gamedata/assets/OTAManager.h"
#include "gamedata/assets/TextureMgr.h"

namespace vellgard {
namespace {

using engine::Atlas;
using engine::Picture;

enum class ResType { ResourcesLoad, AssetBundleLoad };
using enum ResType;
using enum TextureType;

// One row ties an atlas to where it is loaded from. A row without a kind, such as "race", can be
// found by its name or by the search of all rows, but not through GetAtlas.
struct AtlasSource {
  std::string_view name;
  ResType source;
  std::optional<TextureType> kind;
  const char* folder = nullptr;  ///< When it is not "Atlas/" and the name.
};

/// In the order in which they are searched for a frame.
constexpr AtlasSource kAtlases[] = {
    {"background", ResourcesLoad, ICON_GENERAL},
    {"icons", ResourcesLoad, ICON_ELSE},
    {"icon_item", ResourcesLoad, ICON_ITEM},
    {"gear", ResourcesLoad, GEAR},
    {"icon_building", ResourcesLoad, ICON_RESEARCH},
    {"race", ResourcesLoad},
    {"wheel_game", ResourcesLoad},
    {"generalSkill", ResourcesLoad, ICON_KNIGHTSKILL, "VistaAtalas/GeneralSkill"},
    {"icons_unit", ResourcesLoad, ICON_UNIT},
    {"offer_tool", ResourcesLoad, OFFER_TOOL},
    {"icons_mount", AssetBundleLoad, ICON_MOUNT},
    {"atlas_Payment", ResourcesLoad, PAYMENTS, "Atlas/payment"},
    {"icon_chest", AssetBundleLoad, ICON_CHEST},
    {"Glory_Icons", AssetBundleLoad, GLORY_ICONS},
    {"Offer_Bg", AssetBundleLoad, OFFER_BG},
    {"MemGame_Icons", AssetBundleLoad, MEMGAME_ICON},
    {"images_mount", AssetBundleLoad, IMAGE_MOUNT},
    {"icon_mount_equip", AssetBundleLoad, ICON_MOUNT_EQUIP},
    {"atlas_PersonalBoss", ResourcesLoad, PERSONAL_BOSS},
    {"atlas_RallyBoss", ResourcesLoad, RALLY_BOSS},
    {"icon_march_skins", ResourcesLoad, ICON_MARCH_SKIN},
};

constexpr char kDefaultIcon[] = "Atlas/icon_item/icon_default", kDefaultChest[] = "Atlas/icon_chest/i10005";

Atlas open(const AtlasSource& atlas) {
  // "gear" opens "Atlas/gear"; "generalSkill" has a folder of its own and opens
  // "VistaAtalas/GeneralSkill".
  const std::string name(atlas.name), folder = atlas.folder ? atlas.folder : "Atlas/" + name;
  if (atlas.source == ResourcesLoad) return Atlas(folder);
  // Passing true requests the download when the bundle is missing. A name that no atlas has
  // therefore requests the bundle of each bundled row that is not open yet.
  const auto bundle = OTA::OTAManager::Instance().GetAssetBundle(IconSpriteManager::GetOTAName(name), true);
  return bundle ? bundle->findAtlas(folder) : Atlas();
}

void show(engine::PaneImage& sprite, Picture picture) {
  sprite.picture = std::move(picture);
  // A new picture clears the grey, so GreySprite has to come after the icon is set.
  sprite.grey = false;
}

}  // namespace

void IconSpriteManager::SetIconSprite(Sprite& sprite, Name spriteName) {
  if (!SetSpriteImage(sprite, spriteName)) show(sprite, Picture::load(kDefaultIcon));
}

void IconSpriteManager::SetGearIcon(Sprite& sprite, Name spriteName) {
  // This second look takes the name as given. It can find something new only where SetSpriteImage
  // had rewritten the name; otherwise gear has been searched already.
  if (!SetSpriteImage(sprite, spriteName)) show(sprite, GetAtlas(GEAR).frame(spriteName));
}

void IconSpriteManager::SetChestIcon(Sprite& sprite, Name spriteName) {
  if (!SetSpriteImage(sprite, spriteName)) show(sprite, Picture::load(kDefaultChest));
}

bool IconSpriteManager::SetSpriteImage(Sprite& sprite, Name spriteName) {
  // The fix runs once, before the search, because the atlases hold one shared frame for some
  // troops: "ui_12_3" may be sought as "ui_12_1".
  const std::string name = TextureMgr::FixIconNameForTactics(spriteName);
  for (const AtlasSource& atlas : kAtlases) {
    if (Picture frame = GetUIAtlasByName(std::string(atlas.name)).frame(name)) {
      show(sprite, std::move(frame));
      return true;
    }
  }
  return false;
}

void IconSpriteManager::SetIconSprite(Sprite& sprite, TextureType texType, Name spriteName) {
  const Picture frame =
      GetAtlas(texType).frame(texType == ICON_UNIT ? TextureMgr::FixIconNameForTactics(spriteName) : spriteName);
  // The default icon also stands in while the atlas is still on its way in a bundle.
  show(sprite, frame ? frame : Picture::load(kDefaultIcon));
}

// Builds the frame name and passes it to the overload above: 7 gives "i7" or "timg_7", and unit 12
// of race 3 gives "ui_12_3". The race counts for units alone.
void IconSpriteManager::SetIconSprite(Sprite& sprite, TextureType texType, int id, int raceId) {
  if (texType == ICON_ELSE || texType == MEMGAME_ICON)
    SetIconSprite(sprite, texType, fmt::format("i{}", id));
  else if (texType == ICON_RESEARCH)
    SetIconSprite(sprite, texType, fmt::format("timg_{}", id));
  else if (texType == ICON_UNIT)
    SetIconSprite(sprite, texType, fmt::format("ui_{}_{}", id, raceId));
}

void IconSpriteManager::GreySprite(Sprite& sprite) const { sprite.grey = true; }
void IconSpriteManager::UnGreySprite(Sprite& sprite) const { sprite.grey = false; }

Atlas IconSpriteManager::GetAtlas(TextureType texType) { return GetUIAtlasByName(GetAtlasNameByTexType(texType)); }

Atlas IconSpriteManager::GetUIAtlasByName(Name name) {
  const std::string atlasName = FixAtlasName(name);
  // An unknown name, the empty one included, gets an entry too, which stays empty because no row
  // matches it. Filling the entry through the reference is what spares later calls the opening.
  Atlas& known = mAtlasDic[atlasName];
  for (const AtlasSource& atlas : kAtlases)
    if (!known && atlas.name == atlasName) known = open(atlas);
  return known;
}

// A row without a kind compares unequal to every kind, so it cannot be returned by mistake.
std::string IconSpriteManager::GetAtlasNameByTexType(TextureType texType) {
  for (const AtlasSource& atlas : kAtlases)
    if (atlas.kind == texType) return std::string(atlas.name);
  return {};
}

// "gear(Clone)" and "gear" must share one entry of the dictionary and match the same row, so one
// suffix is cut off the end.
std::string IconSpriteManager::FixAtlasName(Name atlasName) {
  constexpr std::string_view kCopySuffix = "(Clone)";
  return atlasName.ends_with(kCopySuffix) ? atlasName.substr(0, atlasName.size() - kCopySuffix.size()) : atlasName;
}

std::string IconSpriteManager::GetOTAName(Name atlasName) { return TextureMgr::GetOTAName("Atlas/" + atlasName); }

}  // namespace vellgard
