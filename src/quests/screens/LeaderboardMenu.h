// The leaderboards: the ladder war, glory, might, might gained and troops killed, a page at a time, with a name search,
// the player's own entry and, on the ladder war's first tab, the deployment of its standing defence.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/HashObject.h"
#include "ui/menus/ComposedMenu.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Button4Page.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/TemplateLook.h"

namespace vellgard {

class ToolBar;
class LeagueBoardLadderWarMarch;

class LeaderboardMenu : public ComposedMenu {
  VG_CLASS(LeaderboardMenu, ComposedMenu)

  /// The board of each type tab.
  enum Board { Might = 1, Killed = 2, Gained = 3, Glory = 4, Ladder = 5 };

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void FollowClock() override;
  void OnPopOver() override;

  void ResetDataSource(int pageIndex);
  /// Reloads the page on screen.
  void ResetDataSource() { ResetDataSource(curIndex); }
  /// The ladder war's model has changed: the capacity bars and the event's time line follow.
  void ladderWarRefresh();
  /// A knight has been picked for the defence.
  void GoTroop();
  /// The defence has changed: the knight and troop rows are rebuilt.
  void RefreshLadderWar();

  std::string CurType() const;
  std::string CurDateType() const;
  const std::vector<int>& tabBoards() const { return toolbarValue; }
  int curPage() const { return curIndex; }

 protected:
  void DrawItem() override;

 private:
  bool onLadderTab() const { return currentBoard() == Ladder; }
  bool onGloryTab() const { return currentBoard() == Glory; }
  int currentBoard() const;
  bool onDeploymentView() const;
  void buildTypeTabs();
  void displaySetting();
  void chooseView();
  void closeInput();
  bool askBeforeSwitch(ToolBar& bar, int index);
  void typeTabChanged();
  void dateTabChanged();
  void troopTabChanged(int index);
  void showPage(const std::vector<Value>& rows, int total, int pagesize, int pageindex, const Hash& answer,
                int requested);
  void backToBoardOnScreen();
  void fillGloryEntry(const Hash& answer);
  void fillLadderEntry(const Hash& answer, int firstRank, int lastRank);
  void showMyNames(const Hash& entry, const char* nameKey);
  void scrollToRow(int myRank, int firstRank, int lastRank);
  void drawGlorySeason();
  void drawLadderTime();
  void drawPrizeState();
  void search();
  void clearSearch();
  void openHelp();
  void OnButtonClaim();
  void RealGetPrize(const Value& prizes);
  bool onlyCrossWorldNotice() const;

  std::vector<int> toolbarValue;
  bool gloryTabFlag = true, ladderWarTabFlag = true;
  std::string keyword;
  std::int64_t endTime = 0;
  int curIndex = 0;
  /// The board whose rows are on screen, with the answer that brought them: a board or page that the realm refuses
  /// hands the screen back to it, so that no tab, head or page number stands over another board's rows.
  struct BoardOnScreen {
    int typeTab = 0, dateTab = 0;
    std::string keyword;
    bool filled = false;
    std::vector<Value> rows;
    int total = 0, pagesize = 0, pageindex = 0, requested = 0;
    Hash answer;
  } onScreen;
  bool switchingForPick = false;
  int tempIndex = 0;
  Color colorProcessingResults, colorNoPrize, colorAlreadyClaimed;
  /// Where the template puts the own row's name, above its alliance's.
  TemplateLook myNameLook;

  Ref<ToolBar> toolBarTypes, toolBarDate, toolBarTroop;
  Ref<ScrollList> leaderList;
  Ref<Input2Page> inputPager;
  Ref<InputText> input_key;
  Ref<Button> btn_x, btn_search, btn_reward, btnHelp;
  Ref<Label> lblLadderWarReward, lblRank, lblAlcAndName, lblMight, userName, lblTips1, lblTips2, lbl_noresult, lblWait,
      myIndex, mylblRank, mylblName, mylblAllianceName, mylblMight, tipsOnLeaderboard, t_name, t_name2,
      lb_ladderWarTimeTxt, lb_ladderWarTime, lvlLess15, listFrame, myFrame, gloryIcon;
  Ref<LeagueBoardLadderWarMarch> leagueBoardLadderWarMarch;
};

}  // namespace vellgard
