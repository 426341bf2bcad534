// The mask and the drag hint: the two plain marks of a feature tutorial, which follow nothing.
#include "core/Global.h"
#include "core/Util.h"
#include "tutorial/feature/NewFteDisplayData.h"
#include "tutorial/feature/NewFteWidgets.h"

namespace vellgard {
namespace {

/// The hint's text stands this far over the picture, and is this much wider than its widest line.
constexpr float kTextOverlap = 5;
constexpr float kTextMargin = 10;

}  // namespace

VG_DESCRIBE(NewFteBGMask) { VG_FIELDS(maskLabel); }

void NewFteBGMask::Draw() {
  if (!visible) return;
  prot_calcScreenRect();
  const GuiGroup group(rect);
  if (!hole || !maskLabel) return drawAll(maskLabel);
  // Four bands around the hole: above it, beside it on either hand, and below it.
  const Rect whole = maskLabel->rect;
  const float left = std::clamp(hole->x, whole.x, whole.xMax()), right = std::clamp(hole->xMax(), left, whole.xMax());
  const float top = std::clamp(hole->y, whole.y, whole.yMax()), bottom = std::clamp(hole->yMax(), top, whole.yMax());
  for (const Rect band :
       {Rect(whole.x, whole.y, whole.width, top - whole.y), Rect(whole.x, top, left - whole.x, bottom - top),
        Rect(right, top, whole.xMax() - right, bottom - top),
        Rect(whole.x, bottom, whole.width, whole.yMax() - bottom)}) {
    if (band.width <= 0 || band.height <= 0) continue;
    maskLabel->rect = band;
    drawAll(maskLabel);
  }
  maskLabel->rect = whole;
}

VG_DESCRIBE(NewFteDragIndicator) { VG_FIELDS(indicator, textLabel); }

void NewFteDragIndicator::Init() {
  UIObject::Init();
  if (!indicator) return;
  indicator->rect.x = (rect.width - indicator->rect.width) * 0.5f;
  indicator->rect.y = (rect.height - indicator->rect.height) * 0.5f;
  if (!textLabel) return;
  textLabel->rect.y = indicator->rect.y - textLabel->rect.height + kTextOverlap;
  // The hint's plate shows only with a hint on it.
  textLabel->SetVisible(!textLabel->txt.empty());
}

void NewFteDragIndicator::Data(const Shared<NewFteDisplayData>& data) {
  if (data && data->hasDragIndicator) SetIndicateText(data->indicateText());
}

void NewFteDragIndicator::SetIndicateText(std::string text) {
  if (!textLabel) return;
  float widest = 0;
  for (const std::string& line : Util::GetStrings(text, {"\n"}))
    widest = std::max(widest, _Global::GUICalcWidth(textLabel->mystyle, line));
  textLabel->SetVisible(!text.empty());
  textLabel->txt = std::move(text);
  textLabel->rect.width = widest + kTextMargin;
  // Centred over the picture, however long the text is.
  textLabel->rect.x = (rect.width - textLabel->rect.width) * 0.5f;
}

void NewFteDragIndicator::Draw() {
  if (!visible) return;
  prot_calcScreenRect();
  const GuiGroup group(rect);
  drawAll(indicator, textLabel);
}

}  // namespace vellgard
