// The menu that holds the stack of panes and draws them at its own place among the menus.
#pragma once

#include "Views/Common/VistaMenuPane.h"
#include "engine/panes/PaneCamera.h"
#include "ui/menus/NuvexMenu.h"

namespace vellgard::Views::Common {

class VistaMenuPanesMenu : public NuvexMenu {
  VG_CLASS(VistaMenuPanesMenu, NuvexMenu)
  using PaneHook = std::function<void(VistaMenuPane*)>;

  struct Hooks {
    PaneHook onMenuPushPrevDelegate, onMenuPushDelegate, onMenuPushOverDelegate, onMenuPopDelegate,
        onMenuPopOverDelegate;
  };

  /// Copied for each pane: a panel that keeps touches from the panes below.
  Ref<PanePanel> wrapper;
  Ref<engine::PaneCamera> camera;
  std::function<void()> onAllMenusPopped;
  Hooks hooks;

  Ref<Node> PushMenuPane(const Node* original, std::string goName, const Value& param);
  bool PopMenuPane();
  /// Without animations or hooks.
  void PopAllMenu();
  bool HaveVistaMenu() const { return !paneStack.empty(); }
  Ref<VistaMenuPane> GetCurMenu() const;
  Ref<VistaMenuPane> GetMenu(std::string_view menuPaneName) const;

  void Draw() override;
  void SetDisabled(bool disabled) override;
  void OnPush(const Value& param) override;
  void OnPop() override { Active = false; }
  void OnPushOver() override {}
  void PushDone() override {}
  void OnPopOver() override;
  bool OnBackButton() override;

 protected:
  void DrawMask() override {}
  void DrawBackground() override {}
  void DrawItem() override {}

 private:
  void RegisterPaneCallback(VistaMenuPane& pane);
  static void UnregisterPaneCallback(Node& object);
  void HandleMenuPushOver(VistaMenuPane& pane);
  void closePane(const Ref<Node>& object);
  void popPane(std::vector<Ref<Node>>::iterator place);
  void OnPaneHideEnd(VistaPaneBase& pane);
  void DoPopMenuPane(Node& object);

  /// Top last.
  std::vector<Ref<Node>> paneStack;
  /// The highest panel depth used since the host was last empty.
  int maxPanelDepth = 0;
  int hidingPanes = 0;
};

}  // namespace vellgard::Views::Common
