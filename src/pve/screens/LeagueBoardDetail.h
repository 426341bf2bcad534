// The league's tiers from the best to the beginners, each telling the player where he stands to it.
#pragma once

#include "pve/PVELeaderBoard.h"
#include "ui/menus/ComposedMenu.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ListItem.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {

class BoardDetailItem : public FullClickItem {
  VG_CLASS(BoardDetailItem, FullClickItem)

  Ref<Label> lbIcon, lblName, lbScore, lblBack, lblLevel1, lblLevel2, lblLevel3, lblCur;

  /// What the player reads of a tier: that he holds it, has passed it, how far it lies, or that it is the first.
  static std::string standing(const RankConfig& step, const RankConfig& mine, int myRank, int steps);

  void SetRowData(const Value& data) override;
  void Draw() override;
  bool isCurrent() const { return bCurrent; }

 private:
  bool bCurrent = false, bHigh = false, bBegining = false;
  Picture iconTex;
  std::string nameStr, nameScore;
};

class LeagueBoardDetail : public ComposedMenu {
  VG_CLASS(LeagueBoardDetail, ComposedMenu)

  /// One row per tier: a run of steps of one name is the run's last step.
  static std::vector<RankConfig> tierRows(const std::vector<RankConfig>& steps);

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void OnPopOver() override;
  void SetListData();
  int score() const { return curScore; }

 protected:
  void DrawItem() override;

 private:
  Ref<ScrollList> pveTierList;
  Ref<Button> btnBack;
  int curScore = -1;
  std::vector<RankConfig> viewRank;
};

}  // namespace vellgard
