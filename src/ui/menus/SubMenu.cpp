/*
 * Binds pages to the composed menu that shows them, and runs groups of widgets as one. A page's
 * back button asks the parent to pop it, while a group passes each call on to its children in list
 * order.
 */
#include "ui/menus/SubMenu.h"

#include "core/Global.h"
#include "ui/menus/ComposedMenu.h"
#include "ui/widgets/Button.h"

#include <algorithm>

namespace vellgard {

float SubMenu::lowestShown(std::initializer_list<const UIObject*> widgets) {
  // When none of them shows the result stays 0, which `contentEnd` uses for a page that fills its
  // frame.
  float end = 0;
  for (const UIObject* widget : widgets)
    if (widget && widget->visible) end = std::max(end, widget->rect.yMax());
  return end;
}

VG_DESCRIBE(SubMenu) { VG_FIELDS(btnBack); }

void SubMenu::Init(ComposedMenu* parent) {
  m_parent = parent;
  if (!btnBack) return;
  btnBack->OnClick = guard([this](const Value& param) { DefaultBack(param); });
  btnBack->rect.x = Global::isIphoneX() ? 50 : 30;
}

void SubMenu::DefaultBack(const Value&) {
  // Only the top page may pop, so a late tap on a page already left does not take away another
  // one.
  if (m_parent && m_parent->GetTopSubMenu() == this) m_parent->PopSubMenu();
}

VG_DESCRIBE(SubContainer) { description.field("items", &SubContainer::_child); }

void SubContainer::removeChild(const UIObject* child) {
  // Removes the first match only, so a child added twice stays once.
  if (const auto found = std::ranges::find(_child, child, &Ref<UIObject>::get); found != _child.end())
    _child.erase(found);
}

// The loops go over copies, as a child's handler may change the list.
void SubContainer::Init() {
  for (const auto& child : std::vector(_child))
    if (child) child->Init();
}

void SubContainer::Update() {
  for (const auto& child : std::vector(_child))
    if (child) child->Update();
}

void SubContainer::Draw() {
  if (!visible) return;
  const GuiGroup group(rect);
  DrawDecor();
  for (const auto& child : std::vector(_child))
    if (child) child->Draw();
}

}  // namespace vellgard
