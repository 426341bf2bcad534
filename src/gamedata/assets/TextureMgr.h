// The one place through which the client loads pictures, atlases, templates and texts, and learns which picture a key
// stands for. It lasts for the whole run, which also makes it the host of the server API's request tasks.
#pragma once

#include <optional>

#include "engine/render/Picture.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Templates.h"
#include "gamedata/assets/TextureType.h"

namespace vellgard {

class IMsgHandler;
class QVRSprite;
class Tile;

/// A picture that does not exist comes back empty and is reported. To ask whether one exists, use `Picture::find`.
class TextureMgr : public engine::Component {
  VG_CLASS(TextureMgr, engine::Component)

  using Picture = engine::Picture;
  using Sprite = engine::Shared<QVRSprite>;
  using Handler = std::shared_ptr<IMsgHandler>;
  using Text = const std::string&;

  static TextureMgr& instance();

  // These atlases always exist.
  Sprite ElseIconSpt() { return atlas(Icons); }
  Sprite ActivitySpt() { return atlas(Icons); }
  Sprite DefaultSpt() { return atlas(Icons); }
  Sprite ResearchSpt() { return atlas(Icons); }
  Sprite UnitUISpt() { return atlas(Icons); }
  Sprite ItemSpt() { return atlas(Items); }
  Sprite UnitSpt() { return atlas(Units); }
  Sprite BuildingSpt() { return atlas(Buildings); }
  Sprite BackgroundSpt() { return atlas(Backgrounds); }
  Sprite GeneralSpt() { return atlas(Backgrounds); }
  Sprite ReportSpt() { return atlas(Reports); }
  Sprite DragonBoss() { return atlas(DragonBosses); }
  Sprite CastleSkin() { return atlas(CastleSkins); }
  Sprite PersonalBoss() { return atlas(PersonalBosses); }
  Sprite RallyBoss() { return atlas(RallyBosses); }
  Sprite GearSpt() { return atlas(Gear); }
  Sprite JewelSpt() { return atlas(Jewels); }
  Sprite JewelSptSmall() { return atlas(SmallJewels); }
  Sprite GeneralSkillSpt() { return atlas(KnightSkills); }

  // These are null for as long as they are neither built in nor downloaded.
  Sprite IconMountEquip() { return atlas(MountEquipment); }
  Sprite IconMarchSkin() { return atlas(MarchSkins); }
  Sprite ChestSpt() { return atlas(Chests); }
  Sprite GlorySpt() { return atlas(Glory); }
  Sprite OfferSpt() { return atlas(Offers); }
  Sprite OfferToolSpt() { return atlas(OfferTools); }
  Sprite WheelTablesSpt() { return atlas(WheelTables); }
  Sprite MemGameSpt() { return atlas(MemoryGame); }
  Sprite MountsSpt() { return atlas(Mounts); }
  Sprite ReedmereBuildingSpt() { return atlas(ReedmereBuildings); }
  Sprite HollowpeaksBuildingSpt() { return atlas(HollowpeaksBuildings); }
  void ClearReedmereBuildingSpt() { atlases_[ReedmereBuildings] = nullptr; }
  void ClearHollowpeaksBuildingSpt() { atlases_[HollowpeaksBuildings] = nullptr; }

  /// The first atlas that holds the frame, else the general one.
  Sprite FetchSpriteByImageName(std::string_view img);
  bool IsTileExist(std::string_view img);
  Sprite GetSpriteFromSetting(Text key, TextureType type) { return atlas(Icons); }
  Tile GetGearIcon(Text name) const;
  Sprite CreateSprite(Text atlasPath) const;
  static std::string GetOTAName(Text path);

  std::string LoadTileNameFromSetting(Text key, TextureType type) const;
  std::string LoadTileNameFromSetting(Text key, TextureType type, int cityOrder) const;
  std::string InitTileName(Text key, int raceId) const;
  /// Tactics and sworn troops have one picture for all races.
  static std::string FixIconNameForTactics(Text iconName);

  Picture LoadTexture(Text path) const;
  /// Falls back on the default picture.
  Picture LoadTexture(Text name, Text folder) const;
  Picture LoadTexture(Text name, TextureType type) const;
  Picture LoadLocalTexture(Text name, TextureType type) const;
  Picture LoadTextureByRace(Text name, TextureType type) const;
  Picture LoadLocalRaceTexture(Text key, int raceId) const;
  Picture LoadTextureByKey(Text key, TextureType type) const;
  Picture LoadLocalTextureByKey(Text key, TextureType type) const;
  Picture LoadTextureByPath(Text path, TextureType type) const;
  Picture LoadTextureByLanguage(Text path) const;
  Picture LoadBuildingTexture(int cityOrder, int buildingType, int textureLv) const;
  Picture LoadBuildingTexture(int cityOrder, int buildingType, int textureLv, int sub) const;
  Picture LoadFortTexture(int cityOrder, int textureLv) const;

  // From bundles. None waits: while the bundle is on its way, the caller gets nothing or a stand-in, and asks again.
  Picture LoadTextureByOTA(Text texName) const;
  Picture LoadTextureByOTA(Text texName, Text defaultName, Handler handle) const;
  Picture LoadTextureWithImageNameByOTA(Text abName, Text imgName, Handler handle) const;
  /// Keeps downloaded bytes in the cache folder. `file` must be a plain file name.
  void CacheAssetBundle(Text file, std::string_view download) const;

  engine::templates::Held LoadPrefab(Text name) const;
  std::optional<std::string> LoadText(Text name, Text folder = {}) const;
  engine::templates::Held loadAnimationSprite(Text spriteName, Text folder) const;
  engine::templates::Held loadAnimationSpriteIgnoreRace(Text spriteName, Text folder) const;
  Picture loadBuildingTextureFromSprite(Text name) const;
  /// Frees the sheets of which nobody holds a picture.
  void unloadUnusedAssets() const;

  void OnCreate() override;

 private:
  /// In the order in which they are searched for a frame.
  enum AtlasId {
    Icons,
    Backgrounds,
    Buildings,
    Gear,
    Chests,
    WheelTables,
    Jewels,
    SmallJewels,
    KnightSkills,
    ReedmereBuildings,
    Glory,
    Units,
    Offers,
    OfferTools,
    MemoryGame,
    Mounts,
    Items,
    MountEquipment,
    Reports,
    DragonBosses,
    CastleSkins,
    PersonalBosses,
    RallyBosses,
    HollowpeaksBuildings,
    MarchSkins,
    AtlasCount,
  };

  const Sprite& atlas(int id);

  std::array<Sprite, AtlasCount> atlases_;
};

}  // namespace vellgard
