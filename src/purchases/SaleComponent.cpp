/*
 * Shows one price or a struck price with its reduction, depending on how the clock stands to the
 * sale's start and end. setData stores the prices and times and lays out the labels. resetDisplay
 * then derives the two sale flags and every label's visibility from them, and Update calls it
 * again when a border is passed. Init must run first, since it takes the colour that resetDisplay
 * puts back.
 */
#include "purchases/SaleComponent.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "ui/widgets/FontMgr.h"

namespace vellgard {
namespace {

constexpr std::int64_t kEndsEarly = 30;
constexpr float kGemHeight = 30;
constexpr float kVerticalWidth = 350, kHorizontalWidth = 500;

/// The strike over the regular price is as wide as its digits.
float strikeWidthOf(int price) { return price > 99 ? 44 : price > 9 ? 30 : 18; }

}  // namespace

VG_DESCRIBE(SaleComponent) { VG_FIELDS(gemIcon, cutPriceLabel, salePriceLabel, timeIcon, timeLeftLabel, lineLabel); }

void SaleComponent::Init() {
  UIObject::Init();
  for (Label* label :
       {gemIcon.get(), cutPriceLabel.get(), salePriceLabel.get(), timeIcon.get(), timeLeftLabel.get(), lineLabel.get()})
    label->Init();
  // Read before a running sale can turn the label grey.
  regularColor = salePriceLabel->mystyle.normal.textColor;
}

void SaleComponent::setData(int regular, int reduced, std::int64_t start, std::int64_t end, int display,
                            bool isVertical) {
  salePrice = regular;
  cutPrice = reduced;
  startTime = start;
  // An end of 1000 is kept as 970, so resetDisplay still shows the sale at 970 and drops it at
  // 971.
  endTime = end - kEndsEarly;
  isDisplaySale = display > 0;
  gemIcon->rect.height = kGemHeight;
  if (isVertical) {
    cutPriceLabel->rect = {120, 8, 100, 30};
    timeIcon->rect = {5, 38, 30, 30};
    timeLeftLabel->rect = {37, 41, 300, 30};
    rect.width = kVerticalWidth;
  } else {
    cutPriceLabel->rect = {100, 8, 100, 30};
    timeIcon->rect = {150, 8, 30, 30};
    timeLeftLabel->rect = {185, 8, 300, 30};
    rect.width = kHorizontalWidth;
  }
  resetDisplay();
}

void SaleComponent::resetDisplay() {
  curTime = GameMain::unixtime();
  for (Label* label : {cutPriceLabel.get(), timeIcon.get(), timeLeftLabel.get(), lineLabel.get()})
    label->SetVisible(false);
  gemIcon->SetVisible(true);
  salePriceLabel->SetVisible(true);
  salePriceLabel->mystyle.normal.textColor = regularColor;
  salePriceLabel->txt = std::to_string(salePrice);
  cutPriceLabel->txt = std::to_string(cutPrice);
  // Equal prices mean no sale whatever the times say, and Update then returns at once.
  if (salePrice == cutPrice) {
    hasCutSale = hasStartCutSale = false;
  } else if (curTime < startTime) {
    // Set while the sale is still to come, so that Update keeps watching for its start.
    hasCutSale = true;
    hasStartCutSale = false;
  } else if (curTime <= endTime) {
    hasCutSale = hasStartCutSale = true;
    if (isDisplaySale) {
      for (Label* label : {cutPriceLabel.get(), timeIcon.get(), timeLeftLabel.get(), lineLabel.get()})
        label->SetVisible(true);
      FontMgr::SetStyleTextColor(salePriceLabel->mystyle.normal, FontColor::Sale_Gray);
      // With six hours (21600 seconds) or more left a fixed text stands here; below that Update
      // writes the countdown.
      if (endTime - curTime >= limitedDays) timeLeftLabel->txt = Datas::getArString("Common.LimitedTime");
    } else {
      // The reduction still applies, but it is shown as a plain price without strike or time.
      salePriceLabel->txt = std::to_string(cutPrice);
    }
  } else {
    hasCutSale = hasStartCutSale = false;
  }
  // A price of 250 gets a strike of 44, 42 gets 30 and 5 gets 18.
  if (lineLabel->visible) lineLabel->rect.width = strikeWidthOf(salePrice);
}

void SaleComponent::Update() {
  if (!hasCutSale) return;
  curTime = GameMain::unixtime();
  if (curTime <= startTime) return;
  if (!hasStartCutSale) return resetDisplay();
  if (curTime >= endTime) return resetDisplay();
  const std::int64_t left = endTime - curTime;
  if (left < limitedDays) timeLeftLabel->txt = Global::timeFormatShortStr(left, left < oneHour);
}

void SaleComponent::SetVisible(bool enable) {
  for (Label* label :
       {gemIcon.get(), cutPriceLabel.get(), salePriceLabel.get(), timeIcon.get(), timeLeftLabel.get(), lineLabel.get()})
    label->SetVisible(enable);
  if (enable) resetDisplay();
}

// Update writes the whole text again during the last six hours, so the cut has to follow it.
void SaleComponent::cutTimeLeftLabel() {
  const std::size_t blank = timeLeftLabel->txt.find(' ');
  if (blank != std::string::npos) timeLeftLabel->txt.resize(blank);
}

void SaleComponent::Draw() {
  const WidgetGroup group(*this);
  for (Label* label :
       {gemIcon.get(), cutPriceLabel.get(), salePriceLabel.get(), timeIcon.get(), timeLeftLabel.get(), lineLabel.get()})
    label->Draw();
}

}  // namespace vellgard
