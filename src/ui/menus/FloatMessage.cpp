/*
 * Slides a toast from a start place to an end place, holds it and slides it back. `StartShow` sets
 * the places and the time; `FixedUpdate` moves the box in steps, while `Update` lets the time run
 * only once it has arrived. When none is left, `leave` takes it back until it is hidden.
 */
#include "ui/menus/FloatMessage.h"

#include "ui/sound/SoundMgr.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

/// Units per fixed step.
constexpr float kSpeed = 30;
constexpr float kMargin = 10;
constexpr float kUsualHeight = 160;
constexpr float kIconSize = 96;
constexpr float kBackdropAlpha = 0.94f;

// Lands exactly on the goal: 100 towards 115 gives 115, towards 180 gives 130. `Update` compares
// with `==` and relies on this.
float stepToward(float from, float to) { return std::clamp(to, from - kSpeed, from + kSpeed); }

}  // namespace

VG_DESCRIBE(FloatMessage) {}

void FloatMessage::StartShow(const std::string& msg, const Rect& position, float showTime, bool withImage,
                             const std::string& sound) {
  const Rect below{position.x, UIConstants::SCREEN_HEIGHT, position.width, position.height};
  StartShow(msg, below, position, showTime, withImage, true, sound);
}

void FloatMessage::StartShow(const std::string& msg, const Rect& startPosition, const Rect& endPosition, float showTime,
                             bool withImage, bool withSound, const std::string& sound) {
  startPos = startPosition;
  endPos = endPosition;
  // A toast 400 wide with an icon leaves 400 - 20 - 106 = 274 for the text, which then starts at
  // 116, where the icon ends.
  const float textWidth = startPos.width - 2 * kMargin - (withImage ? kIconSize + kMargin : 0);
  const float needed = std::min<float>(heightAt(msg, textWidth) + 2 * kMargin, UIConstants::SCREEN_HEIGHT);
  if (needed > kUsualHeight) {
    if (startPos.y < endPos.y) {
      endPos.y += needed - startPos.height;
    } else {
      endPos.y -= needed - endPos.height;
      startPos.y -= needed - startPos.height;
    }
    startPos.height = endPos.height = needed;
  }

  rect = startPos;
  txt = msg;
  txtRect = {rect.width - textWidth - kMargin, 0, textWidth, rect.height};
  icon.setName("icon_toaster");
  icon.rect = {2 * kMargin, (rect.height - kIconSize) / 2, kIconSize, kIconSize};
  showImage = withImage;
  remainTime = showTime;
  showing = true;
  if (withSound) SoundMgr::instance().PlayEffect(sound.empty() ? "toast" : sound);
  if (OnStartShow) OnStartShow();
}

void FloatMessage::setMessage(std::string msg) {
  txt = std::move(msg);
  if (OnFinishShow) OnFinishShow();
}

void FloatMessage::Update() {
  if (remainTime > 0 && rect.y == endPos.y) remainTime -= engine::clock::deltaTime();
}

// Once the time is up, a `drop` of false hides the toast at once and turns true again, so it
// counts for one toast.
void FloatMessage::FixedUpdate() {
  if (!showing) return;
  if (remainTime > 0)
    rect.y = stepToward(rect.y, endPos.y);
  else if (std::exchange(drop, true))
    leave();
  else
    showing = false;
}

void FloatMessage::leave() {
  // Judged before the step: from 70 away the toast goes to 40, 10 and 0, and the last step hides
  // it. `OnFinishShow` runs on all three.
  showing = std::abs(startPos.y - rect.y) >= kSpeed;
  rect.y = stepToward(rect.y, startPos.y);
  if (OnFinishShow) OnFinishShow();
}

void FloatMessage::Draw() {
  if (!showing || !IsPaint()) return;
  applyFont();
  // The text and icon rectangles are measured from the toast's corner, which this group makes the
  // origin.
  const GuiGroup group(rect);
  drawBox();
}

void FloatMessage::drawBox() {
  {
    const GuiScope restore;
    Gui::setAlpha(kBackdropAlpha);
    Gui::picture({0, 0, rect.width, rect.height}, background);
  }
  Gui::label(txtRect, txt, mystyle);
  if (showImage) icon.Draw();
}

VG_DESCRIBE(NewFloatMessage) { VG_FIELDS(backLabel, textLabel, lineUp, lineDown, icon1, icon2); }

// The banner grows with a long text.
void NewFloatMessage::drawBox() {
  textLabel->txt = txt;
  backLabel->rect.height = rect.height;
  textLabel->rect.height = rect.height - 2 * textLabel->rect.y;
  // Mirrors the upper line: if that ends at 7, the lower one starts 7 above the bottom, at 153 of
  // 160.
  lineDown->rect.y = rect.height - lineUp->rect.yMax();
  icon1->rect.y = icon2->rect.y = (rect.height - icon1->rect.height) / 2;
  DrawFields();
}

}  // namespace vellgard
