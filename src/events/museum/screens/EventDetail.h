// The events tab of the museum: one row per event outside a series and one per series, or a line saying that none
// runs. It handles its rows: a claim makes every row recount its pieces, and a held slider stops the list scrolling.
#pragma once

#include "ui/widgets/IEventHandler.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {

class EventListItem;
class SeriesEventListItem;

class EventDetail : public UIObject, public IEventHandler {
  VG_CLASS(EventDetail, UIObject)

 public:
  static constexpr char RESET_EVENT_DISPLAY[] = "resetDis";

  void Init() override;
  void Update() override;
  void Draw() override;
  void setDisplay();
  void showDescription();
  void hideSelf();
  void resetDisplay();
  void Clear();
  void HandleItemAction(const std::string& action, const Value& param) override;

 private:
  void removeRows();

  Ref<Label> desLabel;
  Ref<ScrollView> scrollView;
  Ref<EventListItem> scrollItem;
  Ref<SeriesEventListItem> seriesScrollItem;
  std::vector<Ref<EventListItem>> rows;
};

}  // namespace vellgard
