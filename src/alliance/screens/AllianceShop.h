// The alliance shop, where members spend their loyalty points once the alliance has bought it, and the pop-up that
// explains the points and claims those that the allies' purchases brought.
#pragma once

#include "core/HashObject.h"
#include "ui/menus/PopMenu.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/IEventHandler.h"

namespace vellgard {

class Button;
class Label;
class NavigatorController;
class ScrollList;

class Info2_Shop : public ComposedUIObj, public IEventHandler {
  VG_CLASS(Info2_Shop, ComposedUIObj)

 public:
  void Init() override;
  void Update() override;
  void FollowClock() override;
  void Draw() override;
  /// The list is asked for only while the shop is open.
  void show(NavigatorController& stack, bool enabled);
  void HandleItemAction(const std::string& action, const Value& data) override;
  void DonateMore();
  void clearUIObject(bool keepElement = false) override;

  Ref<ScrollList> shopList;
  Ref<Label> lbltip, myPoint, pointTip, allianceIcon;
  Ref<Button> btn_back;

 private:
  void request();
  void listed(const Hash& answer);

  NavigatorController* controller = nullptr;
  Rect headline;
  Style headlineStyle;
  std::int64_t restTime = 0;
  bool enabled = false;
};

class ClaimAlliancePointPop : public PopMenu {
  VG_CLASS(ClaimAlliancePointPop, PopMenu)

 public:
  void Init() override;
  void OnPush(const Value& param) override;
  void ResetDisplay();
  void ClaimAlliancePoint();
  void AutoLayout(float start);

  Ref<Label> myTip, myDes, allianceTip, allianceDes, friendTip, friendDes, history, history2, currentAp,
      currentApForClaim, currentApForClaimTip;
  Ref<Label> myTipIcon, allianceTipIcon, friendTipIcon, historyIcon, history2Icon, alliancePointIcon;
  Ref<Button> btnClaim;
  float startY = 100;
};

}  // namespace vellgard
