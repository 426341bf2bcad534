// The detail objects that every kind of event shares: its title block, the title of a series, the claim of its
// prize, the countdown bar and the criteria of who may take part.
#pragma once

#include <cstdint>
#include <vector>

#include "events/EventCenterData.h"
#include "events/detail/EventUIObjectMgr.h"
#include "ui/widgets/ComposedUIObj.h"

namespace vellgard {

/// The event on show, as the event center holds it; none when the detail names an unknown event.
eventCenter::EventRecord currentEvent();

class EventDetailEventTitle : public ComposedUIObj, public IEventDataUpdateDelegate {
  VG_CLASS(EventDetailEventTitle, ComposedUIObj)

 public:
  void Init() override;
  void Draw() override;
  void onDataUpdatedDelegate(int eventId) override;
  /// The rules, after a notice of the troop levels that count.
  static std::string RulesText(const eventCenter::EventCenterData& event);

  Ref<Button> btn_Help, btn_goal;
  Ref<Label> eventName, eventDesc, icon, lockIcon, seriesDesc, seriesTitle, seriesIndex, titleBg, crossTips;
  eventCenter::EventRecord eventData;

 private:
  void Refresh();
  void relayForTwoRaces();
};

class EventDetailSeriesTitle : public ComposedUIObj, public IEventDataUpdateDelegate {
  VG_CLASS(EventDetailSeriesTitle, ComposedUIObj)

 public:
  void Init() override;
  void Draw() override;
  void onDataUpdatedDelegate(int eventId) override;

  Ref<Label> eventName, eventDesc, seriesTips;
  Ref<Button> btn_Help;
  eventCenter::EventRecord eventData;

 private:
  void Refresh();
};

class EventDetailRewardClaim : public UIObject, public IEventDataUpdateDelegate {
  VG_CLASS(EventDetailRewardClaim, UIObject)

 public:
  void Init() override;
  void Draw() override;
  void onDataUpdatedDelegate(int eventId) override;
  void Claim();

  Ref<Button> btn_Prize;
  Ref<Label> description;
  eventCenter::EventRecord eventData;
  /// Adds a part that rises into the claim's room while the claim shows nothing: a festival's body, or the ranking of
  /// one who may take part. A part that is no `ClaimFollower` is passed over.
  void AddFollower(const Ref<UIObject>& part);

 private:
  void Refresh();

  std::vector<Ref<UIObject>> followers;
};

class EventDetailTimeBar : public UIObject, public IEventDataUpdateDelegate {
  VG_CLASS(EventDetailTimeBar, UIObject)

 public:
  void Init() override;
  void Draw() override;
  void Update() override;
  void FollowClock() override;
  void onDataUpdatedDelegate(int eventId) override;

  Ref<Label> eventTime, eventTimeFrame, timeDescription;
  eventCenter::EventRecord eventData;
  std::int64_t targetTime = 0;

 private:
  void Refresh();
  int refreshedStage = 0;
  bool boundaryNotified = false;
};

class EventDetailCriteria : public ComposedUIObj, public IEventDataUpdateDelegate {
  VG_CLASS(EventDetailCriteria, ComposedUIObj)

 public:
  void Init() override;
  void Draw() override;
  void onDataUpdatedDelegate(int eventId) override;
  /// One line per criterion, and the cross-world notice.
  static std::string CriteriaText(const eventCenter::EventCenterData& event, std::string& titleKey);

  Ref<Label> criteriaTitle, criteria;
  eventCenter::EventRecord eventData;
  /// Beside a ranking, the lowest its card may reach, and the highest it may rise to make room for more lines.
  float lowestBottom = 0, highestTop = 0;

 private:
  void Fit();
  float templateHeight = 0, templateTop = 0, textHeight = 0;
  void Refresh();
};

}  // namespace vellgard
