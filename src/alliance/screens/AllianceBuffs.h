// The alliance's buffs: two tabs of rows, permanent and temporary, and the page of one buff where the chancellor and
// the vice chancellors raise or activate it with the alliance's points.
#pragma once

#include "alliance/AllianceExtInfo.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/IEventHandler.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class Button;
class Label;
class NavigatorController;
class ScrollList;
class ToolBar;

/// The dialog of too few points, whose OK leads towards the donations.
void offerDonations(std::string_view textKey, std::function<void()> donate);

/// One buff of a tab. Its data is an `AllianceExtInfo::Buff`; a tap reports "alliance_buff" with it.
class AllianceBuffItem : public ListItem {
  VG_CLASS(AllianceBuffItem, ListItem)

 public:
  void Init() override;
  void SetRowData(const Value& data) override;
  void Update() override;
  void Draw() override;
  void ResetDisplay();
  void Sync() { ResetDisplay(); }
  /// Full, or all that the next level asks for is there.
  static bool IsRequirementsOK(const AllianceBuffInfo& buff, bool fullCounts = true);

  Ref<Label> level, timer, sl_lock, line;
  Ref<Button> btnRight;

 private:
  AllianceExtInfo::Buff data;
};

class AllianceBuffDetail : public ComposedUIObj {
  VG_CLASS(AllianceBuffDetail, ComposedUIObj)

 public:
  void Init() override;
  void Update() override;
  void Draw() override;
  void setData(const AllianceExtInfo::Buff& buff);
  void confirmAction(const std::string& operation);
  void UpgradeBuff();
  void ActiveBuff();
  void DonateMore();

  Ref<Label> title, icon, level, des, timer, nextlvl, nextlvlDes, reqTip, req1, req2, req3, maxLevelTip, upgradeCost,
      upgradeAuth, activeCost, activeAuth;
  Ref<Button> btnBack, btnUpgrade, btnActive;
  std::function<void()> handleBack;

 private:
  /// The labels below the activation block, and where the template puts them.
  static const std::vector<Ref<Label> AllianceBuffDetail::*>& movedParts();
  std::vector<float> homeY;
  bool initRequestTips();
  void showTimer();
  /// After an answer that changed the buff: the page again, the rows and a toast.
  void applied();

  AllianceExtInfo::Buff allianceBuff;
};

class Info2_Buffs : public ComposedUIObj, public IEventHandler {
  VG_CLASS(Info2_Buffs, ComposedUIObj)

 public:
  void Init() override;
  void Update() override;
  void Draw() override;
  void HandleItemAction(const std::string& action, const Value& data) override;
  /// Opens on the permanent tab, its own page stack given.
  void show(NavigatorController& stack);
  void Sync();
  void indexChangedFunc(int index);
  void pushSubMenu(const AllianceExtInfo::Buff& buff);
  void popSubMenu();
  void clearUIObject(bool keepElement = false) override;

  Ref<ToolBar> toolBar;
  Ref<ScrollList> scroll_list;
  Ref<Label> lbltip, myPoint, pointTip, allianceIcon;
  Ref<Button> btn_back;
  Ref<AllianceBuffDetail> buffDetail;
  bool showSubMenu = false;

 private:
  NavigatorController* controller = nullptr;
  std::vector<AllianceExtInfo::Buff> permanents, temporaries;
};

}  // namespace vellgard
