#include "hud/ChromeButtonObj.h"

#include <algorithm>

#include "core/Engine.h"
#include "hud/NotifyBug.h"
#include "ui/animation/GemsAnimation.h"
#include "ui/widgets/Button.h"

namespace vellgard {

VG_DESCRIBE(ChromeButtonObj) { VG_FIELDS(btn, lblIcon, notfiyNum, flash, stateNew, btnbackground, iconLeft); }

void ChromeButtonObj::Init() {
  widen(0);
  rect = {0, 0, kSize, kSize};
  btn->Init();
  lblIcon->Init();
  lblIcon->rect.x = float(iconLeft);
  notfiyNum->Init();
  if (flash) flash->Init();
  if (OnClick) btn->OnClick = OnClick;
  setNew(false);
  setHighlighted(false);
}

void ChromeButtonObj::Update() {
  if (flash) flash->Update();
}

void ChromeButtonObj::Draw() {
  if (!visible) return;
  Gui::mark(this, rect);
  const WidgetGroup group(*this);
  drawAll(btn, btnbackground, lblIcon, stateNew, flash, notfiyNum);
}

void ChromeButtonObj::setData(const Hash& param) {
  setIcon(param["icon"].toText());
  btn->txt = param["txt"].toText();
  // A caption wider than the square, as a long word of some languages is, widens the button about its middle rather
  // than shrinking below the size of its neighbours' captions: the strip scrolls, so there is room.
  // It keeps a gap from the next caption, as those that fit do.
  constexpr float kGap = 12;
  widen(0);
  const float over = btn->GetWidth(btn->txt) - btn->rect.width;
  widen(over > 0 ? over + kGap : 0);
  SetCnt(param["num"].toInt());
}

void ChromeButtonObj::widen(float extra) {
  const float change = extra - widened;
  widened = extra;
  rect.width += change;
  btn->rect.width += change;
  if (btnbackground) btnbackground->rect.width += change;
  lblIcon->rect.x += change / 2;
  notfiyNum->rect.x += change / 2;
  for (UIObject* centred : {static_cast<UIObject*>(flash.get()), static_cast<UIObject*>(stateNew.get())})
    if (centred) centred->rect.x += change / 2;
}

void ChromeButtonObj::setIcon(const std::string& name) { lblIcon->image = Picture::load("Textures/UI/button/" + name); }

void ChromeButtonObj::SetCnt(int count) { notfiyNum->SetCnt(count); }

void ChromeButtonObj::PlayNoticeAnimation() {
  if (flash) flash->Play();
}

void ChromeButtonObj::StopNoticeAnimation() {
  if (flash) flash->Stop();
}

void ChromeButtonObj::setNew(bool isNew) {
  if (stateNew) stateNew->SetVisible(isNew);
}

void ChromeButtonObj::setHighlighted(bool highlighted) {
  if (btnbackground) btnbackground->SetVisible(highlighted);
}

}  // namespace vellgard
