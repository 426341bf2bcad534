// The detail page of one event: the detail objects of its kind, which hear of its changes while the page shows.
#pragma once

#include <vector>

#include "events/EventCenterData.h"
#include "ui/widgets/ComposedUIObj.h"

namespace vellgard {

class EventCenterDetail : public ComposedUIObj {
  VG_CLASS(EventCenterDetail, ComposedUIObj)

 public:
  void OnPushed(const eventCenter::EventRecord& eventData);
  void OnPopped();
  void Draw() override;

 private:
  std::vector<int> listeners;
};

}  // namespace vellgard
