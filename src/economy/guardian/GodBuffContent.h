// A row of the guardian's screen: one buff, the crests that its next level costs, and the button that offers them.
#pragma once

#include "economy/GodBuffData.h"
#include "economy/guardian/UpgradeShow.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {

class ItemPic;

/// Its data is a `CityBufferStr`.
class GodBuffContent : public ListItem {
  VG_CLASS(GodBuffContent, ListItem)

  /// Cuts off a running show, which then asks for nothing.
  void SetRowData(const Value& data) override;
  void UpdateData() override;
  void Update() override;
  void Draw() override;

 private:
  enum class State { Idle, Playing, Waiting };

  void showCount(std::int64_t count);
  void showPercent(int value);
  void click();
  void clickItem();
  void play();
  void drawBar(const UpgradeShow& show) const;
  void drawPlate(const UpgradeShow& show) const;
  void drawFlourish(const UpgradeShow& show) const;

  Ref<Label> buffName, subject, level, percent, gain, stock, item_bg, maxCaption, maxNote;
  Ref<ItemPic> item_icon;
  Ref<Button> claim, item_btn;
  Rect barRect, plateRect, emblemRect;
  Picture plate, plateFill, ring, emblem;

  Shared<CityBufferStr> bufferData;
  GodBuffData::Level next;
  bool isMax = false;
  /// The share of all levels that has been reached.
  float reached = 0;
  State state = State::Idle;
  /// Seconds since the tap, and since the row was made.
  float showTimer = 0, pic_timer = 0;
  std::int64_t ownedAtTap = 0;
};

}  // namespace vellgard
