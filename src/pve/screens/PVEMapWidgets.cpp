// The clouds, the key and the key counter of the campaign map screen.
#include <cmath>

#include "app/Datas.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Random.h"
#include "pve/screens/PVEMapScreen.h"

namespace vellgard {
namespace {

// Animates the map's drifting clouds, the key that flies to its counter, and the counter's text.
// In the cloud and the key, Update steps a state machine that changes rects, alphas and
// visibility, and Draw paints from those values. A cloud whose fade is over rests in reset and
// asks its parent map for a new run, which reset_ starts. The key goes from showKey to normal and
// waits there; addKey then plays the timed flight in collect, and addDone puts the key back for
// another run.
float frameSeconds() { return static_cast<float>(engine::clock::deltaTime()); }

}  // namespace

VG_DESCRIBE(PVECloud) { VG_FIELDS(icon); }

void PVECloud::Init() {
  parentCS = nullptr;
  icon->OnClick = guard([this] { clickCloud(); });
  curAlpha = 1;
  // Taken before any tap, because rumble stretches icon->rect in place; reset_ and the end of
  // rumble restore this size.
  initWH = {icon->rect.width, icon->rect.height};
  curState = invisible;
  SetVisible(false);
}

void PVECloud::reset_(float x, float y, float newSpeed) {
  constexpr float kWidth = 420, kHeight = 210;
  rect = {x, y, kWidth, kHeight};
  speed = newSpeed;
  curAlpha = 1;
  icon->rect = {0, 0, initWH.x, initWH.y};
  // Undoes the disabling in clickCloud, without which a burst cloud could not be tapped on its
  // next run.
  icon->SetDisabled(false);
  curState = normal;
}

void PVECloud::clickCloud() {
  curState = rumble;
  icon->SetDisabled(true);
}

// The sign of speed gives the direction and so which edge ends the run. Without a parent endPosX
// is 640, so a cloud moving right starts to fade past x 440, and one moving left below -240.
void PVECloud::move(float seconds) {
  curRect = {rect.x, rect.y};
  endPosX = parentCS ? parentCS->baseCloudRectW : 640;
  rect.x += speed * seconds;
  constexpr float kFadeBeforeEnd = 200, kLeftEdge = -240;
  if ((speed > 0 && rect.x > endPosX - kFadeBeforeEnd) || (speed < 0 && rect.x < kLeftEdge)) curState = fadeout;
}

void PVECloud::Update() {
  const float seconds = frameSeconds();
  // Drifting, and fading as it comes and goes, a cloud moves slowly enough to step at the ambient pace; it clears away
  // and bursts as fast as the player's taps that make it.
  const float ambient = engine::clock::ambientDeltaTime();
  switch (curState) {
    case normal:
      SetVisible(true);
      move(ambient);
      break;
    case firstShow:
      SetVisible(true);
      curAlpha += 0.7f * ambient;
      if (curAlpha >= 1) curState = normal;
      // Moving after the alpha test lets a fadeout set by move win over normal, so a cloud that
      // reaches its edge while still appearing fades from the alpha it has.
      move(ambient);
      break;
    case disapear:
      SetVisible(true);
      curAlpha -= 0.7f * seconds;
      if (curAlpha <= 0) curState = invisible;
      move(seconds);
      break;
    case fadeout:
      curAlpha -= 0.5f * ambient;
      if (curAlpha <= 0) curState = reset;
      break;
    case invisible:
      SetVisible(false);
      break;
    case rumble:
      // From full alpha the burst lasts about 0.83 seconds, in which the width grows by some 417
      // units. The rect and the icon grow by the same amounts, so the group drawn around the cloud
      // keeps up with its picture.
      curAlpha -= 1.2f * seconds;
      rect.x -= 180 * seconds;
      rect.y -= 50 * seconds;
      rect.width += 500 * seconds;
      rect.height += 130 * seconds;
      icon->rect.width += 500 * seconds;
      icon->rect.height += 130 * seconds;
      if (curAlpha <= 0) {
        icon->rect = {0, 0, initWH.x, initWH.y};
        curState = reset;
      }
      break;
    case reset:
      // Nothing in this case changes curState, so the cloud asks again at each Update with ambient
      // time until the map allows the reset.
      if (ambient > 0 && parentCS && parentCS->canResetClouds()) parentCS->resetClouds();
      break;
  }
}

void PVECloud::Draw() {
  if (!visible) return;
  const GuiScope scope;
  // A cloud drifts a few units a second. Drawn at whole units, it changes the frame only once it has moved by one, not
  // at every fraction of it, and each change draws everything under the whole cloud again.
  const GuiGroup group({std::round(rect.x), std::round(rect.y), rect.width, rect.height});
  Gui::markHolder({0, 0, rect.width, rect.height});
  DrawDecor();
  // A fade shows in twentieths: each step draws the whole cloud again, and one at every frame looks no smoother.
  constexpr float kFadeSteps = 20;
  Color color = Gui::color();
  // An alpha of 0.52 becomes 10.4 steps, rounds to 10 and draws as 0.5. The clamp is needed
  // because Update can carry curAlpha past 0 or 1.
  color.a = std::clamp(std::round(curAlpha * kFadeSteps) / kFadeSteps, 0.0f, 1.0f);
  Gui::setColor(color);
  icon->Draw();
}

VG_DESCRIBE(PVELock) {
  VG_FIELDS(lockIcon, Anim_Con, blackBG, yeLineBg, desc, flashBg, flashPoint, keyFlashTime1, keyAnimTime1, keyStayTime,
            keyAnimTime2, descVer);
}

namespace {

constexpr float kRestingEmission = 0.5f, kGlowUntil = 1.5f, kPlainKeyFor = 0.3f;
constexpr char kGlowStrength[] = "_MyFloat";
constexpr float kBannerBlackCentre = 55, kBannerGoldCentre = 56, kBarsOpen = 120, kBarsShut = -5, kBarsNear = 3;
// The key rises to hang in the banner (the template centres the banner on it), and flies to the counter's key, or to
// the top right of a page that has no counter.
constexpr Vec2 kBannerKey{60, 285}, kCounterKey{585, 15};
constexpr Vec2 kSmallKey{46, 54}, kGrowth{46, 54};
constexpr float kWordsStart = 600;

}  // namespace

void PVELock::Init() {
  state = invisible;
  flashBg->SetVisible(false);
  emissionLock = lockIcon->image;
  bFirstShow = true;
  desc->txt = Datas::getArString("Pve.keyunlock");
  keyLook_.reset(*lockIcon);
}

void PVELock::SetPos(float x, float y) {
  lockIcon->rect.x = x;
  lockIcon->rect.y = y;
  // Remembers the key's home, since the flight changes lockIcon->rect and addDone has to bring the
  // key back.
  keyPos = {x, y};
}

Vec2 PVELock::counterPlace() const {
  // The key comes to rest over the key of the page's counter, wherever the page's template puts the counter.
  if (!parentMap || !parentMap->keyBoard || !parentMap->keyBoard->icon) return kCounterKey;
  const Rect& board = parentMap->keyBoard->rect;
  const Rect& icon = parentMap->keyBoard->icon->rect;
  // Adds the board's and the icon's offsets, then centres the small key: board x 500, icon x 10
  // and icon width 66 give 500 + 10 + 10 = 520.
  return {board.x + icon.x + (icon.width - kSmallKey.x) / 2, board.y + icon.y + (icon.height - kSmallKey.y) / 2};
}

// Raises the emission by growth per second and ends the glow at kGlowUntil. From 0.5, a growth of
// 5 takes 0.2 seconds to reach 1.5.
void PVELock::glow(float growth, float seconds) {
  emissionRate += growth * seconds;
  showEmission = emissionRate < kGlowUntil;
  mat.setNumber(kGlowStrength, emissionRate);
}

// Changes the height about a fixed centre: height 40 at centre 55 puts y at 35. The velocity
// carries over between frames, so each bar needs its own.
void PVELock::barTo(Label& bar, float height, float centre, float& velocity, float smoothTime, float seconds) {
  bar.rect.height = smoothDamp(bar.rect.height, height, velocity, smoothTime, seconds);
  bar.rect.y = centre - bar.rect.height / 2;
}

// Damps towards kBarsOpen but settles at most once within kBarsNear of it: with most at 110,
// height 100 keeps growing and height 108 is set to 110.
void PVELock::openBar(Label& bar, float most, float centre, float& velocity, float smoothTime, float seconds) {
  if (std::abs(most - bar.rect.height) > kBarsNear) return barTo(bar, kBarsOpen, centre, velocity, smoothTime, seconds);
  bar.rect.height = most;
  bar.rect.y = centre - most / 2;
}

// Plays the flight from curTime, which must start at zero, against cumulative limits. With a flash
// of 0.5, a rise of 1 and a stay of 2 seconds, the phases end at 0.5, 1.5 and 3.5; the flight to
// the counter and a second flash follow.
void PVELock::collect(float seconds) {
  curTime += seconds;
  keyAlpha = 1;
  const float t = curTime, flash = keyFlashTime1, rise = flash + keyAnimTime1, stay = rise + keyStayTime;
  Rect& key = lockIcon->rect;
  if (t < flash) {
    flashRate += 10 * seconds;
    flashBg->SetVisible(false);
    descAlpha = 0;
    if (t > kPlainKeyFor) glow(5 / flash, seconds);
    return;
  }
  if (t < rise) {
    showEmission = false;
    emissionRate = kRestingEmission;
    lockIcon->SetVisible(true);
    // The banner waits for 40% of the rise, so the key is already on its way when the bars open.
    if (t - flash > 0.4f * keyAnimTime1) {
      Anim_Con->SetVisible(true);
      const float smoothing = 0.12f * keyAnimTime1;
      openBar(*blackBG, BGMaxH, kBannerBlackCentre, scaleBGVer, smoothing, seconds);
      openBar(*yeLineBg, YellowMaxH, kBannerGoldCentre, scaleYEVer, smoothing, seconds);
      flashBg->SetVisible(true);
      descAlpha += 3 * seconds;
    }
    if (key.width <= 2 * kSmallKey.x) {
      key.width += kGrowth.x * seconds;
      key.height += kGrowth.y * seconds;
    }
    key.x = smoothDamp(key.x, kBannerKey.x, refVerX, 0.4f * keyAnimTime1, seconds);
    key.y = smoothDamp(key.y, kBannerKey.y, refVerY, 0.4f * keyAnimTime1, seconds);
    return;
  }
  if (t < stay) {
    // Clears the speeds left from the rise, so that the flight to the counter and the closing of
    // the bars start from rest.
    refVerX = refVerY = scaleBGVer = scaleYEVer = 0;
    descAlpha = 1;
    // The words slide left from kWordsStart and stop at descEndPos, which must not exceed
    // kWordsStart for the clamp to be valid.
    desc->rect.x = std::clamp(desc->rect.x - descVer * seconds, descEndPos, kWordsStart);
    return;
  }
  const float u = t - stay;
  if (u < keyAnimTime2) {
    const float smoothing = 0.12f * keyAnimTime2;
    for (auto [bar, centre, velocity] : {std::tuple{blackBG.get(), kBannerBlackCentre, &scaleBGVer},
                                         std::tuple{yeLineBg.get(), kBannerGoldCentre, &scaleYEVer}}) {
      if (bar->rect.height > kBarsNear)
        barTo(*bar, kBarsShut, centre, *velocity, smoothing, seconds);
      else
        bar->rect = {bar->rect.x, centre, bar->rect.width, 0};
    }
    // The bars can shut on different frames, so the banner is hidden once both have no height.
    if (blackBG->rect.height <= 0 && yeLineBg->rect.height <= 0) Anim_Con->SetVisible(false);
    descAlpha -= 1.8f * seconds;
    key.width = std::max(kSmallKey.x, key.width - kGrowth.x * seconds);
    key.height = std::max(kSmallKey.y, key.height - kGrowth.y * seconds);
    const Vec2 counter = counterPlace();
    key.x = smoothDamp(key.x, counter.x, refVerX, 0.4f * keyAnimTime2, seconds);
    key.y = smoothDamp(key.y, counter.y, refVerY, 0.4f * keyAnimTime2, seconds);
    return;
  }
  if (u - keyAnimTime2 < flash) {
    // Hiding the icon leaves the glow alone on the counter, because Draw paints the emission
    // picture without testing the icon's visibility.
    lockIcon->SetVisible(false);
    glow(4 / flash, seconds);
    return;
  }
  emissionRate = kRestingEmission;
  showEmission = false;
  if (ChapterSub* view = openChapterView()) view->enableTouch();
  Anim_Con->SetVisible(false);
  desc->rect.x = kWordsStart;
  state = addDone;
}

void PVELock::Update() {
  const float seconds = frameSeconds();
  switch (state) {
    case invisible:
      SetVisible(false);
      break;
    case showKey:
      SetVisible(true);
      lockIcon->SetVisible(true);
      if (curTime > 0) curTime = 0;
      flashRate = 1;
      if (showDelay >= 0) {
        showDelay -= seconds;
      } else {
        // Below zero, showDelay doubles as the fade: -0.4 gives an alpha of 0.4, -1 is full, and
        // past -1.5 the state becomes normal.
        showDelay -= 1.5f * seconds;
        keyAlpha = std::min(1.0f, -showDelay);
      }
      if (showDelay < -1.5f) {
        keyAlpha = 1;
        state = normal;
      }
      break;
    case normal:
      break;
    case addKey:
      SetVisible(true);
      collect(seconds);
      break;
    case addDone:
      curTime = 0;
      flashRate = 1;
      // The look is reset before SetPos, so the remembered home has the last word on the key's
      // place.
      keyLook_.reset(*lockIcon);
      SetPos(keyPos.x, keyPos.y);
      lockIcon->SetVisible(true);
      state = invisible;
      break;
  }
}

void PVELock::Draw() {
  if (!visible) return;
  const GuiScope scope;
  const WidgetGroup group(*this);
  // The opacity in force for the whole widget; the parts below multiply it into their own alphas
  // so that they fade together with it.
  const float opacity = Gui::color().a;
  if (Anim_Con->visible) {
    Gui::setAlpha(0.7f * opacity);
    Anim_Con->Draw();
  }
  Gui::setAlpha(std::clamp(descAlpha, 0.0f, 1.0f) * opacity);
  for (const Ref<Label>& words : {desc, flashBg, flashPoint})
    if (words->visible) words->Draw();
  if (lockIcon->visible) {
    Color color = Gui::color();
    color.r = color.g = color.b = std::min(1.0f, flashRate);
    color.a = std::clamp(keyAlpha, 0.0f, 1.0f) * opacity;
    Gui::setColor(color);
    lockIcon->Draw();
  }
  if (!showEmission) return;
  const Rect& key = lockIcon->rect;
  // Scales the emission to an alpha: the resting 0.5 gives about 0.33, and 1.5 gives full
  // strength.
  const float strength = std::clamp(mat.number(kGlowStrength) / kGlowUntil, 0.0f, 1.0f);
  lockIcon->DrawTex({key.x - 1, key.y - 22, key.width + 21, key.height + 28}, emissionLock, engine::Effect::Additive,
                    Color::white().withAlpha(strength * opacity));
}

VG_DESCRIBE(PVEKeyBoard) { VG_FIELDS(icon, Numbers); }

// A max of -1 means there is no count to show. It is kept in curMaxKey because Update sets the
// visibility anew and would otherwise show the counter again.
void PVEKeyBoard::setValue(int cur, int max) {
  curMaxKey = max;
  if (max == -1) SetVisible(false);
  Numbers->txt = fmt::format("{}/{}", cur, max);
}

void PVEKeyBoard::Update() { SetVisible(State == normal && curMaxKey != -1); }

void PVEKeyBoard::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(icon, Numbers);
}

}  // namespace vellgard
