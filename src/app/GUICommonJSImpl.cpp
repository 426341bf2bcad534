// The game's side of the door through which widgets and panes reach its services. `GUICommon` finds it by name.
#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/Building.h"
#include "core/CoHelper.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "core/ServiceLocator.h"
#include "events/EventCenter.h"
#include "gear/GearManager.h"
#include "gear/GearSysController.h"
#include "items/MyItems.h"
#include "items/Shop.h"
#include "knights/General.h"
#include "knights/GeneralHelper.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"
#include "troops/Barracks.h"
#include "troops/GDS_Troop.h"
#include "tutorial/feature/NewFteMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/GUICommon.h"
#include "ui/widgets/GestureManager.h"

namespace vellgard {
namespace {

/// Null for a type that has no menu.
const char* menuOfBuilding(int type) {
  using namespace Constant::Building;
  constexpr int unusedType = 21;
  // This table is asked before the range test below. The null entries are therefore needed: they
  // keep their types from being given the standard menu when their numbers fall inside the range.
  static const std::map<int, const char*> special{{PALACE, "NewCastleMenu"},
                                                  {GENERALS_QUARTERS, "GeneralMenu"},
                                                  {EMBASSY, "EmbassyMenu"},
                                                  {ACADEMY, "AcademyBuilding"},
                                                  {RALLY_SPOT, "RallyPointBuilding"},
                                                  {BARRACKS, "BarrackMenu"},
                                                  {WATCH_TOWER, "WatchTowerMenu"},
                                                  {WALL, "WallMenu"},
                                                  {MUSEUM, "MuseumBuilding"},
                                                  {REEDMERE_MUSEUM, "MuseumBuilding"},
                                                  {HOLLOWPEAKS_MUSEUM, "MuseumBuilding"},
                                                  {unusedType, nullptr},
                                                  {GUARDIAN, nullptr},
                                                  {GATE_OF_KINGDOM, nullptr}};
  if (const auto found = special.find(type); found != special.end()) return found->second;
  // The smith has a menu of its own only while the gear system exists and is open. Otherwise it
  // goes on to the range test like an ordinary building.
  if (auto* gear = ServiceLocator::GetGearSysController(); type == BLACKSMITH && gear && gear->IsOpenGearSys())
    return "BlackSmithMenu";
  // Relies on the numeric order of the building constants, both ends included. A type numbered
  // outside the range needs an entry in the table above to have a menu.
  return type >= PALACE && type <= HOLLOWPEAKS_HOSPITAL ? "StandardBuilding" : nullptr;
}

// Does nothing for a type without a menu or when that menu is not open.
void PopExistBuildingMenu(int type) {
  const char* name = menuOfBuilding(type);
  if (name && MenuMgr::Instance().hasMenuByName(name)) MenuMgr::Instance().PopMenu(name);
}

// The wait suspends the coroutine and not the thread, so the game runs on while gestures are off.
// The duration is in seconds and taken by value, so the coroutine keeps its own copy across the
// wait.
Task blockGestures(float duration) {
  GestureManager::Instance().SetEnable(false);
  co_await engine::seconds(duration);
  GestureManager::Instance().SetEnable(true);
}

}  // namespace

// The methods look up the service they need at the time of each call and keep no pointer to it.
// Services from the ServiceLocator may be absent, so those are tested for null before use.
class GUICommonJSImpl : public GUICommon::IGUICommonJS {
  VG_CLASS(GUICommonJSImpl, engine::Described)

 public:
  void ToastMsg(const std::string& msg, float time) override { MenuMgr::Instance().PushMessage(msg, time); }
  void PopMenu(const std::string& menuName) override { MenuMgr::Instance().PopMenu(menuName); }
  void PushPaymentMenu() override { MenuMgr::Instance().PushPaymentMenu(); }
  // Opens nothing directly; it asks the event centre for the event list.
  void PushCrossWorldEvtMenu() override { EventCenter::getInstance().reqGetEventList(true); }
  void BlockGestureInput(float duration) override { CoHelper::Instance().StartCo(blockGestures(duration)); }
  Hash GetGameSeed() override { return GameMain::getSeed(); }
  bool IsTacticsTroop(int troopId) override { return GDS_Troop::instance().IsTactics(troopId); }
  bool IsSwornTroop(int troopId) override { return GDS_Troop::instance().IsSworn(troopId); }
  bool GetAltarTreatQueueIsNull() override { return Barracks::instance().isTreatQueueEmpty(); }
  void AddItem(int itemId, int num) override { MyItems::instance().AddItem(itemId, num); }
  int GetRubberDuckCoreIsInvisible() override { return Payment::instance().rubberIsInvisible(); }
  std::string GetRubberDuckCoreIcon() override { return Payment::instance().rubberIcon(); }
  std::string GetRubberDuckCoreUrl() override { return Payment::instance().rubberUrl(); }
  Shared<PaymentElement> GetPaymentPrice(const std::string& productId) override {
    return Payment::instance().getPaymentInfoByProductId(productId);
  }

  // The listener is moved on to LoomNet, so nothing of it is kept here.
  void RegistNetCallbackListener(const std::string& url, GUICommon::NetListener listener) override {
    LoomNet::RegistNetCallbackListener(url, std::move(listener));
  }

  void ForceCompleteCurFte() override {
    auto* tutorials = ServiceLocator::GetNewFteMgr();
    // Without a manager the current tutorial is null as well, so this one test guards both
    // pointers. With no tutorial running, the call has no effect.
    if (NewFte* current = tutorials ? tutorials->GetCurrentFte() : nullptr) tutorials->OnFteDone(*current);
  }

  bool IsFteNotDone(int fteId) override {
    auto* tutorials = ServiceLocator::GetNewFteMgr();
    // Without a manager the answer is false, so a caller sees the tutorial as done and does not
    // wait for it.
    return tutorials && tutorials->IsInDoingList(fteId);
  }

  // A position of -1 means that the city has no building of this type.
  bool CheckHaveBuilding(int type) override { return Building::instance().getPositionForType(type) != -1; }

  // A type that is not built is ignored. For the others, a menu already open is closed before the
  // new one opens, so the same menu is not stacked twice and the requested tab is the one shown.
  void ShowBuildingMenu(int type, int tabIndex) override {
    if (!CheckHaveBuilding(type)) return;
    PopExistBuildingMenu(type);
    Building& buildings = Building::instance();
    buildings.openStandardBuilding(type, buildings.getPositionForType(type), "default_transition", tabIndex);
  }

  void ChangeGems(int change) override {
    // A change of -5 becomes a subtraction of 5. The sign is turned in double because the lowest
    // int, -2,147,483,648, has no positive counterpart in int; saturate then brings it to
    // 2,147,483,647. Zero takes the other branch and adds nothing.
    if (change < 0)
      Payment::instance().SubtractGems(engine::saturate<int>(-double(change)));
    else
      Payment::instance().AddGems(change);
  }

  void OpenMyItemMenu() override {
    // The main screen is switched in first, so the inventory pushed next lies on top of it.
    MenuMgr::Instance().SwitchMenu("MainChrom", {}, "trans_pop");
    MenuMgr::Instance().PushMenu("InventoryMenu", Hash{{"selectedTab", 2}, {"selectedList", 4}});
  }

  GUICommon::KnightInfo GetKnightBaseInfo(int knightId) override {
    const auto knight = GearManager::Instance().GearKnights().GetKnight(knightId);
    // An unknown knight gives a KnightInfo with its default values, so callers get no error and
    // should check the id they receive.
    if (!knight) return {};
    // Worked out once, since both the shown name and the cityOrder field need it.
    const int cityOrder = GameMain::instance().getCityOrderWithCityId(knight->CityID());
    return {.knightId = knightId,
            .kId = Global::INT32(knight->Name()),
            .level = knight->Level(),
            .starLev = knight->Degree(),
            .showName = GeneralHelper::getKnightShowName(knight->Name(), cityOrder, Datas::Instance().getRaceId()),
            .cityOrder = cityOrder,
            .generalStatus = General::instance().getGeneralStatus(knight->CityID(), knightId)};
  }

  GUICommon::ShopItem GetShopItemInfo(int itemId) override {
    Shop& shop = Shop::instance();
    // The fields are filled by position, so this order must match the declaration of ShopItem. The
    // price asked for with false is the one that BuyShopItem charges.
    return {shop.IsItemExistInShop(itemId), shop.getPriceOfItem(itemId, true), shop.getPriceOfItem(itemId, false)};
  }

  void BuyShopItem(int itemId, int count, GUICommon::BuyCallback buySuccess) override {
    // Multiplied in double so that a large count cannot overflow: 300 gems times 5 gives 1,500,
    // while 50,000 times 50,000 is capped at 2,147,483,647.
    const int cost = engine::saturate<int>(double(Shop::instance().getPriceOfItem(itemId, false)) * count);
    // Too few gems end the purchase before any request is sent, and buySuccess is not called.
    if (!Payment::instance().CheckGems(cost)) return;
    // Gems and items change only once the answer is in. The lambda captures by copy because this
    // method has returned by then, and the cost stays the one checked above even if the shop's
    // price changes meanwhile.
    LoomNet::BuyInventory(itemId, count, [=](const Hash&) {
      Payment::instance().SubtractGems(cost, true);
      MyItems::instance().AddItem(itemId, count);
      // The caller may pass an empty callback. It runs last, so it already sees the new gem and
      // item counts.
      if (buySuccess) buySuccess(itemId);
    });
  }
};

VG_DESCRIBE(GUICommonJSImpl) {}

}  // namespace vellgard
