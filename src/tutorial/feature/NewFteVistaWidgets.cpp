/*
 * Places and animates the pane versions of the tutorial's dialog, arrow, border and flag. Each
 * Begin first passes the record to the base, which stores it and activates the display manager;
 * the widget then sets itself up from that record. The marks find the traced node's bounds in the
 * space of their own parent and centre or offset themselves there, with y pointing up. Clicks on
 * the dialog or on the arrow's touch area lead to Done, which calls the owner's delegate.
 */
#include "tutorial/feature/NewFteVistaWidgets.h"

#include "Views/Common/VistaLocalize.h"
#include "core/Util.h"
#include "gamedata/assets/TextureMgr.h"
#include "gamedata/assets/TextureType.h"
#include "tutorial/feature/NewFteDisplayData.h"
#include "tutorial/feature/NewFteDisplayMgrVista.h"
#include "tutorial/feature/NewFteWidgets.h"

namespace vellgard {
namespace {

using engine::Extent;

// The position of a name here is its index into layoutHeights, so the two must keep the same order
// and length.
constexpr std::array<std::string_view, 5> kLayoutNames{"Top", "TopCenter", "Center", "BottomCenter", "Bottom"};
constexpr std::string_view kFixedAvatar = "HalvekAvatar";

/// The highest depth among the widgets below a scene object; 0 without any.
int topDepthOf(Node& object) {
  // Starts empty rather than at 0 so that negative depths count: widgets at -5 and -3 give -3.
  // Containers are skipped.
  std::optional<int> top;
  for (const PaneWidget* widget : object.getAllInTree<PaneWidget>())
    if (!widget->isContainer()) top = std::max(top.value_or(widget->depth), widget->depth);
  return top.value_or(0);
}

// The fraction is dropped before the margin is added: 100.7 with a margin of 10 gives 110.
Vec2 wholeSize(const Extent& box, float margin) {
  return {std::trunc(box.size().x) + margin, std::trunc(box.size().y) + margin};
}

// The pivot must be the centre, because the position passed in is one. The node keeps its own z.
void place(PaneWidget& widget, Vec2 centre, Vec2 size) {
  widget.size = size;
  widget.pivot = engine::Align::Center;
  const Vec3 at = widget.node().localPosition();
  widget.node().setLocalPosition({centre.x, centre.y, at.z});
}

/// The tween of a node, added on first use. A tween that is added shows its start at once, so the node's place is
/// read before.
template <class T>
T& tweenOn(Ref<T>& slot, Node& node) {
  if (!slot) {
    const Vec3 at = node.localPosition();
    slot = &node.getOrAdd<T>();
    node.setLocalPosition(at);
  }
  return *slot;
}

void pingPong(engine::PositionTweener& tween, Vec3 from, Vec3 to, float duration, engine::Repeat repeat) {
  tween.from = from;
  tween.to = to;
  tween.duration = duration;
  tween.repeat = repeat;
  // Restarted last, so a tween reused from an earlier begin runs with the new ends and duration.
  tween.restart();
}

}  // namespace

std::optional<Extent> shownBoundsIn(Node& object, const Node& space) {
  const engine::PaneCamera *drawer = engine::PaneCamera::of(object), *layer = engine::PaneCamera::of(space);
  // If either camera reshapes its picture, the route goes through the pixels on screen and back
  // into the given space. Otherwise, or when no pixels are available, the bounds are taken
  // directly. The result can be empty, so callers test it.
  if (drawer && layer && (drawer->reshapes() || layer->reshapes()))
    if (const auto pixels = drawer->shownPixels(object)) return layer->inSpace(*pixels, space);
  return PaneWidget::boundsOf(object, space);
}

VG_DESCRIBE(NewFteWidgetBase) {}

void NewFteWidgetBase::Begin(Shared<NewFteDisplayData> displayData) {
  // Stored before anything else, because traced() and the derived Begin methods read this member.
  // It may be null, and the manager is activated even then.
  mDisplayData = std::move(displayData);
  NewFteDisplayMgrVista::Instance().Active(true);
}

void NewFteWidgetBase::Done() {
  // Calls a copy, so the delegate may be replaced while it runs.
  if (const auto done = onDoneDelegate) done();
}

Node* NewFteWidgetBase::traced() const { return mDisplayData ? mDisplayData->traceObjGo.get() : nullptr; }

VG_DESCRIBE(NewFteDialogVista) {
  VG_FIELDS(guideTextLab, avatarTexture, borderTexture, nextArrowTexture, preArrowTexture, playBtnGo, clickEvtGo,
            layoutHeights);
}

void NewFteDialogVista::AwakeInit() {
  if (clickEvtGo) clickEvtGo->onClicked = [this] { OnClickDialog(); };
}

void NewFteDialogVista::ShowNextArrow(bool show) {
  if (nextArrowTexture) nextArrowTexture->node().setActive(show);
}
void NewFteDialogVista::ShowPreArrow(bool show) {
  if (preArrowTexture) preArrowTexture->node().setActive(show);
}
void NewFteDialogVista::ShowPlayBtn(bool show) {
  if (playBtnGo) playBtnGo->setActive(show);
}

void NewFteDialogVista::Begin(Shared<NewFteDisplayData> displayData) {
  NewFteWidgetBase::Begin(std::move(displayData));
  // Without a record the dialog keeps its former look; no text or tween is started.
  if (!mDisplayData) return;
  ShowNextArrow(mDisplayData->hasNextArrow);
  ShowPreArrow(false);
  ShowPlayBtn(mDisplayData->hasPlayButton);
  SetLayout(mDisplayData->dialogLayout);
  SetNpcAvatar(mDisplayData->dialogAvatar);
  if (guideTextLab)
    Views::Common::VistaLabelAnimation::PlayTextAnimation(*guideTextLab, mDisplayData->dialogContent(), TEXT_ANI_SPEED);
  if (nextArrowTexture) {
    const Vec3 at = nextArrowTexture->node().localPosition();
    // The swing goes from the arrow's resting place to kArrowSwing further right.
    NextArrowTweenPlay(at, at + Vec3(kArrowSwing, 0, 0));
  }
}

// The top of the frame lies the layout's share of the screen below the top of the screen, at y 480 on the design
// screen and higher on a taller one.
void NewFteDialogVista::SetLayout(std::string_view layout) {
  const auto found = std::ranges::find(kLayoutNames, layout);
  // An unknown layout name leaves the dialog where it is.
  if (found == kLayoutNames.end()) return;
  const float share = layoutHeights[std::size_t(found - kLayoutNames.begin())];
  // Whole-number halving: a frame 135 high gives 67.
  const int halfFrame = borderTexture ? int(borderTexture->size.y) / 2 : 0;
  const engine::PaneCamera* camera = engine::PaneCamera::of(node());
  const float height = camera ? camera->shownSize().y : engine::paneScreenSize.y;
  const Vec3 at = node().localPosition();
  // With a height of 960, a share of 0.25 and a half frame of 60, y is 480 - 240 - 60 = 180. The
  // frame's top is then at 240, a quarter of the height below the top at 480.
  node().setLocalPosition({at.x, height / 2 - height * share - float(halfFrame), at.z});
}

void NewFteDialogVista::SetNpcAvatar(std::string_view avatar) {
  if (!avatarTexture) return;
  const auto& textures = TextureMgr::instance();
  // The fixed avatar has one picture, while any other name leads to the picture chosen by race.
  // The picture is set before the part, which is worked out from it.
  avatarTexture->picture = avatar == kFixedAvatar ? textures.LoadTexture("character_Halvek", TextureType::FTE)
                                                  : textures.LoadTextureByRace("character_Vethra", TextureType::FTE);
  avatarTexture->part = avatarPart(avatarTexture->picture, avatarTexture->size);
}

void NewFteDialogVista::SetDialogueContent(const std::string& text) {
  if (guideTextLab) guideTextLab->text = text;
}

// The first argument is unused: the swing starts from where the node stands at the time of the
// call.
void NewFteDialogVista::NextArrowTweenPlay(Vec3, Vec3 to) {
  if (!nextArrowTexture) return;
  auto& tween = tweenOn(nextArrowTween, nextArrowTexture->node());
  pingPong(tween, nextArrowTexture->node().localPosition(), to, ARROW_MOVE_TIME, engine::Repeat::PingPong);
}

void NewFteDialogVista::OnClickDialog() {
  // The first touch while the text is typed shows all of it; the next one ends the dialog.
  if (guideTextLab && Views::Common::VistaLabelAnimation::StopTextAnimation(*guideTextLab)) return;
  Done();
}

VG_DESCRIBE(NewFteGuideArrowVista) { VG_FIELDS(arrowTexture, clickAreaWidget); }

void NewFteGuideArrowVista::Show() {
  NewFteWidgetBase::Show();
  // Hidden until Begin gives it a picture, so an arrow left from an earlier step does not show.
  if (arrowTexture) arrowTexture->node().setActive(false);
}

void NewFteGuideArrowVista::Begin(Shared<NewFteDisplayData> displayData) {
  NewFteWidgetBase::Begin(std::move(displayData));
  if (!mDisplayData) return;
  const std::string& layout = mDisplayData->arrowLayout;
  // The order of the next calls matters. The texture call fits the arrow's size to its picture,
  // the position call needs that size, and the animation takes the resulting position as its
  // start.
  InitClickArea();
  SetArrowTexture(layout);
  SetArrowPos(layout);
  PlayArrowAnimation(layout);
}

void NewFteGuideArrowVista::InitClickArea() {
  Node* target = traced();
  if (!target || !clickAreaWidget) return;
  // Raised to the depth of the target's topmost widget.
  clickAreaWidget->depth = topDepthOf(*target);
  const Node* space = clickAreaWidget->node().parent();
  // A click area without a parent, or a target without bounds, skips the placing, but the handlers
  // below are still attached.
  if (const auto bounds = space ? shownBoundsIn(*target, *space) : std::nullopt)
    place(*clickAreaWidget, bounds->center(), wholeSize(*bounds, kTouchMargin));
  // Held as a Ref instead of the raw pointer, so the press handler can test whether the target
  // still exists.
  const Ref<Node> object = target;
  // The traced button shows its pressed look while the finger is down on the area.
  clickAreaWidget->onPressed = [object](bool down) {
    if (!object) return;
    object->send("OnPress", down);
    if (auto* widget = object->get<PaneWidget>()) widget->pressed(down, {});
  };
  // The press look is passed on to the target but the click is not; it only ends this widget's
  // part.
  clickAreaWidget->onClicked = [this] { Done(); };
}

void NewFteGuideArrowVista::SetArrowTexture(std::string_view layout) {
  if (!arrowTexture) return;
  arrowTexture->node().setActive(true);
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kTextures{
      {{"Upwards", "pointing_up"},
       {"Downwards", "pointing_down"},
       {"Leftwards", "pointing_left"},
       {"Rightwards", "pointing_right"}}};
  // An unknown layout matches nothing and keeps the former picture, though the arrow has already
  // been made visible.
  for (const auto& [name, texture] : kTextures)
    if (layout == name) {
      arrowTexture->picture = TextureMgr::instance().LoadTexture(std::string(texture), TextureType::FTE);
      arrowTexture->fitToPicture();
    }
}

void NewFteGuideArrowVista::SetArrowPos(std::string_view layout) {
  Node* target = traced();
  if (!target || !arrowTexture || !arrowTexture->node().parent()) return;
  const auto bounds = shownBoundsIn(*target, *arrowTexture->node().parent());
  if (!bounds) return;
  const Vec2 arrow = arrowTexture->size;
  const Vec2 centre = bounds->center();
  const float d = ARROW_MOVE_DISTANCE;
  std::optional<Vec2> at;
  // For a target whose lower edge is at -50, an arrow 40 high and a distance of 20, the centre is
  // at -50 - 20 - 20 = -90. The arrow's tip then rests at -70, one distance short of the target.
  // The other layouts mirror this.
  if (layout == "Upwards") at = Vec2(centre.x, bounds->min.y - arrow.y / 2 - d);
  if (layout == "Downwards") at = Vec2(centre.x, bounds->max.y + arrow.y / 2 + d);
  if (layout == "Leftwards") at = Vec2(bounds->max.x + arrow.x / 2 + d, centre.y);
  if (layout == "Rightwards") at = Vec2(bounds->min.x - arrow.x / 2 - d, centre.y);
  if (at) arrowTexture->node().setLocalPosition({at->x, at->y, 0});
}

void NewFteGuideArrowVista::PlayArrowAnimation(std::string_view layout) {
  if (!arrowTexture) return;
  const Vec3 at = arrowTexture->node().localPosition();
  const float d = ARROW_MOVE_DISTANCE;
  // The swing covers the gap that SetArrowPos left, so the tip just reaches the target's edge and
  // goes back. An unknown layout starts no tween.
  if (layout == "Upwards") ArrowTweenPlay(at + Vec3(0, d, 0));
  if (layout == "Downwards") ArrowTweenPlay(at - Vec3(0, d, 0));
  if (layout == "Leftwards") ArrowTweenPlay(at - Vec3(d, 0, 0));
  if (layout == "Rightwards") ArrowTweenPlay(at + Vec3(d, 0, 0));
}

void NewFteGuideArrowVista::ArrowTweenPlay(Vec3 to) {
  if (!arrowTexture) return;
  auto& tween = tweenOn(arrowAniCom, arrowTexture->node());
  pingPong(tween, arrowTexture->node().localPosition(), to, ARROW_MOVE_TIME, engine::Repeat::PingPong);
}

VG_DESCRIBE(NewFteHighlightBorderVista) { VG_FIELDS(borderTexture); }

void NewFteHighlightBorderVista::Show() {
  NewFteWidgetBase::Show();
  // Stays hidden until SetBorderTexRect finds bounds for the target, so no frame appears around
  // nothing.
  if (borderTexture) borderTexture->node().setActive(false);
}

void NewFteHighlightBorderVista::Begin(Shared<NewFteDisplayData> displayData) {
  NewFteWidgetBase::Begin(std::move(displayData));
  SetBorderTexRect();
  BorderAlaphaTweenPlay(BORDER_ALPHA_TO);
}

void NewFteHighlightBorderVista::SetBorderTexRect() {
  Node* target = traced();
  if (!target || !borderTexture || !borderTexture->node().parent()) return;
  const auto bounds = shownBoundsIn(*target, *borderTexture->node().parent());
  if (!bounds) return;
  borderTexture->node().setActive(true);
  borderTexture->depth = topDepthOf(*target);
  // The margin is shared by both sides: 10 in all leaves 5 on each. Unlike the arrow's touch area,
  // the size is not cut to whole numbers.
  place(*borderTexture, bounds->center(), bounds->size() + Vec2(kFrameMargin));
}

void NewFteHighlightBorderVista::BorderAlaphaTweenPlay(float toAlpha) {
  if (!borderTexture) return;
  auto& tween = tweenOn(borderAlphaTween, borderTexture->node());
  // Begins fully opaque and fades towards the given alpha and back, without end.
  tween.from = 1;
  tween.to = toAlpha;
  tween.duration = ALPHA_ANI_TIME;
  tween.repeat = engine::Repeat::PingPong;
  tween.restart();
}

VG_DESCRIBE(NewFteFlagIconVista) { VG_FIELDS(hintTextLab, hintTouchArea); }

void NewFteFlagIconVista::Begin(Shared<NewFteDisplayData> displayData) {
  NewFteWidgetBase::Begin(std::move(displayData));
  // Attached before the placing, so the area reacts even when the target has no bounds.
  if (hintTouchArea) hintTouchArea->onClicked = [this] { OnClickHintLabel(); };
  SetBorderTexRect();
}

void NewFteFlagIconVista::SetBorderTexRect() {
  Node* target = traced();
  if (!target || !hintTextLab || !hintTextLab->node().parent()) return;
  const auto bounds = shownBoundsIn(*target, *hintTextLab->node().parent());
  if (!bounds) return;
  place(*hintTextLab, bounds->center(), {std::trunc(bounds->size().x), std::trunc(bounds->size().y)});
  // Follows the label's placing because it copies the size just given to it. Both are centred on
  // the target, each keeping its own z.
  if (hintTouchArea) place(*hintTouchArea, bounds->center(), hintTextLab->size);
}

}  // namespace vellgard
