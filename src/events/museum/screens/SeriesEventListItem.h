// A row of the museum's event list for a whole series: its phases one under the other, the reward of the phase shown
// right under its phase row, and that phase's pieces and claim below. A phase opens once the one before it has been
// exchanged as often as it asks.
#pragma once

#include "events/museum/screens/EventListItem.h"

namespace vellgard {

class SeriesEventListItem;

class SeriesSubListItem : public ListItem {
  VG_CLASS(SeriesSubListItem, ListItem)

 public:
  void Init() override;
  void Draw() override;
  void SetData(const Shared<EventEntity>& event);
  void handleClick();
  void ShowLock(bool locked) { lockIcon->visible = locked; }

  SeriesEventListItem* rootItem = nullptr;
  int eventCount = 0;
  Shared<EventEntity> data;

 private:
  Ref<Label> bg, num, lockIcon, eventName, limitDes;
};

class SeriesEventListItem : public EventListItem {
  VG_CLASS(SeriesEventListItem, EventListItem)

 public:
  void Init() override;
  void Draw() override;
  void Update() override;
  void OnClear() override;
  void SetRowData(const Value& data) override;
  void resetRowData(const Shared<EventEntity>& event) override;
  void SetEvent(const Shared<EventEntity>& event);
  int LastUnlock() const { return lastUnlock; }
  int CurIndex() const { return curIndex; }
  /// Where the phase stands in its series, from 1: its number, unless the server's numbers skip one.
  int placeOf(const EventEntity& event) const;

 private:
  void SetSubListItem();
  void SetContent();
  void SetLayout();
  void SetClaimContent();
  void ResetButton();
  bool shownLocked() const;

  Ref<Label> titleBanner, warning;
  Ref<ComposedUIObj> componentSeries;
  Ref<SeriesSubListItem> cloneListItem;
  std::vector<Shared<EventEntity>> series;
  std::vector<Ref<SeriesSubListItem>> subList;
  int eventCount = 0, curIndex = 1, lastUnlock = 1;
  bool bInit = true;
  int rightX = 360, gearPadding = 0;
  /// Height of the reward block: items, or a gear's card.
  int rewardHeight = 130, gearRewardHeight = 200;
  /// Where the reward's widgets stand in the block, as the template places them.
  std::vector<std::pair<Ref<UIObject>, float>> rewardParts;
  float rewardTop = 0;
};

}  // namespace vellgard
