// A row of the event center that groups a series: its name over the rows of its members, numbered in their order,
// with the series' own countdown or state.
#pragma once

#include <cstdint>

#include "core/HashObject.h"
#include "events/EventCenterData.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class EventSeriesItem : public ListItem {
  VG_CLASS(EventSeriesItem, ListItem)

 public:
  void Init() override;
  void SetRowData(const Value& entry) override;
  void ViewDetail(const Value& = {});
  void SetTimeCountDown(std::int64_t toTime, const std::string& caption);
  void SetDescription(const std::string& text);
  void ResetTextColor();
  void Update() override;
  void FollowClock() override;
  void Draw() override;
  void OnClear() override;
  /// The members as the row shows them: by priority, lower first.
  static std::vector<Hash> MembersInOrder(const Hash& entry);

  Ref<VBox> eventsList;
  Ref<ListItem> eventItem;
  Ref<Label> seriesArrow, seriesTime, seriesTimeFrame, timeDescription, stateDescription, prizeIcon;
  int frameBottomPadding = 0, seriesBottomSpace = 0;
  float nameWidth = 0;

 private:
  void showStage();
  Hash m_data;
  eventCenter::EventRecord eventCenterData;
};

}  // namespace vellgard
