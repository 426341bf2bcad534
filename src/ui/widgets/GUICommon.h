// The one door from widgets, panes and controllers to the game's services, whose classes they need not know.
#pragma once

#include <functional>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"

namespace vellgard {

// Declared only, because prices are just handed through here; code that reads one needs the full
// type.
struct PaymentElement;

// Each service call goes through `GUICommonJS()`, which creates the implementation on first use
// and throws `std::logic_error` if there is none, so the first call from a screen can be the one
// that fails. A new service needs a pure virtual method in the interface, a forwarder below and an
// override in the implementation, which cannot be created while one is missing.
class GUICommon : public SingletonComponent<GUICommon> {
  VG_CLASS(GUICommon, Component)

  /// All zero stands for no such knight.
  struct KnightInfo {
    int knightId = 0;
    /// The knight's kind.
    int kId = 0;
    int level = 0;
    int starLev = 0;
    std::string showName;
    int cityOrder = 0;
    int generalStatus = 0;
  };

  // A default-made value says that the item is not in the shop; the flag tells this apart from an
  // item that is there at a price of 0.
  struct ShopItem {
    bool isExistInShop = false;
    int originPrice = 0;
    int salePrice = 0;
  };

  using NetListener = std::function<void(bool success, const Hash& answer)>;
  using BuyCallback = std::function<void(int itemId)>;

  /// Implemented by the described class named "GUICommonJSImpl".
  class IGUICommonJS : public engine::Described {
   public:
    // It has no default time: the forwarder fills in 4.5, so an implementation is given a number
    // in either case.
    virtual void ToastMsg(const std::string& msg, float time) = 0;
    virtual void PopMenu(const std::string& menuName) = 0;
    virtual void ForceCompleteCurFte() = 0;
    virtual void RegistNetCallbackListener(const std::string& url, NetListener listener) = 0;
    virtual bool IsFteNotDone(int fteId) = 0;
    virtual void ShowBuildingMenu(int buildingId, int tabIndex) = 0;
    virtual bool CheckHaveBuilding(int buildingId) = 0;
    virtual void BlockGestureInput(float duration) = 0;
    virtual void ChangeGems(int change) = 0;
    virtual bool IsTacticsTroop(int troopId) = 0;
    virtual bool IsSwornTroop(int troopId) = 0;
    virtual Hash GetGameSeed() = 0;
    virtual int GetRubberDuckCoreIsInvisible() = 0;
    virtual std::string GetRubberDuckCoreIcon() = 0;
    virtual std::string GetRubberDuckCoreUrl() = 0;
    virtual Shared<PaymentElement> GetPaymentPrice(const std::string& productId) = 0;
    virtual void AddItem(int itemId, int num) = 0;
    virtual void OpenMyItemMenu() = 0;
    virtual void PushPaymentMenu() = 0;
    virtual KnightInfo GetKnightBaseInfo(int knightId) = 0;
    virtual ShopItem GetShopItemInfo(int itemId) = 0;
    virtual void BuyShopItem(int itemId, int count, BuyCallback buySuccess) = 0;
    virtual void PushCrossWorldEvtMenu() = 0;
    virtual bool GetAltarTreatQueueIsNull() = 0;
  };

  void ToastMsg(const std::string& msg, float time = 4.5f) { GUICommonJS().ToastMsg(msg, time); }
  void PopMenu(const std::string& menuName) { GUICommonJS().PopMenu(menuName); }
  // Defined in the source file, because it also frees the tutorial display, whose header would
  // otherwise be needed here.
  void ForceCompleteCurFte();
  // The listener is moved on and not kept here, and the interface has no call to take it back.
  // What it captures must stay valid for as long as it may be called.
  void RegistNetCallbackListener(const std::string& url, NetListener listener) {
    GUICommonJS().RegistNetCallbackListener(url, std::move(listener));
  }
  bool IsFteNotDone(int fteId) { return GUICommonJS().IsFteNotDone(fteId); }
  void ShowBuildingMenu(int buildingId, int tabIndex) { GUICommonJS().ShowBuildingMenu(buildingId, tabIndex); }
  bool CheckHaveBuilding(int buildingId) { return GUICommonJS().CheckHaveBuilding(buildingId); }
  void BlockGestureInput(float duration) { GUICommonJS().BlockGestureInput(duration); }
  // A change of 0 ends here and does not even create the services; -20 arrives as -20.
  void ChangeGems(int change) {
    if (change != 0) GUICommonJS().ChangeGems(change);
  }
  bool IsTacticsTroop(int troopId) { return GUICommonJS().IsTacticsTroop(troopId); }
  bool IsSwornTroop(int troopId) { return GUICommonJS().IsSwornTroop(troopId); }
  Hash GetGameSeed() { return GUICommonJS().GetGameSeed(); }
  int GetRubberDuckCoreIsInvisible() { return GUICommonJS().GetRubberDuckCoreIsInvisible(); }
  std::string GetRubberDuckCoreIcon() { return GUICommonJS().GetRubberDuckCoreIcon(); }
  std::string GetRubberDuckCoreUrl() { return GUICommonJS().GetRubberDuckCoreUrl(); }
  Shared<PaymentElement> GetPaymentPrice(const std::string& productId) {
    return GUICommonJS().GetPaymentPrice(productId);
  }
  void AddItem(int itemId, int num) { GUICommonJS().AddItem(itemId, num); }
  void OpenMyItemMenu() { GUICommonJS().OpenMyItemMenu(); }
  void PushPaymentMenu() { GUICommonJS().PushPaymentMenu(); }
  KnightInfo GetKnightBaseInfo(int knightId) { return GUICommonJS().GetKnightBaseInfo(knightId); }
  ShopItem GetShopItemInfo(int itemId) { return GUICommonJS().GetShopItemInfo(itemId); }
  void BuyShopItem(int itemId, int count, BuyCallback buySuccess) {
    GUICommonJS().BuyShopItem(itemId, count, std::move(buySuccess));
  }
  void PushCrossWorldEvtMenu() { GUICommonJS().PushCrossWorldEvtMenu(); }
  bool GetAltarTreatQueueIsNull() { return GUICommonJS().GetAltarTreatQueueIsNull(); }

 private:
  // The reference stays good as long as this component lives, since nothing replaces the
  // implementation once it is made.
  IGUICommonJS& GUICommonJS();

  // Empty until the first service call. A failed creation leaves it empty, so the next call tries
  // again.
  std::unique_ptr<IGUICommonJS> mGUICommonJS;
};

}  // namespace vellgard
