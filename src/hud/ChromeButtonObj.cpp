#include "hud/ChromeButtonObj.h"

#include "core/Engine.h"
#include "hud/NotifyBug.h"
#include "ui/animation/GemsAnimation.h"
#include "ui/widgets/Button.h"

namespace vellgard {

VG_DESCRIBE(ChromeButtonObj) { VG_FIELDS(btn, lblIcon, notfiyNum, flash, stateNew, btnbackground, iconLeft); }

void ChromeButtonObj::Init() {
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
  SetCnt(param["num"].toInt());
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
