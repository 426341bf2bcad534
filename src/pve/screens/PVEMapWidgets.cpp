// The clouds, the key and the key counter of the campaign map screen.
#include "app/Datas.h"
#include "engine/runtime/Random.h"
#include "pve/screens/PVEMapScreen.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

float frameSeconds() { return static_cast<float>(engine::clock::deltaTime()); }

/// Moves `value` toward `target` by at most `rate` times the frame time.
float approach(float value, float target, float rate) {
  const float step = rate * frameSeconds();
  return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

bool mapScreenOpen() { return static_cast<bool>(MenuMgr::Instance().GetMenu("PVEMapMenu")); }

}  // namespace

VG_DESCRIBE(PVECloud) { VG_FIELDS(icon); }

void PVECloud::Init() {
  parentCS = nullptr;
  icon->OnClick = guard([this] { clickCloud(); });
  curAlpha = 1;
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
  icon->SetDisabled(false);
  curState = normal;
}

void PVECloud::clickCloud() {
  curState = rumble;
  icon->SetDisabled(true);
}

void PVECloud::move() {
  curRect = {rect.x, rect.y};
  endPosX = parentCS ? parentCS->baseCloudRectW : 640;
  rect.x += speed * frameSeconds();
  constexpr float kFadeBeforeEnd = 200, kLeftEdge = -240;
  if ((speed > 0 && rect.x > endPosX - kFadeBeforeEnd) || (speed < 0 && rect.x < kLeftEdge)) curState = fadeout;
}

void PVECloud::Update() {
  const float seconds = frameSeconds();
  switch (curState) {
    case normal:
      SetVisible(true);
      move();
      break;
    case firstShow:
      SetVisible(true);
      curAlpha += 0.7f * seconds;
      if (curAlpha >= 1) curState = normal;
      move();
      break;
    case disapear:
      SetVisible(true);
      curAlpha -= 0.7f * seconds;
      if (curAlpha <= 0) curState = invisible;
      move();
      break;
    case fadeout:
      curAlpha -= 0.5f * seconds;
      if (curAlpha <= 0) curState = reset;
      break;
    case invisible:
      SetVisible(false);
      break;
    case rumble:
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
      if (parentCS && parentCS->canResetClouds()) parentCS->resetClouds();
      break;
  }
}

void PVECloud::Draw() {
  if (!visible) return;
  const GuiScope scope;
  const WidgetGroup group(*this);
  Color color = Gui::color();
  color.a = std::clamp(curAlpha, 0.0f, 1.0f);
  Gui::setColor(color);
  icon->Draw();
}

VG_DESCRIBE(PVELock) { VG_FIELDS(lockIcon, desc, banner); }

void PVELock::Init() {
  state = invisible;
  bFirstShow = true;
  desc->txt = Datas::getArString("Pve.keyunlock");
  restRect_ = lockIcon->rect;
}

void PVELock::SetPos(float x, float y) {
  lockIcon->rect.x = x;
  lockIcon->rect.y = y;
  keyPos = {x, y};
}

void PVELock::collect(float seconds) {
  curTime += seconds;
  keyAlpha = 1;
  const float rise = keyFlashTime1 + keyAnimTime1, stay = rise + keyStayTime, fly = stay + keyAnimTime2;
  constexpr Vec2 kBannerKey{60, 285}, kCounter{585, 15};
  constexpr float kSmallW = 46, kSmallH = 54, kBigW = 92, kBigH = 108;
  if (curTime < keyFlashTime1) {
    flashRate = 1 + 10 * curTime;
    descAlpha = 0;
  } else if (curTime < rise) {
    flashRate = 1;
    banner->SetVisible(true);
    descAlpha = std::min(1.0f, descAlpha + 3 * seconds);
    lockIcon->rect.width = std::min(kBigW, lockIcon->rect.width + 46 * seconds);
    lockIcon->rect.height = std::min(kBigH, lockIcon->rect.height + 54 * seconds);
    lockIcon->rect.x = approach(lockIcon->rect.x, kBannerKey.x, 600);
    lockIcon->rect.y = approach(lockIcon->rect.y, kBannerKey.y, 600);
  } else if (curTime < stay) {
    descAlpha = 1;
  } else if (curTime < fly) {
    descAlpha = std::max(0.0f, descAlpha - 1.8f * seconds);
    lockIcon->rect.width = std::max(kSmallW, lockIcon->rect.width - 46 * seconds);
    lockIcon->rect.height = std::max(kSmallH, lockIcon->rect.height - 54 * seconds);
    lockIcon->rect.x = approach(lockIcon->rect.x, kCounter.x, 900);
    lockIcon->rect.y = approach(lockIcon->rect.y, kCounter.y, 900);
  } else {
    banner->SetVisible(false);
    descAlpha = 0;
    if (parentMap && mapScreenOpen()) parentMap->SetdropState(0);
    state = addDone;
  }
}

void PVELock::Update() {
  const float seconds = frameSeconds();
  switch (state) {
    case invisible:
      SetVisible(false);
      break;
    case showKey:
      SetVisible(true);
      if (curTime > 0) curTime = 0;
      flashRate = 1;
      if (showDelay >= 0) {
        showDelay -= seconds;
      } else {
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
      lockIcon->rect = {keyPos.x, keyPos.y, restRect_.width, restRect_.height};
      state = invisible;
      break;
  }
}

void PVELock::Draw() {
  if (!visible) return;
  const GuiScope scope;
  const WidgetGroup group(*this);
  if (banner->visible) {
    Gui::setAlpha(0.7f * descAlpha);
    banner->Draw();
    Gui::setAlpha(descAlpha);
    desc->Draw();
  }
  Color color = Color::white();
  color.r = color.g = color.b = std::min(1.0f, flashRate);
  color.a = keyAlpha;
  Gui::setColor(color);
  lockIcon->Draw();
}

VG_DESCRIBE(PVEKeyBoard) { VG_FIELDS(icon, Numbers); }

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
