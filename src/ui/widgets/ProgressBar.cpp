/*
 * Draws a track, a fill cut to the share that `ratio` reports, and a text on top. Each paint works
 * the fill's rectangle out anew from `rect` and `border`, so a changed value needs no further
 * call. The timed bar feeds its own value from the clock through `SetCurValue`, which also decides
 * when it is finished.
 */
#include "ui/widgets/ProgressBar.h"

namespace vellgard {

VG_DESCRIBE(FillBar) {
  VG_FIELDS(thumb, border, txt);
  description.field("style", &Self::mystyle);
}
VG_DESCRIBE(PercentBar) { VG_FIELDS(maxValue, curValue); }
VG_DESCRIBE(ProgressBar) { VG_FIELDS(minValue, maxValue, curValue); }

void FillBar::prepareThumb() {
  Label& fill = ensureChild(thumb, "thumb");
  if (!fill.Background()) fill.SetBackground(Picture::load("Textures/UI/decoration/progress_bar2_rate"));
}

void FillBar::UpdateRectNow() {
  const double share = ratio();
  thumb->rect = border.shrink(rect);
  // A ratio that is not a number, such as 0 of 0, fails the comparison and gives an empty bar; one
  // above 1 gives a full one.
  thumb->rect.width *= share > 0 ? float(std::min(share, 1.0)) : 0;
}

// A sliver is cut from a fill long enough to keep its round end, which a squeezed one would lose.
void FillBar::drawFill() {
  const Rect shown = thumb->rect;
  if (shown.width <= 0) return;
  if (shown.width >= shown.height) return thumb->Draw();
  // Scrolling by the group's own corner leaves coordinates inside it unchanged. A fill 6 wide and
  // 20 high is drawn 20 wide and cut to 6.
  const GuiGroup cut(shown, shown.position());
  thumb->rect.width = shown.height;
  thumb->Draw();
  thumb->rect = shown;
}

void FillBar::Draw() {
  if (!visible || !IsPaint()) return;
  prepareThumb();
  UpdateRectNow();
  Gui::mark(this, rect);
  Gui::label(rect, {}, mystyle);
  drawFill();
  if (txt.empty()) return;
  Style lettering = mystyle;
  // Drops the track's background from the second pass, which would otherwise cover the fill.
  lettering.normal = {.textColor = mystyle.normal.textColor};
  Gui::label(rect, txt, lettering);
}

void PercentBar::Init(double current, double max) {
  prepareThumb();
  curValue = current;
  maxValue = max;
}

void ProgressBar::Init(Value updateData, double min, double max) {
  prepareThumb();
  data = std::move(updateData);
  // Equal bounds would leave no range to divide by. For 5 and 5 the minimum becomes 4 while the
  // value starts at 5, so the bar is full and finished at once.
  minValue = min == max ? max - 1 : min;
  maxValue = max;
  curValue = min;
  finished = min >= max;
}

void ProgressBar::Update() { SetCurValue(curValue + engine::clock::deltaTime()); }

void ProgressBar::SetCurValue(double value) {
  curValue = value < 0 ? 0 : std::min(value, maxValue);
  // Reaching the maximum latches: a lower value set later does not clear `finished`, but `Init`
  // sets it afresh.
  if (value >= 0 && value >= maxValue) finished = true;
}

}  // namespace vellgard
