/*
 * Moves a row of pages under the finger and lets it glide to a page, and draws the backdrop of a
 * knight panel. A switch runs Begin, InputCurrent while the finger moves, then Finish; Update
 * carries the glide until OnFinish resets the state and reports the page reached. Positions count
 * in pages: -1 previous, 0 current, 1 next.
 */
#include "gear_views/KnightTransition.h"

#include "core/TexturePath.h"
#include "engine/input/Input.h"
#include "gear_views/KnightPanel.h"
#include "ui/widgets/GestureManager.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr int kPageDistance = 640;
constexpr float kGlideSpeed = 1.5f, kGlideAcceleration = 0.3f;

}  // namespace

double KnightTransition::pointerX() { return GestureManager::AbsoluteVectore2(engine::Input::pointer()).x; }

void KnightTransition::Init() {
  transition.Init();
  isAutoTrans = isTransition = canNext = canPrevious = false;
  touchDir = TouchDir::all;
  // The callback holds this object's address, so the object must stay where it is after Init.
  transcreenplay.OnFinish = [this] { OnFinish(); };
  for (const auto& label : {previousLabel, nextLabel})
    if (label) {
      label->alphaEnable = true;
      label->alpha = 0.5f;
    }
}

void KnightTransition::InitLabel() {
  for (const auto& label : {previousLabel, nextLabel})
    if (label) label->Init();
  canNext = canPrevious = false;
}

void KnightTransition::Begin(UIObject* widget, HorizontalTransition::Items datas) {
  if (isTransition || isAutoTrans || !widget) return;
  isTransition = true;
  // The neighbours are read before the pages are moved away below.
  canNext = !datas[2].isNull();
  canPrevious = !datas[0].isNull();
  uiobject = widget;
  transition.SetCurrent(0);
  transition.Begin(widget, kPageDistance, std::move(datas));
  originX = pointerX();
}

void KnightTransition::InputCurrent() {
  if (!isTransition || isAutoTrans) return;
  // Dragging left gives a positive offset, towards the next page: from x 400 to 240 on a screen
  // 640 wide is 0.25. In a barred direction the pages stay where they last were.
  const double offset = (originX - pointerX()) / UIConstants::SCREEN_WIDTH;
  if (touchDir == TouchDir::disableLeft && offset < 0) return;
  if (touchDir == TouchDir::disableRight && offset > 0) return;
  transition.SetCurrent(offset);
}

void KnightTransition::Finish() {
  if (!isTransition || isAutoTrans) return;
  isAutoTrans = true;
  originX = 0;
  const double target = transition.CalculateDestination(transition.Current());
  transitiondestination = target;
  distance = target - transition.Current();
  startposition = transition.Current();
  transcreenplay.Begin(0, kGlideSpeed, kGlideAcceleration);
}

void KnightTransition::Finish(double destination) {
  // A glide under way keeps its course: turned towards another page midway, it would start again from where the
  // drag was let go and the pages would jump back.
  if (destination < -1 || destination > 1 || !isTransition || isAutoTrans) return;
  // Sets up the glide as usual, then puts in the wanted page; the start stays the same. From 0.25
  // to page 1 the distance is 0.75, so at half progress the glide stands at 0.625.
  Finish();
  transitiondestination = destination;
  distance = destination - transition.Current();
}

void KnightTransition::Update() {
  if (isAutoTrans) transcreenplay.Update();
  transition.Update();
  // Asked again, since the screenplay may have ended in its Update and called OnFinish; the
  // position is 0 by then and must not be moved back to the glide.
  if (isAutoTrans) transition.SetCurrent(startposition + distance * double(transcreenplay.data->S));
}

void KnightTransition::OnFinish() {
  // Begin refuses while either flag is set, so both must be down before the callback below can
  // start another switch.
  isAutoTrans = false;
  isTransition = false;
  transition.SetCurrent(0);
  uiobject = nullptr;
  canNext = canPrevious = false;
  // The copies go and the real page comes back before the screen hears where the glide ended, so that a screen
  // which begins another switch from there keeps its new copies.
  transition.Finish();
  if (OnTransitionFinish) OnTransitionFinish(transitiondestination);
}

void KnightTransition::Draw() {
  transition.Draw();
  const auto hint = [](const Ref<Label>& label) {
    if (!label) return;
    const float before = Gui::color().a;
    if (label->alphaEnable) Gui::setAlpha(label->alpha);
    label->Draw();
    Gui::setAlpha(before);
  };
  if (canPrevious) hint(previousLabel);
  if (canNext) hint(nextLabel);
}

// Viewport

VG_DESCRIBE(KnightViewPort) { VG_FIELDS(panel, back, backlight, imageName, backlightName); }

void KnightViewPort::Init() {
  UIObject::Init();
  if (backlight) {
    backlight->Init();
    backlight->image = Picture::find(TexturePath::GEAR + backlightName);
  }
  if (back) {
    back->Init();
    back->image = Picture::find(imageName);
    // The picture takes the viewport's size once, so the rect must be set before Init.
    back->rect = {0, 0, rect.width, rect.height};
  }
}

void KnightViewPort::Update() {
  UIObject::Update();
  if (back) back->Update();
  if (backlight) backlight->Update();
}

void KnightViewPort::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(back, backlight);
}

void KnightViewPort::TheKnight(const Shared<Knight>& knight) {
  if (panel) panel->TheKnight(knight);
}

}  // namespace vellgard
