// The pop-up of a personal boss on the world map.
#pragma once

#include "bosses/screens/BossInfoPopup.h"

namespace vellgard {

class PersonalBossInfoMenu : public MapBossInfoMenu {
  VG_CLASS(PersonalBossInfoMenu, MapBossInfoMenu)

  void Attack() override;
  void Second() override;
  // VG_MESSAGES registers this exact spelling, so a new name has to change in both places.
  void AttaackDragonBoss() { Attack(); }

 protected:
  // Two text keys and the picture's name, told apart only by their order.
  Kind kind() const override { return {"PersonalBoss.Event_Title", "WarHall.Tab_Tab2", "personalBoss_Imgage"}; }
  Shared<MapBoss> live() const override;
  std::string levelUnits(const MapBoss& boss) const override;
  std::string levelRewards(const MapBoss& boss) const override;
  std::string bossNameOf(const MapBoss& boss) const override;
};

}  // namespace vellgard
