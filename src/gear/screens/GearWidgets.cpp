/*
 * Draws the point rows and star frames of gear views, and plays a widget's growth out of its
 * middle. The point row and the star frame each keep one label per kind of mark and move it from
 * place to place while drawing, so a label's rect holds just the last place drawn. Levels and
 * rects are set first and read at the next Draw. The growing animation sits on the widget's own
 * node, shrinks its rect at the start and enlarges it step by step until the remembered rect is
 * reached.
 */
#include "gear/screens/GearWidgets.h"

#include <algorithm>

#include "core/TexturePath.h"
#include "engine/runtime/Templates.h"
#include "gear/GearSysHelpUtils.h"

namespace vellgard {

using engine::clock::deltaTime;

VG_DESCRIBE(StarLevel) { VG_FIELDS(back, activePoint, defaultPoint, num, pointWidth, showNormal); }
VG_DESCRIBE(LegendaryLevel) { VG_FIELDS(pointHeight, redStar, yellowStar, emptyStar, frame); }
VG_DESCRIBE(BothwayExtendAnim) {}

void OcupiedTouchable::Draw() {
  DrawInterface();
  // Inside the group the widget's corner is the origin, hence the rect at 0, 0. The absolute area
  // is as fresh as the last Draw.
  const GuiGroup group(rect);
  mAbsoluteRect = Gui::designRect({0, 0, rect.width, rect.height});
}

// Skill points

void StarLevel::Init(int points) {
  fullLv = points;
  rect.width = kWidth;
}

Label& StarLevel::point(Ref<Label>& label, const char* name) { return ensureChild(label, name); }

void StarLevel::Level(int full) {
  level = full;
  LoadLevel(full);
}

void StarLevel::LoadLevel(int full) {
  // A negative level loads no pictures, and Draw shows nothing until both labels exist.
  if (full < 0) return;
  GearSysHelpUtils::SetLabelTexture(&point(activePoint, "activePoint"), "skill_point_full", TexturePath::GEAR);
  GearSysHelpUtils::SetLabelTexture(&point(defaultPoint, "defaultPoint"), "skill_point_empty", TexturePath::GEAR);
}

// The row starts half its full width left of the middle, and the small style then steps 5 less.
// With pointWidth 20 and 5 points, the normal style gives 5, 25, 45, 65, 85 and the small one 0,
// 15, 30, 45, 60.
float StarLevel::PointX(int index, int points, bool normal, float pointWidth) {
  const float step = normal ? pointWidth : pointWidth - 5;
  return (normal ? 55 : 50) - pointWidth * float(points) / 2 + step * float(index);
}

void StarLevel::Draw() {
  if (!visible || !activePoint || !defaultPoint) return;
  const GuiGroup group(rect);
  const float size = PointSize(showNormal);
  for (int i = 0; i < fullLv; ++i) {
    Label& shown = i < level ? *activePoint : *defaultPoint;
    shown.rect = {PointX(i, fullLv, showNormal, pointWidth), 0, size, size};
    shown.Draw();
  }
}

// Legendary stars

Ref<LegendaryLevel> LegendaryLevel::CreateInstance(int gearId, const engine::Rect& iconRect, const Shared<Arm>&) {
  // Gear with neither stars nor legendary rank gets an empty Ref, which callers must check.
  if (Arm::GetGearStar(gearId) == 0 && !Arm::IsLegendaryGear(gearId)) return {};
  auto& made = engine::templates::instantiate<LegendaryLevel>(kTemplate);
  made.Init();
  made.Level(Arm::GetGearStarLevel(gearId));
  made.SetRect(iconRect);
  return made;
}

void LegendaryLevel::Follow(Ref<LegendaryLevel>& frame, const Shared<Arm>& arm, const engine::Rect& iconRect) {
  const int gearId = arm ? arm->GDSID() : 0;
  const bool starred = arm && (Arm::GetGearStar(gearId) != 0 || Arm::IsLegendaryGear(gearId));
  // An existing frame is hidden rather than destroyed, so a cell that changes arms reuses it and
  // just takes a new rect and level.
  if (frame) frame->SetVisible(starred);
  if (!starred) return;
  if (!frame) frame = CreateInstance(gearId, iconRect, arm);
  if (!frame) return;
  frame->SetRect(iconRect);
  frame->Level(Arm::GetGearStarLevel(gearId));
}

void LegendaryLevel::SetRect(const engine::Rect& iconRect) {
  rect = iconRect;
  const float width = iconRect.width, margin = width / 30;
  // The frame is square by the icon's width, whatever its height. An icon 120 wide at x 10 has a
  // margin of 4, so its frame starts at 6 and is 128 wide.
  if (frame) frame->rect = {iconRect.x - margin, iconRect.y - margin, width + 2 * margin, width + 2 * margin};
  for (Ref<Label>* star : {&redStar, &yellowStar, &emptyStar})
    if (*star) (*star)->rect = {0, 0, width / 4, width / 4};
  // Less than a star's own size of a quarter of the width, so neighbouring stars overlap.
  pointHeight = width / 7;
}

void LegendaryLevel::Draw() {
  if (!visible || !frame || !yellowStar || !emptyStar || !redStar) return;
  // The frame rings a square icon, which keeps its shape on any screen, and its stars lie along the frame's edge.
  const GuiKeepsShape kept(frame->rect);
  frame->Draw();
  engine::Rect place{frame->rect.x - 3, frame->rect.y - 3, yellowStar->rect.width, yellowStar->rect.height};
  for (int i = 1; i <= kMaxStars; ++i) {
    const Star kind = StarAt(i, level);
    Label* star = kind == Star::Red ? redStar.get() : kind == Star::Yellow ? yellowStar.get() : emptyStar.get();
    star->rect = place;
    star->Draw();
    place.y += pointHeight;
  }
}

// Index 1 is the top star, so the column fills from the bottom. Level 2 turns the lowest two
// yellow; past kMaxStars red replaces yellow the same way, so kMaxStars + 1 gives one red star at
// the bottom.
LegendaryLevel::Star LegendaryLevel::StarAt(int index, int level) {
  if (level <= kMaxStars) return index > kMaxStars - level ? Star::Yellow : Star::Empty;
  return index > 2 * kMaxStars - level ? Star::Red : Star::Yellow;
}

void LegendaryLevel::destroy() {
  if (!TryDestroy(this)) engine::destroyNodeOf(this);
}

// Growing out of the middle

Ref<BothwayExtendAnim> BothwayExtendAnim::StartAnim(UIObject* widget, ExtendStyle style, float duration, Finish end) {
  auto& anim = Ref(widget)->node().getOrAdd<BothwayExtendAnim>();
  anim.PlayAnim(style, duration, std::move(end));
  return anim;
}

void BothwayExtendAnim::PlayAnim(ExtendStyle how, float seconds, Finish end) {
  UIObject* widget = node().get<UIObject>();
  IAnimation::PlayAnim(false, std::move(end));
  style = how;
  // Keeps the divisions below from dividing by zero; a duration of 0 runs as one millisecond.
  duration = std::max(seconds, 0.001f);
  // The rect as it stands becomes the target, so the widget must be laid out before the animation
  // starts.
  origRect = widget->rect;
  centerPos = {origRect.x + origRect.width / 2, origRect.y + origRect.height / 2};
  moveSpeed = {origRect.width / duration, origRect.height / duration};
  // A label's own text would be set again into each size of the growing strip, shrunk and cut; it shows once open.
  if (auto* label = dynamic_cast<Label*>(widget)) heldText = std::exchange(label->txt, {});
  widget->rect.width = 0;
  widget->rect.height = 0;
  if (style == ExtendStyle::UpDown) widget->rect.width = origRect.width;
  if (style == ExtendStyle::LeftRight) widget->rect.height = origRect.height;
}

void BothwayExtendAnim::step(UIObject& widget) {
  Rect& area = widget.rect;
  const float time = deltaTime();
  // Capped at the target so that a long frame cannot overshoot. A width of 200 over 0.5 seconds
  // grows by 400 a second, so 0.1 seconds adds 40.
  if (style != ExtendStyle::LeftRight) area.height = std::min(origRect.height, area.height + moveSpeed.y * time);
  if (style != ExtendStyle::UpDown) area.width = std::min(origRect.width, area.width + moveSpeed.x * time);
  if (style == ExtendStyle::UpDown) area.width = origRect.width;
  if (style == ExtendStyle::LeftRight) area.height = origRect.height;
  if (area.width >= origRect.width && area.height >= origRect.height) {
    area = origRect;
    // A text set while the strip was growing wins over the held one.
    if (auto* label = dynamic_cast<Label*>(&widget); label && label->txt.empty()) label->txt = std::move(heldText);
    StopAnim(false);
    return;
  }
  // Recentred after each growth, so both edges move outwards evenly.
  area.x = centerPos.x - area.width / 2;
  area.y = centerPos.y - area.height / 2;
}

}  // namespace vellgard
