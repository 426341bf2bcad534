// Pushes and pops panes. They live in one host menu, which stands on the menu stack while any pane is open.
#pragma once

#include "Views/Common/VistaMenuPane.h"
#include "Views/Common/VistaMenuPaneName.h"

namespace vellgard::Views::Common {

class VistaMenuPanesMenu;

class VistaMenuMgr : public engine::Tracked {
 public:
  using PaneHook = std::function<void(VistaMenuPane*)>;

  /// The pane's node; empty when it has no template. `isFullScreen` chooses the transition of a new host.
  Ref<Node> PushMenuPane(VistaMenuPaneName paneName, const Value& param = {}, bool isFullScreen = false);
  /// False when no pane is open.
  bool PopMenuPane();
  /// Drops every pane at once and pops the host.
  void ClearVistaMenu();
  /// For the menu stack, when the host leaves it.
  void forgetHost();
  /// The topmost open pane of that name.
  Ref<VistaMenuPane> GetMenu(std::string_view menuPaneName) const;
  Ref<VistaMenuPane> GetCurVistaMenu() const;

  void RegisterVistaMenuOnPushPrev(PaneHook hook) { mVistaMenuPushPrevCallbacks.push_back(std::move(hook)); }
  void RegisterVistaMenuOnPush(PaneHook hook) { mVistaMenuPushCallbacks.push_back(std::move(hook)); }
  void RegisterVistaMenuOnPushOver(PaneHook hook) { mVistaMenuPushOverCallbacks.push_back(std::move(hook)); }
  /// The host has no such moment, so these are never called.
  void RegisterVistaMenuOnPopPrev(PaneHook hook) { mVistaMenuPopPrevCallbacks.push_back(std::move(hook)); }
  void RegisterVistaMenuOnPop(PaneHook hook) { mVistaMenuPopCallbacks.push_back(std::move(hook)); }
  void RegisterVistaMenuOnPopOver(PaneHook hook) { mVistaMenuPopOverCallbacks.push_back(std::move(hook)); }

 private:
  void openHost(bool isFullScreen);
  void RegistPanesMenuEvent();
  void UnRegistPanesMenuEvent();
  void OnAllPopped();

  Ref<VistaMenuPanesMenu> panesMenu;
  std::vector<PaneHook> mVistaMenuPushPrevCallbacks, mVistaMenuPushCallbacks, mVistaMenuPushOverCallbacks,
      mVistaMenuPopPrevCallbacks, mVistaMenuPopCallbacks, mVistaMenuPopOverCallbacks;
};

}  // namespace vellgard::Views::Common
