// The arm menu's level-up tab: the arm in the panel on top, and below it the arms that may be eaten to level it up.
// The realm's answer plays on the bar slot by slot, and a page tells what opened.
#pragma once

#include <array>
#include <vector>

#include "gear/screens/ArmMenu.h"
#include "gear/screens/GearArmSelect.h"
#include "gear_views/GearArmTip.h"
#include "ui/animation/AnimatedLabels.h"
#include "ui/animation/Screenplays.h"
#include "ui/widgets/TemplateLook.h"

namespace vellgard {

class ArcSelectControl;
class ArmPanel;
class GearArmLevelUpgrade;
class GearInformationTip;
class GearScrollViewItem;
class GearSkillItem;
class ScrollList;
class ScrollView;

/// What a level-up opened: the new skills and the might gained.
class UpgradeResultPage : public UIObject {
  VG_CLASS(UpgradeResultPage, UIObject)

 public:
  void Init(GearArmLevelUpgrade* page);
  void SetData(const Shared<Arm>& arm, int begin, int end, int might);
  void Update() override;
  void Draw() override;
  /// Opens the page, which may be closed once it has opened and stood for a while.
  void StartAnim();
  void close();
  bool CouldClose() const { return couldClose; }

  /// Dims the tab about the page, in the tab's coordinates.
  Ref<Label> shade;
  Ref<Label> frame, titleBg, desc, mightTxt, might, scrollBg;
  Ref<ScrollView> scrollView;
  Ref<GearSkillItem> skillItem;
  Ref<Button> okBtn;
  float alphaSpeed = 2;

 private:
  /// Ends the page under the skills shown, `rowsHeight` tall, when they do not fill the list's room.
  void endUnderSkills(float rowsHeight);

  /// The page and what it holds below the list's top, as laid out.
  TemplateLook pageLook, frameLook, scrollBgLook, scrollViewLook, mightTxtLook, mightLook, okBtnLook;
  GearArmLevelUpgrade* parentPage = nullptr;
  Shared<Arm> mArm;
  int mStart = 0, mEnd = 0, mMight = 0;
  float mAlpha = 0;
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
  /// The back key closes an open arm tip, as its cross does, before it may leave the menu.
  bool OnBackButton() override;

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
  /// 0 shrinking, 1 growing, 2 small, 3 grown.
  int ShowState() const { return mShowState; }
  void OnUnLockOK(int id, int old, int experence, int curCount, int oldLv);
  void OnUnLockNotOK(const std::string& msg, const std::string& errorCode);
  /// After a refusal: the arm's experience and level, and which of the chosen material is left, as the realm holds
  /// them.
  void ReadArmAgain();
  void ShowResultPage(const Shared<Arm>& arm, int begin, int end, int might);
  void SetEnableScroll(bool enable) { enableScrollTouch = enable; }
  bool IsPlaying() const { return isComposedAnimated; }
  /// A row of the list was tapped: its tip opens, closes, or shows the row's arm instead.
  void CheckShowTip(GearScrollViewItem* row);
  bool IsShowTip() const;
  bool HideTip();
  /// The slots that the last level-up opened.
  const std::array<bool, 4>& ActivePositions() const { return activePosState; }

  Ref<ArmPanel> armPanel;
  Ref<ScrollList> weaponsView;
  /// `skillButton` opens the help on levelling up.
  Ref<Button> sequenceButton, sortButton, skillButton;
  Ref<Label> floating, scrollBackground;
  /// `flash` is the pattern of the glow that each slot shows as the bar reaches it; `bonus` glows over the stars.
  Ref<FlashLabel> flash, flashhilight, bonus;
  Ref<GearInformationTip> tip;
  /// The arc of categories that the category button opens.
  Ref<ArcSelectControl> arcSelectControl;
  Ref<UpgradeResultPage> resultPage;
  /// Optional frame of the list: its two lower edges and a mask over it.
  Ref<Label> bottomleftEdge, bottomrightEdge, maskForRenderTex;
  /// How far the list grows upwards while material is being chosen; its tiles then show their select buttons.
  float OffsetY = 0;
  float resultdelay = 0.6f;
  /// The glow of the opened slots starts at this strength after a level-up, and pulses from there.
  float Testinit = 0.35f;
  /// Lights every slot, to lay the glow out.
  bool TestSwitch = false;

 private:
  /// A part of the playback: the bar filling from one figure to another, or a slot's glow once it has been reached.
  struct Segment {
    int from = 0, to = 0;
    int flashSlot = -1;
  };
  void showCategory();
  void RemoveEatenItems(const std::vector<int>& ids, bool isMax);
  void stepPlayback(float dt);
  void OnComposedBegin();
  void OnComposedFinish();
  void OnBeginFlash(int slot);
  void FlashFinish(int slot);
  void StartResultPageAnim();
  void ShowTip(GearScrollViewItem* row);
  void ChangeTip(GearScrollViewItem* row);
  void Hilighten();
  void Darken();
  void DrawFlash();
  void stepListArea();
  /// The list area grown upwards by this share of `OffsetY`.
  void layoutListArea(float scale);

  Shared<Arm> arm;
  /// The arm that the other tabs moved to meanwhile, which this tab takes up when it shows again.
  Shared<Arm> movedTo;
  int listenerId = 0;
  GearArmSelect armSelect;
  GearArmSort armSort;
  GearArmTip gearTip;
  Ref<GearScrollViewItem> tipItem, showItem;
  std::vector<Ref<FlashLabel>> flashes;
  std::vector<Segment> progressScreenplay;
  std::size_t segment = 0;
  float segmentTime = 0, floatTime = -1;
  int finalExperence = 0;
  int pendingBegin = 0, pendingEnd = 0, pendingMight = 0;
  bool isComposedAnimated = false, isLevelupTip = false, waiting = false, enableScrollTouch = true,
       resultPending = false;
  /// The slot whose glow plays, which holds the bar meanwhile.
  int flashindex = -1;
  std::array<bool, 4> activePosState{};
  float hilightRate = 0;
  int hilightDir = 1;
  /// The list area grows while material is chosen, and shrinks back to its place in the template.
  ArcInScreenplay ItemInScreenplay;
  ArcOutScreenplay ItemOutScreenplay;
  int mShowState = 2;
  Rect scrollBasePos{}, scrollBgBasePos{};
  Vec2 sortBtnBasePos{}, edgeBasePos{};
  float sequenceBaseY = 0, skillBtnBaseY = 0, maskBaseY = 0;
};

}  // namespace vellgard
