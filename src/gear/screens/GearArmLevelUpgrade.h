// The arm menu's level-up tab: the arm in the panel on top, and below it the arms that may be eaten to level it up.
// The realm's answer plays on the bar slot by slot, and a page tells what opened.
#pragma once

#include <vector>

#include "gear/screens/ArmMenu.h"
#include "gear/screens/GearArmSelect.h"

namespace vellgard {

class ArmPanel;
class GearArmLevelUpgrade;
class ScrollList;

/// What a level-up opened: the new skills and the might gained.
class UpgradeResultPage : public UIObject {
  VG_CLASS(UpgradeResultPage, UIObject)

 public:
  void Init(GearArmLevelUpgrade* page);
  void SetData(const Shared<Arm>& arm, int begin, int end, int might);
  void Update() override;
  void Draw() override;
  void close();
  bool CouldClose() const { return couldClose; }

  Ref<Label> titleBg, desc, mightTxt, might, skillsText;
  Ref<Button> okBtn;
  float alphaSpeed = 2;

 private:
  GearArmLevelUpgrade* parentPage = nullptr;
  float mAlpha = 0, shown = 0;
  bool couldClose = false;
};

class GearArmLevelUpgrade : public ArmTabContent {
  VG_CLASS(GearArmLevelUpgrade, ArmTabContent)

 public:
  void Init() override;
  void OnPush(const Value& param) override;
  void OnInActive() override;
  void Update() override;
  void Draw() override;
  void OnPopOver() override;
  void handleNotification(const std::string& type, const Value& body) override;
  void RefreshOnShow() override;

  /// Shows the arm in the panel and rebuilds the list of material.
  void OnSelect(const Shared<Arm>& arm);
  void OnSelect() override {}
  const Shared<Arm>& TheArm() const { return arm; }
  GearArmSelect& ArmSelect() { return armSelect; }
  void RefreshList(bool resetSelectState) { armSelect.UpdateCurrent(resetSelectState); }
  void UpdateSelectItems(const Shared<Arm>& material);
  bool SelectionFull() const;
  bool Busy() const { return waiting; }
  void SetBusy(bool busy) { waiting = busy; }
  void Expand();
  void Fold();
  void OnUnLockOK(int id, int old, int experence, int curCount, int oldLv);
  void OnUnLockNotOK(const std::string& msg, const std::string& errorCode);
  void ShowResultPage(const Shared<Arm>& arm, int begin, int end, int might);
  void SetEnableScroll(bool enable) { enableScrollTouch = enable; }
  bool IsPlaying() const { return playing; }

  Ref<ArmPanel> armPanel;
  Ref<ScrollList> weaponsView;
  Ref<Button> sequenceButton, sortButton;
  Ref<Label> floating, flash;
  Ref<UpgradeResultPage> resultPage;
  float resultdelay = 0.6f;

 private:
  struct Segment {
    int from = 0, to = 0;
    int flashSlot = -1;  ///< A slot that flashes once the bar has passed its threshold.
  };
  void showCategory();
  void RemoveEatenItems(const std::vector<int>& ids, bool isMax);
  void stepPlayback(float dt);

  Shared<Arm> arm;
  GearArmSelect armSelect;
  GearArmSort armSort;
  std::vector<Segment> segments;
  std::size_t segment = 0;
  float segmentTime = 0, floatTime = -1, resultWait = -1;
  int finalExperence = 0;
  int pendingBegin = 0, pendingEnd = 0, pendingMight = 0;
  bool playing = false, waiting = false, enableScrollTouch = true;
  int flashSlot = -1;
  float flashTime = 0;
};

}  // namespace vellgard
