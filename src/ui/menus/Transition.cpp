/*
 * Moves a pair of widgets step by step during a push or a pop. StartTrans stores the pair and
 * their resting rectangles, the two update methods count steps and pass control to the stepIn or
 * stepOut of the kind in use, and that ends the run through finish or finishPop. Positions are
 * worked out from the stored rectangles and the step count, not from the previous position.
 */
#include "ui/menus/Transition.h"

#include "ui/menus/NuvexMenu.h"

namespace vellgard {
namespace {

constexpr float kScreenWidth = UIConstants::SCREEN_WIDTH;
constexpr float kScreenHeight = UIConstants::SCREEN_HEIGHT;

// The zoom counts alpha in 255ths and scale in 256ths.
constexpr float kFullAlpha = 255;
constexpr float kFullScale = 256;
constexpr float kZoomFadeStep = 30;
constexpr int kZoomInSteps = 15;
constexpr int kZoomOutSteps = 4;

/// The "back" ease: from `begin` by `change` over `duration`, overshooting before it settles.
float easeOut(float time, float begin, float change, float duration) {
  // At time 0 the bracket is 0 and gives begin; at time equal to duration u is 0 and gives begin +
  // change.
  constexpr float kOvershoot = 1.70158f;
  const float u = time / duration - 1;
  return change * (u * u * ((kOvershoot + 1) * u + kOvershoot) + 1) + begin;
}

void setZoom(UIObject& widget, float scale, float alpha) {
  widget.SetScale(scale);
  widget.SetColor(widget.GetColor().withAlpha(std::min(alpha, 1.0f)));
}

/// Tells a menu where it rests while a transition moves it, or that it rests again.
void restAt(UIObject* widget, std::optional<Vec2> place) {
  // The cast gives null for a null widget and for one that is no menu, so callers need not test.
  if (auto* menu = dynamic_cast<NuvexMenu*>(widget)) menu->restsAt = place;
}

}  // namespace

void Transition::StartTrans(UIObject* curMenu, UIObject* nextMenu) {
  // The old pair is released before the new places are noted; the other way round, a menu in both
  // pairs would lose its new place.
  for (UIObject* moved : {m_curMenu.get(), m_nextMenu.get()}) restAt(moved, std::nullopt);
  for (UIObject* moving : {curMenu, nextMenu})
    if (moving) restAt(moving, moving->rect.position());
  m_curMenu = curMenu;
  m_nextMenu = nextMenu;
  if (curMenu) rectCurMenu = curMenu->rect;
  if (nextMenu) rectNextMenu = nextMenu->rect;
  steps = 0;
  m_bFin = false;
}

void Transition::FadeinUpdate() {
  if (m_bFin) return;
  ++steps;
  if (m_nextMenu)
    stepIn(*m_nextMenu);
  else
    finish();
}

void Transition::FadeoutUpdate() {
  if (m_bFin) return;
  ++steps;
  if (m_curMenu)
    stepOut(*m_curMenu);
  else
    finishPop();
}

void Transition::stepIn(UIObject& arriving) {
  // The max stops the last step, which may overshoot, exactly at the resting place.
  arriving.rect.y = std::max(kScreenHeight - travelled(), rectNextMenu.y);
  if (arriving.rect.y > rectNextMenu.y) return;
  if (m_curMenu) m_curMenu->SetVisible(false);
  finish();
  if (auto* menu = dynamic_cast<NuvexMenu*>(&arriving)) menu->OnPushOver();
}

void Transition::stepOut(UIObject& leaving) {
  leaving.rect.y = rectCurMenu.y + travelled();
  if (leaving.rect.y < kScreenHeight) return;
  // Put back before it is hidden, so that a later push reads the right resting place from its
  // rectangle.
  leaving.rect.y = rectCurMenu.y;
  finishPop();
}

void Transition::finish() {
  for (UIObject* moved : {m_curMenu.get(), m_nextMenu.get()}) restAt(moved, std::nullopt);
  m_bFin = true;
  m_curMenu = m_nextMenu = nullptr;
}

void Transition::finishPop() {
  // Kept here because finish clears m_curMenu, and the widget is still to be hidden and told.
  const Ref<UIObject> leaving = m_curMenu;
  if (m_nextMenu) m_nextMenu->SetDisabled(false);
  finish();
  if (leaving) leaving->SetVisible(false);
  if (const auto menu = leaving.as<NuvexMenu>()) menu->OnPopOver();
}

void TransHorMove::instantFinishTrans(bool isFadeIn) {
  if (IsFin()) return;
  // Must come before finish, which drops the widgets whose places are restored.
  restorePlaces();
  if (isFadeIn)
    finish();
  else
    finishPop();
}

void TransHorMove::stepIn(UIObject& arriving) {
  const float x = kScreenWidth - travelled();
  if (x <= rectNextMenu.x) return instantFinishTrans(true);
  arriving.rect.x = x;
  if (m_curMenu) m_curMenu->rect.x = -travelled();
}

void TransHorMove::stepOut(UIObject& leaving) {
  const float x = rectCurMenu.x + travelled();
  if (x >= kScreenWidth) return instantFinishTrans(false);
  leaving.rect.x = x;
  // The uncovered page starts one screen width to the left of its place and follows the leaving
  // one: after 2 steps it has come 360 units back.
  if (m_nextMenu) m_nextMenu->rect.x = rectNextMenu.x + travelled() - kScreenWidth;
}

void TransHorMove::restorePlaces() {
  if (m_curMenu) m_curMenu->rect.x = rectCurMenu.x;
  if (m_nextMenu) m_nextMenu->rect.x = rectNextMenu.x;
}

void Transition_ZoomPop::FadeOut2End() {
  // FadeoutUpdate raises this to 5, past the zoom range, so stepOut takes its final branch; after
  // a finished transition the call does nothing.
  steps = kZoomOutSteps;
  FadeoutUpdate();
}

void Transition_ZoomPop::stepIn(UIObject& arriving) {
  constexpr float kFirstScale = 60;
  constexpr float kGrowth = 200;
  if (steps < kZoomInSteps) {
    const auto time = static_cast<float>(steps);
    // The scale runs from 60/256 towards 260/256, about 1.016, so the final step has to set
    // exactly 1. Alpha passes 1 at step 9, with 270/255, and setZoom caps it.
    setZoom(arriving, easeOut(time, kFirstScale, kGrowth, kZoomInSteps) / kFullScale,
            time * kZoomFadeStep / kFullAlpha);
    return;
  }
  setZoom(arriving, 1, 1);
  arriving.SetDisabled(false);
  finish();
}

void Transition_ZoomPop::stepOut(UIObject& leaving) {
  if (steps < kZoomOutSteps) {
    // Step 3 gives 90, so scale and alpha are both about 0.65; step 4 ends the zoom.
    const float faded = static_cast<float>(steps) * kZoomFadeStep;
    setZoom(leaving, 1 - faded / kFullScale, 1 - faded / kFullAlpha);
    return;
  }
  // Left whole, as its next push may come with a transition that does not set the zoom.
  setZoom(leaving, 1, 1);
  finishPop();
}

void Transition_immediate::stepIn(UIObject& arriving) {
  arriving.SetDisabled(false);
  finish();
}

}  // namespace vellgard
