/*
 * Gives MapBossInfoMenu what is particular to a personal boss: its live record by tile, the units
 * and rewards of its level, and its name. Attack closes the pop-up and opens the march menu for
 * the same tile with the personal boss's march type, and Second opens the war hall's help.
 */
#include "bosses/screens/PersonalBossInfoMenu.h"

#include "account/InGameHelpSetting.h"
#include "app/Datas.h"
#include "bosses/BossTables.h"
#include "bosses/PersonalBossController.h"
#include "core/Constant.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(PersonalBossInfoMenu) { VG_MESSAGES(AttaackDragonBoss); }

Shared<MapBoss> PersonalBossInfoMenu::live() const { return PersonalBossController::instance().GetWorldBossInfo(x, y); }

// The row is found by kind and level together, while the name below needs the kind alone; in all
// three look-ups a missing row gives an empty string.
std::string PersonalBossInfoMenu::levelUnits(const MapBoss& boss) const {
  const auto row = PersonalBossLevelGDS::Instance().GetPersonalBossLevelGDS(boss.kindId, boss.bossLevel);
  return row ? row->Boss_Unit : "";
}

std::string PersonalBossInfoMenu::levelRewards(const MapBoss& boss) const {
  const auto row = PersonalBossLevelGDS::Instance().GetPersonalBossLevelGDS(boss.kindId, boss.bossLevel);
  return row ? row->Show_Reward : "";
}

std::string PersonalBossInfoMenu::bossNameOf(const MapBoss& boss) const {
  const auto row = PersonalBossConfigGDS::Instance().GetPersonalBossConfigGDSByPbId(boss.kindId);
  return row ? row->displayName() : "";
}

void PersonalBossInfoMenu::Attack() {
  closeSelf();
  MenuMgr::Instance().PushMenu(
      "MarchMenu", Hash{{"x", x}, {"y", y}, {"type", Constant::MarchType::PERSONALBOSS}, {"showCastarProTime", true}},
      "trans_pop");
}

void PersonalBossInfoMenu::Second() {
  openInGameHelp("other", "warHall", Datas::getArString("IngameHelp.WarHall_Title"));
}

}  // namespace vellgard
