/*
 * Shows one knight and gives his button one of three roles, depending on who holds the ladder:
 * assign, recall or replace. Assigning and replacing only note the choice in LadderWar and pass
 * the player on through the leaderboard menu. Recalling asks first, then sends a request, and the
 * local troops, knight and ladder state change only after the realm agrees.
 */
#include "march/screens/MarchGeneralItem3.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "core/Global.h"
#include "knights/General.h"
#include "knights/GeneralIcon.h"
#include "knights/GeneralInfoVO.h"
#include "net/http/LoomNet.h"
#include "quests/LadderWar.h"
#include "quests/LadderWarUIData.h"
#include "troops/Barracks.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

constexpr int kIdle = 1;

// Does nothing when the leaderboard is not open, as may happen when an answer comes late.
void tellLeaderboard(std::string_view message) {
  if (const auto menu = MenuMgr::Instance().getMenu("LeaderboardMenu")) menu->SendMenuMessage(message);
}

}  // namespace

VG_DESCRIBE(MarchGeneralItem3) { VG_FIELDS(portrait, level, status, btnAction); }

void MarchGeneralItem3::SetRowData(const Value& data) {
  knight = data.as<Shared<GeneralInfoVO>>();
  UpdateData();
}

void MarchGeneralItem3::UpdateData() {
  if (!knight) return;
  const LadderWar& war = LadderWar::instance();
  // The test above zero keeps an empty post from matching: with KnightId() at 0, no row counts as
  // deployed, whatever its own id.
  const bool deployedOne = war.KnightId() > 0 && knight->knightId == war.KnightId();
  portrait->InitKnightData(*knight);
  title->txt = knight->showName();
  level->txt = Datas::getArString("Common.Lv") + " " + std::to_string(knight->level);
  status->txt = deployedOne ? Datas::getArString("Ladder.OnLadder") : std::string();
  const bool mayChange = war.mayChangeDeployment(LadderWarUIData::instance().getChangeDepoly());
  // An empty post can be filled at any time; recalling and replacing also need mayChange.
  if (war.KnightId() <= 0) {
    btnAction->txt = Datas::getArString("Common.Assign");
    btnAction->EnableBlueButton(true);
    btnAction->OnClick = guard([this] { pick(); });
  } else if (deployedOne) {
    btnAction->txt = Datas::getArString("Common.Recall");
    btnAction->EnableBlueButton(mayChange);
    btnAction->OnClick = guard([this] { confirmLeaveOffice(); });
  } else {
    btnAction->txt = Datas::getArString("Ladder.ReplaceBtn");
    btnAction->EnableBlueButton(mayChange);
    btnAction->OnClick = guard([this] { pick(); });
  }
}

void MarchGeneralItem3::pick() {
  LadderWar& war = LadderWar::instance();
  // City and knight are stored before the message goes out, so that its receiver finds both in
  // place.
  war.setTempCityId(GameMain::instance().getCurCityId());
  war.setTempKnightId(knight->knightId);
  tellLeaderboard("GoTroop");
}

void MarchGeneralItem3::confirmLeaveOffice() {
  MenuMgr::Instance().PushConfirmDialog(Datas::getArString("Ladder.RecallPopup"), "", guard([this] { leaveOffice(); }),
                                        nullptr, true);
}

void MarchGeneralItem3::leaveOffice() {
  const LadderWar& war = LadderWar::instance();
  // Copied because the callback below holds no reference to this row, which may show another
  // knight or be gone when the answer arrives.
  const int knightId = knight->knightId;
  LoomNet::reqLadderWarKnight(
      {"leaveOffice", knightId, LadderWar::CityId(), Datas::Instance().tvuid(), war.LadderWarEventId()},
      [knightId](const Hash& answer) {
        // Without an "ok" nothing is touched, and the knight stays deployed on screen.
        if (!answer.child("ok").toBool()) return;
        LadderWar& model = LadderWar::instance();
        // Each entry is a unit type with its amount: the key "3" with the value 200 passes 3 and
        // 200 to the barracks for the ladder's city.
        for (const HashEntry& entry : answer.child("ladderwartroop"))
          Barracks::instance().updateUnitsToSeed(Global::INT32(Value(entry.key)), entry.node.toLong(),
                                                 LadderWar::CityId());
        // This call and the loop above still need LadderWar::CityId(), so the city must be cleared
        // after them.
        General::instance().setGeneralStatus(LadderWar::CityId(), knightId, kIdle);
        model.setKnightId(0);
        model.setCityId(0);
        model.setTacticsTroopNum(0);
        model.setTroopNum(0);
        // Comes last, so that the panel redraws from the cleared state.
        tellLeaderboard("RefreshLadderWar");
      },
      // Turned down, as when another device of the ruler's called the defence home first: the rung, the knight and
      // the troops are read again.
      afterRefusalDialog([](const std::string&, const std::string&) {
        // The redraw waits in the callback until the seed has been read again; sent at once, it
        // would show the old deployment.
        UpdateSeed::instance().update_seed_ajax(true, [] { tellLeaderboard("RefreshLadderWar"); });
      }));
}

}  // namespace vellgard
