// How the wheel screen's widgets fit the width of the screen it is shown on.
#include <algorithm>

#include "core/Global.h"
#include "items/ItemPic.h"
#include "minigames/wheel/WheelController.h"
#include "minigames/wheel/screens/WheelGameMenu.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ProgressBar.h"

namespace vellgard {

float WheelGameMenu::layoutToWidth() {
  // A screen wider than the design, as a tablet's, has the grounds reach both of its edges and the rest stand in its
  // middle as on a phone, the bonus chest with it where the wheel's touches look for it. The top bar keeps to the
  // edges.
  const float margin = std::max(0.f, (logicSize.x - float(WheelGameScreenAdapter::TARGET_SCREEN_WIDTH)) / 2);
  if (margin == 0) return 0;
  for (UIObject* ground : std::initializer_list<UIObject*>{bgBlack.get(), bottomBg.get(), bottomFrame.get()})
    if (ground) SetCtrlToFullWidth(*ground);
  // The tent keeps its shape: as wide as the screen, it grows taller too, and rises so that the floor under the keys'
  // count meets the wooden panel as on a phone; its top passes under the top bar.
  if (Bg && bottomBg && Bg->rect.width > 0) {
    const float scale = logicSize.x / Bg->rect.width, floor = bottomBg->rect.y;
    Bg->rect = {0, floor - (floor - Bg->rect.y) * scale, logicSize.x, Bg->rect.height * scale};
  }
  for (UIObject* body : std::initializer_list<UIObject*>{
           topWheelFrameUp.get(), topWheelFrameDown.get(), middleFrame.get(), spinCnt.get(), btnSpin.get(),
           middleBg.get(), middleText.get(), btnAdd.get(), bgBlack1.get(), bottomTitle.get(), bottomPercentBar.get(),
           currentSpinTimes.get(), btnClaim.get(), claimText.get(), bottomDesText.get(), chestIcon.get()})
    if (body) body->rect.x += margin;
  return margin;
}

float WheelGameMenu::layoutToHeight() {
  // A screen taller than the design, as a tall phone's, keeps the bonus chest's panel at its foot, with no band of
  // bare boards below it; the wheel and what works it stay under the top bar, and the tent, keeping its shape, grows
  // down to meet the panel. A notched phone draws all of it lower by the notch's room.
  const float notch = Global::isIphoneX() ? WheelController::kNotchShift : 0;
  const float extra = logicSize.y - float(WheelGameScreenAdapter::TARGET_SCREEN_HEIGHT) - notch;
  if (extra <= 0) return 0;
  if (Bg && bottomBg && bottomBg->rect.y > Bg->rect.y && Bg->rect.width > 0) {
    const float scale = (bottomBg->rect.y + extra - Bg->rect.y) / (bottomBg->rect.y - Bg->rect.y);
    const float middle = Bg->rect.x + Bg->rect.width / 2;
    Bg->rect = {middle - Bg->rect.width * scale / 2, Bg->rect.y, Bg->rect.width * scale, Bg->rect.height * scale};
  }
  for (UIObject* foot : std::initializer_list<UIObject*>{
           bgBlack1.get(), bottomBg.get(), bottomFrame.get(), bottomTitle.get(), bottomPercentBar.get(),
           currentSpinTimes.get(), btnClaim.get(), claimText.get(), bottomDesText.get(), chestIcon.get()})
    if (foot) foot->rect.y += extra;
  return extra;
}

void WheelGameMenu::SetCtrlToFullWidth(UIObject& ctrl) { ctrl.rect.width = logicSize.x; }

void WheelGameMenu::LayoutCtrlOnCenter(UIObject& ctrl) { ctrl.rect.x = logicSize.x / 2 - rect.width / 2; }

void WheelGameMenu::DrawLabelShadow(Label& label, Vec2 offset) {
  const Rect place = label.rect;
  const auto colour = label.mystyle.normal.textColor;
  label.rect = place.moved(offset);
  label.mystyle.normal.textColor = Color::black();
  label.Draw();
  label.mystyle.normal.textColor = colour;
  label.rect = place;
}

}  // namespace vellgard
