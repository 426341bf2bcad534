#include "engine/panes/PaneControls.h"

#include <algorithm>

#include "engine/gui/Codecs.h"
#include "engine/gui/Gui.h"
#include "engine/gui/TextRows.h"
#include "engine/runtime/Node.h"

namespace engine {
namespace {

constexpr float hintOpacity = 0.5f;
constexpr std::string_view kTabStyle = "tab";

auto& clickFeedback() {
  static std::function<void()> feedback;
  return feedback;
}

}  // namespace

VG_DESCRIBE(PaneButton) {
  VG_FIELDS(on);
  description.field("interactive", &PaneButton::interactive_);
}
VG_DESCRIBE(PaneToggle) { VG_FIELDS(group, onChange); }
VG_DESCRIBE(PaneBar) {
  VG_FIELDS(fillStyle, onChange);
  description.field("value", &PaneBar::value_);
}
VG_DESCRIBE(PaneSlider) { VG_FIELDS(thumbStyle, trackHeight); }
VG_DESCRIBE(PaneScrollBar) { VG_FIELDS(barSize); }
VG_DESCRIBE(PaneInput) { VG_FIELDS(placeholder, integersOnly, onChange, onSubmit); }

void PaneButton::setIsEnabled(bool enabled) {
  if (std::exchange(interactive_, enabled) != enabled) SetState(enabled ? State::Normal : State::Disabled, false);
}

void PaneButton::setClickFeedback(std::function<void()> feedback) { clickFeedback() = std::move(feedback); }

// Buttons of the theme's tab look, of one size, under one parent, are a row of tabs. A caption too long for its tab
// shrinks, and those of its row with it: the row reads at one size. The first tab painted in a frame notes every tab
// of its row, those scrolled out of sight too, so that the row's size holds while it scrolls; only a caption that
// changed is laid out again.
float PaneButton::rowTextSize() const {
  if (style.name != kTabStyle || !node().parent()) return style.text.size;
  const TextRow row{node().parent(), size};
  if (!TextRows::notedThisFrame(row, style))
    for (Node* sibling : node().parent()->children()) {
      const auto* tab = sibling->isActiveInScene() ? sibling->get<PaneButton>() : nullptr;
      if (!tab || tab->style.name != kTabStyle || tab->size != size) continue;
      TextRows::fit(row, tab, tab->style, {tab->text, tab->picture},
                    tab->style.padding.shrink({0, 0, size.x, size.y}).size());
    }
  return TextRows::size(row, style);
}

void PaneButton::paint(const Rect& rect) {
  const ControlState state{.active = state_ == State::Pressed, .on = on, .disabled = !isEnabled()};
  if (const float shared = rowTextSize(); shared < style.text.size)
    return Gui::draw(rect, {text, picture}, TextRows::shrunk(style, shared), state);
  Gui::draw(rect, {text, picture}, style, state);
}

void PaneButton::hovered(bool over) {
  if (isEnabled()) SetState(over ? State::Pressed : State::Normal, false);
}

void PaneButton::clicked() {
  if (!isEnabled()) return;
  if (clickFeedback()) clickFeedback()();
  Super::clicked();
}

void PaneToggle::setValue(bool value) {
  if (std::exchange(on, value) == value) return;
  if (on && group != 0 && node().parent())
    for (PaneToggle* other : node().parent()->getAllInTree<PaneToggle>())
      if (other != this && other->group == group) other->setValue(false);
  onChange.run(*this);
}

void PaneToggle::clicked() {
  if (isEnabled()) setValue(!on || group != 0);
  Super::clicked();
}

void PaneBar::setValue(float value) {
  value = value > 0 ? std::min(value, 1.f) : 0;
  if (std::exchange(value_, value) != value) onChange.run(*this);
}

Rect PaneBar::span(const Rect& rect, float from, float to) const {
  if (isVertical()) return {rect.x, rect.y + rect.height * from, rect.width, rect.height * (to - from)};
  return {rect.x + rect.width * from, rect.y, rect.width * (to - from), rect.height};
}

void PaneBar::paint(const Rect& rect) {
  Gui::draw(rect, {}, style, {});
  if (value_ <= 0) return;
  // A sliver is cut from a fill long enough to keep its round end.
  const float roundEnd = std::min(size.x, size.y) / std::max({size.x, size.y, 1.f});
  const Rect shown = span(rect, 0, value_);
  const GuiGroup cut(shown, shown.position());
  Gui::draw(span(rect, 0, std::max(value_, roundEnd)), {}, fillStyle, {});
}

PaneSlider::PaneSlider() { touchable = true; }

// The thumb is a square of the widget's height, and stays inside it.
void PaneSlider::paint(const Rect& rect) {
  const float thumbX = rect.x + value() * (rect.width - rect.height);
  const Rect track{rect.x, rect.center().y - trackHeight / 2, rect.width, trackHeight};
  Gui::draw(track, {}, style, {});
  Gui::draw({track.x, track.y, thumbX - rect.x + rect.height / 2, track.height}, {}, fillStyle, {});
  Gui::draw({thumbX, rect.y, rect.height, rect.height}, {}, thumbStyle, {});
}

void PaneSlider::pressed(bool down, Vec2 point) {
  if (down && size.x > size.y) setValue((point.x - extent().min.x - size.y / 2) / (size.x - size.y));
}

void PaneScrollBar::paint(const Rect& rect) {
  const float shortest = std::min(size.x, size.y) * 3 / std::max({size.x, size.y, 1.f});
  const float length = std::min(std::max(barSize, shortest), 1.f);
  const float start = value() * (1 - length);
  Gui::draw(rect, {}, style, {});
  Gui::draw(span(rect, start, start + length), {}, fillStyle, {});
}

void PaneInput::setValue(std::string value) {
  if (integersOnly) {
    const bool negative = value.starts_with('-');
    std::erase_if(value, [](char letter) { return letter < '0' || letter > '9'; });
    if (negative) value.insert(0, 1, '-');
  }
  if (keyboard_ && keyboard_->text() != value) keyboard_->setText(value);
  if (std::exchange(text, value) != value) onChange.run(*this);
}

void PaneInput::paint(const Rect& rect) {
  const bool showsHint = text.empty() && !keyboard_;
  Content content(showsHint ? placeholder : text);
  content.caret = keyboard_ != nullptr;
  content.selected = keyboard_ && keyboard_->selected();
  Style look = style;
  if (showsHint) look.normal.textColor = look.normal.textColor.value_or(Color::black()).withAlpha(hintOpacity);
  // While typing, the end of a long text stays in view.
  if (content.caret && !look.text.wrap && look.widthOf(content) > rect.width) look.text.align = Align::Right;
  Gui::draw(rect, content, look, {.on = content.caret});
}

void PaneInput::clicked() {
  keyboard_ = Keyboard::open(text, {.type = keyboardType});
  Super::clicked();
}

void PaneInput::Update() {
  if (!keyboard_) return;
  if (keyboard_->text() != text) setValue(keyboard_->text());
  if (!keyboard_ || (keyboard_->active() && !keyboard_->done() && !keyboard_->cancelled())) return;
  const bool submitted = keyboard_->done();
  OnDisable();
  if (submitted)
    onSubmit.run(*this);
  else if (onSelect)
    onSelect(false);
}

void PaneInput::OnDisable() {
  if (keyboard_) std::exchange(keyboard_, {})->close();
}

}  // namespace engine
