/*
 * Keeps the client's record of marches and rallies in step with the march messages it is handed.
 * Messages about rallies and finished marches are matched to the seed by city and march id, after
 * which a boss id is remembered or a return is written, and an open war hall is reloaded. Screens
 * join in through numbered actions that run together on request. The options for a new rally are
 * fetched separately and announced by a callback.
 */
#include "bosses/WarHallDataController.h"

#include "Views/Common/VistaMenuPane.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "bosses/WarHallController.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "march/March.h"
#include "net/http/LoomNet.h"
#include "net/proto/PBMsgMarchInfo.pb.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

/// The march of the seed, or null after a line for the log.
Hash seedMarch(const PBMsgMarchInfo::PBMsgMarchInfo& march) {
  const Hash city = GameMain::getSeed().at(fmt::format("outgoing_marches.c{}", march.fromcityid()));
  if (!city) {
    Global::Log(fmt::format("outgoing_marches lacks the city {}", march.fromcityid()));
    return {};
  }
  const Hash found = city.child(fmt::format("m{}", march.marchid()));
  if (!found)
    Global::Log(fmt::format("outgoing_marches of {} lacks the march {}", march.fromcityid(), march.marchid()));
  return found;
}

}  // namespace

int WarHallDataController::addAction(MyDelegate action) {
  // Counting up before use makes the first number 1, so a holder's initial 0 matches no action.
  actions[++nextAction_] = std::move(action);
  return nextAction_;
}

void WarHallDataController::RunDelegateActions() {
  if (actions.empty()) return Global::Log("no war hall is open to refresh");
  // Runs over a copy, because an action may add or remove actions, and erasing the current entry
  // would break the loop. One removed midway still runs this time.
  const auto running = actions;
  for (const auto& [id, action] : running) action();
}

int WarHallDataController::GetSocket_RallyBossId(const std::string& cidmid) const {
  const auto found = rallyBossIds.find(cidmid);
  return found == rallyBossIds.end() ? 0 : found->second;
}

void WarHallDataController::SetRallyBossId(const PBMsgMarchInfo::PBMsgMarchInfo& march) {
  if (!seedMarch(march)) return;
  // City 12 and march 34 give the key 12_34. A boss id of 0 is not stored, as the lookup already
  // returns 0 for an unknown key.
  if (march.marchstatus() == Constant::MarchStatus::RALLYBOSS_RALLY && march.worldbossid() != 0)
    SetSocket_RallyBossId(fmt::format("{}_{}", march.fromcityid(), march.marchid()), march.worldbossid());
}

void WarHallDataController::SetNewMarchInfo(const PBMsgMarchInfo::PBMsgMarchInfo& /*march*/) {
  UpdateSeed::instance().update_seed_ajax(true);
}

void WarHallDataController::SetFinishMarchInfo(const PBMsgMarchInfo::PBMsgMarchInfo& march) {
  const bool returning = march.marchstatus() == Constant::MarchStatus::RETURNING;
  if (returning) {
    UpdateSeed::instance().update_seed_ajax(true);
    if (const auto pane = MenuMgr::Instance().GetCurVistaMenu(); pane && pane->MenuName == "WarHall")
      if (const auto controller = pane->node().get<WarHallController>()) controller->RefreshFromManagerWindow();
  }
  const Hash held = seedMarch(march);
  // A march missing from the seed stops here, so setMarchReturn is reached only for marches the
  // seed holds, whether or not their status is RETURNING.
  if (!held) return;
  if (returning) {
    held.set("marchStatus", Constant::MarchStatus::RETURNING);
    // Without an end time the seed keeps its former times. An end of 1300 at clock 1000 writes a
    // return that runs from 1000 to 1300.
    if (march.endtimestamp() != 0) {
      held.set("returnUnixTime", march.endtimestamp());
      held.set("destinationUnixTime", GameMain::unixtime());
    }
  }
  March::instance().setMarchReturn(march.fromcityid(), march.marchid());
}

void RallyBossDataManager::reqRallyBossManage(std::function<void()> callback) {
  // Emptied before asking, so a refused answer leaves no options from an earlier rally; the team
  // count stays and the callback does not run.
  RCTimeList.clear();
  LoomNet::reqRallyBossManage_GetRallyTimeList({"rally", GameMain::instance().getCurCityId()},
                                               guard([this, callback](const Hash& answer) {
                                                 if (!answer["ok"].toBool()) return;
                                                 const Hash data = answer.at("data");
                                                 RCTeamNum = data.at("team_num").toInt();
                                                 const Hash options = data.at("time_option");
                                                 // A lone option is not listed: one gives an empty
                                                 // list, two give two entries. The callback runs
                                                 // either way.
                                                 if (options.size() >= 2)
                                                   for (const Hash& option : options.values())
                                                     RCTimeList.push_back({option.toInt(), false});
                                                 if (callback) callback();
                                               }));
}

}  // namespace vellgard
