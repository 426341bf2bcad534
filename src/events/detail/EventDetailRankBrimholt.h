// The ranking of the two-race event: the two peoples' totals with a trophy on the winner's side and a chest that
// shows the winners' prize, and, on the other tab, the personal ranking inside either people.
#pragma once

#include <vector>

#include "core/HashObject.h"
#include "events/EventCenterData.h"
#include "events/detail/EventUIObjectMgr.h"
#include "ui/widgets/ComposedUIObj.h"

namespace vellgard {

class Input2Page;
class ListItem;
class RotateUI;
class ScrollList;
class ToolBar;

class EventDetailRankBrimholt : public ComposedUIObj, public IEventDataUpdateDelegate {
  VG_CLASS(EventDetailRankBrimholt, ComposedUIObj)

 public:
  enum class View { Races, Personal };

  void Init() override;
  void Update() override;
  void Draw() override;
  void OnClear() override;
  void onDataUpdatedDelegate(int eventId) override;
  void setPage(int cur, int total);
  static bool CheckHasPrize(int rewardType);
  View view() const { return shownView; }

  Ref<ToolBar> toolBar, toolBarPerson;
  Ref<Label> line, bgMyRankMsg, bgRankList, bgRankTitle, l_ClickTip, titleRank, titleName, titleScore, titleWorld,
      splitLine1, splitLine2, splitLine3, titleSeriesPoint, tipsOnLeaderboard, myRank, myName, myScore, mySeriesPoint,
      bgFlag, krubhalPic, ossiriPic, vsPic, trophyPic, krubhalScore, ossiriScore;
  Ref<ScrollList> winRankList, loseRankList;
  Ref<ListItem> rankItem;
  Ref<Input2Page> ec_Btn4Page;
  Ref<Button> btnChest;
  Ref<RotateUI> chestAnimation;
  eventCenter::EventRecord eventData;
  int winMark = 0, loseMark = 1;

 private:
  void Refresh();
  void mainTabChanged(int index);
  void personTabChanged(int index);
  /// Shows the winners' list or the losers', and pages it.
  void showList(bool winners);
  void openChest();
  std::vector<UIObject*> widgetsOf(View which) const;

  Hash m_detailInfo;
  View shownView = View::Races;
};

}  // namespace vellgard
