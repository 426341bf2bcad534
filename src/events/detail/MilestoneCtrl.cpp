/*
 * Lays out and draws a spending event's progress strip: a bar filled by the gems spent, a numbered
 * marker for each reward and a label that points at the current amount. MilestoneCtrl hands the
 * same event data to the bar, then asks the bar where each reward falls and clones a marker there.
 * Positions are worked out in Init and its helpers, and Draw just paints them in layers. The order
 * of Init matters, since markers need the bar's geometry and the background needs the final height
 * of the strip.
 */
#include "events/detail/MilestoneCtrl.h"

#include <algorithm>

#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "events/detail/SpendNGetHelper.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

constexpr char kGemIcon[] = "Textures/UI/icon/resource_icon_gems";
constexpr Color kReached = Color::rgb(0xFFEA00), kNotMet = Color::rgb(0xBEA48D);
constexpr Color kDimmedArrow{0.8f, 0.8f, 0.8f, 0.6f};
constexpr float kTallStrip = 260, kShortStrip = 185;
constexpr float kAboveGap = 10, kBelowDrop = 18, kRoundsGap = 5, kRoundsPadding = 10;
constexpr float kTipWidth = 2, kOverlayGrowth = 2, kIndicatorDrop = 6, kIndicatorOverlap = 2;

// A whole of zero or less gives 0 instead of a division by zero. The result is not limited: 150 of
// 100 gives 1.5, so a caller that needs at most 1 clamps it.
float fractionOf(std::int64_t part, int whole) {
  return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0F;
}

void drawVisible(std::initializer_list<UIObject*> widgets) {
  for (UIObject* widget : widgets)
    if (widget && widget->visible) widget->Draw();
}

}  // namespace

VG_DESCRIBE(ProgressIndicatorCtrl) { VG_FIELDS(label, backgroundLabel, leftArrow, rightArrow); }

// One arrow shows at a time, on the side given by the flag, so a repeated call also undoes the
// former side.
void ProgressIndicatorCtrl::Init(const std::string& numberStr, bool showGems, bool isArrowOnRightSide) {
  label->txt = numberStr;
  label->image = showGems ? Picture::load(kGemIcon) : Picture();
  rightArrow->SetVisible(isArrowOnRightSide);
  leftArrow->SetVisible(!isArrowOnRightSide);
}

void ProgressIndicatorCtrl::Draw() {
  const WidgetGroup group(*this);
  drawVisible({backgroundLabel.get(), label.get(), leftArrow.get(), rightArrow.get()});
}

void ProgressIndicatorCtrl::OnPopOver() {
  label->txt.clear();
  leftArrow->SetVisible(false);
  rightArrow->SetVisible(false);
}

VG_DESCRIBE(MilestoneProgressBar) {
  VG_FIELDS(frontBar, tipBar, overlayBar, backBar, cornerLeft, cornerRight, maxMark, indicator, barStartPos,
            cornerLeftOffset, cornerRightOffset, maxMarkOffset, barLength, barWidth, backBarMargin, backTextures);
}

void MilestoneProgressBar::Init(const std::shared_ptr<eventCenter::SpendNGetData>& spendData) {
  data = spendData;
  // barStartPos is the middle of the bar's left edge, hence the half width taken off y. A start of
  // (20, 40), a length of 300 and a width of 16 give a rectangle from (20, 32) to (320, 48). The
  // other pieces are placed from this rectangle or from the two end points, so it comes first.
  frontBarFullRect = {barStartPos.x, barStartPos.y - barWidth / 2, barLength, barWidth};
  barEndPos = {barStartPos.x + barLength, barStartPos.y};
  const Rect& full = frontBarFullRect;
  overlayBar->rect = {full.x - kOverlayGrowth, full.y - kOverlayGrowth, full.width + 2 * kOverlayGrowth,
                      full.height + 2 * kOverlayGrowth};
  tipBar->rect = {full.x, full.y, kTipWidth, full.height};
  // The margin rectangle holds four separate margins: x and y for left and top, width and height
  // for right and bottom. Margins of 3, 4, 5 and 6 grow a 300 by 16 bar to 308 by 26.
  backBar->rect = {full.x - backBarMargin.x, full.y - backBarMargin.y,
                   full.width + backBarMargin.x + backBarMargin.width,
                   full.height + backBarMargin.y + backBarMargin.height};
  maxMark->rect.x = barEndPos.x + maxMarkOffset.x;
  maxMark->rect.y = barEndPos.y + maxMarkOffset.y;
  if (data && data->IsIndividual()) {
    maxMark->txt = Global::NumSimlify(data->MaxGems());
    maxMark->image = Picture::load(kGemIcon);
  } else {
    maxMark->txt = withPercent("100");
    maxMark->image = Picture();
  }
  cornerLeft->rect.x = barStartPos.x + cornerLeftOffset.x;
  cornerLeft->rect.y = barStartPos.y + cornerLeftOffset.y;
  cornerRight->rect.x = barEndPos.x + cornerRightOffset.x;
  cornerRight->rect.y = barEndPos.y + cornerRightOffset.y;
  UpdateIndicator();
  UpdateProgress();
}

void MilestoneProgressBar::UpdateProgress() {
  if (!data) return;
  // Clamped so that spending past the last goal cannot push the fill beyond the bar. With 250 of
  // 1000 gems, a bar 300 long fills 75 and the tip starts there.
  const float filled = std::clamp(fractionOf(data->CurrentGems(), data->MaxGems()), 0.0F, 1.0F);
  frontBar->rect = frontBarFullRect;
  frontBar->rect.width = frontBarFullRect.width * filled;
  tipBar->SetVisible(data->CurrentGems() != data->MaxGems());
  tipBar->rect.x = frontBar->rect.x + frontBar->rect.width;
}

void MilestoneProgressBar::UpdateIndicator() {
  if (!data) return;
  // Reads the back bar's position, so Init must have placed that bar before this runs.
  indicator->SetY(backBar->rect.y + kIndicatorDrop);
  const float at = frontBarFullRect.x + data->Progress() * frontBarFullRect.width;
  // The label stands left of the current point if it fits there, otherwise right of it. For a bar
  // from 20 with length 300 and a label 60 wide, a progress of 0.5 is at 170: 110 is past 20, so
  // the label goes to 112 with its arrow on the right. A progress of 0.1 is at 50, where the label
  // would start at -10, so it stays at 50 with a left arrow.
  const bool arrowRight = at - indicator->GetWidth() > barStartPos.x;
  indicator->SetX(arrowRight ? at - indicator->GetWidth() + kIndicatorOverlap : at);
  const std::string amount =
      data->IsIndividual()
          ? Global::NumSimlify(data->CurrentGems())
          : SpendNGetHelper::FormatPercentAndTrimLowDecimal(fractionOf(data->CurrentGems(), data->MaxGems()));
  indicator->Init(amount, data->IsIndividual(), arrowRight);
}

void MilestoneProgressBar::DrawBackBar() {
  if (!data || backTextures.empty() || data->MaxGems() <= 0) return;
  // Widest first, so that the stretch below each milestone shows that milestone's texture.
  int texture = static_cast<int>(backTextures.size()) - 1;
  // Relies on rewards sorted by rising requireGems, as each narrower band is painted over the
  // wider one before it. Textures are taken from the last down and the first is repeated when they
  // run out: four rewards with three textures use 2, 1, 0, 0.
  for (auto reward = data->rewards.rbegin(); reward != data->rewards.rend(); ++reward) {
    const Rect band{frontBarFullRect.x + 1, frontBarFullRect.y + 1,
                    fractionOf(reward->requireGems, data->MaxGems()) * frontBarFullRect.width - 2,
                    frontBarFullRect.height - 2};
    Gui::picture(band, backTextures[std::size_t(texture)]);
    texture = std::max(texture - 1, 0);
  }
}

void MilestoneProgressBar::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawVisible({backBar.get(), overlayBar.get()});
  DrawBackBar();
  drawVisible({frontBar.get(), tipBar.get(), cornerLeft.get(), cornerRight.get(), maxMark.get()});
}

// Kept apart from Draw so that the owner can paint the markers between the bar and the indicator.
void MilestoneProgressBar::DrawIndicator() {
  if (!visible) return;
  const WidgetGroup group(*this);
  indicator->Draw();
}

void MilestoneProgressBar::OnClear() {
  frontBar->txt.clear();
  backBar->txt.clear();
}

VG_DESCRIBE(MilestoneItemCtrl) { VG_FIELDS(bar, arrow, line, index, label, targetValue); }

void MilestoneItemCtrl::Init(const eventCenter::SpendNGetReward& reward) {
  reached = reward.enabled;
  label->txt = SpendNGetHelper::GetRewardTitle(&reward);
  if (reward.showGems) {
    targetValue->txt = Global::NumSimlify(reward.requireGems);
    targetValue->image = Picture::load(kGemIcon);
  } else {
    targetValue->txt = SpendNGetHelper::FormatPercent(reward.requirePercent);
    targetValue->image = Picture();
  }
  // rewardIndex counts from zero, while the marker shows numbers from one.
  index->txt = std::to_string(reward.rewardIndex + 1);
  const Color color = reached ? kReached : kNotMet;
  index->SetTextColor(color);
  label->SetTextColor(color);
  // A reached marker keeps the template's colour for its target value; the index and label are
  // coloured either way.
  if (!reached) targetValue->SetTextColor(kNotMet);
}

void MilestoneItemCtrl::Draw() {
  const WidgetGroup group(*this);
  drawVisible({line.get(), bar.get()});
  {
    // The block limits the dimmed colour to the arrow, so the texts drawn after it are not tinted.
    const GuiScope restore;
    if (!reached) Gui::setColor(kDimmedArrow);
    if (arrow->visible) arrow->Draw();
  }
  drawVisible({label.get(), index.get(), targetValue.get()});
}

void MilestoneItemCtrl::OnPopOver() {
  for (const auto& part : {label, index, targetValue}) part->txt.clear();
}

VG_DESCRIBE(MilestoneCtrl) {
  VG_FIELDS(progressBar, alreadyCompleteMsg0, alreadyCompleteMsg1, alreadyCompleteMsg1Back, alreadyCompleteMsg2,
            backgroundLabel, milestoneItemUpperProto, milestoneItemLowerProto);
}

void MilestoneCtrl::Init(const std::shared_ptr<eventCenter::SpendNGetData>& spendData) {
  data = spendData;
  // The bar goes first because the markers ask it for their x. The markers come before the
  // background, as InitMilestoneItems sets the height that the background copies.
  progressBar->Init(data);
  InitMilestoneItems();
  backgroundLabel->rect = {0, 0, rect.width, rect.height};
  alreadyCompleteMsg0->txt = Datas::getArString("EventCenter.AlreadyCompletedX");
  alreadyCompleteMsg1->txt = std::to_string(data ? data->CompleteTimes() : 0);
  alreadyCompleteMsg2->txt = Datas::getArString("EventCenter.CompletedTimes");
}

// Decides which markers stand above the bar, given their left edges in rising order. The first is
// above; one closer than kMarkerWidth to its neighbour switches sides, and one far enough away
// keeps the neighbour's side. Were the width 50, edges at 0, 30, 90 and 100 would give above,
// below, below, above.
std::vector<bool> MilestoneCtrl::SidesOf(const std::vector<float>& xs) {
  std::vector<bool> above;
  for (std::size_t at = 0; at < xs.size(); ++at) {
    if (at == 0) {
      above.push_back(true);
      continue;
    }
    const bool keepsSide = xs[at] - xs[at - 1] >= kMarkerWidth;
    above.push_back(keepsSide ? above.back() : !above.back());
  }
  return above;
}

void MilestoneCtrl::InitMilestoneItems() {
  // Removes the markers of an earlier call, so that initialising again does not leave two sets.
  OnClear();
  if (!data) return;
  std::vector<float> xs;
  // Half a marker's width is taken off so that the marker is centred on its goal; xs holds left
  // edges.
  for (const auto& reward : data->rewards)
    xs.push_back(progressBar->GetProgressX(fractionOf(reward.requireGems, data->MaxGems())) - kMarkerWidth / 2);
  const std::vector<bool> above = SidesOf(xs);
  const float middle = progressBar->rect.y + progressBar->rect.height / 2;
  bool anyBelow = false;
  for (std::size_t at = 0; at < xs.size(); ++at) {
    const Ref<MilestoneItemCtrl>& proto = above[at] ? milestoneItemUpperProto : milestoneItemLowerProto;
    MilestoneItemCtrl& marker = engine::clone(*proto, &node());
    marker.Init(data->rewards[at]);
    marker.SetX(xs[at]);
    // With the middle at 100 and a marker bar 40 high, an upper marker starts at 50 and so ends
    // its bar 10 above the middle. A lower one starts at 82.
    marker.SetY(above[at] ? middle - marker.GetBarHeight() - kAboveGap : middle - kBelowDrop);
    anyBelow = anyBelow || !above[at];
    milestoneItems.emplace_back(&marker);
  }
  // Set afresh before the rounds line is added, so repeated calls do not make the strip grow. With
  // no marker below and a count label 30 high, the texts go to 190 and the strip ends at 225.
  rect.height = anyBelow ? kTallStrip : kShortStrip;
  if (!data->repeatable) return;
  for (const auto& part : {alreadyCompleteMsg0, alreadyCompleteMsg1, alreadyCompleteMsg1Back, alreadyCompleteMsg2})
    part->rect.y = rect.height + kRoundsGap;
  rect.height += alreadyCompleteMsg1->rect.height + kRoundsPadding;
}

void MilestoneCtrl::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawVisible({backgroundLabel.get(), progressBar.get()});
  for (const auto& marker : milestoneItems)
    if (marker) marker->Draw();
  // Comes after the markers so that the current amount stays readable where it overlaps one.
  progressBar->DrawIndicator();
  if (data && data->repeatable)
    drawVisible({alreadyCompleteMsg0.get(), alreadyCompleteMsg1Back.get(), alreadyCompleteMsg1.get(),
                 alreadyCompleteMsg2.get()});
}

// The clones are children of this node, so their nodes are destroyed before the references go;
// clearing the vector alone would not do that.
void MilestoneCtrl::OnClear() {
  if (progressBar) progressBar->OnClear();
  for (const auto& marker : milestoneItems)
    if (marker) engine::destroyNodeOf(marker.get());
  milestoneItems.clear();
}

}  // namespace vellgard
