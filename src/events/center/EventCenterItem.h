// A row of the event center: the event's icon and name with a live countdown or its state, a badge for a prize or a
// new event, and for a war-day event the button that joins it. The boss events' rows are the same rows drawn apart.
#pragma once

#include <cstdint>

#include "core/HashObject.h"
#include "events/EventCenterData.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class EventCenterItem : public FullClickItem {
  VG_CLASS(EventCenterItem, FullClickItem)

 public:
  static constexpr int EVENT_NOT_READY = 1, EVENT_STARTED = 2, EVENT_REWARDING = 4, EVENT_FINISHED = 8;

  void Init() override;
  void SetRowData(const Value& data) override;
  void Update() override;
  void FollowClock() override;
  void Draw() override;
  virtual void InitCrossWorldTips(const Hash& data);
  virtual void InitIconImage(const Hash& data);
  bool HasStatusFlag(int flag) const { return (m_statusFlag & flag) != 0; }
  void SetChildVisible();
  void ResetTextColor();
  void ShowJoinWarDayDialog(const Value& = {});
  void ViewDetail(const Value& = {});

  Ref<Label> eventName, eventTime, eventTimeFrame, timeDescription, stateDescription, lNew, prizeIcon, lockIcon,
      bulletLabel, crossTips;
  Ref<Button> joinWarDayButton;

 protected:
  /// The icon and lock at the size of a cross-world row, or of an ordinary one.
  void sizeIcons(bool crossWorld);
  void setCountdown(const char* caption, std::int64_t seconds);
  void setState(const char* key);
  void DrawBossRow(bool withIcon);
  void InitBossCrossWorldTips(const Hash& data);

  Hash m_data;
  std::int64_t m_startTime = 0, m_endTime = 0, m_rewardEndTime = 0;
  int m_statusFlag = 0;
  bool m_isSeries = false, m_hasPrize = false, m_isEligible = true, m_isWarDay = false;
  eventCenter::EventRecord eventCenterData;

 private:
  void showStage();
};

/// A world boss's event: drawn without its icon, and with neither the select nor the join button.
class EventWorldBossItem : public EventCenterItem {
  VG_CLASS(EventWorldBossItem, EventCenterItem)

 public:
  void Init() override;
  void Draw() override { DrawBossRow(false); }
  void InitCrossWorldTips(const Hash& data) override { InitBossCrossWorldTips(data); }
  void InitIconImage(const Hash&) override {}
};

/// A dragon's event: drawn as a world boss's, with its icon from the activity pictures.
class EventDragonBossItem : public EventCenterItem {
  VG_CLASS(EventDragonBossItem, EventCenterItem)

 public:
  void Init() override;
  void Draw() override { DrawBossRow(true); }
  void InitCrossWorldTips(const Hash& data) override { InitBossCrossWorldTips(data); }
  void InitIconImage(const Hash&) override {}
};

}  // namespace vellgard
