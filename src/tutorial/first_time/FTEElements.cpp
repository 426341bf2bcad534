/*
 * Runs the tutorial's small widgets on clocks of their own. Init takes the settings from the
 * script's record, an update adds to the time and turns it into an alpha or a position, and Draw
 * shows the result. Masks, the end view and the hand advance by the fixed step, while the arrow
 * button and the story text advance by the frame's time. Masks also share globalAlpha, through
 * which a fade in one goes on in the next.
 */
#include "tutorial/first_time/FTEElements.h"

#include "core/Global.h"
#include "engine/runtime/Clock.h"
#include "tutorial/first_time/FTEConstant.h"

namespace vellgard {
namespace {

constexpr float kHandLoopTime = 1;

void standOn(Rect& rect, float centerX, float bottom) {
  rect.x = centerX - rect.width / 2;
  rect.y = bottom - rect.height;
}

// A duration of 0 or less counts as finished, which also avoids dividing by zero.
float shareOf(double elapsed, float duration) { return duration > 0 ? float(elapsed) / duration : 1; }

void drawFaded(SimpleLabel& label) {
  if (label.alpha <= 0) return;
  const GuiScope restore;
  Gui::setAlpha(Gui::color().a * label.alpha);
  // The qualified call bypasses the virtual Draw; the overrides call this function, so a virtual
  // call would never end.
  label.SimpleLabel::Draw();
}

void applyFace(engine::StyleState& face, const Hash& node) {
  if (!node) return;
  face.background = Picture::load(node["background"].toText());
  face.textColor = Global::ARGB(node["textColor"].toText());
}

}  // namespace

Picture tutorialPicture(std::string_view name) { return Picture::load(fmt::format("Textures/UI/fte/{}", name)); }

void applyFaces(Style& style, const ElementVO& record) {
  if (record.getValue("border")) style.border = record.getInsets("border");
  applyFace(style.active, record.getValue("active"));
  applyFace(style.normal, record.getValue("normal"));
}

void FTEMask::startFadeInToAlpha(float target) {
  destAlpha = target;
  alpha = globalAlpha;
}

void FTEMask::FixedUpdate() {
  constexpr float kStep = 0.05f, kRounding = 1e-4f;
  if (!destAlpha) return;
  // A fade from 0.5 to 0 takes nine steps of 0.05, and the tenth lands on the target exactly. The
  // small allowance keeps float error from leaving a sliver that needs one more step.
  if (std::abs(*destAlpha - alpha) > kStep + kRounding) {
    alpha += std::copysign(kStep, *destAlpha - alpha);
  } else {
    alpha = *std::exchange(destAlpha, {});
    if (alpha <= 0) visible = false;
  }
  globalAlpha = alpha;
}

void FTEMask::Draw() {
  if (!visible) return;
  const GuiGroup group(rect);
  const Color shade = Color::black().withAlpha(std::clamp(alpha, 0.f, 1.f));
  // A hole without area means no hole, so the whole rectangle is shaded at once.
  if (dRect.width <= 0 || dRect.height <= 0) return Gui::fill({0, 0, rect.width, rect.height}, shade);
  // Four bands around the hole that must not overlap, or the shade would be darker there. In a 100
  // by 100 mask with a hole at (20, 30) of 40 by 10, they are 100x30 above, 20x10 left, 40x10
  // right and 100x60 below.
  Gui::fill({0, 0, rect.width, dRect.y}, shade);
  Gui::fill({0, dRect.y, dRect.x, dRect.height}, shade);
  Gui::fill({dRect.xMax(), dRect.y, rect.width - dRect.xMax(), dRect.height}, shade);
  Gui::fill({0, dRect.yMax(), rect.width, rect.height - dRect.yMax()}, shade);
}

void FTEEndView::Init(const ElementVO& record) {
  a1 = record.getFloat("a1");
  a2 = record.getFloat("a2");
  a3 = record.getFloat("a3");
  const float t12 = record.getFloat("t12"), sum = t12 + record.getFloat("t23");
  // With t12 = 1 and t23 = 3 the total is 4, p1 is 0.25 and totalTime is 3. If both are 0 the
  // total is 1 and totalTime 0, so FixedUpdate ends the fade on its first step.
  const float total = sum > 0 ? sum : 1;
  p1 = t12 / total;
  totalTime = total - 1;
}

void FTEEndView::startPlay() {
  playing = true;
  dtime = 0;
}

void FTEEndView::FixedUpdate() {
  if (!playing) return;
  dtime += engine::clock::fixedStep;
  totalTime > 0 ? playPercent(dtime / totalTime) : endPlay();
}

// Runs from a1 to a2 up to p1, then on to a3: with p1 = 0.25, a share of 0.625 is halfway from a2
// to a3. Shares above 1 carry the alpha beyond a3, and Draw clamps what is shown.
void FTEEndView::playPercent(float share) {
  constexpr float kOver = 1.05f;
  if (share <= p1)
    alpha = std::lerp(a1, a2, shareOf(share, p1));
  else if (p1 < 1)
    alpha = std::lerp(a2, a3, (share - p1) / (1 - p1));
  if (share < kOver) return;
  // Cleared before the callback, so that a callback which calls startPlay is not undone.
  playing = false;
  if (endedFunc) endedFunc();
}

void FTEEndView::endPlay() {
  constexpr float kPastTheEnd = 1.1f;
  // Lies above playPercent's limit of 1.05, so the callback runs at once.
  playPercent(kPastTheEnd);
}

void FTELight::Init(const ElementVO& record) {
  SetBackground(tutorialPicture("fte_light"));
  rect = record.rect;
  autoRect = rect.width == 0;
}

void FTELight::aroundRect(const Rect& button) {
  constexpr Rect kGrowth{-13, -13, 23, 23}, kNotchedGrowth{-12, -9, 21, 22};
  if (!autoRect) return;
  const Rect& by = Global::isIphoneX() ? kNotchedGrowth : kGrowth;
  // Works from the button's rectangle, not the frame's own, so repeated calls do not let it grow.
  // A 100 by 50 button at (200, 300) gets a frame of 123 by 73 at (187, 287) with the usual
  // growth.
  rect = {button.x + by.x, button.y + by.y, button.width + by.width, button.height + by.height};
}

Rect FTELight::holeRect() const {
  constexpr float kInset = 15;
  return {rect.x + kInset, rect.y + kInset, rect.width - 2 * kInset, rect.height - 2 * kInset};
}

void FTELight::focusCamera(float cx, float by) { standOn(rect, cx, by); }
// The city is drawn at the screen's height, its own shape kept, while this layer stretches to the screen: on a tall
// phone a plot takes more of the design screen's width than on the design phone, and the frame widens with it.
void FTEActionButton::focusCamera(float cx, float by) {
  // The first width is kept as the base, as scaling the current one would add up with every call.
  if (widthOnPlot == 0) widthOnPlot = rect.width;
  rect.width = widthOnPlot * UIConstants::vertRatio / UIConstants::horizRatio;
  standOn(rect, cx, by);
}

FTEBlueNextButton::FTEBlueNextButton() {
  constexpr Rect kUsualRect{0, 0, 120, 59};
  mystyle = themeStyle("secondary");
  rect = kUsualRect;
}

void FTEBlueNextButton::Init(const ElementVO& record) {
  clickParam = FTEConstant::Action::Next;
  // A width or height that is not positive keeps the one from the constructor, 120 by 59.
  rect = {record.rect.x, record.rect.y, record.rect.width > 0 ? record.rect.width : rect.width,
          record.rect.height > 0 ? record.rect.height : rect.height};
}

void FTENPCSkipButton::Init(const ElementVO& record) {
  FTEBlueNextButton::Init(record);
  applyFaces(mystyle, record);
}

FTENPCNextButton::FTENPCNextButton() : texture(tutorialPicture("arrow1")) {
  constexpr float kSide = 320;
  rect = {0, 0, kSide, kSide};
}

void FTENPCNextButton::Update() {
  dtime += engine::clock::deltaTime();
  if (dtime > 2 * shakeTime) dtime -= 2 * shakeTime;
}

void FTENPCNextButton::Draw() {
  constexpr float kSwingSpeed = 20;
  if (!visible) return;
  SimpleButton::Draw();
  // With a shakeTime of 1 the arrow is 20 units from the corner at 0 seconds, touches it at 1 and
  // is back out at 2, where Update wraps the time.
  const float swing = std::abs(dtime - shakeTime) * kSwingSpeed;
  drawTexture(texture, rect.xMax() - texture.width() - swing, rect.yMax() - texture.height());
}

void HandView::Init(const ElementVO& record) {
  enum Direction { Right, Up, Left, Down };
  static constexpr std::array kHands{"pointing_right", "pointing_up", "pointing_left", "pointing_down"};
  rect = record.rect;
  const int pos = record.getInt("pos");
  // Leaves the hand without a picture, and Draw then shows nothing.
  if (pos < Right || pos > Down) return;
  hand = tutorialPicture(kHands[pos]);
  sideways = pos == Right || pos == Left;
  // Up and left start half a loop in, at the far end of the rectangle, so the first move goes the
  // way the hand points.
  dtime = pos == Up || pos == Left ? kHandLoopTime / 2 : 0;
}

void HandView::FixedUpdate() { dtime = std::fmod(dtime + float(engine::clock::fixedStep), kHandLoopTime); }

Vec2 HandView::handPosition() const {
  // Rises from 0 to 1 in the first half of the loop and falls back in the second: 0.25 and 0.75
  // seconds both give 0.5.
  const float travelled = 1 - std::abs(2 * dtime / kHandLoopTime - 1);
  return (rect.size() - hand.size()) * (sideways ? Vec2(travelled, 0.5f) : Vec2(0.5f, travelled));
}

void HandView::Draw() {
  if (!visible || !hand) return;
  const Vec2 corner = rect.position() + handPosition();
  drawTexture(hand, corner.x, corner.y);
}

void FloatText::Init(const ElementVO& record) {
  fy = record.getFloat("fy");
  ty = record.getFloat("ty");
  ftime = record.getFloat("ftime");
  fa = record.getFloat("fa");
  ta = record.getFloat("ta");
  atime = record.getFloat("atime");
  delayTime = record.getFloat("delayTime");
}

void FloatText::startTyping() {
  TypingText::startTyping();
  txt = wholeText;
  alpha = fa;
}

void FloatText::updateTxt() {
  setFloatPercent(shareOf(dtime, ftime));
  setAlphaPercent(shareOf(dtime, atime));
  // Height and alpha have times of their own, so the longer one decides the end.
  if (dtime >= ftime && dtime >= atime) endTyping();
}

void FloatText::endTyping() {
  if (!canEndType()) return;
  // Set outright, because the end may come before the float and the fade are through.
  rect.y = ty;
  alpha = ta;
  TypingText::endTyping();
}

void FloatText::Draw() { drawFaded(*this); }

void FTEStoryText::Init(const ElementVO& record) {
  timeArr = record.parseArray("timeArr");
  alphaArr = record.parseArray("alphaArr");
  // Cut to the shorter list, so that an index found in timeArr is valid in alphaArr too.
  timeArr.resize(std::min(timeArr.size(), alphaArr.size()));
}

// Times 0, 2, 6 with alphas 0, 1, 0 give 0.75 at 3 seconds, a quarter of the way from 1 to 0.
// Before the first point its alpha holds, after the last one that one's, and without points the
// text is opaque. The divisor is above 0, since the point before is earlier than seconds and the
// one ahead is not.
float FTEStoryText::alphaAt(float seconds) const {
  if (timeArr.empty()) return 1;
  const auto ahead = std::ranges::find_if(timeArr, [&](int time) { return float(time) >= seconds; });
  const std::size_t next = ahead - timeArr.begin();
  if (next == 0) return float(alphaArr.front());
  if (ahead == timeArr.end()) return float(alphaArr[next - 1]);
  const float from = float(timeArr[next - 1]);
  return std::lerp(float(alphaArr[next - 1]), float(alphaArr[next]), (seconds - from) / (float(*ahead) - from));
}

void FTEStoryText::startEffect() {
  running = true;
  dtime = 0;
  // Set at once, so a Draw before the next Update does not show an old alpha.
  alpha = alphaAt(0);
}

void FTEStoryText::Update() {
  if (!running) return;
  dtime += engine::clock::deltaTime();
  alpha = alphaAt(dtime);
}

void FTEStoryText::Draw() { drawFaded(*this); }

}  // namespace vellgard
