/*
 * Keeps the state of this world's merge and opens the merge menu once the realm has answered with
 * the plans. UpdateSeed sets the state, which ForceRedirect and the countdown read. Requests go
 * through the IWorldMergeNet that the constructor makes, here one that calls LoomNet.
 */
#include "Map/merge/WorldMergeMan.h"

#include "Map/merge/WorldMergeData.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "net/http/LoomNet.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard::WorldMerge {
namespace {

class WorldMergeNetJSImpl : public IWorldMergeNet {
  void RequestInfo(Answered callback) override { LoomNet::reqWorldMergeData(callback); }

  void UpdateSourceWorld(int targetWorldId, int sourceWorldId, Answered callback) override {
    LoomNet::reqChangeSourceWorld(targetWorldId, sourceWorldId, callback);
  }

  void JumpToWorld(int worldId) override {
    // The new world is stored only after the signup has been answered, and the restart comes last
    // so that the game starts again with the stored world and the city level.
    LoomNet::signup(worldId, [worldId](const Hash&) {
      Datas::Instance().setWorldid(worldId);
      Datas::Instance().setScenceLevel(GameMain::CITY_SCENCE_LEVEL);
      Datas::saveCityOrder(1);
      GameMain::instance().restartGame();
    });
  }
};

}  // namespace

WorldMergeMan::WorldMergeMan() : worldMergeNet(std::make_unique<WorldMergeNetJSImpl>()) {}

WorldMergeMan& WorldMergeMan::GetInstance() {
  static WorldMergeMan instance;
  return instance;
}

void WorldMergeMan::UpdateSeed(const Hash& dataInSeed) {
  status = WorldMergeStatus(dataInSeed.child("status").toInt());
  // Without a start time in the seed, the former one is kept.
  if (dataInSeed.has("status") && dataInSeed.has("starttime")) timeToMerge = dataInSeed["starttime"].toLong();
}

std::string WorldMergeMan::GetFormattedTimeLeft() const {
  // A start that has passed counts as now, so the time left is 0 and never negative.
  return Global::timeFormatStrShort(std::max(timeToMerge, GameMain::unixtime()) - GameMain::unixtime());
}

void WorldMergeMan::OpenWorldMergeMenu(bool pushWorldList) {
  worldMergeNet->RequestInfo([this, pushWorldList](const Hash& answer) {
    MenuMgr& menus = MenuMgr::Instance();
    // The player's menu is pushed before the merge pane, so that the merge pane opens after it.
    if (ForceRedirect() && pushWorldList) menus.PushMenu("PlayerInfo", Hash{{"showWorldListOnly", true}});
    const Shared<WorldMergeData> data = makeShared<RealWorldMergeData>();
    // Init must run before the push, because the main pane fills its rows from the list as it
    // receives the data.
    data->Init(answer);
    menus.PushVistaMenuPane(MenuMgr::PaneName::WorldMergeMainMenu, data);
  });
}

}  // namespace vellgard::WorldMerge
