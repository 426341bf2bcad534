// The price of an item that may be on sale: the regular price struck through beside the reduced one and the time
// left, switched on and off by itself at the sale's start and end. The sale view ends thirty seconds early.
#pragma once

#include <optional>

#include "ui/widgets/Label.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class SaleComponent : public UIObject {
  VG_CLASS(SaleComponent, UIObject)
 public:
  void Init() override;
  void Draw() override;
  void Update() override;
  void FollowClock() override { Update(); }
  void setData(int salePrice, int cutPrice, std::int64_t startTime, std::int64_t endTime, int isDisplaySale,
               bool isVertical = true);
  /// The reduction runs now.
  bool isCutSale() const { return hasCutSale && hasStartCutSale; }
  /// It runs and is to be shown.
  bool isShowSale() const { return isCutSale() && isDisplaySale; }
  bool gethasCutSale() const { return hasCutSale; }
  void SetVisible(bool enable) override;
  /// Keeps the time left up to its first blank.
  void cutTimeLeftLabel();
  void resetDisplay();

  Ref<Label> gemIcon, cutPriceLabel, salePriceLabel, timeIcon, timeLeftLabel, lineLabel;

 private:
  std::int64_t startTime = 0, endTime = 0;
  int salePrice = 0, cutPrice = 0;
  std::int64_t curTime = 0, oldTime = 0;
  bool hasCutSale = false, hasStartCutSale = false, isDisplaySale = false;
  int limitedDays = 21600;
  int oneHour = 3600;
  /// The regular price's own colour, which it takes back once the sale is over.
  std::optional<engine::Color> regularColor;
};

}  // namespace vellgard
