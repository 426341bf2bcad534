// What the pane manager pushes: a pane with a name, an optional head, a way to close, and an answer to the back key.
#pragma once

#include "Views/Common/PaneInputBlock.h"
#include "Views/Common/VistaMenuHead.h"
#include "Views/Common/VistaPaneBase.h"
#include "core/HashObject.h"

namespace vellgard::Views::Common {

class VistaMenuPane : public VistaPaneBase {
  VG_CLASS(VistaMenuPane, VistaPaneBase)

  std::string MenuName;
  bool haveMenuHead = false;
  VistaMenuHead::HomeButtonStatus homeButton = VistaMenuHead::HomeButtonStatus::Home;
  /// Where the head is made; the pane's own node when empty.
  Ref<Node> menuHeadGoParent;
  /// Set by the host.
  std::function<void()> closeBtnClick, buyVeskarClick;
  /// Set by panes that want to hear of a store purchase.
  std::function<void(const Hash&)> buyStarsilverCallBack;

  void InitMenuHead();
  void InitMenuHeadInfo(std::string titleTxt);
  void UpdateMenuHeadStarsilv();
  Ref<VistaMenuHead> GetMenuHead() const { return mVistaMenuHead; }
  /// Blocks the input of all panes, if this one has a touch switch; blocking twice counts once.
  void SetDisable(bool isDisable);
  /// Each block is paired with one release; while any is held the pane counts as busy, and, if it has a touch
  /// switch, no pane takes input. A release without a block does nothing.
  void BlockInput();
  void ReleaseInput();
  void ReleaseAllInput();
  bool IsInputBlocked() const { return inputBlocks > 0; }

  void Init() override;
  /// Asks the host to pop it; the host then hides it.
  void HideAndClean() override { CloseMenu(); }
  virtual void CloseMenu();
  /// False lets the host pop the pane.
  virtual bool OnBackButton() { return false; }

  void OnDestroy() override;

 private:
  Ref<VistaMenuHead> mVistaMenuHead;
  PaneInputBlock inputBlock;
  int inputBlocks = 0;
};

/// A ready pop-up frame around a content pane.
class VistaPopMenuPane : public VistaMenuPane {
  VG_CLASS(VistaPopMenuPane, VistaMenuPane)

  Ref<VistaPaneBase> contentPane;
  /// Shown only together with the content.
  Ref<Node> commonWidgetGo;
  Ref<PaneButton> CloseBtn;
  Ref<PaneWidget> bottomBgTex, frameBgSp;
  /// Swallows touches while the pop-up opens.
  Ref<PaneWidget> inputMask;

  void SetPopMenuHeigth(int height);
  void ShowCommonWidget();
  void HideCommonWidget();

  void Init() override;
  void OnInitWithData(const Value& obj) override;
  void Show() override;
  void Hide() override;
  void HideImmediately() override;
  void HideAndClean() override;
  void CleanImmediately() override;
};

}  // namespace vellgard::Views::Common
