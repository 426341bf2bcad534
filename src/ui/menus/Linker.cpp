/*
 * Finds the action for a kind of link and runs it when the link is tapped or followed without a
 * button. One table in openerOf maps each kind to a plain function and to the followers that may
 * use it; setInnerLinker stores the result in InnerClick, while DefaultActionHandler calls it at
 * once. Click prefers the button's own OnClick to InnerClick. The functions above the table check
 * what their screen needs before they push it, and tell the player when it cannot be opened.
 */
#include "ui/menus/Linker.h"

#include "account/PlayerSetting.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/Building.h"
#include "events/EventCenter.h"
#include "hud/MainChrom.h"
#include "minigames/wheel/WheelGameDataProvider.h"
#include "net/http/URLManager.h"
#include "pve/PVEChapter.h"
#include "pve/PVEManager.h"
#include "pve/StoryNode.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/sound/SoundMgr.h"

namespace vellgard {
namespace {

constexpr int kShopTab = 0;
constexpr int kInventoryTab = 2;
constexpr int kMiscList = 0;
constexpr int kResourceList = 3;
constexpr int kChestList = 4;

MainChrom& hud() { return *MenuMgr::Instance().mainChrom; }

// Returns void, so a caller can refuse and leave in one return statement.
void refuse(std::string_view key) { ErrorMgr::instance().PushError("", Datas::getArString(key)); }

void openInventory(int tab, std::optional<int> list = {}) {
  const Hash page{{"selectedTab", tab}};
  if (list) page.set("selectedList", *list);
  MenuMgr::Instance().PushMenu("InventoryMenu", page);
}

/// A link answers its tap even when this version lacks the screen that it leads to.
bool canOpen(const std::string& menu) {
  // The template is looked up before GetMenu is asked for the menu, which lets a missing screen
  // and one that fails to load get different answers. On false the caller has nothing more to
  // report.
  MenuMgr& menus = MenuMgr::Instance();
  if (!menus.hasTemplate(menu)) {
    menus.RefuseMissing(menu);
    return false;
  }
  // A template that is listed but does not load has been reported by the loading.
  if (menus.GetMenu(menu)) return true;
  menus.SayCannotOpen();
  return false;
}

Ref<PlayerSetting> openSettings() {
  if (!canOpen("PlayerSetting")) return nullptr;
  // The switch comes first, and the menu is then fetched to be worked on. Callers must test the
  // result, which is null when the screen cannot be opened.
  MenuMgr::Instance().SwitchMenu("PlayerSetting", {}, "trans_pop");
  return MenuMgr::Instance().GetMenu("PlayerSetting").as<PlayerSetting>();
}

void OpenTorvaneId() {
  if (const auto settings = openSettings()) settings->OpenTorvaneId();
}

void OpenHelp() {
  if (const auto settings = openSettings()) settings->SwitchToHelp();
}

void OpenSiegeTower() {
  constexpr int kMuseum = 20;
  constexpr int kExchangeTab = 2;
  auto& buildings = Building::instance();
  // The building is checked before the screen, so a player without one is told to build it. The
  // lookup of its position below relies on this check.
  if (!buildings.hasBuildingbyType(GameMain::instance().getCurCityId(), kMuseum))
    return refuse("MessagesModal.BuildMuseum");
  if (!canOpen("MuseumBuilding")) return;
  const auto museum = buildings.buildingInfo(buildings.getPositionForType(kMuseum), kMuseum);
  MenuMgr::Instance().PushMenu("MuseumBuilding", Hash{{"toolbarIndex", kExchangeTab}, {"infor", museum}});
}

void OpenWheelGame() {
  if (!WheelGameDataProvider::GetInstance().IsWheelGameEnabled()) return refuse("Error.err_3506");
  auto& game = GameMain::instance();
  // The wheel opens over the city: from a world level the city level is loaded before the menu is
  // pushed.
  if (GameMain::IsWorldLevel(game.getScenceLevel())) game.loadLevel(GameMain::CITY_SCENCE_LEVEL);
  MenuMgr::Instance().PushMenu("WheelGameMenu");
}

void openPeriodChapter(const Shared<PVEChapter>& chapter) {
  // Runs as the callback of RetrieveTimePeriodChapter, and a null chapter means there is none to
  // open.
  if (!chapter) return refuse("Error.err_3506");
  auto& menus = MenuMgr::Instance();
  menus.PushMenu("PVEMapMenu", chapter, "trans_horiz");
  // The map is already on the stack here, so the story lies on top of it and closing the story
  // uncovers the map. Low-end devices, chapters without a narrative and players past the first
  // level get the map alone.
  if (Datas::Instance().getDeviceInfo().LowendDevices() || !chapter->narrative || chapter->HasPassedFirstLevel())
    return;
  const Hash story{{"narratives", chapter->narrative},
                   {"NodeType", Hash{{"NodeType", static_cast<int>(StoryNodeType::periodChapter)}}},
                   {"param", Hash{{"Id", chapter->Id}}}};
  menus.PushMenu("StoryMenu", story, "trans_immediate");
}

}  // namespace

VG_DESCRIBE(Linker) { VG_FIELDS(url); }

VG_DESCRIBE(LinkButton) {}

// Only this constructor sets the link style. The one that takes a Follower leaves mystyle alone,
// which is how LinkButton keeps the look of a button.
Linker::Linker() { mystyle = themeStyle("linkCenter"); }

// The result is an empty function when the kind is unknown or not open to this follower, so
// callers must test it before the call. Names must match exactly, including case.
std::function<void()> Linker::openerOf(std::string_view kind, Follower follower) {
  struct Kind {
    std::string_view name;
    int followers;
    void (*open)();
  };
  constexpr int kByAll = kByLinker | kByButton | kByDefault;
  static constexpr Kind kKinds[] = {
      {"shop", kByAll, [] { openInventory(kShopTab); }},
      {"inventory", kByAll, [] { openInventory(kInventoryTab); }},
      {"alliance", kByAll, [] { hud().openAlliance(); }},
      {"quest", kByAll, [] { hud().OpenMission(); }},
      {"getGems", kByAll, [] { hud().OpenPayment(); }},
      {"torvaneID", kByAll, OpenTorvaneId},
      {"help", kByAll, OpenHelp},
      {"shop_misc", kByLinker, [] { openInventory(kShopTab, kMiscList); }},
      {"shop_res", kByLinker, [] { openInventory(kShopTab, kResourceList); }},
      {"shop_chest", kByLinker, [] { openInventory(kShopTab, kChestList); }},
      {"payment", kByLinker, [] { MenuMgr::Instance().PushPaymentMenu(); }},
      {"Community", kByButton,
       [] {
         if (canOpen("CommunityMenu")) MenuMgr::Instance().PushMenu("CommunityMenu");
       }},
      {"share", kByDefault, [] { hud().OpenShare(); }},
      {"EventCenter", kByDefault, [] { EventCenter::getInstance().reqGetEventList(false); }},
      {"roundtower", kByDefault, OpenSiegeTower},
      {"WheelGame", kByDefault, OpenWheelGame},
      {"TimePeriod", kByDefault, [] { PVEManager::instance().RetrieveTimePeriodChapter(openPeriodChapter); }},
  };
  const auto* found = std::ranges::find(kKinds, kind, &Kind::name);
  // The followers are bits: shop_res has 1, so a default follower with 4 gets 1 & 4 = 0 and no
  // action. A null function pointer turns into an empty std::function.
  return found != std::end(kKinds) && (found->followers & follower) ? found->open : nullptr;
}

void Linker::DefaultActionHandler(std::string_view operationType) {
  if (const auto open = openerOf(operationType, kByDefault)) open();
}

void Linker::setUrlLinker(std::string caption, std::string address) {
  txt = std::move(caption);
  url = std::move(address);
  linkerType = "url";
  // The address is read at the tap, so a later change of url is followed. The action holds this
  // link's pointer and must not be copied into another link.
  InnerClick = [this] { OpenURL(); };
  if (follower == kByLinker) autoSize();
}

void Linker::setInnerLinker(std::string caption, std::string kind, bool fitCaption) {
  txt = std::move(caption);
  linkerType = std::move(kind);
  if (auto open = openerOf(linkerType, follower)) InnerClick = std::move(open);
  if (fitCaption) autoSize();
}

void Linker::autoSize() {
  applyFont();
  const Vec2 caption = mystyle.measure(txt);
  // A caption measured as 100 by 20 gives a button of 130 by 70.
  rect.width = caption.x + 30;
  rect.height = caption.y + 50;
}

void Linker::OpenURL() const {
  if (!url.empty()) URLManager::OpenURL(url);
}

void Linker::Click(const Value&) {
  SoundMgr::instance().PlayEffect("on_tap");
  // InnerClick is run from a copy, so an action that gives this link a new one does not destroy
  // the function that is still running.
  if (OnClick)
    OnClick(clickParam);
  else if (const auto open = InnerClick)
    open();
}

}  // namespace vellgard
