// The ranking of an event's detail page: a page of ranks with the player's own line and the time of the last count,
// two boards for an alliance event, and for the dragon hunt a button that takes the map to the dragon.
#pragma once

#include <vector>

#include "core/HashObject.h"
#include "events/EventCenterData.h"
#include "events/detail/EventUIObjectMgr.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class Input2Page;
class ScrollList;
class ToolBar;

/// One rank of an event's ranking; a tap shows what the rank pays.
class EventRankItem : public FullClickItem {
  VG_CLASS(EventRankItem, FullClickItem)

 public:
  void Init() override;
  void SetRowData(const Value& row) override;
  void Draw() override;

  Ref<Label> lblRank, lblName, lblScore, lblWorld, lblSeriesPoint;

 private:
  Hash m_data;
};

/// The columns of a ranking, laid out for a cross-world event or for an event of this world.
struct RankColumns {
  Ref<Label> titleRank, titleName, titleScore, titleWorld, splitLine1, splitLine2, splitLine3, titleSeriesPoint;

  void captions() const;
  /// With `seriesDay`, a column for the series points that each place of a series' day earns.
  void layOut(bool crossWorld, bool seriesDay = false) const;
};

class EventDetailRank : public ComposedUIObj, public IEventDataUpdateDelegate, public ClaimFollower {
  VG_CLASS(EventDetailRank, ComposedUIObj)

 public:
  void Init() override;
  void Update() override;
  void Draw() override;
  void OnClear() override;
  void onDataUpdatedDelegate(int eventId) override;
  void setPage(int cur, int total);
  static bool CheckHasPrize(int rewardType);
  /// A day of a series that the event center knows: its places earn series points.
  static bool IsSeriesDay(const eventCenter::EventCenterData& event);

  Ref<Label> l_ClickTip, titleRank, titleName, titleScore, titleWorld, splitLine1, splitLine2, splitLine3,
      titleSeriesPoint, tipsOnLeaderboard, myRank, myName, myScore, mySeriesPoint, bgFlag;
  /// Stands in the list while it has no rank to show, as before a contest has counted anyone.
  Ref<Label> noRanks, listFrame;
  Ref<ScrollList> rankList;
  Ref<ListItem> rankItem;
  Ref<Input2Page> ec_Btn4Page;
  Ref<ToolBar> toolBarRank;
  Ref<Button> goToMapButton;
  eventCenter::EventRecord eventData;
  Hash tmpHashObject;
  int curDesc = 0, dragonX = 0, dragonY = 0, dragonId = 0, forbiddenZoneStatus = 0;

 private:
  void Refresh();
  void showRows(const std::vector<Hash>* rows);
  void showDragon(const Hash& detail);
  void showMine(const Hash& detail);
  void boardChanged(int index);
  void pageChanged(int page);
  void onPage(int cur, int total, const std::vector<Hash>* rows);
  void bindRows(const std::vector<Hash>& rows);
  /// The rows, or the word that nobody is ranked.
  void bindRowsOrNone(const std::vector<Hash>* rows);
  void goToDragon();
  RankColumns columns() const;
  /// Moves the column titles and the top of the list up into the claim's room while the claim shows nothing.
  void liftIntoClaim();
  void ClaimMoved() override;

  bool initialised = false;
  /// Where the template puts what rises: the heads of the columns and the list, with its ground and empty line.
  std::vector<std::pair<Ref<UIObject>, Rect>> risers;
};

}  // namespace vellgard
