// Widgets that put a tree of panes, with its own camera, inside an immediate-mode menu or tab.
#pragma once

#include "Views/Common/VistaMenuPane.h"
#include "engine/panes/PaneCamera.h"
#include "ui/widgets/UIObject.h"

namespace vellgard::Views::Common {

class VistaContainer : public UIObject {
  VG_CLASS(VistaContainer, UIObject)

  /// The template of the content; it holds a `PaneCamera`.
  Ref<Node> content;
  Ref<Node> clonedObject;

  ~VistaContainer() override { engine::destroy(clonedObject); }
  bool initialized() const { return clonedObject; }

  /// Makes a new, hidden instance of the content.
  void Init() override;
  void Draw() override;
  void SetVisible(bool enable) override;
  void OnClear() override { UnloadObject(); }
  virtual void UnloadObject();

 private:
  Ref<engine::PaneCamera> clonedCamera;
};

/// One menu pane as the whole body of a menu.
class VistaMenuContainer : public VistaContainer {
  VG_CLASS(VistaMenuContainer, VistaContainer)

  std::function<void()> closeBtnClick, buyVeskarClick;

  virtual void InitWithObject(const Value& obj);
  void RegistHideVistaMenuEndEvt(std::function<void()> onUnloadObjectEnd);
  /// Hides the pane; at the end the registered callbacks run and the content is unloaded.
  void PopVistaMenuPane();
  void ClearEventHook() { mOnVistaMenuPaneHideEnd.clear(); }
  void SetVistaMenuDisabled(bool isDisable);
  void UnloadObject() override;
  /// Whether the pane keeps the back key for itself.
  bool OnBackButton() { return pane && pane->OnBackButton(); }

 private:
  void onPaneHidden();

  Ref<VistaMenuPane> pane;
  std::vector<std::function<void()>> mOnVistaMenuPaneHideEnd;
};

/// A pane as one page of a menu with tabs. It stays loaded while another tab is selected.
class VistaTabContainer : public VistaContainer {
  VG_CLASS(VistaTabContainer, VistaContainer)

  /// For content panes that want the back key.
  struct IContentPaneOnBackBtn {
    virtual ~IContentPaneOnBackBtn() = default;
    virtual bool OnBackButton() = 0;
  };

  Ref<VistaPaneBase> mVistaPane;

  bool IsTabSelected() const { return mIsTabSelected; }
  void SetIsTabSelected(bool selected);
  virtual bool OnBackButton();

  void Init() override;
  void Draw() override;
  void UnloadObject() override;

 private:
  void ShowVistaTab();
  void HideVistaTab();

  bool mIsTabSelected = false;
};

}  // namespace vellgard::Views::Common
