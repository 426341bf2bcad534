/*
 * Keeps a tab bar and its pages in step. The bar reports a chosen tab to `OnTabChange`, which
 * tells the old page that it is left, lets the owner map the tab to another page, and tells the
 * resulting page that it is selected. Only the current page is updated and drawn.
 */
#include "ui/menus/TabControl.h"

namespace vellgard {

VG_DESCRIBE(TabContentUIObject) {}

VG_DESCRIBE(TabControl) { VG_FIELDS(toolBar, Items); }

void TabControl::Init() {
  // The bar gets a copy, so the owner must set the check before this runs.
  ensureChild(toolBar, "toolBar").checkIndexValid = CheckIndexValid;
  Init(true);
}

void TabControl::Init(bool bInitToolBar) {
  ensureChild(toolBar, "toolBar").rect = {0, 0, rect.width, rect.height};
  toolBar->indexChangedFunc = guard([this](int index) { OnTabChange(index); });
  mEnableBarClick = true;
  for (const auto& page : Items) {
    page->Init();
    page->OnSetTitle = OnSetTitle;
  }
  toolBar->SetSelectedIndex(mCurrentIndex);
  if (bInitToolBar) toolBar->Init();
}

void TabControl::OnPush(const Value& param) {
  for (const auto& page : Items) page->OnPush(param);
  // With no tab chosen, the call below is not taken for a repeat of tab 0, and no page is told
  // that it is left.
  mCurrentIndex = mBarIndex = -1;
  OnTabChange(0);
}

void TabControl::OnPop() {
  for (const auto& page : Items) page->OnPop();
}

void TabControl::OnPopOver() {
  for (const auto& page : Items) page->OnClear();
  for (const auto& page : Items) page->OnPopOver();
}

void TabControl::Update() {
  if (const auto page = currentPage()) page->Update();
}

void TabControl::Draw() {
  DrawToolBar();
  DrawItems();
}

void TabControl::DrawToolBar() {
  // While clicks are off the bar is still painted but sees no other event.
  if (!mEnableBarClick && !IsPaint()) return;
  const GuiGroup group(rect);
  toolBar->Draw();
}

void TabControl::DrawItems() {
  if (const auto page = currentPage(); page && page->visible) page->Draw();
}

void TabControl::OnTabChange(int index) {
  // Compares tabs, not pages: if tab 1 shows page 3, choosing tab 1 again changes nothing.
  if (index == mBarIndex) return;
  if (const auto page = currentPage()) page->OnInActive();
  mBarIndex = mCurrentIndex = index;
  if (!currentPage()) return;
  // The owner may show another page for this tab.
  if (OnTabChanged) OnTabChanged(index);
  // Looked up afresh, as `OnTabChanged` may have called `SetMappingIndex`.
  if (const auto page = currentPage()) page->OnSelect();
}

void TabControl::SetMappingIndex(int index) {
  mCurrentIndex = index;
  if (const auto page = currentPage()) page->SetVisible(true);
}

Ref<TabContentUIObject> TabControl::currentPage() const {
  return mCurrentIndex >= 0 && mCurrentIndex < std::ssize(Items) ? Items[std::size_t(mCurrentIndex)] : nullptr;
}

}  // namespace vellgard
