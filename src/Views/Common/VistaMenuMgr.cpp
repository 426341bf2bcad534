/*
 * Turns a pane id into a held template and passes it to the host menu, which is opened on the
 * first push and builds the pane. The hook lists stay here while hosts come and go, so a new host
 * is given relays that read them. When the host reports that its last pane has gone, it is popped
 * from the menu stack; the pointer to it is dropped in `forgetHost`.
 */
#include "Views/Common/VistaMenuMgr.h"

#include "Views/Common/VistaMenuPanesMenu.h"
#include "core/Global.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard::Views::Common {

namespace {

constexpr char hostName[] = "VistaMenuPanesMenu";

}  // namespace

Ref<Node> VistaMenuMgr::PushMenuPane(VistaMenuPaneName paneName, const Value& param, bool isFullScreen) {
  const std::string path = VistaMenuPaneNameMap::pathOf(paneName);
  engine::log::info("resPath:>>>>>>>>>{}", path);
  const auto original = engine::templates::hold(path);
  // Checked before a host is opened, so an id without a template leaves no empty host on the menu
  // stack.
  if (!original) return {};

  // A host whose last pane has just gone is on the stack yet, and takes the new pane.
  if (!panesMenu) openHost(isFullScreen);
  return panesMenu->PushMenuPane(original.get(), std::string(nameOf(paneName)), param);
}

void VistaMenuMgr::openHost(bool isFullScreen) {
  MenuMgr& menus = MenuMgr::Instance();
  menus.PushMenu(hostName, {}, isFullScreen ? "default_transition" : "trans_immediate");
  panesMenu = menus.GetMenu<VistaMenuPanesMenu>();
  // Set before the first pane goes in: if that pane fails in its set-up, the host reports itself
  // empty from within the push.
  panesMenu->onAllMenusPopped = guard([this] { OnAllPopped(); });
  RegistPanesMenuEvent();
}

void VistaMenuMgr::RegistPanesMenuEvent() {
  const auto relay = [this](const std::vector<PaneHook>& hooks) {
    return guard([&hooks](VistaMenuPane* pane) {
      // The list is read by reference at call time, so a hook registered after the host opened is
      // heard too; the copy lets a hook register another while the loop runs.
      for (const PaneHook& hook : std::vector(hooks))
        if (hook) hook(pane);
    });
  };
  panesMenu->hooks = {relay(mVistaMenuPushPrevCallbacks), relay(mVistaMenuPushCallbacks),
                      relay(mVistaMenuPushOverCallbacks), relay(mVistaMenuPopCallbacks),
                      relay(mVistaMenuPopOverCallbacks)};
}

void VistaMenuMgr::UnRegistPanesMenuEvent() { panesMenu->hooks = {}; }

bool VistaMenuMgr::PopMenuPane() { return panesMenu && panesMenu->PopMenuPane(); }

void VistaMenuMgr::OnAllPopped() {
  const Ref<NuvexMenu> top = MenuMgr::Instance().Top();
  if (top != panesMenu) Global::Log("Wrong Top Menu when PopVista Menu" + (top ? top->node().name : ""));
  ClearVistaMenu();
}

void VistaMenuMgr::ClearVistaMenu() {
  if (panesMenu) panesMenu->PopAllMenu();
  MenuMgr::Instance().popEmptyPaneHost();
}

void VistaMenuMgr::forgetHost() {
  if (!panesMenu) return;
  panesMenu->onAllMenusPopped = nullptr;
  UnRegistPanesMenuEvent();
  panesMenu = nullptr;
}

Ref<VistaMenuPane> VistaMenuMgr::GetMenu(std::string_view menuPaneName) const {
  return panesMenu ? panesMenu->GetMenu(menuPaneName) : nullptr;
}

Ref<VistaMenuPane> VistaMenuMgr::GetCurVistaMenu() const { return panesMenu ? panesMenu->GetCurMenu() : nullptr; }

}  // namespace vellgard::Views::Common
