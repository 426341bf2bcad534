/*
 * Each control draws itself, then tests the current event against its rectangle: a click is a
 * press taken on MouseDown, remembered by id across events, followed by MouseUp over the control
 * with the same id.
 */
#include "engine/gui/Gui.h"
#include "engine/render/DrawList.h"
#include "engine/render/Polygon.h"

namespace engine {
namespace {

ControlState stateOf(Gui::Id id, const Rect& rect, bool on = false) {
  return {.active = Gui::pressed() == id && Gui::pointerIn(rect), .on = on, .disabled = !Gui::enabled()};
}

bool takePress(Gui::Id id, const Rect& rect) {
  if (Gui::eventType() != GuiEventType::MouseDown || !Gui::enabled() || !Gui::pointerIn(rect)) return false;
  Gui::useEvent();
  // The event is used up before this check, so a refused second tap is swallowed instead of being
  // offered to controls asked later.
  if (Gui::tapsThrough(id)) return false;
  Gui::setPressed(id);
  return true;
}

}  // namespace

bool Gui::clicked(Id id, const Rect& rect) {
  mark(id, rect);
  if (isRepaint() && enabled()) {
    DrawList::current().markControl(rect);
    if (watchedClick()) noteTouchableAtClick(id, polygon::intersection(toScreen(rect), DrawList::current().clip().box));
  }
  takePress(id, rect);
  if (eventType() != GuiEventType::MouseUp || pressed() != id || !enabled() || !pointerIn(rect)) return false;
  setPressed(nullptr);
  useEvent();
  noteClick(id);
  return true;
}

bool Gui::button(Id id, const Rect& rect, const Content& content, const Style& style) {
  draw(rect, content, style, stateOf(id, rect));
  return clicked(id, rect);
}

bool Gui::toggle(Id id, const Rect& rect, bool on, const Content& content, const Style& style) {
  draw(rect, content, style, stateOf(id, rect, on));
  // A click flips the value: `on` true and clicked gives false, while without a click `on` comes
  // back unchanged.
  return on != clicked(id, rect);
}

}  // namespace engine
