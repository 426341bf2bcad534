/*
 * Joins a pane to its host through callbacks: closing and the head's buttons end in
 * `closeBtnClick` and `buyVeskarClick`, and do nothing while these are empty. Input blocks are
 * counted per pane and dropped when it is destroyed. The pop-up variant has no head and wraps a
 * content pane: it passes the data on to it, brings up the frame when the content starts to show,
 * and hides the content once the frame's fade has ended.
 */
#include "Views/Common/VistaMenuPane.h"

#include "Views/Common/VistaInput.h"
#include "engine/panes/PaneCamera.h"

namespace vellgard::Views::Common {

VG_DESCRIBE(VistaMenuPane) {
  VG_FIELDS(haveMenuHead, homeButton, menuHeadGoParent);
  VG_MESSAGES(CloseMenu);
}
VG_DESCRIBE(VistaPopMenuPane) { VG_FIELDS(contentPane, commonWidgetGo, CloseBtn, bottomBgTex, frameBgSp, inputMask); }

void VistaMenuPane::Init() {
  initialized = true;
  if (!haveMenuHead) return;
  // A screen of its own: on a taller phone its head keeps to the top and its bottom row to the bottom.
  node().getOrAdd<engine::PaneKeepToEdges>();
  InitMenuHead();
}

// Makes the head once, so a pane may call `InitMenuHeadInfo` before or after `Init`.
void VistaMenuPane::InitMenuHead() {
  if (mVistaMenuHead) return;
  if (!menuHeadGoParent) menuHeadGoParent = node();
  mVistaMenuHead =
      engine::templates::instantiate<VistaMenuHead>("Prefabs/Vista/Component/VistaMenuHead", menuHeadGoParent);
  mVistaMenuHead->homeBtnClick = guard([this] { CloseMenu(); });
  mVistaMenuHead->buyVeskarClick = guard([this] {
    if (buyVeskarClick) buyVeskarClick();
  });
}

void VistaMenuPane::InitMenuHeadInfo(std::string titleTxt) {
  if (!haveMenuHead) return;
  InitMenuHead();
  mVistaMenuHead->Init(std::move(titleTxt), homeButton);
}

void VistaMenuPane::UpdateMenuHeadStarsilv() {
  if (mVistaMenuHead) mVistaMenuHead->UpdateStarsilv();
}

void VistaMenuPane::CloseMenu() {
  // Called through a copy, because the host clears `closeBtnClick` while this very call is popping
  // the pane.
  if (const auto close = closeBtnClick) close();
}

void VistaMenuPane::SetDisable(bool isDisable) {
  if (node().get<VistaTouchSwitch>()) inputBlock.set(isDisable);
}

void VistaMenuPane::BlockInput() {
  // Only the first block and the last release reach `SetDisable`: after two blocks and one release
  // the count is 1 and input stays blocked.
  if (inputBlocks++ == 0) SetDisable(true);
}

void VistaMenuPane::ReleaseInput() {
  if (inputBlocks == 0) return;
  if (--inputBlocks == 0) SetDisable(false);
}

void VistaMenuPane::ReleaseAllInput() {
  while (inputBlocks > 0) ReleaseInput();
}

// A pane that goes while it is disabled must not leave every other pane dead.
void VistaMenuPane::OnDestroy() {
  inputBlocks = 0;
  // Cleared directly, because `SetDisable(true)` called on its own leaves the count at 0, and
  // `ReleaseAllInput` would then do nothing.
  inputBlock.set(false);
  Super::OnDestroy();
}

void VistaPopMenuPane::Init() {
  CloseBtn->onClick.set(guard([this] { HideAndClean(); }));
  haveMenuHead = false;
  for (VistaPaneBase* pane : node().getAllInTree<VistaPaneBase>())
    if (!contentPane && pane != this) contentPane = pane;
  initialized = true;
}

void VistaPopMenuPane::OnInitWithData(const Value& obj) {
  if (contentPane) contentPane->InitWithObject(obj);
}

void VistaPopMenuPane::Show() {
  if (IsActive()) return;
  HideCommonWidget();
  if (contentPane) {
    contentPane->node().setActive(false);
    // Registered before the content's `Show`, which runs these hooks. The base `Show` is named
    // because a plain `Show()` would come back to this override.
    contentPane->RegistShowStartEvt(guard([this] {
      ShowCommonWidget();
      VistaPaneBase::Show();
    }));
    contentPane->Show();
  } else {
    VistaPaneBase::Show();
  }
  if (!inputMask) return;
  inputMask->touchable = true;
  callAfter("unmask", GetShowDuration(), [this] { inputMask->touchable = false; });
}

void VistaPopMenuPane::Hide() {
  // Must come before the base `Hide`, which without an animation runs the hide-end hooks before it
  // returns.
  if (contentPane) RegistHideEndEvt(contentPane->guard([this](VistaPaneBase&) { contentPane->HideImmediately(); }));
  VistaPaneBase::Hide();
}

void VistaPopMenuPane::HideImmediately() {
  if (contentPane) contentPane->HideImmediately();
  VistaPaneBase::HideImmediately();
}

void VistaPopMenuPane::HideAndClean() {
  CloseBtn->onClick.clear();
  CloseMenu();
}

void VistaPopMenuPane::CleanImmediately() {
  if (contentPane) contentPane->CleanImmediately();
  Super::CleanImmediately();
}

void VistaPopMenuPane::SetPopMenuHeigth(int height) {
  constexpr int frameOverhang = 4, paperInset = 6, closeFromTop = 39;
  // For a height of 501 the frame gets 505 and the paper 495; the button goes to 250 - 39 = 211,
  // as 250.5 rounds to the even neighbour in the default rounding mode.
  if (frameBgSp) frameBgSp->size.y = float(height + frameOverhang);
  if (bottomBgTex) bottomBgTex->size.y = float(height - paperInset);
  Vec3 close = CloseBtn->node().localPosition();
  close.y = std::nearbyint(float(height) / 2) - closeFromTop;
  CloseBtn->node().setLocalPosition(close);
}

void VistaPopMenuPane::ShowCommonWidget() {
  if (commonWidgetGo) commonWidgetGo->setActive(true);
}

void VistaPopMenuPane::HideCommonWidget() {
  if (commonWidgetGo) commonWidgetGo->setActive(false);
}

}  // namespace vellgard::Views::Common
