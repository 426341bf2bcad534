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
  const Node* original = engine::templates::load(path);
  if (!original) return {};

  // A host whose last pane is still hiding is on the stack yet, and takes the new pane.
  if (panesMenu && !panesMenu->HaveVistaMenu() && !MenuMgr::Instance().hasMenuByName(hostName))
    engine::destroyNodeOf(std::exchange(panesMenu, nullptr));
  if (!panesMenu || panesMenu->isDoomed()) openHost(isFullScreen);
  return panesMenu->PushMenuPane(original, std::string(nameOf(paneName)), param);
}

void VistaMenuMgr::openHost(bool isFullScreen) {
  MenuMgr& menus = MenuMgr::Instance();
  menus.PushMenu(hostName, {}, isFullScreen ? "default_transition" : "trans_immediate");
  panesMenu = menus.GetMenu<VistaMenuPanesMenu>();
  panesMenu->onAllMenusPopped = guard([this] { OnAllPopped(); });
  RegistPanesMenuEvent();
}

void VistaMenuMgr::RegistPanesMenuEvent() {
  const auto relay = [this](const std::vector<PaneHook>& hooks) {
    return guard([&hooks](VistaMenuPane* pane) {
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
  if (panesMenu) {
    panesMenu->OnPopOver();
    UnRegistPanesMenuEvent();
    panesMenu = nullptr;
  }
  MenuMgr::Instance().PopMenu(hostName);
}

Ref<VistaMenuPane> VistaMenuMgr::GetMenu(std::string_view menuPaneName) const {
  return panesMenu ? panesMenu->GetMenu(menuPaneName) : nullptr;
}

Ref<VistaMenuPane> VistaMenuMgr::GetCurVistaMenu() const { return panesMenu ? panesMenu->GetCurMenu() : nullptr; }

}  // namespace vellgard::Views::Common
