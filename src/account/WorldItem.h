// A row of the profile's list of worlds: the world, its fill, the player's character there, and the way to it.
#pragma once

#include "app/WorldInfo.h"
#include "core/HashObject.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

/// Its data is a `Shared<WorldInfo>`; a record without a player name offers to begin a character there.
class WorldItem : public ListItem {
  VG_CLASS(WorldItem, ListItem)

  void SetRowData(const Value& data) override;
  void Draw() override;
  void UpdateData() override;
  void ReturnWorld();
  /// Follows the realm into the world it signed the player into.
  static void SwitchWorldOk(int worldId, const Hash& answer);

  /// The colour of a fill band, or nothing for a band that the client does not know.
  static std::optional<Color> bandColour(int population);

  Ref<Label> playerName, time, curWorld, population, capactityPre, l_bg, playerLevel;

 private:
  void signUp(bool create);

  Shared<WorldInfo> worldInfo;
  bool bCurWorld = false;
  bool hasCharacter = true;
};

}  // namespace vellgard
