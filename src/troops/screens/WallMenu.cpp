// The wall's screen: its space, its defences, and the queue that builds them.
#include "app/CurrentCity.h"
#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "troops/TroopRules.h"
#include "troops/Walls.h"
#include "troops/screens/QueueTab.h"
#include "troops/screens/TroopBuildingMenu.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {

// Keeps the list of defences and one bar for each pool of wall space in step with Walls.
class WallTroops : public UIObject {
  VG_CLASS(WallTroops, UIObject)

  void Init() override { troopList->Init(); }
  void Update() override { troopList->Update(); }

  void Draw() override {
    const WidgetGroup group(*this);
    DrawFields();
  }

  // Locks are worked out before the list gets its data, so rows start with the current state. This
  // also scrolls back to the top, unlike followBuildings.
  void checRequirement() {
    const Forts troopData = lockUnmet();
    troopList->SetData(troopData);
    troopList->ResetPos();
    showCounts();
  }

  /// Where the list stands: the rows share their records.
  void followBuildings() {
    lockUnmet();
    showCounts();
  }

  void showCounts() {
    troopList->UpdateData();
    updateLimit();
  }

  void Clear() {
    troopList->ClearData();
    troopList->Clear();
  }

 private:
  // Writes the result into the records themselves, so a caller whose list already holds them can
  // ignore what is returned.
  static Forts lockUnmet() {
    Forts troopData = Walls::instance().GetTroopList();
    for (const auto& fort : troopData) {
      fort->requirements = Utility::instance().checkreq("f", fort->typeId, 1);
      fort->bLocked = !Utility::areRequimentsAllOk(fort->requirements);
    }
    return troopData;
  }

  void updateLimit() {
    const auto used = Walls::instance().spaceCalc(Walls::Built);
    for (std::size_t pool = 0; pool < used.size(); ++pool) {
      const int space = Walls::instance().getWallSpace(currentCity(), Walls::kPools[pool]);
      // Pools count from 0 but captions from 1: pool 0 reads "Wall.Limit1". The template must
      // supply a bar for every pool, as `at` throws otherwise.
      const auto caption = Datas::getArString(fmt::format("Wall.Limit{}", pool + 1));
      limits.at(pool)->txt =
          fmt::format("{} {}/{}", withColon(caption), Global::NumFormat(used[pool]), Global::NumFormat(space));
      // Keeps the bar's maximum at 1 or more when there is no space; the text still shows the real
      // 0.
      limits.at(pool)->Init(double(used[pool]), std::max(space, 1));
    }
  }

  std::vector<Ref<PercentBar>> limits;
  Ref<ScrollList> troopList;
};

VG_DESCRIBE(WallTroops) { VG_FIELDS(limits, troopList); }

class WallMenu : public TrainingMenu {
  VG_CLASS(WallMenu, TrainingMenu)

  void OnPush(const Value& param) override {
    Super::OnPush(param);
    queueTab->setData(Walls::instance().Queue);
    // Fills the list on every push, since OnPopOver empties it.
    CheckTroopReq();
  }

  void OnPopOver() override {
    wallTroops->Clear();
    Super::OnPopOver();
  }

 protected:
  void CheckTroopReq() override { wallTroops->checRequirement(); }
  void showCounts() override { wallTroops->showCounts(); }
  // The inherited version calls CheckTroopReq, which here would throw the player's scroll position
  // away.
  void followBuildings() override { wallTroops->followBuildings(); }

 private:
  Ref<WallTroops> wallTroops;
};

VG_DESCRIBE(WallMenu) { VG_FIELDS(wallTroops); }

}  // namespace vellgard
