/*
 * Shows and hides a bar through animations, with play() holding the current one. Show and Hide
 * scale the bar, while LineIn and LineOut animate its rectangle. Update adds up time_ while the
 * bar is shown and calls Hide once stopTime is reached. Init has to run before the line
 * animations, because it records shownRect, which they unfold to and fold from.
 */
#include "ui/menus/TipBar.h"

#include <algorithm>

#include "ui/animation/GUIAnimationManager.h"

namespace vellgard {
namespace {

constexpr float kSmallestScale = 0.05f;
constexpr Rect kSeedRect{320, 475, 10, 10};
constexpr float kFoldedY = 455;
constexpr float kFoldedHeight = 20;
constexpr float kLineSpeed = 6.8f;
constexpr float kLineAcceleration = -2.35f;

GUIAnimationManager& animations() { return GUIAnimationManager::Instance(); }

}  // namespace

VG_DESCRIBE(TipBar) { VG_FIELDS(stopTime, initInSpeed, initOutSpeed, scaleAcc); }

void TipBar::Init() {
  rect = shownRect = CreateRect();
  time_ = 0;
  play(nullptr);
}

void TipBar::Update() {
  if (!IsShow() || stopTime <= 0) return;
  time_ += engine::clock::deltaTime();
  if (time_ < stopTime) return;
  // The bar stays visible while it shrinks, so without this reset the next Update would call Hide
  // again and restart the animation.
  time_ = 0;
  Hide();
}

void TipBar::Draw() {
  if (!visible) return;
  DrawScaled([this] { DrawFields(); });
}

void TipBar::DrawScaled(const std::function<void()>& content) {
  const GuiScope restore;
  Gui::transformAround(rect.center(), 0, Vec2(m_scale));
  const WidgetGroup group(*this);
  content();
}

// With anchor {100, 20, 40, 20}, size 80 by 30, gap 6 and room {0, 0, 640, 480}, above is -16 and
// fails, right is 146 and fits, so the result is {146, 15, 80, 30}.
Rect TipBar::PlaceBy(const Rect& anchor, Vec2 size, const Rect& room, float gap) {
  const auto within = [&](float at, float length, float from, float extent) {
    // The inner max keeps the bounds of clamp in order when the tip is longer than the room; it
    // then starts at the room's edge.
    return std::clamp(at, from, std::max(from, from + extent - length));
  };
  const float acrossX = within(anchor.x + (anchor.width - size.x) / 2, size.x, room.x, room.width);
  const float acrossY = within(anchor.y + (anchor.height - size.y) / 2, size.y, room.y, room.height);
  const float above = anchor.y - gap - size.y, below = anchor.yMax() + gap;
  const float right = anchor.xMax() + gap, left = anchor.x - gap - size.x;
  if (above >= room.y) return {acrossX, above, size.x, size.y};
  if (right + size.x <= room.xMax()) return {right, acrossY, size.x, size.y};
  if (left >= room.x) return {left, acrossY, size.x, size.y};
  if (below + size.y <= room.yMax()) return {acrossX, below, size.x, size.y};
  return {acrossX, room.y, size.x, size.y};
}

void TipBar::Show() {
  time_ = 0;
  SetVisible(true);
  SetScale(kSmallestScale);
  const auto shown = guard([this] {
    SetScale(1);
    OnScaleInFinish();
  });
  play(animations().CreateScaleAnimation(shown, kSmallestScale, 1, this, 0, initInSpeed, scaleAcc));
}

void TipBar::Hide() {
  const auto hidden = guard([this] { OnOutFinish(); });
  play(animations().CreateScaleAnimation(hidden, 1, kSmallestScale, this, 0, initOutSpeed, scaleAcc));
}

void TipBar::OnOutFinish() {
  SetVisible(false);
  SetScale(0);
  OnScaleOutFinish();
}

void TipBar::LineIn() {
  SetVisible(true);
  // A finished Hide leaves the scale at 0, which would keep the unfolding bar from being seen.
  SetScale(1);
  const auto shown = guard([this] { OnLineInFinish(); });
  play(animations().CreateLineAnimation(shown, this, kSeedRect, shownRect, 0, kLineSpeed, kLineAcceleration));
}

void TipBar::LineOut() {
  const Rect folded{shownRect.x, kFoldedY, shownRect.width, kFoldedHeight};
  const auto hidden = guard([this] { OnLineOutFinish(); });
  play(animations().CreateLineAnimation(hidden, this, shownRect, folded, 0, kLineSpeed, kLineAcceleration));
}

void TipBar::play(Shared<IGUIAnimation> animation) {
  if (const auto previous = std::exchange(running, std::move(animation))) {
    previous->SetEnable(false);
    animations().Remove(*previous);
  }
}

}  // namespace vellgard
