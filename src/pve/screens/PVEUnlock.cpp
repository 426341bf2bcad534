// The lock page over a locked map, and the way it opens.
#include <algorithm>

#include "app/Datas.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Templates.h"
#include "pve/screens/PVEMapScreen.h"

namespace vellgard {
namespace {

constexpr float kKeySmoothing = 0.1f;
constexpr Vec2 kKeyhole{300, 330}, kLastKeyAim{300, 350};
// Arrival is tested a few units short of or right of the goal, because smoothDamp slows as it
// nears 300 and would take long to reach it exactly. Both tests expect a flight from right to
// left, so a key that starts at or left of these marks counts as arrived at once.
constexpr float kKeyArrived = 305, kLastKeyArrived = 303;
// Marks on the falling clock animDura, in seconds. stepUnlock tests them from the highest to the
// lowest, so they must stay in descending order.
constexpr float kLastKeyFrom = -0.8f, kShakeFrom = -1.4f, kOpenFrom = -2.0f, kFlashFrom = -2.7f, kFadeFrom = -2.82f,
                kPadlockGoneFrom = -2.92f;
constexpr float kShackleSpeed = 60, kTextDrop = 50, kTextFade = 2, kFlashGrowth = 12, kPadlockFade = 2;
constexpr float kMaskFade = 1, kCloudsFrom = 0.4f, kCloudFade = 0.6f;
constexpr Vec2 kCloudGrowth{500, 130};
constexpr float kRingDrift = -80, kRingGrowth = 160, kRingLargest = 100;
constexpr float kRestingEmission = 0.5f, kBrightestEmission = 2;
constexpr char kFlashStrength[] = "_MyFloat";
constexpr char kEightBlanks[] = "        ";

float frameSeconds() { return static_cast<float>(engine::clock::deltaTime()); }

// Emptying the list after the labels are destroyed keeps later loops from drawing or moving them.
void destroyAll(std::vector<Ref<Label>>& copies) {
  for (const Ref<Label>& copy : copies)
    if (copy) UIObject::TryDestroy(copy.get());
  copies.clear();
}

}  // namespace

// Moves a value towards its target like a damped spring and keeps the speed in velocity between
// calls. With current 400, target 300, velocity 0, smoothTime 0.1 and seconds 0.05, omega is 20, x
// is 1 and decay about 0.368, so the result is about 373.7 and velocity about -737.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float seconds) {
  if (seconds <= 0) return current;
  const float omega = 2 / std::max(0.0001f, smoothTime);
  const float x = omega * seconds;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * seconds;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // A step that reaches or crosses the target ends exactly on it with no speed left, so the value
  // cannot swing past and come back.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = 0;
  }
  return output;
}

IdleSpell randomIdle(int fewestLoops, int mostLoops) {
  constexpr float kShortestRest = 1, kLongestRest = 30;
  return {engine::random::range(fewestLoops, mostLoops + 1), engine::random::between(kShortestRest, kLongestRest)};
}

int randomSign() { return engine::random::range(1, 100) % 2 == 0 ? 1 : -1; }

// Moves by a fixed step per call, not per second, then turns an axis round once it is at least
// `most` from rest. The turn comes after the move, so the limit can be passed by part of a step:
// with step 1.8 and most 5 the offsets run 1.8, 3.6, 5.4, then 3.6.
void shake(Rect& shaken, Vec2 rest, Vec2 step, int& dirX, int& dirY, float most) {
  shaken.x += step.x * float(dirX);
  shaken.y += step.y * float(dirY);
  if (std::abs(shaken.x - rest.x) >= most) dirX = -dirX;
  if (std::abs(shaken.y - rest.y) >= most) dirY = -dirY;
}

VG_DESCRIBE(PVEUnlock) {
  VG_FIELDS(lockUp, lockDown, btnUnlock, lockDesc, LockkeyIcon, LockkeyDesc, mask, Con_Txt, Con_LockIcons, circlePrefab,
            cloudPrefab, lockFlashUp, lockFlashDown);
}

void PVEUnlock::Init() {
  curState = invisible;
  btnUnlock->changeToBlue();
  btnUnlock->txt = Datas::getArString("Pve.MapUnlockBtn");
  btnUnlock->OnClick = guard([this] {
    if (parentMap) parentMap->UnlockMap();
  });
  Con_LockIcons->rect.x = Con_LockIcons->rect.y = 0;
  Con_Txt->rect.x = Con_Txt->rect.y = 0;
  flashShow = false;
  dropCopies();
  txtAlpha = lockAlpha = 1;
  lockUp->rect.y = posLockUpY;
  cloudPrefab->SetVisible(true);
  cAlpha = maskAlpha = 0.7f;
  if (cTexs.empty())
    for (int image = 1; image <= 3; ++image)
      cTexs.push_back(Picture::load("Textures/UI/decoration/Cloud" + std::to_string(image)));
  cRects.resize(kClouds);
  // Init may run again on the same page. Cloud labels left from before are kept, while their
  // rectangles return to the starting layout, since partClouds moves and stretches those.
  const bool made = !clouds.empty();
  for (int index = 0; index < kClouds; ++index) {
    // cPosOrder counts pictures from 1, in step with the file names loaded above, so its entries
    // must lie between 1 and 3.
    const Picture& image = cTexs[cPosOrder[index] - 1];
    cRects[index] = {float(cPosX[index]), float(cPosY[index]), image.width(), image.height()};
    if (made) continue;
    Label& cloud = engine::clone(*cloudPrefab, &node());
    cloud.image = image;
    cloud.rect = cRects[index];
    clouds.emplace_back(&cloud);
  }
  Con_Txt->SetVisible(true);
  LockkeyIcon->SetVisible(true);
  LockkeyIcon->rect.x = posKeyX;
  LockkeyIcon->rect.y = posKeyY;
  dirX = randomSign();
  dirY = randomSign();
  // Taken after the padlock was put back to 0, so that UpdateRumbel measures its swing from the
  // resting place and not from where an earlier shake stopped.
  OriginalPos = {Con_LockIcons->rect.x, Con_LockIcons->rect.y};
  if (!mask.image) mask.SetBackground(Picture::load("Textures/UI/background/square_black"));
  lockDesc->txt = Datas::getArString("Pve.MapHint");
  LockkeyDesc->txt = Datas::getArString("Pve.MapCollectKeys") + kEightBlanks + "(0/0)";
}

void PVEUnlock::UpdateKeyCount(int cur, int max) {
  curKey = cur;
  maxKey = max;
  LockkeyDesc->txt = Datas::getArString("Pve.MapCollectKeys") + kEightBlanks + "(" + std::to_string(cur) + "/" +
                     std::to_string(max) + ")";
}

void PVEUnlock::ShowKeyRelatedComponents(bool show) {
  LockkeyIcon->SetVisible(show);
  LockkeyDesc->SetVisible(show);
}

// Adds up the offsets of the page, the text holder and the button, which gives the area in the
// coordinates the page itself is placed in. A page at x 100, a holder at 0 and a button at 20 give
// 120. The area follows the holder when stepUnlock drops it.
Rect PVEUnlock::unlockButtonArea() const {
  const Rect& button = btnUnlock->rect;
  return {rect.x + Con_Txt->rect.x + button.x, rect.y + Con_Txt->rect.y + button.y, button.width, button.height};
}

void PVEUnlock::dropCopies() {
  destroyAll(keyArray);
  destroyAll(circleArray);
}

void PVEUnlock::Clear() {
  Con_LockIcons->rect.x = Con_LockIcons->rect.y = 0;
  if (clouds.empty()) return;
  destroyAll(clouds);
  dropCopies();
  cTexs.clear();
  cRects.clear();
}

// Runs the page's state machine. Unlocking leads from unlock through disapear to done, and each
// step sets the next state itself. The invisible state hides the page again on each update, so
// showing it takes a change of curState and not just SetVisible.
void PVEUnlock::Update() {
  const float seconds = frameSeconds();
  switch (curState) {
    case invisible:
      SetVisible(false);
      return;
    case underShow:
      SetVisible(true);
      return;
    case idle:
      return;
    case unlock:
      return stepUnlock(seconds);
    case disapear:
      return partClouds(seconds);
    case done:
      if (parentMap) parentMap->UnlockData();
      // Set after the map's call, so done is handled once, and a state that UnlockData might set
      // on this page would be replaced by idle.
      curState = idle;
      return;
  }
}

// Plays the opening against animDura, which counts down through zero. Above oneShotTime copies of
// the key fly one after another, then the key icon itself flies. After that the padlock shakes
// from -1.4, the shackle rises and the text falls from -2.0, the flash grows from -2.7, and the
// padlock fades from -2.92 in about half a second.
void PVEUnlock::stepUnlock(float seconds) {
  animDura -= seconds;
  const float t = animDura;
  if (t > oneShotTime) {
    // The first key leaves at once; later ones wait for curShotTime to pass oneShotTime. Keys that
    // have arrived stay in the list hidden, so this test does not fire again for them.
    if (keyArray.empty()) launchKey();
    UpdateKeyAnims(seconds);
    UpdateCircles(seconds);
    curShotTime += seconds;
    if (curShotTime > oneShotTime) {
      launchKey();
      curShotTime = 0;
    }
  } else if (t > kLastKeyFrom) {
    if (LockkeyIcon->rect.x <= kLastKeyArrived) {
      LockkeyIcon->SetVisible(false);
      dropCopies();
      // Jumps the clock to the end of this phase, so the padlock reacts when the key lands. A
      // landing at -0.3 skips the remaining half second.
      animDura = kLastKeyFrom;
      return;
    }
    LockkeyIcon->rect.x = smoothDamp(LockkeyIcon->rect.x, kLastKeyAim.x, finalverX, kKeySmoothing, seconds);
    LockkeyIcon->rect.y = smoothDamp(LockkeyIcon->rect.y, kLastKeyAim.y, finalverY, kKeySmoothing, seconds);
    UpdateKeyAnims(seconds);
    UpdateCircles(seconds);
  } else if (t > kFlashFrom) {
    if (t <= kShakeFrom) UpdateRumbel();
    if (t <= kOpenFrom && lockUp->rect.y >= topLockPos) lockUp->rect.y -= kShackleSpeed * seconds;
    if (t <= kOpenFrom && txtAlpha >= 0) {
      Con_Txt->rect.y += kTextDrop * seconds;
      txtAlpha -= kTextFade * seconds;
      if (txtAlpha < 0) Con_Txt->SetVisible(false);
    }
    emissionRate = kRestingEmission;
  } else if (t > kFadeFrom) {
    // Grows from 0.5 by 12 a second over the 0.12 seconds of this phase, to about 1.94.
    // drawPadlock divides that by 2, so the flash peaks near 0.97 of full strength.
    emissionRate += kFlashGrowth * seconds;
    Con_Txt->SetVisible(false);
    flashShow = true;
    mat.setNumber(kFlashStrength, emissionRate);
  } else if (t < kPadlockGoneFrom && lockAlpha > 0) {
    emissionRate = kRestingEmission;
    flashShow = false;
    lockAlpha -= kPadlockFade * seconds;
    if (lockAlpha <= 0) curState = disapear;
  }
}

void PVEUnlock::launchKey() {
  Label& key = engine::clone(*LockkeyIcon, &node());
  key.rect = {posKeyX, posKeyY, LockkeyIcon->rect.width, LockkeyIcon->rect.height};
  keyArray.emplace_back(&key);
}

// Steers the flying copies to the keyhole and starts a ring for each one that lands. Landed keys
// are hidden, not removed, so the list does not change under the loop; dropCopies destroys them
// later.
void PVEUnlock::UpdateKeyAnims(float seconds) {
  for (const Ref<Label>& key : keyArray) {
    if (!key || !key->visible) continue;
    key->rect.x = smoothDamp(key->rect.x, kKeyhole.x, verX, kKeySmoothing, seconds);
    key->rect.y = smoothDamp(key->rect.y, kKeyhole.y, verY, kKeySmoothing, seconds);
    if (key->rect.x > kKeyArrived) continue;
    key->SetVisible(false);
    circleArray.emplace_back(&engine::clone(*circlePrefab, &node()));
    circleArray.back()->SetVisible(true);
  }
}

void PVEUnlock::UpdateCircles(float seconds) {
  for (const Ref<Label>& ring : circleArray) {
    if (!ring || !ring->visible) continue;
    // The drift is half the growth with the opposite sign, which keeps the ring's centre still: in
    // 0.25 seconds it moves 20 up and left and grows by 40.
    ring->rect.x += kRingDrift * seconds;
    ring->rect.y += kRingDrift * seconds;
    ring->rect.width += kRingGrowth * seconds;
    ring->rect.height += kRingGrowth * seconds;
    if (ring->rect.width > kRingLargest) ring->SetVisible(false);
  }
}

void PVEUnlock::UpdateRumbel() {
  constexpr Vec2 kStep{1.8f, 1.5f};
  shake(Con_LockIcons->rect, OriginalPos, kStep, dirX, dirY, MaxOS);
}

// Fades the dark mask first and lets the clouds part once it is down to 0.4. From 0.7 that takes
// 0.3 seconds, and the clouds then need about 1.2 seconds to fade. Both values can drop below
// zero, which is why Draw clamps them.
void PVEUnlock::partClouds(float seconds) {
  maskAlpha -= kMaskFade * seconds;
  if (maskAlpha > kCloudsFrom) return;
  cAlpha -= kCloudFade * seconds;
  for (std::size_t index = 0; index < cRects.size(); ++index) {
    Rect& cloud = cRects[index];
    cloud.x += float(cDisX[index]) * seconds;
    cloud.y += float(cDisY[index]) * seconds;
    cloud.width += kCloudGrowth.x * seconds;
    cloud.height += kCloudGrowth.y * seconds;
  }
  if (cAlpha <= 0) curState = done;
}

void PVEUnlock::Draw() {
  if (!visible || (disabled && !IsPaint())) return;
  const GuiScope restore;
  // The opacity inherited from outside is multiplied into each part's own fade, so the page still
  // fades as a whole with whatever holds it.
  const float opacity = Gui::color().a;
  {
    const GuiGroup parent({rect.x, rect.y, rect.width, rect.height});
    Gui::setAlpha(opacity * std::clamp(cAlpha, 0.0f, 1.0f));
    for (std::size_t index = 0; index < clouds.size() && index < cRects.size(); ++index)
      if (clouds[index])
        drawTexture(clouds[index]->image, cRects[index].x, cRects[index].y, cRects[index].width, cRects[index].height);
    Gui::setColor(Color::black().withAlpha(opacity * std::clamp(maskAlpha, 0.0f, 1.0f)));
    mask.Draw();
  }
  // The mask left the colour black; without this the padlock, rings and keys would be tinted by
  // it.
  Gui::setColor(Color::white().withAlpha(opacity));
  const GuiGroup clip(rect);
  Gui::markHolder({0, 0, rect.width, rect.height});
  drawPadlock();
  Gui::setAlpha(opacity * std::clamp(maskAlpha, 0.0f, 1.0f));
  for (const Ref<Label>& ring : circleArray)
    if (ring && ring->visible) ring->Draw();
  Gui::setAlpha(opacity);
  for (const Ref<Label>& key : keyArray)
    if (key && key->visible) key->Draw();
  Gui::setAlpha(opacity * std::clamp(txtAlpha, 0.0f, 1.0f));
  Con_Txt->Draw();
}

void PVEUnlock::drawPadlock() {
  const float opacity = Gui::color().a;
  if (!flashShow) {
    Gui::setAlpha(opacity * std::clamp(lockAlpha, 0.0f, 1.0f));
    Con_LockIcons->Draw();
    Gui::setAlpha(opacity);
    return;
  }
  const float strength = std::clamp(mat.number(kFlashStrength) / kBrightestEmission, 0.0f, 1.0f);
  // The flash pictures are drawn straight from the two halves and not through their holder, so the
  // holder's rectangle has to be applied here to keep them where the shaking left the padlock.
  const GuiGroup group(Con_LockIcons->rect);
  lockUp->DrawTex(lockUp->rect, lockFlashUp, engine::Effect::Additive, Color::white().withAlpha(strength));
  lockDown->DrawTex(lockDown->rect, lockFlashDown, engine::Effect::Additive, Color::white().withAlpha(strength));
}

}  // namespace vellgard
