/*
 * Hosts a cloned pane tree and draws it through the clone's own camera. The base makes the clone
 * and hides it; the menu variant sets up a pane inside it and can unload once that pane has
 * hidden, while the tab variant clones at its first selection and then keeps the clone. Both let
 * go of their pane before the base destroys the tree it belongs to.
 */
#include "Views/Common/VistaContainer.h"

namespace vellgard::Views::Common {

VG_DESCRIBE(VistaContainer) { VG_FIELDS(content); }
VG_DESCRIBE(VistaMenuContainer) {}
VG_DESCRIBE(VistaTabContainer) {}

void VistaContainer::Init() {
  if (!content) return;
  // An instance from an earlier opening would stay in the scene with nothing left to show or remove it.
  UnloadObject();
  clonedObject = engine::clone(*content);
  clonedCamera = clonedObject->getInTree<engine::PaneCamera>();
  SetVisible(false);
}

void VistaContainer::SetVisible(bool enable) {
  Super::SetVisible(enable);
  if (clonedObject) clonedObject->setActive(enable);
}

void VistaContainer::Draw() {
  if (isVisible() && clonedCamera) clonedCamera->draw();
}

// The member is emptied here, so initialized() turns false and a tab can clone afresh.
void VistaContainer::UnloadObject() { engine::destroy(std::exchange(clonedObject, nullptr)); }

void VistaMenuContainer::InitWithObject(const Value& obj) {
  VistaContainer::Init();
  pane = clonedObject ? clonedObject->get<VistaMenuPane>() : nullptr;
  if (!pane) return;
  // The handlers look up the container's callbacks at the time of the click, so those may be set
  // after this call.
  pane->closeBtnClick = guard([this] {
    if (closeBtnClick) closeBtnClick();
  });
  pane->buyVeskarClick = guard([this] {
    if (buyVeskarClick) buyVeskarClick();
  });
  pane->InitWithObject(obj);
  pane->Show();
}

void VistaMenuContainer::RegistHideVistaMenuEndEvt(std::function<void()> onUnloadObjectEnd) {
  if (onUnloadObjectEnd) mOnVistaMenuPaneHideEnd.push_back(std::move(onUnloadObjectEnd));
}

void VistaMenuContainer::PopVistaMenuPane() {
  if (!pane) return onPaneHidden();
  pane->RegistHideEndEvt(guard([this](VistaPaneBase&) { onPaneHidden(); }));
  pane->Hide();
}

void VistaMenuContainer::onPaneHidden() {
  // Also stops a second pass: the list is emptied before the callbacks run, and UnloadObject
  // clears it before cleaning the pane.
  if (mOnVistaMenuPaneHideEnd.empty()) return;
  for (const auto& hook : std::exchange(mOnVistaMenuPaneHideEnd, {})) hook();
  UnloadObject();
}

void VistaMenuContainer::SetVistaMenuDisabled(bool isDisable) {
  if (pane) pane->SetDisable(isDisable);
}

void VistaMenuContainer::UnloadObject() {
  if (pane) {
    ClearEventHook();
    std::exchange(pane, nullptr)->CleanImmediately();
  }
  Super::UnloadObject();
}

void VistaTabContainer::Init() {
  if (initialized()) return;
  Super::Init();
  if (clonedObject) mVistaPane = clonedObject->get<VistaPaneBase>();
}

void VistaTabContainer::SetIsTabSelected(bool selected) {
  mIsTabSelected = selected;
  selected ? ShowVistaTab() : HideVistaTab();
}

void VistaTabContainer::ShowVistaTab() {
  Init();
  if (!mVistaPane) return;
  // Registered before Show, so that a show that starts at once is not missed.
  mVistaPane->RegistShowStartEvt(guard([this] { SetVisible(true); }));
  mVistaPane->Show();
}

void VistaTabContainer::HideVistaTab() {
  if (!mVistaPane) return;
  mVistaPane->RegistHideEndEvt(guard([this](VistaPaneBase&) { SetVisible(false); }));
  mVistaPane->Hide();
}

void VistaTabContainer::Draw() {
  // A deselected tab stops drawing at once, though its clone stays active until the hide has
  // ended.
  if (initialized() && mIsTabSelected) Super::Draw();
}

void VistaTabContainer::UnloadObject() {
  if (mVistaPane) std::exchange(mVistaPane, nullptr)->CleanImmediately();
  Super::UnloadObject();
}

bool VistaTabContainer::OnBackButton() {
  auto* handler = dynamic_cast<IContentPaneOnBackBtn*>(mVistaPane.get());
  return handler && handler->OnBackButton();
}

}  // namespace vellgard::Views::Common
