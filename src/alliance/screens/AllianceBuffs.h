// The alliance's buffs: two tabs of rows, permanent and temporary, and the page of one buff where the chancellor and
// the vice chancellors raise or activate it with the alliance's points.
#pragma once

#include "alliance/AllianceExtInfo.h"
#include "engine/runtime/Task.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class Button;
class Label;
class NavigatorController;
class ScrollView;
class ToolBar;

/// The dialog of too few points, whose OK leads towards the donations.
void offerDonations(std::string_view textKey, std::function<void()> donate);

using BuffClick = std::function<void(const AllianceExtInfo::Buff&)>;

/// One buff of a tab. A tap on it or its arrow calls `ItemClick` with the buff.
class AllianceBuffItem : public ListItem {
  VG_CLASS(AllianceBuffItem, ListItem)

 public:
  void Init() override;
  void SetRowData(const Value& data) override;
  void SetData(const AllianceExtInfo::Buff& buff);
  void Update() override;
  void FollowClock() override { Update(); }  // it steps only what the clock moves
  void Draw() override;
  void ResetDisplay();
  void Sync() { ResetDisplay(); }
  /// Full, or all that the next level asks for is there.
  static bool IsRequirementsOK(const AllianceBuffInfo& buff, bool fullCounts = true);

  Ref<Label> level, timer, sl_lock, line;
  Ref<Button> btnRight;
  BuffClick ItemClick;

 private:
  AllianceExtInfo::Buff data;
};

/// The buffs of one category, one row each, closed by a line.
class AllianceBuffGroup : public ComposedUIObj {
  VG_CLASS(AllianceBuffGroup, ComposedUIObj)

 public:
  void Init() override;
  void Update() override;
  void Draw() override;
  void SetData(const std::vector<AllianceExtInfo::Buff>& buffs);
  void Sync();

  /// The row template, cloned once for each buff.
  Ref<AllianceBuffItem> buffItem;
  Ref<Label> line;
  BuffClick ItemClick;

 private:
  std::vector<Ref<AllianceBuffItem>> buffItems;
};

class AllianceBuffDetail : public ComposedUIObj {
  VG_CLASS(AllianceBuffDetail, ComposedUIObj)

 public:
  void Init() override;
  void Update() override;
  void FollowClock() override { showTimer(); }
  void Draw() override;
  void setData(const AllianceExtInfo::Buff& buff);
  void confirmAction(const std::string& operation);
  void UpgradeBuff();
  void ActiveBuff();
  void DonateMore();
  /// Plays the level-up effect over the icon; the page shows the buff afresh when it is over.
  void ShowAnimation();
  void ResetDisplay();
  /// Shows the buff afresh, as the realm's latest word left it.
  void Sync() { setData(allianceBuff); }
  void OnPopOver() override;

  Ref<Label> title, icon, level, des, timer, nextlvl, nextlvlDes, reqTip, req1, req2, req3, maxLevelTip, upgradeCost,
      upgradeAuth, activeCost, activeAuth;
  Ref<Button> btnBack, btnUpgrade, btnActive;
  std::function<void()> handleBack;
  /// The effect, from the particle templates; "ringWaiting" when empty.
  std::string particleName;
  /// Where the effect plays, placed in the page as its labels are.
  Rect particlePosition;

 private:
  void destroyEffect();
  engine::Task resetAfter(float seconds);
  int levelUpParticle = -1;
  /// The page's corner on the design screen, as last drawn: the effect plays in screen units.
  Vec2 pageOrigin{};
  Rect particleOnScreen() const {
    return {pageOrigin.x + particlePosition.x, pageOrigin.y + particlePosition.y, particlePosition.width,
            particlePosition.height};
  }
  /// The labels below the activation block, and where the template puts them.
  static const std::vector<Ref<Label> AllianceBuffDetail::*>& movedParts();
  std::vector<float> homeY;
  bool initRequestTips();
  void showTimer();
  /// After an answer that changed the buff: the page again, the rows and a toast.
  void applied();

  AllianceExtInfo::Buff allianceBuff;
};

class Info2_Buffs : public ComposedUIObj {
  VG_CLASS(Info2_Buffs, ComposedUIObj)

 public:
  void Init() override;
  void Update() override;
  void Draw() override;
  /// Opens on the permanent tab, its own page stack given.
  void show(NavigatorController& stack);
  void Sync();
  void indexChangedFunc(int index);
  void pushSubMenu(const AllianceExtInfo::Buff& buff);
  void popSubMenu();
  void clearUIObject(bool keepElement = false) override;

  Ref<ToolBar> toolBar;
  Ref<ScrollView> scroll_view;
  /// The template of a category, cloned for each.
  Ref<AllianceBuffGroup> buffGroup;
  BuffClick ItemClick;
  Ref<Label> lbltip, myPoint, pointTip, allianceIcon;
  Ref<Button> btn_back;
  Ref<AllianceBuffDetail> buffDetail;
  bool showSubMenu = false;

 private:
  NavigatorController* controller = nullptr;
  void addGroups(const AllianceExtInfo::Groups& groups, std::vector<Ref<AllianceBuffGroup>>& into);
  void destroyGroups();

  std::vector<Ref<AllianceBuffGroup>> permanents, temporaries;
};

}  // namespace vellgard
