// Puts an event's detail page together from small widgets, each loaded from a template by name: which ones, and in
// which order, follows from the event's kind, its series, the player's eligibility and the stage of its time.
#pragma once

#include <string>

#include "events/EventCenterData.h"
#include "ui/widgets/ComposedUIObj.h"

namespace vellgard {

/// What every detail object does when the event center tells of a change to an event.
class IEventDataUpdateDelegate {
 public:
  virtual ~IEventDataUpdateDelegate() = default;
  /// Refreshes when `eventId` is the event on show; any other id is ignored.
  virtual void onDataUpdatedDelegate(int eventId) = 0;
};

namespace eventCenter {

class EventUIObjectMgr {
 public:
  static constexpr char templateFolder[] = "Prefabs/menu/EventCenter/EventDetailObject/";
  static constexpr char ineligibleSuffix[] = "Ineligible";
  static constexpr char seriesSuffix[] = "Series";
  static constexpr char seriesEventSuffix[] = "SeriesEvent";

  static void AddUIObjectToEventDetail(ComposedUIObj* parent, const EventRecord& record);
  /// A copy of the template of that name below `parent`; nothing when there is no such template.
  static Ref<UIObject> CreateEventUIObject(const std::string& name, ComposedUIObj* parent = nullptr);
  static void AddUIObjectToComposedUI(ComposedUIObj* parent, const Ref<UIObject>& obj);
  static std::string AddSuffix(bool eligible, bool isSeries, const std::string& name);
  static std::string AddSuffix(bool eligible, bool isSeries, bool isSeriesEvent, const std::string& name);

 private:
  static Ref<UIObject> add(ComposedUIObj* parent, const std::string& name);
};

}  // namespace eventCenter
}  // namespace vellgard
