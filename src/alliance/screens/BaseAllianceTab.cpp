/*
 * Runs a tab as a stack of pages held in its own navigator, which does the drawing and updating,
 * and wires a link row whose two buttons share one click handler. Init hooks the navigator's push
 * and pop callbacks, which end in updateTitle unless a subclass overrides them.
 */
#include "alliance/screens/BaseAllianceTab.h"

#include "engine/device/Device.h"
#include "ui/menus/MenuHead.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(BaseAllianceTab) {}

void BaseAllianceTab::Init() {
  Super::Init();
  nc.clear();
  nc.Init();
  nc.popedFunc = guard([this](NavigatorController& stack) { popedFunc(stack); });
  nc.pushedFunc = guard([this](NavigatorController& stack) { pushedFunc(stack); });
}

void BaseAllianceTab::Draw() {
  if (!visible) return;
  const GuiGroup group(rect);
  nc.DrawItems();
}

void BaseAllianceTab::Update() { nc.u_Update(); }

bool BaseAllianceTab::OnBackButton() {
  // The root page stays: with a stack of 1 the result is false and the caller still has the back
  // press to handle.
  if (nc.GetStackSize() < 2) return false;
  nc.pop();
  return true;
}

void BaseAllianceTab::showRoot() {
  if (nc.GetStackSize() > 1) nc.pop2Root();
}

VG_DESCRIBE(Info_Button) { VG_FIELDS(l_title, l_content, newIcon, btn_next, area_Btn); }

void Info_Button::Init() {
  Super::Init();
  const auto click = guard([this] { onClick(); });
  area_Btn->OnClick = click;
  btn_next->OnClick = click;
  // Measured once here, from the row's size at Init: a row 600 by 80 gets {10, 0, 590, 75}.
  area_Btn->rect = {10, 0, rect.width - 10, rect.height - 5};
  newIcon->visible = false;
  // On Android the whole row is the way in, and carries no arrow.
  btn_next->visible = !engine::device::isAndroid();
}

void Info_Button::onClick() {
  if (nextHandler) nextHandler(clickParam);
}

void Info_Button::setStrings(const std::string& title, const std::string& content) {
  l_title->txt = title;
  l_content->txt = content;
}

void Info_Button::DisplaynewIcon(bool isNew) { newIcon->visible = isNew; }

void Info_Button::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(area_Btn, l_title, newIcon, l_content, btn_next);
}

}  // namespace vellgard
