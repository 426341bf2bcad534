#include "tools/drive/RoamerScreens.h"

#include "Views/Common/VistaMenuPanesMenu.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Greeting.h"
#include "city/view/BuildingControllerImpl.h"
#include "tools/drive/Sight.h"
#include "troops/Barracks.h"
#include "troops/TroopInfo.h"
#include "ui/menus/ComposedMenu.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/SubMenu.h"

namespace drive::roaming {
namespace {

using namespace vellgard;

std::string nameOf(const NuvexMenu& menu) {
  return menu.menuName.empty() ? std::string(menu.classInfo().name()) : menu.menuName;
}

}  // namespace

bool errorShows() { return ErrorMgr::exists() && ErrorMgr::instance().IsShowError(); }

bool fatalShows() { return errorShows() && !visibleTexts(Datas::getArString("Error.Fatal_Error")).empty(); }

bool isHome() {
  return GameMain::exists() && GameMain::instance().initOver && !Datas::ShowLoading && MenuMgr::exists() &&
         MenuMgr::Instance().getStackNum() == 1 && !MenuMgr::Instance().netBlock() &&
         !MenuMgr::Instance().isChanging() && !errorShows();
}

Map::BuildingControllerImpl* runningCity() {
  auto* view = dynamic_cast<Map::BuildingControllerImpl*>(GameMain::instance().GetBuildingController());
  return view && view->isRunning() ? view : nullptr;
}

/// Whether a tap on the city would be the city's only after a moment: a screen is due to open over it, as the login
/// awards are two seconds after a new day's sign-in, or a building tapped a moment ago still flashes and opens its
/// menu once the flash has faded, or the last screen has only just closed.
bool cityTakesTapSoon() {
  const auto* view = runningCity();
  return view && isHome() && (isGreetingDue() || view->isBusy() || MenuMgr::Instance().GuardsTapThrough());
}

bool cityTakesTap() {
  const auto* view = runningCity();
  return view && isHome() && !cityTakesTapSoon() && GameMain::instance().IsAllowGestureInput();
}

bool isOnMap() { return GameMain::exists() && GameMain::instance().curSceneLevel() == GameMain::WORLD_SCENCE_LEVEL; }

int menuDepth() { return MenuMgr::exists() ? MenuMgr::Instance().getStackNum() : 0; }

/// The screen in front. The newer screens are panes, which one menu hosts, and a menu of tabs slides pages in over
/// them, as the settings do their account, sharing and about pages: each is a screen of its own, with its own
/// controls, its own share of the steps and its own line in the summary. So is the march dialog that the campaign
/// opens for a level or its boss: the marches of the map, which many ways lead to, would otherwise leave it well
/// trodden and its Select all and March well tried, and random play would turn home from a campaign battle a step
/// after it came to choose the troops.
std::string screenName() {
  if (errorShows()) return "ErrorDialog";
  if (isHome()) return isOnMap() ? "map" : "city";
  const auto top = MenuMgr::exists() ? MenuMgr::Instance().Top() : nullptr;
  if (!top) return "loading";
  if (dynamic_cast<const Views::Common::VistaMenuPanesMenu*>(top.get()))
    if (const auto pane = MenuMgr::Instance().GetCurVistaMenu(); pane && !pane->MenuName.empty()) return pane->MenuName;
  if (const auto* composed = dynamic_cast<const ComposedMenu*>(top.get()))
    if (const Ref<SubMenu> page = composed->GetTopSubMenu()) return nameOf(*page);
  std::string name = nameOf(*top);
  if (name == "MarchMenu" && MenuMgr::Instance().hasMenuByName("CampaignMenu")) name += ".campaign";
  return name;
}

/// Whether the campaign is open to the ruler, and his city has troops at home for its battles, which need no knight.
/// A fresh ruler, or one who sent every troop out, has none: he meets the campaign as chance brings him there.
bool mayFightACampaignBattle() {
  const Hash config = GameMain::getSeed().child("campaign_config");
  if (!config.has("unlock_level") || config["pve_enable"].toInt() == 0 ||
      GameMain::instance().getPlayerLevel() < config["unlock_level"].toInt())
    return false;
  return !Barracks::instance().GetTroopListWithOutZero().empty();
}

}  // namespace drive::roaming
