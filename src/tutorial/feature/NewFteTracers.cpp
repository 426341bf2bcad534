// The arrow, the frame and the flag: the marks that follow a traced widget over the screen. All three are placed in
// pixels, y down, because the display draws them under the plain matrix.
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Clock.h"
#include "gamedata/assets/TextureMgr.h"
#include "gamedata/assets/TextureType.h"
#include "gear/GearSysHelpUtils.h"
#include "tutorial/feature/NewFteDisplayData.h"
#include "tutorial/feature/NewFteDisplayMgr.h"
#include "tutorial/feature/NewFteWidgets.h"
#include "ui/menus/ToolBar.h"

namespace vellgard {
namespace {

enum class ArrowLayout { None, Upwards, Downwards, Leftwards, Rightwards };

// Names must match exactly, including case. Anything else, an empty name included, becomes None,
// for which the arrow is neither given a picture nor swung.
ArrowLayout arrowLayoutOf(std::string_view name) {
  if (name == "Upwards") return ArrowLayout::Upwards;
  if (name == "Downwards") return ArrowLayout::Downwards;
  if (name == "Leftwards") return ArrowLayout::Leftwards;
  if (name == "Rightwards") return ArrowLayout::Rightwards;
  return ArrowLayout::None;
}

std::string_view arrowTexture(ArrowLayout layout) {
  switch (layout) {
    case ArrowLayout::Upwards:
      return "pointing_up";
    case ArrowLayout::Downwards:
      return "pointing_down";
    case ArrowLayout::Leftwards:
      return "pointing_left";
    case ArrowLayout::Rightwards:
      return "pointing_right";
    case ArrowLayout::None:
      break;
  }
  return {};
}

// Missing data counts as None, so callers can switch on the result without a test of their own.
ArrowLayout layoutOf(const Shared<NewFteDisplayData>& data) {
  return data ? arrowLayoutOf(data->arrowLayout) : ArrowLayout::None;
}

/// The gap left between two tabs of a tool bar.
constexpr float kTabGap = 2;

}  // namespace

VG_DESCRIBE(NewFteGuideArrow) { VG_FIELDS(arrow, rockSpeed); }

void NewFteGuideArrow::Data(const Shared<NewFteDisplayData>& data) {
  displayData = data;
  if (!data || !data->traceObj || !arrow) return;
  const Rect target = data->traceObj->ScreenRect();
  NewFteDisplayMgr::Instance().AddTracerGetRect(data->traceObj, this);
  const std::string_view name = arrowTexture(layoutOf(data));
  const Picture texture =
      name.empty() ? Picture() : TextureMgr::instance().LoadTexture(std::string(name), TextureType::FTE);
  // Pictures are measured on the design screen; the arrow lives in pixels.
  if (texture) {
    // The two axes scale separately: a picture 64 wide at a horizontal ratio of 1.5 becomes 96
    // pixels wide.
    arrow->rect.width = texture.size().x * UIConstants::horizRatio;
    arrow->rect.height = texture.size().y * UIConstants::vertRatio;
  }
  // Comes after the sizing, because centring and the offset from the target use the arrow's width
  // and height. The swing is started after it, as its ends are taken from the placed position.
  placeAt(target);
  lastTracePos = {target.x, target.y};
  StartDisplacementAnim();
  if (texture) GearSysHelpUtils::SetLabelTexture(arrow.get(), texture);
}

// The arrow stands on the far side of the target from where it points.
void NewFteGuideArrow::placeAt(const Rect& target) {
  // For a target at x 100 with width 80 and an arrow 40 wide, Upwards and Downwards give x = 100 +
  // 40 - 20 = 120, which centres the arrow. Along the pointing axis the arrow touches the target's
  // edge. None puts it at the screen's corner.
  const float w = arrow->rect.width, h = arrow->rect.height;
  Vec2 corner{0, 0};
  switch (layoutOf(displayData)) {
    case ArrowLayout::Upwards:
      corner = {target.x + target.width / 2 - w / 2, target.y + target.height};
      break;
    case ArrowLayout::Downwards:
      corner = {target.x + target.width / 2 - w / 2, target.y - h};
      break;
    case ArrowLayout::Leftwards:
      corner = {target.x + target.width, target.y + target.height / 2 - h / 2};
      break;
    case ArrowLayout::Rightwards:
      corner = {target.x - w, target.y + target.height / 2 - h / 2};
      break;
    case ArrowLayout::None:
      break;
  }
  arrow->rect.x = corner.x;
  arrow->rect.y = corner.y;
}

// Returns a reference into the arrow's rectangle, so assigning to the result moves the arrow. None
// falls through to y, which is why the writers rule None out first.
float& NewFteGuideArrow::movingCoordinate() {
  const ArrowLayout layout = layoutOf(displayData);
  return layout == ArrowLayout::Leftwards || layout == ArrowLayout::Rightwards ? arrow->rect.x : arrow->rect.y;
}

void NewFteGuideArrow::StartDisplacementAnim() {
  if (!displayData || !arrow) return;
  isAnimPlaying = true;
  const ArrowLayout layout = layoutOf(displayData);
  // Read from the arrow's current place, so this method belongs right after placeAt. Called in
  // mid-swing, it would take the swung position as the new base.
  const float at = movingCoordinate();
  switch (layout) {
    case ArrowLayout::Upwards:
    case ArrowLayout::Leftwards:
      // With y down, adding moves an upward arrow away from the target, and a leftward one
      // likewise.
      startPos = at;
      endPos = at + kRockRange;
      animDir = 0;
      break;
    case ArrowLayout::Downwards:
    case ArrowLayout::Rightwards:
      // Here the placed position is the end of the swing, so the arrow begins kRockRange away from
      // the target and moves up to it. In both cases the swing stays outside the target's edge.
      startPos = at - kRockRange;
      endPos = at;
      animDir = 0;
      break;
    case ArrowLayout::None:
      break;
  }
  currPos = startPos;
}

void NewFteGuideArrow::StopDisplacementAnim() {
  isAnimPlaying = false;
  animDir = -1;
  // The arrow returns to the start of its swing, which for Downwards and Rightwards is the end
  // away from the target.
  if (displayData && arrow && layoutOf(displayData) != ArrowLayout::None) movingCoordinate() = startPos;
}

void NewFteGuideArrow::GetTraceRect(const Rect& traceRect) {
  if (!displayData || !arrow) return;
  const Vec2 corner{traceRect.x, traceRect.y};
  // Without this test each call would restart the swing and the arrow would never get far from its
  // start. Only the corner is compared, not the size.
  if (corner == lastTracePos) return;
  placeAt(traceRect);
  StartDisplacementAnim();
  lastTracePos = corner;
}

void NewFteGuideArrow::Update() {
  if (!isAnimPlaying || !displayData || !arrow || layoutOf(displayData) == ArrowLayout::None) return;
  const float step = engine::clock::deltaTime() * rockSpeed;
  // Direction 0 runs towards endPos, 1 runs back and -1 is stopped. An overshoot is cut to the end
  // before turning, so a long frame cannot carry the arrow out of its range.
  if (animDir == 0) {
    currPos += step;
    if (currPos >= endPos) {
      currPos = endPos;
      animDir = 1;
    }
  } else if (animDir == 1) {
    currPos -= step;
    if (currPos <= startPos) {
      currPos = startPos;
      animDir = 0;
    }
  }
  movingCoordinate() = currPos;
}

void NewFteGuideArrow::Draw() {
  if (visible) drawAll(arrow);
}

VG_DESCRIBE(NewFteHighlightBorder) { VG_FIELDS(border, alphaSpeed); }

void NewFteHighlightBorder::Init() {
  UIObject::Init();
  if (border) border->alphaEnable = true;
}

void NewFteHighlightBorder::Data(const Shared<NewFteDisplayData>& data) {
  displayData = data;
  if (data) frame(data->traceObj);
}

void NewFteHighlightBorder::SetTraceObject(const Ref<UIObject>& traced) { frame(traced); }

void NewFteHighlightBorder::frame(const Ref<UIObject>& traced) {
  if (!traced || !border) return;
  const Rect around = traced->ScreenRect();
  NewFteDisplayMgr::Instance().AddTracerGetRect(traced, this);
  border->rect = around;
  // Must precede StartScaleAnim, which takes the border's present size, margin included, as the
  // base for later layouts.
  AutoExtendRect(around);
  StartScaleAnim();
}

void NewFteHighlightBorder::AutoExtendRect(const Rect& around) {
  rectCenter = around.center();
  // The extension is split over both sides because the rectangle is rebuilt around the same
  // centre: 20 more in width moves each side out by 10.
  const Vec2 size = around.size() + AutoExtendRange;
  if (border) border->rect = {rectCenter.x - size.x / 2, rectCenter.y - size.y / 2, size.x, size.y};
}

void NewFteHighlightBorder::StartScaleAnim() {
  currAnimScale = 1;
  isAnimPlaying = true;
  if (border) basicRectSize = border->rect.size();
}

// Lays out once more at scale 1, since Update returns early from now on and would not do it.
void NewFteHighlightBorder::StopScaleAnim() {
  isAnimPlaying = false;
  currAnimScale = 1;
  layOut();
}

// Only stores the new centre and size; the border itself moves at the next Update, and only while
// the animation plays. The margin is added again because the rectangle passed in is the bare
// target.
void NewFteHighlightBorder::GetTraceRect(const Rect& traceRect) {
  rectCenter = traceRect.center();
  basicRectSize = traceRect.size() + AutoExtendRange;
}

void NewFteHighlightBorder::layOut() {
  if (!border) return;
  const Vec2 size = basicRectSize * currAnimScale;
  border->rect = {rectCenter.x - size.x / 2, rectCenter.y - size.y / 2, size.x, size.y};
}

void NewFteHighlightBorder::Update() {
  if (!isAnimPlaying || !border) return;
  // A step per update, as the frame rate is fixed.
  if (AlphaPlus) {
    borderAlpha += alphaSpeed;
    // The value may pass a limit by up to one step before it turns: 0.98 plus a step of 0.05 is
    // 1.03. The clamp below keeps the drawn alpha within range.
    if (borderAlpha >= 1) AlphaPlus = false;
  } else {
    borderAlpha -= alphaSpeed;
    if (borderAlpha <= kLowestAlpha) AlphaPlus = true;
  }
  layOut();
  border->alpha = std::clamp(borderAlpha, 0.0f, 1.0f);
}

void NewFteHighlightBorder::Draw() {
  if (visible) drawAll(border);
}

VG_DESCRIBE(NewFteFlagIcon) { VG_FIELDS(iconLabel); }

void NewFteFlagIcon::Init() {
  UIObject::Init();
  if (!iconLabel) return;
  iconLabel->SetNeedScreenRect(true);
  // The template gives the flag's size on the design screen; it is drawn in pixels.
  iconLabel->rect.width *= UIConstants::horizRatio;
  iconLabel->rect.height *= UIConstants::vertRatio;
}

void NewFteFlagIcon::SetTraceObject(const Ref<UIObject>& traced) {
  // Kept because GetTraceRect needs the widget itself, not just its rectangle, to count the tabs.
  // A null clears it and registers nothing.
  uiObject = traced;
  if (traced) NewFteDisplayMgr::Instance().AddTracerGetRect(traced, this);
}

void NewFteFlagIcon::GetTraceRect(const Rect& traceRect) {
  auto* bar = dynamic_cast<ToolBar*>(uiObject.get());
  // The flag is placed only over a tool bar and with a tab chosen; -1 means no tab.
  if (!bar || tabIndex == -1 || !iconLabel) return;
  const auto tabs = float(std::max(bar->toolbarStrings.size(), bar->buttonImages.size()));
  if (tabs <= 0) return;
  // The gaps between tabs are taken off first, so the 2 here must stay equal to kTabGap. With a
  // width of 306 and four tabs, each is (306 - 6) / 4 = 75 wide, and tab 1 has its centre at 75 +
  // 2 + 37.5 = 114.5 from the left edge.
  const float tabWidth = (traceRect.width - (2 * tabs - 2)) / tabs;
  const float centreX = traceRect.x + float(tabIndex) * tabWidth + kTabGap * float(tabIndex) + tabWidth / 2;
  const float centreY = traceRect.y + traceRect.height / 2;
  iconLabel->rect.x = centreX - iconLabel->rect.width / 2;
  iconLabel->rect.y = centreY - iconLabel->rect.height / 2;
}

void NewFteFlagIcon::Update() {
  if (!visible || !iconLabel || !NewFteDisplayMgr::IsTouched()) return;
  const Vec2 touch = engine::Input::touch(0).position;
  // Touches count y from the bottom and the label from the top: on a screen 1080 high, a touch at
  // y 200 becomes 880.
  const Vec2 point{touch.x, float(engine::Screen::height()) - touch.y};
  // The callback is copied before it is called, so it may replace or clear touchDoneDel while it
  // runs.
  if (iconLabel->ScreenRect().contains(point))
    if (const auto done = touchDoneDel) done();
}

void NewFteFlagIcon::Draw() {
  if (!visible) return;
  prot_calcScreenRect();
  drawAll(iconLabel);
}

}  // namespace vellgard
