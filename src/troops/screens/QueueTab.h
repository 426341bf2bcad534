// The tab that lists a slot queue, and its rows for troops, defences and treatments.
#pragma once

#include "troops/SlotQueue.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class PercentBar;
class ScrollList;
class UnitIcon;

class QueueTab : public UIObject {
  VG_CLASS(QueueTab, UIObject)

  void Init() override;
  void Update() override;
  void Draw() override;
  /// Follows this queue until `Clear`.
  void setData(const SlotQueue& followed);
  void Clear();

 private:
  void showOrders();

  Ref<ScrollList> list;
  Ref<UIObject> emptyNotice;
  const SlotQueue* queue = nullptr;
  SlotQueue::Items shown;
};

/// One order: its countdown while it runs, its length while it waits.
class QueueRow : public ListItem {
  VG_CLASS(QueueRow, ListItem)

  void SetRowData(const Value& data) override;
  void Update() override;
  void FollowClock() override { Update(); }  // it steps only what the clock moves

 protected:
  /// Fills in the title, the picture and the count.
  virtual void showOrder() {}
  virtual void cancel() {}
  virtual const char* speedUpMenu() const { return "SpeedUpMenu"; }
  bool isWaiting() const;

  Shared<SlotItem> order;
  Ref<Label> owned;
  Ref<UnitIcon> unitIcon;

 private:
  Ref<Label> wait_;
  Ref<PercentBar> progress;
  Ref<Button> btnCancel;
};

class TrainItem : public QueueRow {
  VG_CLASS(TrainItem, QueueRow)

 protected:
  void showOrder() override;
  void cancel() override;
};

class WallTrainItem : public TrainItem {
  VG_CLASS(WallTrainItem, TrainItem)

 protected:
  void showOrder() override;
  void cancel() override;
};

class TreatingItem : public QueueRow {
  VG_CLASS(TreatingItem, QueueRow)

 protected:
  void showOrder() override;
  void cancel() override;
  const char* speedUpMenu() const override { return "TreatSpeedUpMenu"; }

 private:
  Ref<Button> btnGoto;
};

}  // namespace vellgard
