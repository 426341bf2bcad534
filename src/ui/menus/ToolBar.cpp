/*
 * Draws a row of toggles and turns a tap into a change of selection. Draw works in two passes,
 * first fitting the captions to find a common size, then drawing; the tap is acted on after the
 * loop, through TipFunc or SetSelectedIndex. Blinking runs beside this: changeColorByIndex enters
 * a tab in colorChangedIndexes, and Update steps the text colour in that tab's entry of styles,
 * which the next Draw shows.
 */
#include "ui/menus/ToolBar.h"

#include "engine/gui/TextRows.h"
#include "ui/sound/SoundMgr.h"
#include "ui/widgets/StyledText.h"

namespace vellgard {

VG_DESCRIBE(ToolBar) {
  VG_FIELDS(toolbarStrings, buttonImages, styles, font, colorChangeValue, changeTimes, framePerTime, oldNormalColor);
  description.field("style", &ToolBar::mystyle);
  description.key("tabs", [](ToolBar& bar, const engine::Data& captions) {
    bar.toolbarStrings.clear();
    for (const auto& caption : captions.list()) bar.toolbarStrings.push_back(templateText(caption.text()));
  });
}

void ToolBar::SetSelectedIndex(int index) {
  if (index == toolbarInt || (checkIndexValid && !checkIndexValid(index))) return;
  SoundMgr::instance().PlayEffect("on_tap");
  // Stored before the callbacks run, so that they read the new selection from selectedIndex.
  toolbarInt = index;
  // Called through a copy, so a handler may replace indexChangedFunc while it is running.
  if (const auto changed = indexChangedFunc) changed(index);
  if (staticIndexChangedFunc) staticIndexChangedFunc(*this, index);
}

void ToolBar::Draw() {
  constexpr float kGap = 2;
  if (!handlesEvent() || tabCount() == 0) return;
  prot_calcScreenRect();
  Gui::mark(this, rect);
  // One gap is added to the width because the last tab has none after it. For width 298 and 3 tabs
  // the pitch is 100: tabs 98 wide start at 0, 100 and 200, and the last ends at 298.
  const float pitch = (rect.width + kGap) / static_cast<float>(tabCount());
  const auto areaOf = [&](std::size_t i) {
    return Rect{rect.x + static_cast<float>(i) * pitch, rect.y, pitch - kGap, rect.height};
  };
  const auto faceOf = [&](std::size_t i) {
    return engine::Content(i < toolbarStrings.size() ? std::string_view(toolbarStrings[i]) : "",
                           i < buttonImages.size() ? buttonImages[i] : Picture());
  };
  const auto styleOf = [&](std::size_t i) -> Style& {
    Style& style = i < styles.size() ? styles[i] : mystyle;
    if (font) FontMgr::SetStyleFont(style, *font);
    return style;
  };
  // A caption too long for its tab shrinks, and its neighbours with it: one row of tabs reads at one size.
  const engine::TextRow row{this, {}};
  for (std::size_t i = 0; i < tabCount(); ++i) {
    const Style& style = styleOf(i);
    engine::TextRows::fit(row, reinterpret_cast<const char*>(this) + 1 + i, style, faceOf(i),
                          style.padding.shrink(areaOf(i)).size());
  }
  // Without a tap this stays at the current index, and SetSelectedIndex returns at once.
  int tapped = toolbarInt;
  for (std::size_t i = 0; i < tabCount(); ++i) {
    const int index = static_cast<int>(i);
    // The shrunk size goes into a copy, so the stored style keeps its own size for the next
    // fitting.
    const Style style = engine::TextRows::shrunk(styleOf(i), engine::TextRows::size(row, styleOf(i)));
    // Each tab needs an identity of its own: the bytes of this object serve.
    const Gui::Id id = reinterpret_cast<const char*>(this) + 1 + i;
    const bool selected = index == toolbarInt;
    if (Gui::toggle(id, areaOf(i), selected, faceOf(i), style) && !selected) tapped = index;
  }
  if (tapped != toolbarInt && TipFunc)
    TipFunc(tapped);
  else
    SetSelectedIndex(tapped);
}

void ToolBar::SetNormalTxtColor(FontColor color) { FontMgr::SetStyleTextColor(mystyle.normal, color); }

void ToolBar::SetOnNormalTxtColor(FontColor color) { FontMgr::SetStyleTextColor(mystyle.on, color); }

void ToolBar::changeColorByIndex(int index) {
  if (index == toolbarInt || index < 0 || std::size_t(index) >= tabCount()) return;
  // Blinking writes to a tab's own style, so the shared one is copied out first. From then on the
  // tabs draw from these copies, not from mystyle.
  if (styles.size() < tabCount()) styles.resize(tabCount(), mystyle);
  colorChangedIndexes.try_emplace(index);
}

void ToolBar::resetColorByIndex(int index) {
  if (colorChangedIndexes.erase(index) && index < std::ssize(styles))
    styles[std::size_t(index)].normal.textColor = oldNormalColor ? oldNormalColor : mystyle.normal.textColor;
}

// The loop ends because resetColorByIndex erases the entry before it looks at the styles.
void ToolBar::clearColorOperation() {
  while (!colorChangedIndexes.empty()) resetColorByIndex(colorChangedIndexes.begin()->first);
}

void ToolBar::setColorChangedValue(Color step, int times, int updatesPerStep, Color restingColor) {
  colorChangeValue = step;
  changeTimes = times;
  framePerTime = updatesPerStep;
  oldNormalColor = restingColor;
}

void ToolBar::Update() {
  for (auto& [index, blink] : colorChangedIndexes)
    if (framePerTime > 0 && index < std::ssize(styles) && ++blink.count >= framePerTime)
      stepBlink(blink, styles[std::size_t(index)]);
}

// It rests for one step at either end.
void ToolBar::stepBlink(ColorChangedProperty& blink, Style& style) const {
  // With changeTimes 5 and curTimes rising from 0, steps 1 to 5 add the colour, 6 turns round
  // without a change, 5 down to 1 take it away, and 0 turns again. Additions and subtractions
  // balance, so the colour does not drift.
  blink.count = 0;
  blink.curTimes += blink.isAdd ? 1 : -1;
  if (blink.curTimes > changeTimes || blink.curTimes < 1) {
    blink.isAdd = !blink.isAdd;
    return;
  }
  const float sign = blink.isAdd ? 1 : -1;
  // A caption without a colour of its own starts from black; its alpha is left alone.
  const Color now = style.normal.textColor.value_or(Color::black());
  style.normal.textColor = Color{now.r + sign * colorChangeValue.r, now.g + sign * colorChangeValue.g,
                                 now.b + sign * colorChangeValue.b, now.a};
}

}  // namespace vellgard
