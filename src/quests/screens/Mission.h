// The quest menu: the recommended quest at the top, the other open quests by category below, and the page of one
// quest slid in over them. Its second tab leads to the campaign.
#pragma once

#include <vector>

#include "quests/Quests.h"
#include "quests/screens/MissionItem.h"
#include "ui/menus/NavigatorController.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {

class MIssionItemObj;

class Mission : public NuvexMenu {
  VG_CLASS(Mission, NuvexMenu)

  static constexpr int QuestTabIndex = 0, PVETabIndex = 1;
  /// Where a done quest's name starts in its row, right of the claim button.
  static constexpr int buttonWidth = 210;

  void Init() override;
  void OnPush(const Value& param) override;
  void OnPop() override;
  void OnPopOver() override;
  void Update() override;
  void FixedUpdate() override;
  bool OnBackButton() override;
  INavigatorController* getmyNavigator() override { return &controller; }

  void resetDataArray();
  /// The list built again from the quests as they are, as after a quest that the realm had claimed already.
  void refreshList();
  void resetDisplayInfor(int questId);
  void pushSubMenu(const MissionItem& item);
  void popSubMenu(bool isBack);
  void checkPVE();
  void updateCurChapter();
  /// The claim sound, after that many seconds.
  static void playClaimMusic(float delay);

 protected:
  void DrawItem() override;

 private:
  void handleClaim();
  void successClaim(int questId);
  void handleClick();
  void indexChangedFunc(int index);
  void showMarks();
  bool isDetailOpen() const { return controller.GetStackSize() > 1; }

  Ref<ToolBar> toolBar;
  Ref<ComposedUIObj> componentRec;
  Ref<ScrollList> scrollList;
  Ref<Label> itemBg, titleBg, finishBg, titleStar, itemTitle, iconWomen, itemGoto, titleRec, itemDivide,
      finishDescription, newChapter, lockPVE;
  Ref<Button> btnClaim, btnGoto;
  Ref<ScrollView> scrollView;
  Ref<MIssionItemObj> missionItemObj;
  /// The pages slide inside it.
  Rect window;
  NavigatorController controller;
  Quests::Categories g_displayQuests;
  const Quests::QuestItem* g_displayRec = nullptr;
  int recommendedId = 0;
  bool hasRecomandQuest = false;
  std::vector<Value> g_listDataArray;
  bool showPVE = true;
  bool drawFrameTile = false;
};

}  // namespace vellgard
