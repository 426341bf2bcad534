/*
 * Gives MapBossInfoMenu a rally boss's record, units, rewards and name, and lets the state of the
 * rally decide what the attack button says and does. That state lives in
 * RallyBossSocketController: at a rallyStatus of 1 Attack opens the rally's window, otherwise the
 * march menu. A push with a boss also requests the rally's data after a short delay.
 */
#include "bosses/screens/RallyBossInfoMenu.h"

#include "Views/Common/VistaMenuPaneName.h"
#include "account/InGameHelpSetting.h"
#include "app/Datas.h"
#include "bosses/BossTables.h"
#include "bosses/RallyBossSocketController.h"
#include "bosses/WarHallDataController.h"
#include "core/Constant.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(RallyBossInfoMenu) { VG_MESSAGES(AttaackDragonBoss); }

namespace Status = Constant::MarchStatus;

void RallyBossInfoMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  if (param.isNull()) return;
  callAfter("rallyData", 0.1, [] { RallyBossDataManager::instance().reqRallyBossManage(); });
}

Shared<MapBoss> RallyBossInfoMenu::live() const { return RallyBossSocketController::instance().GetWorldBossInfo(x, y); }

std::string RallyBossInfoMenu::levelUnits(const MapBoss& boss) const {
  const auto row = RallyBossLevelGDS::Instance().GetRallyBossLevelGDS(boss.kindId, boss.bossLevel);
  return row ? row->Boss_Unit : "";
}

std::string RallyBossInfoMenu::levelRewards(const MapBoss& boss) const {
  const auto row = RallyBossLevelGDS::Instance().GetRallyBossLevelGDS(boss.kindId, boss.bossLevel);
  return row ? row->Show_Reward : "";
}

std::string RallyBossInfoMenu::bossNameOf(const MapBoss& boss) const {
  const auto row = RallyBossConfigGDS::Instance().GetRallyBossConfigGDSByRbId(boss.kindId);
  return row ? row->displayName() : "";
}

void RallyBossInfoMenu::showAttack(const MapBoss& boss) {
  Super::showAttack(boss);
  // Only a boss whose isSelfSummon is 1 gets the rally's wording; for others the button stays as
  // the base class set it.
  if (boss.isSelfSummon != 1) return;
  const auto& rallies = RallyBossSocketController::instance();
  // A leader on his way back no longer gathers, so status 1 together with RETURNING gives
  // button_Text3.
  const bool gathers = rallies.rallyStatus == 1 && rallies.leaderMarchStatus != Status::RETURNING;
  attackBtn->txt = Datas::getArString(gathers ? "WarHall.button_Text2" : "WarHall.button_Text3");
  if (rallies.leaderMarchStatus == Status::RALLYBOSS_ATTACK) attackBtn->SetVisible(false);
}

void RallyBossInfoMenu::Attack() {
  if (RallyBossSocketController::instance().rallyStatus != 1) {
    closeSelf();
    // Stored on this path only, before the march menu opens.
    RallyBossDataManager::instance().currentRallyBossId = bossId;
    MenuMgr::Instance().PushMenu(
        "MarchMenu", Hash{{"x", x}, {"y", y}, {"type", Constant::MarchType::RALLYBOSS}, {"showCastarProTime", true}},
        "trans_pop");
    return;
  }
  // At state 0 nothing happens and the pop-up stays open, as closeSelf comes after this test.
  if (WarHallDataController::instance().GetWarHall_CurrentState() == 0) return;
  closeSelf();
  MenuMgr::Instance().PushVistaMenuPane(MenuMgr::PaneName::RallyBossManagerWindow,
                                        Hash{{"bossId", bossId}, {"isWarHall", false}});
}

void RallyBossInfoMenu::Second() { openInGameHelp("other", "warHall", Datas::getArString("IngameHelp.WarHall_Title")); }

}  // namespace vellgard
