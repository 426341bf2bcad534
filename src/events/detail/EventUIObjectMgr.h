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

/// A part of the detail page under the line of the prize's claim, which the template leaves room for: while the claim
/// shows nothing, the part rises into that room, so that no empty band parts it from the banner.
class ClaimFollower {
 public:
  static constexpr float kClaimRoom = 80;

  virtual ~ClaimFollower() = default;
  /// Tells whether the claim shows anything; a change moves the part.
  void FollowClaim(bool shown) {
    if (shown == claimShown) return;
    claimShown = shown;
    ClaimMoved();
  }
  /// How far the part rises now.
  float ClaimLift() const { return claimShown ? 0 : kClaimRoom; }

 protected:
  /// Places the part again after the claim has changed.
  virtual void ClaimMoved() = 0;

 private:
  bool claimShown = true;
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
