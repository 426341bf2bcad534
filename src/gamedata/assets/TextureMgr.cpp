/*
 * Finds pictures, atlas sprites, templates and texts by name, in the built-in content or in
 * downloaded bundles. Names are first brought into their stored form, by a race or city suffix, a
 * lookup in the settings or the troop icon fix, and then joined to a folder. Atlas sprites are
 * made on first use and kept in atlases_, where an empty slot means that the atlas could not be
 * had yet and is tried again. Calls that depend on a bundle return at once with an empty result or
 * a substitute, so callers ask again later.
 */
#include "gamedata/assets/TextureMgr.h"

#include "account/bridge/NativeCaller.h"
#include "app/Datas.h"
#include "core/Engine.h"
#include "core/TexturePath.h"
#include "engine/content/Bundle.h"
#include "engine/content/Resources.h"
#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/text/Pattern.h"
#include "engine/world/Renderer.h"
#include "gamedata/assets/OTAManager.h"
#include "ui/widgets/GUICommon.h"
#include "ui/widgets/QVRSprite.h"
#include "ui/widgets/Tile.h"

namespace vellgard {
namespace {

using engine::Picture;
using OTA::OTAManager;

constexpr char kNodeName[] = "TextureMgr";
constexpr char kDefaultPicture[] = "Textures/UI/icon/icon_default";
// Stands in for the player's race while that is below 1, so a building still gets a valid suffix.
constexpr int kRaceOfUndecided = 3;
constexpr int kReedmereOrder = 99, kHollowpeaksOrder = 100;

// With always set, the sprite is made without a check that the atlas is there. Otherwise
// CreateSprite looks first, and may give null.
struct AtlasSource {
  const char* path;
  bool always;
};

/// By `AtlasId`. No frame is trimmed: the bake leaves a margin around each, so none bleeds into its neighbour.
constexpr AtlasSource kAtlases[] = {
    {"Atlas/icons", true},
    {"Atlas/background", true},
    {"Atlas/icon_building", true},
    {"Atlas/gear", true},
    {"Atlas/icon_chest", false},
    {"Atlas/wheel_game_tables", false},
    {"VistaAtalas/jewelNewIcon", true},
    {"VistaAtalas/jewelNewIconSmall", true},
    {"VistaAtalas/GeneralSkill", true},
    {"Prefabs/Reedmere/icon_reedmere_building", false},
    {"Atlas/Glory_Icons", false},
    {"Atlas/icons_unit", true},
    {"Atlas/Offer_Bg", false},
    {"Atlas/offer_tool", false},
    {"Atlas/MemGame_Icons", false},
    {"Atlas/icons_mount", false},
    {"Atlas/icon_item", true},
    {"Atlas/icon_mount_equip", false},
    {"Atlas/reports_background", true},
    {"Atlas/atlas_DragonBoss", true},
    {"Atlas/icon_skins", true},
    {"Atlas/atlas_PersonalBoss", true},
    {"Atlas/atlas_RallyBoss", true},
    {"Prefabs/Hollowpeaks/icon_hollowpeaks_building", false},
    {"Atlas/icon_march_skins", false},
};

/// By `TextureType`; the later kinds have no folder.
constexpr const char* LocalPath[] = {
    "Textures/UI/fte/",
    "Textures/UI/fte/",
    "font/",
    "Textures/UI/report/",
    "Textures/UI/animation/build_animation/",
    "Textures/UI/map/",
    "Textures/UI/background/",
    "Textures/UI/icon_item/",
    "Textures/UI/icon_else/",
    "Textures/building/",
    "Textures/UI/icon_item/",
    "Textures/UI/icon_item/",
    "Textures/UI/icon_item/",
    "Textures/UI/icon_item/",
    "Textures/UI/load/",
    "Textures/UI/map/",
    "Textures/UI/decoration/",
    "Textures/UI/March_Line/",
};

Ref<TextureMgr> theInstance;

// Race variants are told apart by the end of the name: "wall" for race 2 is "wall_2".
std::string withSuffix(std::string_view name, int suffix) { return fmt::format("{}_{}", name, suffix); }
std::string withOwnRace(std::string_view name) { return withSuffix(name, Datas::Instance().getRaceId()); }
std::string bundleNamed(const std::string& name) { return name + OTA::kBundleExtension; }

}  // namespace

VG_DESCRIBE(TextureMgr) {}

TextureMgr& TextureMgr::instance() {
  if (theInstance) return *theInstance;
  // A node of this name that is already in the scene is reused, so that no second manager appears
  // beside it.
  Node* found = engine::scene::find(kNodeName);
  Node& node = found ? *found : Node::create(kNodeName);
  theInstance = node.getOrAdd<TextureMgr>();
  engine::scene::keep(node);
  return *theInstance;
}

void TextureMgr::OnCreate() {
  // A second manager removes its whole node, along with whatever else is attached to it.
  if (theInstance && theInstance.get() != this) engine::destroyNodeOf(this);
}

// The id must lie between 0 and AtlasCount - 1, as it indexes both arrays unchecked. The result
// may be null for a row that is not marked always, so callers test it.
const TextureMgr::Sprite& TextureMgr::atlas(int id) {
  // Catches a row missing from the table, but not two rows in the wrong order; those would
  // silently give the wrong atlas.
  static_assert(std::size(kAtlases) == AtlasCount);
  Sprite& sprite = atlases_[id];
  if (!sprite)
    sprite = kAtlases[id].always ? makeShared<QVRSprite>(kAtlases[id].path) : CreateSprite(kAtlases[id].path);
  return sprite;
}

TextureMgr::Sprite TextureMgr::CreateSprite(Text atlasPath) const {
  // Built-in content goes first, so an atlas that ships with the game does not touch the bundles.
  if (engine::PictureIndex::builtIn().hasFolder(atlasPath)) return makeShared<QVRSprite>(atlasPath);
  // Every search for a frame comes here, so only a bundle that the server offers is worth a download.
  const std::string bundleName = GetOTAName(atlasPath);
  OTAManager& bundles = OTAManager::Instance();
  // The latest version stays at kNoVersion until one is set for this bundle name. Until then the
  // call returns a bundle that is loaded but starts no download.
  const auto bundle = bundles.GetAssetBundle(bundleName, bundles.GetBundleLatestVersion(bundleName) != OTA::kNoVersion);
  return bundle && bundle->findAtlas(atlasPath) ? makeShared<QVRSprite>(atlasPath) : nullptr;
}

// "Atlas/icon_chest" becomes "Atlas_icon_chest.loom3d". Any path that begins with "Reedmere" maps
// to the one bundle "Reedmere.loom3d"; "Prefabs/Reedmere/..." does not begin so and keeps its full
// name.
std::string TextureMgr::GetOTAName(Text path) {
  std::string name = path.starts_with("Reedmere") ? "Reedmere" : path;
  std::replace(name.begin(), name.end(), '/', '_');
  return bundleNamed(name);
}

TextureMgr::Sprite TextureMgr::FetchSpriteByImageName(std::string_view img) {
  // These two are single textures in the background folder, not frames of an atlas, so a sprite is
  // made for them at each call.
  if (img == "ui_bg_wood" || img == "ui_paper_bottom")
    return QVRSprite::CreatSprite(LoadTexture(TexturePath::BACKGROUND + std::string(img)));
  // Where two atlases hold the same frame name, the lower id wins. The walk opens each atlas it
  // passes and may request its bundle.
  for (int id = 0; id < AtlasCount; ++id)
    if (const Sprite& sprite = atlas(id); sprite && sprite->IsModuleExist(img)) return sprite;
  // A frame found nowhere still yields the icons atlas, so the result does not tell whether the
  // image exists; IsTileExist does that.
  return atlas(Icons);
}

bool TextureMgr::IsTileExist(std::string_view img) {
  for (int id = 0; id < AtlasCount; ++id) {
    if (id == ReedmereBuildings) continue;
    // Looks at this slot without filling it: its frames count only if an earlier call to atlas()
    // has opened it, and the question itself starts no download. As one atlas is skipped and this
    // one may be empty, the answer can be false for an image that FetchSpriteByImageName finds.
    const Sprite& sprite = id == HollowpeaksBuildings ? atlases_[id] : atlas(id);
    if (sprite && sprite->IsModuleExist(img)) return true;
  }
  return false;
}

Tile TextureMgr::GetGearIcon(Text name) const { return Tile(name); }

std::string TextureMgr::LoadTileNameFromSetting(Text key, TextureType type) const {
  return Datas::Instance().LoadTileNameFromSetting(key, type);
}

// Only buildings take a suffix here. "wall" gives "wall_99" in a city of order 99, "wall_2" for a
// player of race 2, and "wall_3" while the race is 0.
std::string TextureMgr::LoadTileNameFromSetting(Text key, TextureType type, int cityOrder) const {
  if (type != TextureType::BUILDING && type != TextureType::ICON_BUILDING) return LoadTileNameFromSetting(key, type);
  if (cityOrder == kReedmereOrder || cityOrder == kHollowpeaksOrder) return withSuffix(key, cityOrder);
  const int race = Datas::Instance().getRaceId();
  return withSuffix(key, race < 1 ? kRaceOfUndecided : race);
}

std::string TextureMgr::InitTileName(Text key, int raceId) const {
  const std::string name = withSuffix(key, raceId);
  // An entry in the image settings overrides the built name with its "a1" text. Either one then
  // goes through the troop fix.
  const Hash setting = Datas::Instance().imageResourceData().child(name);
  return FixIconNameForTactics(setting ? setting["a1"].toText() : name);
}

// Tactics and sworn troops have one icon for all races, stored under race 1. For such a troop
// "ui_12_3" becomes "ui_12_1", and anything after the second underscore is dropped, so
// "ui_12_3_big" gives "ui_12_1" too. All other names come back unchanged.
std::string TextureMgr::FixIconNameForTactics(Text iconName) {
  static const engine::Pattern troopIcon(R"(ui_\d+_\d+)");
  // The plain search spares most names the pattern. A match also guarantees two underscores, which
  // the positions below rely on.
  if (iconName.find("ui_") == std::string::npos || !troopIcon.search(iconName)) return iconName;
  const std::size_t first = iconName.find('_'), second = iconName.find('_', first + 1);
  int troopId = 0;
  const auto [end, error] = std::from_chars(&iconName[first + 1], &iconName[second], troopId);
  // The pattern may match further along: in "x_ui_12_3" the text between the first two underscores
  // is "ui", which is no number. That name, or a troop number too large for an int, is returned as
  // it came.
  if (error != std::errc() || end != &iconName[second]) return iconName;
  GUICommon& game = GUICommon::Instance();
  return game.IsTacticsTroop(troopId) || game.IsSwornTroop(troopId) ? iconName.substr(0, second) + "_1" : iconName;
}

Picture TextureMgr::LoadTexture(Text path) const { return Picture::load(path); }

Picture TextureMgr::LoadTexture(Text name, Text folder) const {
  // Building pictures are stored per race, so this folder alone adds the player's own race to the
  // name.
  const Picture picture = LoadTexture(folder + (folder == TexturePath::BUILDING ? withOwnRace(name) : name));
  return picture ? picture : LoadTexture(kDefaultPicture);
}

// These two kinds go to the overload that takes a bare path, so a missing picture is not replaced
// by the default one.
Picture TextureMgr::LoadTexture(Text name, TextureType type) const {
  if (type == TextureType::DECORATION) return LoadTexture(TexturePath::DECORATION + name);
  return type == TextureType::LOAD ? LoadTexture(TexturePath::LOAD + name) : LoadLocalTexture(name, type);
}

Picture TextureMgr::LoadLocalTexture(Text name, TextureType type) const {
  const auto index = std::size_t(type);
  // The kind is the index, so the table must keep the order of TextureType. For a kind beyond its
  // end the name has to be the whole path.
  return LoadTexture(index < std::size(LocalPath) ? LocalPath[index] + name : name);
}

Picture TextureMgr::LoadTextureByRace(Text name, TextureType type) const {
  return LoadTexture(withOwnRace(name), type);
}

Picture TextureMgr::LoadLocalRaceTexture(Text key, int raceId) const {
  return LoadLocalTexture(withSuffix(key, raceId), TextureType::RACE_DIFF);
}

Picture TextureMgr::LoadTextureByKey(Text key, TextureType type) const {
  return LoadTexture(LoadTileNameFromSetting(key, type), type);
}

Picture TextureMgr::LoadLocalTextureByKey(Text key, TextureType type) const {
  return LoadLocalTexture(LoadTileNameFromSetting(key, type), type);
}

Picture TextureMgr::LoadTextureByPath(Text path, TextureType type) const {
  // The kind only steers the lookup in the settings; what they return is loaded as a full path,
  // with no folder put before it.
  return LoadTexture(LoadTileNameFromSetting(path, type));
}

Picture TextureMgr::LoadTextureByLanguage(Text path) const {
  const std::string language = Datas::Instance().getGameLanguageAb();
  const bool hasOwnPictures = language == "ko" || language == "zt" || language == "zs" || language == "ru";
  // Four languages have pictures of their own. For "ko" the path "a/title_" is tried as
  // "a/title_ko", then as "a/title_en"; any other language goes straight to "a/title_en".
  const Picture localized = hasOwnPictures ? Picture::find(path + language) : Picture();
  return localized ? localized : LoadTexture(path + "en");
}

Picture TextureMgr::LoadBuildingTexture(int cityOrder, int buildingType, int textureLv) const {
  // Type 4 at level 2 looks up the key "c1_4_2_1"; the overload with a sub number of 3 looks up
  // "c1_4_2_1_3".
  return LoadTextureByKey(fmt::format("c1_{}_{}_1", buildingType, textureLv), TextureType::BUILDING);
}

Picture TextureMgr::LoadBuildingTexture(int cityOrder, int buildingType, int textureLv, int sub) const {
  return LoadTextureByKey(fmt::format("c1_{}_{}_1_{}", buildingType, textureLv, sub), TextureType::BUILDING);
}

Picture TextureMgr::LoadFortTexture(int cityOrder, int textureLv) const {
  return LoadTextureByKey(fmt::format("f1_0_{}_1", textureLv), TextureType::BUILDING);
}

Picture TextureMgr::LoadTextureByOTA(Text texName) const {
  // The bundle bears the name of its one requested picture, and the call itself starts the
  // download.
  const auto bundle = OTAManager::Instance().GetAssetBundle(bundleNamed(texName), true);
  return bundle ? bundle->findPicture(texName) : Picture();
}

Picture TextureMgr::LoadTextureByOTA(Text texName, Text defaultName, Handler handle) const {
  const auto bundle = OTAManager::Instance().GetAssetBundleWithHandle(bundleNamed(texName), std::move(handle));
  // The substitute covers only the wait for the bundle. Once that is loaded, a picture it lacks
  // comes back as the bundle answers. A call without a handler starts no download.
  return bundle ? bundle->findPicture(texName) : LoadTexture(defaultName, TexturePath::PVE);
}

Picture TextureMgr::LoadTextureWithImageNameByOTA(Text abName, Text imgName, Handler handle) const {
  // Bundle and picture have separate names here, so one bundle can serve several pictures. The
  // load starts even when the handler is null.
  const auto bundle = OTAManager::Instance().GetAssetBundleByName(bundleNamed(abName), std::move(handle));
  return bundle ? bundle->findPicture(imgName) : Picture();
}

void TextureMgr::CacheAssetBundle(Text file, std::string_view download) const {
  // The name is appended to a folder below, so one that could lead elsewhere, such as "../a", is
  // refused before anything is written.
  if (file.empty() || file.starts_with('.') || file.find('/') != std::string::npos)
    throw std::invalid_argument("Not a plain file name: " + file);
  const auto path = (engine::device::isMobile() ? engine::device::cacheFolder() : engine::device::dataFolder()) / file;
  // The file has to be complete before its path is handed to the native side in the next step.
  engine::files::writeAtomically(path, download);
  NativeCaller::getInstance().PermanentCacheFiles(path.string());
}

engine::templates::Held TextureMgr::LoadPrefab(Text name) const {
  return engine::templates::hold(TexturePath::PREFAB + name);
}

std::optional<std::string> TextureMgr::LoadText(Text name, Text folder) const {
  return engine::resources::read(folder + name);
}

engine::templates::Held TextureMgr::loadAnimationSprite(Text spriteName, Text folder) const {
  return loadAnimationSpriteIgnoreRace(withOwnRace(spriteName), folder);
}

engine::templates::Held TextureMgr::loadAnimationSpriteIgnoreRace(Text spriteName, Text folder) const {
  engine::templates::Held found = engine::templates::hold(folder + spriteName);
  return found ? found : engine::templates::hold("BuildingSprites/X");
}

Picture TextureMgr::loadBuildingTextureFromSprite(Text name) const {
  const engine::templates::Held building = loadAnimationSprite(name, "BuildingSprites/");
  // The first child is read next, which needs at least one to exist.
  if (!building || building->children().empty()) return {};
  const auto* renderer = building->children().front()->get<engine::Renderer>();
  // A sprite renderer knows its picture directly, while any other renderer shows the one on its
  // shared material. With no renderer the cast gives null, and the result is empty.
  if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(renderer)) return sprite->shownPicture();
  return renderer ? renderer->sharedMaterial()->picture() : Picture();
}

void TextureMgr::unloadUnusedAssets() const { engine::PictureIndex::builtIn().releaseUnused(); }

}  // namespace vellgard
