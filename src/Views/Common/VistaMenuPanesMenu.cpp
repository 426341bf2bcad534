/*
 * Keeps the open panes as a stack of nodes, each inside its own copy of the wrapper panel, with
 * depths that rise from push to push. A pane is cloned, set up and shown before it joins
 * `paneStack`. A pop takes it off the stack at once, but a `VistaMenuPane` is destroyed only when
 * its hide animation ends, and until then it is counted in `hidingPanes`. Once the stack is empty
 * and that count is down to zero, `onAllMenusPopped` tells the manager.
 */
#include "Views/Common/VistaMenuPanesMenu.h"

#include "Views/Common/VistaInput.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard::Views::Common {

namespace {

constexpr int paymentFromHead = 1;

void raise(const VistaMenuPanesMenu::PaneHook& hook, VistaMenuPane* pane) {
  // Called through a copy, since a hook may lead to `hooks` being cleared while it is still
  // running.
  if (const auto call = hook; call && pane) call(pane);
}

}  // namespace

VG_DESCRIBE(VistaMenuPanesMenu) { VG_FIELDS(wrapper, camera); }

Ref<Node> VistaMenuPanesMenu::PushMenuPane(const Node* original, std::string goName, const Value& param) {
  if (!original) return {};
  MenuMgr::Instance().NoteScreenChange();
  PanePanel& frame = engine::clone(*wrapper, &node());
  frame.depth = ++maxPanelDepth;
  frame.node().name = std::to_string(frame.depth);

  Node& object = engine::clone(*original, &frame.node());
  object.name = std::move(goName);
  for (PanePanel* panel : object.getAllInTree<PanePanel>()) {
    // Lifts the pane's panels above its frame and keeps their own order. In an empty host the
    // frame gets depth 1, so panels at 0 and 5 move to 2 and 7, and the next frame gets 8.
    panel->depth += frame.depth + 1;
    maxPanelDepth = std::max(maxPanelDepth, panel->depth);
  }

  VistaMenuPane* pane = object.get<VistaMenuPane>();
  if (pane) {
    RegisterPaneCallback(*pane);
    raise(hooks.onMenuPushPrevDelegate, pane);
    pane->MenuName = object.name;
    // A pane that cannot be set up from what it was given would stand there with no way out, so it goes at once.
    if (!engine::log::contain(object.name, [&] {
          pane->InitWithObject(param);
          pane->Show();
        })) {
      // The pane is not on the stack yet, so it is destroyed without a fade or pop hooks; if no
      // other pane is open or fading, this also reports the host as empty.
      DoPopMenuPane(object);
      return {};
    }
    raise(hooks.onMenuPushDelegate, pane);
  }
  // Until this point a pane that asks to be closed, for instance from its `Init`, is not found by
  // `closePane`, and the request is ignored.
  paneStack.emplace_back(object);
  if (pane) HandleMenuPushOver(*pane);
  return object;
}

void VistaMenuPanesMenu::RegisterPaneCallback(VistaMenuPane& pane) {
  pane.closeBtnClick = guard([this, object = Ref<Node>(pane.node())] { closePane(object); });
  pane.buyVeskarClick = [] { MenuMgr::Instance().PushPaymentMenu(paymentFromHead); };
  pane.RegistHideEndEvt(guard([this](VistaPaneBase& hidden) { OnPaneHideEnd(hidden); }));
}

void VistaMenuPanesMenu::UnregisterPaneCallback(Node& object) {
  if (auto* pane = object.get<VistaMenuPane>()) pane->closeBtnClick = pane->buyVeskarClick = nullptr;
}

void VistaMenuPanesMenu::HandleMenuPushOver(VistaMenuPane& pane) {
  const auto announce = guard([this, &pane] { raise(hooks.onMenuPushOverDelegate, &pane); });
  if (const float duration = pane.GetShowDuration(); duration > 0)
    pane.callAfter("pushOver", duration, announce);
  else
    announce();
}

bool VistaMenuPanesMenu::PopMenuPane() {
  if (paneStack.empty()) return false;
  popPane(paneStack.end() - 1);
  return true;
}

// A pane that closes itself after its own handler has opened another takes only itself away, from under the new one.
void VistaMenuPanesMenu::closePane(const Ref<Node>& object) {
  if (const auto found = std::ranges::find(paneStack, object); found != paneStack.end()) popPane(found);
}

void VistaMenuPanesMenu::popPane(std::vector<Ref<Node>>::iterator place) {
  // Copied first, because the erase makes `place` invalid.
  const Ref<Node> object = *place;
  paneStack.erase(place);
  MenuMgr::Instance().NoteScreenChange();
  if (auto* pane = object ? object->get<VistaMenuPane>() : nullptr) {
    // While it fades, its buttons must not close the pane below.
    UnregisterPaneCallback(*object);
    // Counted before `Hide`, which without an animation reaches `OnPaneHideEnd` before it returns;
    // the count must be there to be taken back.
    ++hidingPanes;
    pane->Hide();
    raise(hooks.onMenuPopDelegate, pane);
  } else if (object) {
    if (auto* plain = object->get<VistaPaneBase>()) plain->Hide();
    DoPopMenuPane(*object);
  }
}

void VistaMenuPanesMenu::OnPaneHideEnd(VistaPaneBase& pane) {
  const PaneHook popOver = hooks.onMenuPopOverDelegate;  // closing the last pane clears the hooks
  // A pane popped by `popPane` has already left the stack and was counted, so nothing is erased
  // and the count drops. One that was hidden directly is still on the stack and was never counted,
  // so it is only erased.
  if (std::erase(paneStack, &pane.node()) == 0) --hidingPanes;
  DoPopMenuPane(pane.node());
  raise(popOver, dynamic_cast<VistaMenuPane*>(&pane));
}

void VistaMenuPanesMenu::DoPopMenuPane(Node& object) {
  UnregisterPaneCallback(object);
  engine::destroy(object.parent());
  // The callback is copied because popping the host clears the member while the call is running. A
  // pane that is still fading holds the report back, or the host would go before the fade is over.
  if (const auto allPopped = onAllMenusPopped; allPopped && paneStack.empty() && hidingPanes <= 0) allPopped();
}

void VistaMenuPanesMenu::PopAllMenu() {
  for (const Ref<Node>& object : std::exchange(paneStack, {})) {
    if (!object) continue;
    UnregisterPaneCallback(*object);
    engine::destroy(object->parent());
  }
  // Depths start again only here; closing panes singly does not lower the mark.
  maxPanelDepth = 0;
}

Ref<VistaMenuPane> VistaMenuPanesMenu::GetCurMenu() const {
  return paneStack.empty() || !paneStack.back() ? nullptr : paneStack.back()->get<VistaMenuPane>();
}

Ref<VistaMenuPane> VistaMenuPanesMenu::GetMenu(std::string_view menuPaneName) const {
  for (auto object = paneStack.rbegin(); object != paneStack.rend(); ++object)
    if (auto* pane = *object ? (*object)->get<VistaMenuPane>() : nullptr; pane && pane->MenuName == menuPaneName)
      return pane;
  return {};
}

void VistaMenuPanesMenu::Draw() {
  Super::Draw();
  if (isVisible() && camera) camera->draw();
}

void VistaMenuPanesMenu::SetDisabled(bool disabled) {
  if (disabled == GetDisabled()) return;
  Super::SetDisabled(disabled);
  if (auto* touchCtrl = node().get<VistaTouchSwitch>()) touchCtrl->EnableInput(!disabled);
}

void VistaMenuPanesMenu::OnPush(const Value&) {
  Active = true;
  PlayModalOpen();
}

void VistaMenuPanesMenu::OnPopOver() {
  PopAllMenu();
  onAllMenusPopped = nullptr;
}

bool VistaMenuPanesMenu::OnBackButton() {
  const Ref<VistaMenuPane> pane = GetCurMenu();
  // While the last pane fades, the key is swallowed so that it does not reach the menu below.
  if (!pane) return hidingPanes > 0;
  // With input off, the key is swallowed as well, and the pane is not asked.
  if (VistaInputGlobalCtrl::IsVistaInputEnable() && !pane->OnBackButton()) PopMenuPane();
  return true;
}

}  // namespace vellgard::Views::Common
