// The campaign's boards: on the whole campaign the league with the player's tier, the top of the world and the
// alliance; on the map in view its top and its alliance. A page of rows at a time.
#pragma once

#include "pve/PVELeaderBoard.h"
#include "ui/menus/ComposedMenu.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Button4Page.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ListItem.h"
#include "ui/widgets/ScrollList.h"
#include "ui/widgets/TemplateLook.h"
#include "ui/widgets/ToggleButton.h"

namespace vellgard {

class ToolBar;

/// A row of a board: the place, the name and the score; the player's own in orange.
class BoardItem : public FullClickItem {
  VG_CLASS(BoardItem, FullClickItem)

  static inline bool bStepLine = false;
  static constexpr const char* kBackWhite = "Textures/UI/PVE/Pve_White";
  static constexpr const char* kBackCur = "Textures/UI/PVE/Pve_Orange";

  Ref<Label> lblRank, lblName, lbScore, lblBack;

  void Init() override;
  void SetRowData(const Value& data) override;
  void Draw() override;
  void onItemClick();
  bool isCurrent() const { return bCur; }

 private:
  void setBackground();

  RankItem row;
  bool bCur = false;
};

class LeagueBoardMenu : public ComposedMenu {
  VG_CLASS(LeagueBoardMenu, ComposedMenu)

  /// The tier bar: none, the current and next tier, the best tier, no tier yet.
  enum GotoBar { NoBar = 1, CurAndNext = 2, Highest = 4, NoTier = 5 };

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void OnPopOver() override;

  void IndexChanged(int index);
  void ResetDataSource(int pageIndex);
  void OnBoardAnswer(const PVELeaderBoard::Rows& rows, int total, int pageSize, int pageIndex);
  void ChangeGotoBar();
  void ResetListPos(int state);
  void handleClickGoto();
  void CloseMenu();

  /// The board asked for: "league", "world" or "alliance".
  std::string boardType() const;
  int barState() const { return gotoState; }
  int pageSize() const { return pageSize_; }
  int curPage() const { return curPage_; }
  bool onMap() const { return bMap; }

 protected:
  void DrawItem() override;

 private:
  void buttonChangedFunc(ToggleButton& button);
  void buttonMapChangedFunc(ToggleButton& button);
  void ResetRadioBtn();
  bool leagueSelected() const { return !bMap && btn_group.getSelectedButton().get() == btnLeague.get(); }
  void showTier(const RankConfig& tier, const Ref<Label>& icon, const Ref<Label>& desc, const Ref<Label>& level);

  Ref<ToolBar> listBar;
  Ref<ToggleButton> btnLeague, btnTop, btnAlliance, btnTopMap, btnAllianceMap;
  Ref<Label> itemBack, labelGotoLine, curItemTitle, curItemIcon, curItemDesc, curItemLevel, nextItemTitle, nextItemIcon,
      nextItemDesc, nextItemLevel, listTitle, titleRank, titleName, titleScore, noRows;
  Ref<Button> btnGoto;
  Ref<ScrollList> rankList;
  Ref<Input2Page> inputPager;
  /// Where the list's heads and rows stand without the tier bar and with it.
  float listTopPlain = 250, listTopBar = 392;

  RadioGroup btn_group, btn_groupMap;
  int curScore = -1;
  RankConfig curItem, nextItem;
  std::string curMapID = "0", curPlayerAID = "0";
  bool bMap = false, bMaxTier = false, bFirstPVE = false;
  int pageSize_ = 14, curPage_ = 0;
  bool waitResponse = false;
  bool isElitePVE = false, isEpicPVE = false;
  int gotoState = NoBar;
  /// Where the tier bar's title stands, and how it is written, while the bar shows tiers.
  TemplateLook titleLook;
};

}  // namespace vellgard
