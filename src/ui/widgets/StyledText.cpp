/*
 * Holds a widget's text and style, measures the text and paints it. The colour setters remember
 * the last named colour, so repeating it costs nothing, and the measuring methods put the chosen
 * font into the style first. While a `ListColumns` lives, `drawLabelText` knows which list is
 * being drawn and can give a column of labels one common size.
 */
#include "ui/widgets/StyledText.h"

#include <cmath>
#include <utility>

#include "engine/gui/Gui.h"
#include "engine/gui/TextRows.h"
#include "engine/text/TextLayout.h"

namespace vellgard {

void StyledText::SetNormalTxtColor(FontColor color) {
  normalTxtColor = color;
  SetNormalTxtColor();
}

void StyledText::SetNormalTxtColor() {
  // `END` means that no named colour is in force. From there `BEGIN` leaves the style's own colour
  // alone, as on a first call or after `SetTextColor`; only after a named colour does it fetch the
  // theme's.
  const FontColor before = std::exchange(m_curNormalTxtColor, normalTxtColor);
  if (before == normalTxtColor) return;
  if (normalTxtColor != FontColor::BEGIN)
    mystyle.normal.textColor = FontMgr::GetColorFor(mystyle, normalTxtColor);
  else if (before != FontColor::END)
    mystyle.normal.textColor = themeStyle(mystyle.name).normal.textColor;
}

void StyledText::SetOnNormalTxtColor(FontColor color) {
  onNormalTxtColor = color;
  SetOnNormalTxtColor();
}

void StyledText::SetOnNormalTxtColor() {
  // Unlike the normal colour, `BEGIN` takes the theme's colour even on the first call.
  if (std::exchange(m_curOnNormalTxtColor, onNormalTxtColor) == onNormalTxtColor) return;
  if (onNormalTxtColor == FontColor::BEGIN)
    mystyle.on.textColor = themeStyle(mystyle.name).on.textColor;
  else
    FontMgr::SetStyleTextColor(mystyle.on, onNormalTxtColor);
}

void StyledText::SetTextColor(Color color) {
  mystyle.normal.textColor = color;
  // Forgets the named colour; otherwise asking for that same one again would be skipped as already
  // applied.
  m_curNormalTxtColor = FontColor::END;
}

void StyledText::setBorder(int left, int top, int right, int bottom) {
  mystyle.border = engine::Insets{float(left), float(top), float(right), float(bottom)};
}

float StyledText::GetWidth() {
  applyFont();
  return mystyle.widthOf({txt, image});
}

float StyledText::GetWidth(std::string_view text) {
  applyFont();
  return mystyle.widthOf(text);
}

float StyledText::GetWidthWithin(float width, float height) {
  applyFont();
  // The padding comes off for the layout and goes back on the result: in a box 100 wide with 10 of
  // padding, a text 42.3 wide gives 43 + 10 = 53. A box smaller than its padding counts as no
  // room.
  const Vec2 room(width - mystyle.padding.horizontal(), height - mystyle.padding.vertical());
  const auto layout = engine::TextLayout::of(txt, engine::Gui::textFormat(mystyle.text), glm::max(room, Vec2(0)));
  return std::min(width, std::ceil(layout->bounds.width) + mystyle.padding.horizontal());
}

float StyledText::heightAt(std::string_view text, float width) {
  applyFont();
  return mystyle.heightOf(text, width);
}

void StyledText::applyFont() {
  if (font) FontMgr::SetStyleFont(mystyle, *font);
}

void StyledText::copyLook(const StyledText& source) {
  mystyle = source.mystyle;
  category = source.category;
  content = source.content;
}

void drawStyled(const Rect& rect, const engine::Content& content, const Style& style, engine::ControlState state) {
  if (!content.image || !content.text.empty() || style.imageSize > 0) return Gui::draw(rect, content, style, state);
  // The style is drawn first without the picture, which then goes on top, moved by hand with the
  // press.
  Gui::draw(rect, {{}, {}, content.tooltip}, style, state);
  const Rect room = style.padding.shrink(rect).moved(state.active ? style.pressOffset : Vec2());
  if (content.image.border() == engine::Insets{})
    Gui::pictureFitted(room, content.image);
  else
    Gui::picture(room, content.image);
}

namespace {

const void*& listDrawn() {
  static const void* list = nullptr;
  return list;
}

}  // namespace

// Remembers the list drawn around this one, so that a nested list hands back to it. Scopes must
// therefore end in the reverse order of their start.
ListColumns::ListColumns(const void* list) : outer_(std::exchange(listDrawn(), list)) {}

ListColumns::~ListColumns() { listDrawn() = outer_; }

void drawLabelText(const void* label, const Rect& rect, const engine::Content& content, const Style& style) {
  const void* list = listDrawn();
  // Outside a list, or for a text that wraps or does not shrink, there is no common size to find.
  if (!list || content.text.empty() || style.text.fit != engine::Fit::Shrink || style.text.wrap)
    return drawStyled(rect, content, style);
  const engine::TextRow column = engine::TextRow::columnOf(list, rect.x, rect.width);
  const float size = engine::TextRows::fit(column, label, style, content, style.padding.shrink(rect).size());
  // The common size only ever shrinks the text; at the style's own size or above, the style is
  // used unchanged.
  drawStyled(rect, content, size < style.text.size ? engine::TextRows::shrunk(style, size) : style);
}

}  // namespace vellgard
