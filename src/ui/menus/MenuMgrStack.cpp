// Loading menus, and the changes of the stack.
#include "Views/Common/VistaMenuMgr.h"
#include "app/Datas.h"
#include "chat/ChatMenu.h"
#include "engine/content/Resources.h"
#include "hud/MainChrom.h"
#include "net/http/LoomNet.h"
#include "purchases/NoGemDialog.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/EventDoneDialog.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/MenuSupport.h"
#include "ui/menus/QVRVistaMenu.h"

namespace vellgard {
namespace {

constexpr char kMenuFolder[] = "Prefabs/menu";

void runHooks(const std::vector<MenuMgr::MenuHook>& hooks, const Ref<NuvexMenu>& menu) {
  engine::log::contain("menu hook", [&] {
    for (const auto& hook : std::vector(hooks)) hook(menu);
  });
}

Value topChange(NuvexMenu* from, NuvexMenu* to, const char* kind) { return Value::box(TopMenuChange{from, to, kind}); }

/// The server hears of every menu that the game asked for and could not load, whether or not it had a template.
void reportMissing(const std::string& name) {
  LoomNet::reportErrorToServer("CLIENT_ERROR", {}, {}, "menu load failed" + name, false);
}

}  // namespace

void MenuMgr::InitMainMenu() {
  // A block that a press put off to the end of its frame goes too: no answer would come to take it down.
  bNetBlock = blockDue = false;
  paneBlock.set(false);
  confirmDialog->Init();
  EventDonePopup->Init();
  ConfirmGemPopup->Init();
  catch_confirmDialog = nullptr;
  state = State::Idle;
}

void MenuMgr::ResetStack(NuvexMenu& bottom) {
  menuStack.clear();
  menuStack.emplace_back(bottom);
  bottom.SetVisible(true);
  bottom.SetDisabled(false);
}

void MenuMgr::OnCreate() {
  instance = this;
  guiDepth = 1;
  for (const std::string& path : engine::resources::list(kMenuFolder, ".yaml"))
    prefabs.emplace(path.substr(path.rfind('/') + 1), path);
  registerListeners();
  mainChrom = createResident<MainChrom>(kHudName);
  Chat = createResident<ChatMenu>("ChatMenu");
  NoGem = createResident<NoGemDialog>("NogemDialog");
}

Ref<NuvexMenu> MenuMgr::createMenu(const std::string& name) {
  const auto path = prefabs.find(name);
  if (path == prefabs.end()) engine::log::warning("there is no menu {}", name);
  Ref<NuvexMenu> menu;
  // A listed template that cannot be read is a missing menu, told below; one that is there but broken is a fault.
  if (path != prefabs.end())
    engine::log::contain(name, [&] {
      if (engine::templates::hold(path->second))
        menu = engine::templates::instantiate<NuvexMenu>(path->second, &node());
    });
  if (!menu) {
    reportMissing(name);
    return {};
  }
  menu->node().name = menu->menuName = name;
  return menu;
}

template <class Menu>
Ref<Menu> MenuMgr::createResident(const std::string& name) {
  const std::string className(Menu::staticClass().name());
  Ref<Menu> menu = prefabs.contains(className) ? createMenu(className).as<Menu>() : nullptr;
  if (!menu) {
    menu = Node::create(className, &node()).add<Menu>();
    menu->setDefautlFrame = false;
  }
  menu->menuName = name;
  menuArray[name] = menu;
  return menu;
}

Ref<NuvexMenu> MenuMgr::loadMenu(const std::string& name) {
  Ref<NuvexMenu> menu = getMenu(name);
  if (isResident(menu)) return menu;
  if (!menu) menu = std::exchange(dormantMenus[name], nullptr);
  if (!menu || menu->isDoomed()) menu = createMenu(name);
  if (!menu) return {};
  menuArray[name] = menu;
  menu->Init();
  return menu;
}

void MenuMgr::unloadMenu(NuvexMenu* menu) {
  if (!menu || isResident(menu) || isOnStack(menu)) return;
  if (menu->menuName == kPaneHostName) return engine::destroyNodeOf(menu);
  if (getMenu(menu->menuName) != menu) return;
  menuArray.erase(menu->menuName);
  if (menu->needInstantiate)
    engine::destroyNodeOf(menu);
  else
    dormantMenus[menu->menuName] = menu;
}

Ref<NuvexMenu> MenuMgr::GetMenu(const std::string& name) {
  const auto menu = getMenu(name);
  return menu ? menu : loadMenu(name);
}

Ref<NuvexMenu> MenuMgr::getMenu(const std::string& name) const {
  const auto found = menuArray.find(name);
  return found != menuArray.end() && found->second && !found->second->isDoomed() ? found->second : nullptr;
}

Ref<NuvexMenu> MenuMgr::LoadSingleMenu(const std::string& name) {
  const auto menu = createMenu(name);
  if (menu) menu->Init();
  return menu;
}

bool MenuMgr::isResident(const NuvexMenu* menu) const {
  return menu && (menu == mainChrom.get() || menu == Chat.get() || menu == NoGem.get());
}

bool MenuMgr::isOnStack(const NuvexMenu* menu) const {
  return menu && std::ranges::count(menuStack, menu, &Ref<NuvexMenu>::get) > 0;
}

Transition& MenuMgr::GetTransition(std::string_view name) {
  if (name == "trans_pop") return zoomTransition;
  if (name == "trans_horiz") return sideTransition;
  if (name == "trans_immediate") return instantTransition;
  return default_trans;
}

void MenuMgr::whenIdle(Action change) { startTask(runWhenIdle(std::move(change))); }

Task MenuMgr::runWhenIdle(Action change) {
  ++waitingChanges;
  while (!isIdle()) co_await engine::nextFrame();
  --waitingChanges;
  change();
}

void MenuMgr::PushMenu(std::string name, Value param, std::string_view transition) {
  menus::hideTilePopup();
  whenIdle([=, this, &chosen = GetTransition(transition)] { DoPushMenu(name, param, chosen); });
}

void MenuMgr::PushMenuOver(NuvexMenu& under, std::string name, Value param, std::string_view transition) {
  startTask(runWhenOnTop(under, [=, this, &chosen = GetTransition(transition)] {
    menus::hideTilePopup();
    DoPushMenu(name, param, chosen);
  }));
}

Task MenuMgr::runWhenOnTop(Ref<NuvexMenu> under, Action change) {
  // Changes already waiting go first: one of them may cover `under` again.
  while (isOnStack(under) && !(isIdle() && waitingChanges == 0 && Top() == under)) co_await engine::nextFrame();
  if (isOnStack(under)) change();
}

void MenuMgr::WhenOpen(std::string name, std::function<void(NuvexMenu&)> action) {
  startTask(runWhenOpen(std::move(name), std::move(action)));
}

Task MenuMgr::runWhenOpen(std::string name, std::function<void(NuvexMenu&)> action) {
  // Only the changes still waiting matter: a push that has run put its menu on the stack, even while it animates.
  while (waitingChanges > 0) co_await engine::nextFrame();
  if (const auto menu = getMenu(name); menu && isOnStack(menu)) action(*menu);
}

bool MenuMgr::PushMenuForTap(std::string name, Value param, std::string_view transition) {
  if (!hasTemplate(name)) {
    RefuseMissing(name);
    return false;
  }
  PushMenu(std::move(name), std::move(param), transition);
  return true;
}

void MenuMgr::SayCannotOpen() { PushMessage(Datas::getArString("MainChrome.OpenFailed")); }

void MenuMgr::RefuseMissing(const std::string& name) {
  reportMissing(name);
  SayCannotOpen();
}

void MenuMgr::PushMenuWithArray(const std::vector<Value>& arguments) {
  if (arguments.size() == 2 || arguments.size() == 3)
    PushMenu(arguments[0].toString(), arguments[1], arguments.size() == 3 ? arguments[2].text() : "");
}

void MenuMgr::DoPushMenu(const std::string& name, const Value& param, Transition& transition) {
  // Asked before loading, as loading a menu again resets it.
  if (Top() && Top() == getMenu(name)) return;
  const auto menu = loadMenu(name);
  if (!menu) return;
  const auto covered = Top();
  if (covered) covered->SetDisabled(true);
  pushOnStack(*menu, transition);
  runHooks(onPushPrev, menu);
  beginPush(covered, *menu, param);
  menus::endTextInput();
  runHooks(onPush, menu);
}

// The stack counts as busy from here on, so a change that the menu asks for while it opens waits for its turn.
void MenuMgr::pushOnStack(NuvexMenu& menu, Transition& transition) {
  state = State::Pushing;
  const auto covered = Top();
  menuStack.emplace_back(menu);
  menu.transition = &transition;
  sendNotification(TopMenuChange::kType, topChange(covered, &menu, "push"));
  menu.SetVisible(true);
  menu.SetDisabled(false);
}

void MenuMgr::beginPush(NuvexMenu* covered, NuvexMenu& menu, const Value& param) {
  NoteScreenChange();
  engine::log::contain(menu.menuName, [&] {
    menu.forgetHeights();
    menu.OnPush(param);
    menu.startOnce();
  });
  curTransition = menu.transition;
  curTransition->StartTrans(covered, &menu);
  stepChange();
}

void MenuMgr::PopMenu(std::string name) {
  if (!menuStack.empty()) whenIdle([=, this] { DoPopMenu(name); });
}

void MenuMgr::DoPopMenu(const std::string& name) {
  if (menuStack.empty()) return;
  const bool popsTop = name.empty() || name == "VistaMenu";
  if (popsTop && currentIfNamed(kPaneHostName) && vistaMenuMgr->PopMenuPane()) return;
  popDownTo(popsTop ? Top() : getMenu(name), true);
  menus::endTextInput();
  runHooks(onPop, Top());
}

/// Drops what lies above the menu, and starts its own pop. A handler of a dropped menu may take it away first.
/// A menu that was laid at the bottom of the stack rather than pushed has no transition to leave by, and stays.
void MenuMgr::popDownTo(const Ref<NuvexMenu>& menu, bool tellMenu) {
  while (isOnStack(menu) && Top() != menu) dropTop();
  if (isOnStack(menu) && menu->transition) beginPop(*menu, tellMenu);
}

void MenuMgr::CloseMenu(NuvexMenu& menu) {
  whenIdle([this, closed = Ref<NuvexMenu>(menu)] {
    if (!isOnStack(closed)) return;
    if (Top() == closed) return DoPopMenu(closed->menuName);
    takeOut(closed);
  });
}

/// Takes a menu from under others. The top stays, so nothing in front changes, and the menu beneath the one taken out
/// stays covered, as it was, until the menus above it go. It was asked to go, not swept away with others, so those who
/// follow the menus hear of it as of a pop that ends.
void MenuMgr::takeOut(const Ref<NuvexMenu>& menu) {
  std::erase_if(menuStack, [&](const Ref<NuvexMenu>& open) { return open.get() == menu.get(); });
  if (menu->menuName == kPaneHostName) {
    menuArray.erase(kPaneHostName);
    vistaMenuMgr->forgetHost();
  }
  menu->Active = false;
  menu->SetVisible(false);
  engine::log::contain(menu->menuName, [&] { menu->OnPopOver(); });
  runHooks(onPopOver, menu);
  unloadMenu(menu);
}

void MenuMgr::popEmptyPaneHost() {
  whenIdle([this] {
    if (!GetCurVistaMenu()) DoPopMenu(kPaneHostName);
  });
}

void MenuMgr::PopMenuImmidiate(std::string name) {
  if (menuStack.empty() || name.empty()) return;
  whenIdle([=, this] {
    popDownTo(getMenu(name), false);
    menus::endTextInput();
  });
}

void MenuMgr::SwitchMenu(std::string name, Value param, std::string_view transition) {
  if (!hasMenuByName(name))
    PushMenu(std::move(name), std::move(param), transition);
  else if (Top() != getMenu(name))
    whenIdle([=, this] { DoSwitchMenu(name); });
}

// Only the menu that lies directly on the wanted one is seen to leave.
void MenuMgr::DoSwitchMenu(const std::string& name) {
  const auto wanted = getMenu(name);
  while (isOnStack(wanted) && Top() != wanted) {
    const auto top = Top();
    if (menuStack[menuStack.size() - 2] == wanted && top->menuName != kPaneHostName) return beginPop(*top, false);
    dropTop();
    unloadMenu(top);
  }
  if (!wanted || Top() != wanted) return;
  wanted->SetVisible(true);
  wanted->SetDisabled(false);
}

void MenuMgr::pop2Menu(const std::string& name) {
  hurryChange();
  const auto wanted = getMenu(name);
  if (!isOnStack(wanted)) return;
  while (isOnStack(wanted) && Top() != wanted) dropTop();
  wanted->SetVisible(true);
  wanted->SetDisabled(false);
  menus::endTextInput();
}

void MenuMgr::goBack() {
  const auto top = Top();
  if (top && !top->OnBackButton() && !top->GetDisabled()) PopMenu();
}

Ref<NuvexMenu> MenuMgr::popFromStack() {
  if (menuStack.empty()) {
    engine::log::warning("Popmenu Overstack!! nothing is left to pop");
    return {};
  }
  const auto popped = Top();
  menuStack.pop_back();
  // A pane that is pushed while the host is still on its way out gets a new one.
  if (popped && popped->menuName == kPaneHostName) {
    menuArray.erase(kPaneHostName);
    vistaMenuMgr->forgetHost();
  }
  sendNotification(TopMenuChange::kType, topChange(popped, Top(), "pop"));
  return popped;
}

/// Takes the top menu away with no animation and no `OnPop`.
void MenuMgr::dropTop() {
  const auto menu = popFromStack();
  if (!menu) return;
  menu->Active = false;
  menu->SetVisible(false);
  engine::log::contain(menu->menuName, [&] { menu->OnPopOver(); });
  if (menu->menuName == kPaneHostName) unloadMenu(menu);
}

void MenuMgr::beginPop(NuvexMenu& menu, bool tellMenu) {
  state = State::Popping;
  NoteScreenChange();
  popMenu = popFromStack();
  const auto uncovered = Top();
  if (uncovered) uncovered->SetVisible(true);

  // A menu that is one pane leaves by that pane's own animation.
  auto* paneMenu = dynamic_cast<QVRVistaMenu*>(&menu);
  if (tellMenu && paneMenu && paneMenu->hasPane()) {
    paneMenu->RegistHideOverEvt(guard([this] {
      curTransition = &instantTransition;
      curTransition->StartTrans(popMenu, Top());
      stepChange();
    }));
    return paneMenu->OnPop();
  }

  if (tellMenu)
    engine::log::contain(menu.menuName, [&] { menu.OnPop(); });
  else
    menu.Active = false;
  menu.SetDisabled(true);
  curTransition = menu.transition;
  curTransition->StartTrans(&menu, uncovered);
  stepChange();
}

void MenuMgr::stepChange() {
  Transition* const running = curTransition;
  if (!running || running->IsFin()) return;
  const bool pushing = state == State::Pushing;
  engine::log::contain("menu transition", [&] { pushing ? running->FadeinUpdate() : running->FadeoutUpdate(); });
  if (!running->IsFin()) return;
  curTransition = nullptr;
  if (pushing)
    finishPush();
  else
    finishPop();
}

void MenuMgr::finishPush() {
  state = State::Idle;
  const auto menu = Top();
  if (menu) menu->PushDone();
  runHooks(onPushOver, menu);
}

void MenuMgr::finishPop() {
  runHooks(onPopOver, popMenu);
  state = State::Idle;
  unloadMenu(std::exchange(popMenu, nullptr));
}

/// Plays a running transition to its end, so that no menu is left half way.
void MenuMgr::hurryChange() {
  while (curTransition && !curTransition->IsFin()) stepChange();
}

}  // namespace vellgard
