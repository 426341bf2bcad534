// Gives an image of a pane its picture, from an icon's name, kind or number.
#pragma once

#include "core/Singleton.h"
#include "engine/content/PictureIndex.h"
#include "gamedata/assets/TextureType.h"

namespace engine {
class PaneImage;
}

namespace vellgard {

/// An atlas that comes in a bundle counts as missing until it has arrived; asking for it starts the download.
class IconSpriteManager : public SingletonComponent<IconSpriteManager> {
 public:
  using Sprite = engine::PaneImage;
  using Name = const std::string&;

  // These search every atlas, and differ in what they show when none has the frame.
  void SetIconSprite(Sprite& sprite, Name spriteName);
  void SetGearIcon(Sprite& sprite, Name spriteName);
  void SetChestIcon(Sprite& sprite, Name spriteName);
  /// Leaves the sprite as it is, and answers false.
  bool SetSpriteImage(Sprite& sprite, Name spriteName);

  /// Looks in the atlas of that kind only.
  void SetIconSprite(Sprite& sprite, TextureType texType, Name spriteName);
  /// For the kinds whose frames are numbered; any other leaves the sprite as it is.
  void SetIconSprite(Sprite& sprite, TextureType texType, int id, int raceId = 0);

  /// Until the sprite is given another icon.
  void GreySprite(Sprite& sprite) const;
  void UnGreySprite(Sprite& sprite) const;

  engine::Atlas GetAtlas(TextureType texType);
  engine::Atlas GetUIAtlasByName(Name name);
  bool IsAtlasExist(Name atlasName, Name spriteName) { return GetUIAtlasByName(atlasName).has(spriteName); }
  /// Empty for a kind without an atlas.
  static std::string GetAtlasNameByTexType(TextureType texType);
  /// Drops the "(Clone)" of a copy's name.
  static std::string FixAtlasName(Name atlasName);
  static std::string GetOTAName(Name atlasName);

 private:
  std::map<std::string, engine::Atlas> mAtlasDic;
};

}  // namespace vellgard
