/*
 * Keeps a stack of pages and slides between the top two. A push or pop changes the stack at once,
 * records the leaving page in prevUI and the arriving one in nextUI, and starts the slide.
 * u_FixedUpdate then steps the transition until it ends, and only then returns the state to Normal
 * and runs the finish callback. Until that happens, further pushes and pops are dropped and pages
 * get no updates of their own, though both are drawn.
 */
#include "ui/menus/NavigatorController.h"

#include "ui/menus/MenuSupport.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

void NavigatorController::clear() {
  // A menu that closes in mid slide would otherwise find its pages displaced when it opens again.
  trans.instantFinishTrans(true);
  stack.clear();
  state = State::Normal;
  prevUI = nextUI = nullptr;
}

void NavigatorController::push(UIObject* ui) {
  if (!ui || ui == nextUI || !isNormaState()) return;
  if (pushFunc) pushFunc();
  // Must be read before the new page is added, while index -1 still means the page being covered.
  prevUI = getUIAtIndex(-1);
  nextUI = ui;
  stack.emplace_back(ui);
  // The first page has nothing to slide over, so the state stays Normal and neither pushedFunc nor
  // didShowed runs for it.
  if (stack.size() == 1) return ui->SetVisible(true);
  if (soundOn) menus::playOpenSound();
  startSlide(State::Pushing);
}

void NavigatorController::pop() {
  if (stack.size() <= 1 || !isNormaState()) return;
  prevUI = stack.back();
  stack.pop_back();
  nextUI = stack.back();
  startSlide(State::Popping);
}

void NavigatorController::pop(const UIObject* ui) {
  if (ui == nextUI) pop();
}

void NavigatorController::pop2UI(const UIObject* ui) {
  if (ui != nextUI) pop();
}

void NavigatorController::pop2Root() {
  trans.instantFinishTrans(true);
  prevUI = nullptr;
  state = State::Normal;
  if (stack.empty()) return;
  stack.resize(1);
  nextUI = stack.front();
  nextUI->SetVisible(true);
  menus::endTextInput();
}

void NavigatorController::pop3Root() {
  // The direction has to be read here, because pop2Root resets the state.
  trans.instantFinishTrans(state != State::Popping);
  pop2Root();
}

void NavigatorController::switchRootUI(UIObject* ui) {
  if (stack.empty()) stack.emplace_back();
  stack.front() = ui;
  if (stack.size() > 1) return;
  nextUI = ui;
  menus::endTextInput();
}

Ref<UIObject> NavigatorController::getUIAtIndex(int index) const {
  // With three pages, -1 becomes 2 and -3 becomes 0, while -4 stays negative and gives an empty
  // reference.
  if (index < 0) index += GetStackSize();
  if (index < 0 || index >= GetStackSize()) return {};
  return stack[static_cast<size_t>(index)];
}

void NavigatorController::DrawItems() {
  if (!isNormaState() && prevUI) prevUI->Draw();
  if (nextUI) nextUI->Draw();
}

void NavigatorController::u_Update() {
  if (isNormaState() && nextUI) nextUI->Update();
}

void NavigatorController::u_FixedUpdate() {
  if (isNormaState()) {
    if (nextUI) nextUI->FixedUpdate();
    return;
  }
  if (nextUI) nextUI->SetVisible(true);
  const bool pushing = state == State::Pushing;
  if (pushing)
    trans.FadeinUpdate();
  else
    trans.FadeoutUpdate();
  if (!trans.IsFin()) return;
  // Set before the callback, so that a push or pop made from inside it is accepted.
  state = State::Normal;
  if (const auto finished = pushing ? pushedFunc : popedFunc) finished(*this);
  if (pushing && nextUI) nextUI->didShowed();
}

// The arriving page stays hidden until the first step has moved it aside.
void NavigatorController::startSlide(State direction) {
  trans.StartTrans(prevUI, nextUI);
  state = direction;
  nextUI->SetVisible(false);
  menus::endTextInput();
}

}  // namespace vellgard
