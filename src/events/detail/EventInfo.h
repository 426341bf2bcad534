// The classic view of one event on a single page: its name, description and icon, a countdown by its time window,
// the state of its prize with the claim, the boss's place while it runs, and its paged ranking with the player's line.
#pragma once

#include <cstdint>
#include <vector>

#include "core/HashObject.h"
#include "ui/widgets/ComposedUIObj.h"

namespace vellgard {

class Input2Page;
class ListItem;
class NavigatorController;
class ScrollList;

class EventInfo : public ComposedUIObj {
  VG_CLASS(EventInfo, ComposedUIObj)

 public:
  void Init(NavigatorController* navigator);
  void resetNC(NavigatorController* navigator) { nc = navigator; }
  void showDetailInfo(const Hash& entry, const Hash& detail, const std::vector<Hash>* firstRankPage);
  void setPage(int cur, int total);
  void setRankList(int cur, int total, const std::vector<Hash>* rows);
  void Clear();
  void setAllComponentVisible(bool visible);
  void setRankComponentVisible(bool visible);
  void Update() override;
  void FollowClock() override;
  void Draw() override;
  void buttonHandler(const Value& clickParam);

  Ref<Button> btn_Prize, btn_Help;
  Ref<Label> eventName, eventTime, timeDescription, Eventdescription, coordinate, icon, l_Line, l_ClickTip, bgRankList,
      bgRankTitle, titleRank, titleName, titleScore, tipsOnLeaderboard, myRank, myName, myScore, bgMyRankMsg, bgFlag;
  Ref<ScrollList> rankList;
  Ref<ListItem> rankItem;
  Ref<Input2Page> ec_Btn4Page;

 private:
  void showStage();
  std::vector<UIObject*> rankParts() const;
  void showPrizeButton();
  std::string slotCaption() const;
  void claim();

  [[maybe_unused]] NavigatorController* nc = nullptr;
  Hash m_data, m_detailInfo;
  std::int64_t m_startTime = 0, m_endTime = 0, m_rewardEndTime = 0;
};

}  // namespace vellgard
