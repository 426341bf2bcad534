// The pop-up of a rally boss on the world map.
#pragma once

#include "bosses/screens/BossInfoPopup.h"

namespace vellgard {

// Unlike the personal boss's pop-up, it also overrides OnPush and showAttack, because the button
// depends on a rally that may already be under way.
class RallyBossInfoMenu : public MapBossInfoMenu {
  VG_CLASS(RallyBossInfoMenu, MapBossInfoMenu)

  void OnPush(const Value& param) override;
  void Attack() override;
  void Second() override;
  void AttaackDragonBoss() { Attack(); }

 protected:
  Kind kind() const override { return {"WarHall.Tab_Text1", "WarHall.Tab_Tab1", "rallyBoss_Image"}; }
  Shared<MapBoss> live() const override;
  std::string levelUnits(const MapBoss& boss) const override;
  std::string levelRewards(const MapBoss& boss) const override;
  std::string bossNameOf(const MapBoss& boss) const override;
  // Calls the base version first and then changes the button that it set up.
  void showAttack(const MapBoss& boss) override;
};

}  // namespace vellgard
