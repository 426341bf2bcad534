#include "engine/gui/Gui.h"

namespace engine {
namespace {

/// Which button of the pressed toolbar holds the press.
int pressedSegment = -1;

ControlState stateOf(Gui::Id id, const Rect& rect, bool on = false) {
  return {.active = Gui::pressed() == id && Gui::pointerIn(rect), .on = on, .disabled = !Gui::enabled()};
}

bool takePress(Gui::Id id, const Rect& rect) {
  if (Gui::eventType() != GuiEventType::MouseDown || !Gui::enabled() || !Gui::pointerIn(rect)) return false;
  Gui::setPressed(id);
  Gui::useEvent();
  return true;
}

}  // namespace

bool Gui::clicked(Id id, const Rect& rect) {
  mark(id, rect);
  takePress(id, rect);
  if (eventType() != GuiEventType::MouseUp || pressed() != id || !enabled() || !pointerIn(rect)) return false;
  setPressed(nullptr);
  useEvent();
  return true;
}

bool Gui::button(Id id, const Rect& rect, const Content& content, const Style& style) {
  draw(rect, content, style, stateOf(id, rect));
  return clicked(id, rect);
}

bool Gui::toggle(Id id, const Rect& rect, bool on, const Content& content, const Style& style) {
  draw(rect, content, style, stateOf(id, rect, on));
  return on != clicked(id, rect);
}

int Gui::toolbar(Id id, const Rect& rect, int selected, std::span<const std::string> captions, const Style& style) {
  const int count = static_cast<int>(captions.size());
  if (count == 0) return selected;
  const float width = rect.width / static_cast<float>(count);
  const int pointed = std::clamp(saturate<int>((pointer().x - rect.x) / width), 0, count - 1);
  if (takePress(id, rect)) pressedSegment = pointed;

  for (int i = 0; i < count; ++i) {
    const Rect segment(rect.x + width * static_cast<float>(i), rect.y, width, rect.height);
    ControlState state = stateOf(id, segment, i == selected);
    state.active = state.active && i == pressedSegment;
    draw(segment, captions[i], style, state);
  }
  return clicked(id, rect) && pointed == pressedSegment ? pointed : selected;
}

float Gui::slider(Id id, const Rect& rect, float value, float min, float max, const Style& track, const Style& thumb) {
  mark(id, rect);
  const Vec2 knob = thumb.normal.background ? thumb.normal.background.size() : Vec2(rect.height);
  const float travel = std::max(rect.width - knob.x, 1.f);

  const bool dragged =
      pressed() == id && enabled() && (eventType() == GuiEventType::MouseDrag || eventType() == GuiEventType::MouseUp);
  if (takePress(id, rect) || dragged) {
    value = std::lerp(min, max, std::clamp((pointer().x - rect.x - knob.x / 2) / travel, 0.f, 1.f));
    useEvent();
  }

  const float share = max == min ? 0 : std::clamp((value - min) / (max - min), 0.f, 1.f);
  const ControlState state{.active = pressed() == id, .disabled = !enabled()};
  draw(rect, {}, track, state);
  draw({rect.x + travel * share, rect.center().y - knob.y / 2, knob.x, knob.y}, {}, thumb, state);
  return value;
}

}  // namespace engine
