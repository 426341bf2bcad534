// The pop-up of a dragon on the world map: its state, health and rewards, which side of it the city lies on, the
// attack and the way to its blessings.
#pragma once

#include "bosses/DragonWorldBossController.h"
#include "bosses/screens/BossInfoPopup.h"

namespace vellgard {

class DragonWorldBossInfoMenu : public BossInfoPopup {
  VG_CLASS(DragonWorldBossInfoMenu, BossInfoPopup)

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void FollowClock() override;
  void Attack() override;
  void AttackBuff();
  void AttaackDragonBoss() { Attack(); }
  /// Whether the city may send another march against a dragon.
  static bool mayAttack();

 private:
  void showState(int status);

  Ref<Label> topLine, dragonStatus, point, direction;
  Ref<Button> attackBuffBtn;
  int dragonEventId = 0;
};

}  // namespace vellgard
