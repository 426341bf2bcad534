#include "ui/widgets/ButtonFace.h"

#include "engine/gui/TextRows.h"
#include "ui/sound/SoundMgr.h"

namespace vellgard {

void ButtonFace::applyTo(Style& style) const {
  const Style& letters = themeStyle(lettering);
  style.normal.background = Picture::load(normal);
  style.active.background = Picture::load(down);
  style.normal.textColor = letters.normal.textColor;
  style.outlineColor = letters.outlineColor;
  style.outlineWidth = letters.outlineWidth;
}

bool runButton(Gui::Id id, const Rect& rect, const StyledText& look, bool& isDown, bool disabled, const void* holder) {
  const bool clicked = Gui::clicked(id, rect) && !disabled;
  isDown = !disabled && Gui::pressed() == id && Gui::pointerIn(rect);
  if (!Gui::isRepaint()) return clicked;
  const engine::Content content{look.txt, look.image};
  const engine::ControlState state{.active = isDown, .disabled = disabled};
  if (!holder || look.txt.empty()) {
    drawStyled(rect, content, look.mystyle, state);
    return clicked;
  }
  // Buttons of one holder that stand side by side, of one height on one line, are a bar: a caption that must shrink
  // to fit its button takes those of its bar down with it, so that the bar reads at one size.
  const Style& style = look.mystyle;
  const float size =
      engine::TextRows::fit({holder, {rect.y, rect.height}}, id, style, content, style.padding.shrink(rect).size());
  if (size < style.text.size)
    drawStyled(rect, content, engine::TextRows::shrunk(style, size), state);
  else
    drawStyled(rect, content, style, state);
  return clicked;
}

void playTapSound() { SoundMgr::instance().PlayEffect("on_tap"); }

}  // namespace vellgard
