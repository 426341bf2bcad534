#include "ui/menus/ComposedMenu.h"

#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuSupport.h"
#include "ui/menus/SubMenu.h"
#include "ui/menus/ToolBar.h"

namespace vellgard {

VG_DESCRIBE(ComposedMenu) { VG_FIELDS(titleTab, tabArray); }

void ComposedMenu::Init(bool bInitToolBar) {
  Super::Init();
  if (titleTab && bInitToolBar) titleTab->Init();
}

void ComposedMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  ClearMenuStack();
}

void ComposedMenu::OnPop() {
  finishSlide();
  Super::OnPop();
}

bool ComposedMenu::OnBackButton() {
  if (!GetTopSubMenu()) return false;
  PopSubMenu();
  return true;
}

void ComposedMenu::Update() {
  Super::Update();
  if (const auto page = GetTopSubMenu()) page->Update();
}

void ComposedMenu::PushSubMenu(SubMenu* menu, const Value& param) {
  if (!menu || GetTopSubMenu() == menu) return;
  finishSlide();
  leavingPage = frontPage();
  subMenuStack.emplace_back(menu);
  // A page opened together with its tab must survive the first drawing of the bar.
  if (titleTab) lastTab = titleTab->selectedIndex();
  menu->OnPush(param);
  menu->startOnce();
  menu->SetVisible(true);
  trans.StartTrans(leavingPage, menu);
  curState = Slide::Pushing;
  UpdateTransition();
  menus::endTextInput();
}

void ComposedMenu::PopSubMenu() {
  finishSlide();
  const auto page = GetTopSubMenu();
  if (!page) return;
  subMenuStack.pop_back();
  page->OnPop();
  leavingPage = page;
  trans.StartTrans(page, frontPage());
  curState = Slide::Popping;
  UpdateTransition();
  menus::endTextInput();
}

Ref<SubMenu> ComposedMenu::GetTopSubMenu() const { return subMenuStack.empty() ? nullptr : subMenuStack.back(); }

void ComposedMenu::ClearMenuStack() {
  finishSlide();
  subMenuStack.clear();
}

void ComposedMenu::UpdateTransition() {
  if (curState == Slide::Pushing) trans.FadeinUpdate();
  if (curState == Slide::Popping) trans.FadeoutUpdate();
  if (!trans.IsFin()) return;
  curState = Slide::None;
  leavingPage = nullptr;
}

void ComposedMenu::finishSlide() {
  while (curState != Slide::None) UpdateTransition();
}

void ComposedMenu::DrawTitle() {
  if (!titleTab) return;
  titleTab->Draw();
  selectedTab = titleTab->selectedIndex();
  if (std::exchange(lastTab, selectedTab) != selectedTab) ClearMenuStack();
}

void ComposedMenu::DrawItem() {
  if (const auto content = tabContent()) content->Draw();
}

void ComposedMenu::drawBody() {
  engine::log::contain(menuName, [&] { DrawBackground(); });
  if (menuHead) menuHead->Draw();
  DrawDecor();
  DrawTitle();
  if (subMenuStack.empty()) DrawItem();
  if (leavingPage && IsPaint()) leavingPage->Draw();
  if (const auto page = GetTopSubMenu()) page->Draw();
}

Ref<UIObject> ComposedMenu::tabContent() const {
  return selectedTab >= 0 && selectedTab < std::ssize(tabArray) ? tabArray[std::size_t(selectedTab)] : nullptr;
}

Ref<UIObject> ComposedMenu::frontPage() const {
  return subMenuStack.empty() ? tabContent() : Ref<UIObject>(subMenuStack.back());
}

}  // namespace vellgard
