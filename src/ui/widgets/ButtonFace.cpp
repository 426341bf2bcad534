#include "ui/widgets/ButtonFace.h"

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

bool runButton(Gui::Id id, const Rect& rect, const StyledText& look, bool& isDown, bool disabled) {
  const bool clicked = Gui::clicked(id, rect) && !disabled;
  isDown = !disabled && Gui::pressed() == id && Gui::pointerIn(rect);
  if (Gui::isRepaint())
    drawStyled(rect, {look.txt, look.image}, look.mystyle, {.active = isDown, .disabled = disabled});
  return clicked;
}

void playTapSound() { SoundMgr::instance().PlayEffect("on_tap"); }

}  // namespace vellgard
