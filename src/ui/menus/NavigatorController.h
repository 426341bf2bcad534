// A stack of pages inside one menu. The menu calls `u_Update`, `u_FixedUpdate` and `DrawItems` from its own steps and
// returns the controller from `getmyNavigator`, so that the back key pops a page before it closes the menu.
#pragma once

#include "ui/menus/Transition.h"

#include <functional>
#include <vector>

namespace vellgard {

class INavigatorController {
 public:
  virtual ~INavigatorController() = default;
  virtual int GetStackSize() const = 0;
  virtual void pop() = 0;
};

class NavigatorController : public INavigatorController, public engine::Tracked {
 public:
  /// Called when a slide has finished.
  std::function<void(NavigatorController&)> popedFunc, pushedFunc;
  /// Called at the start of every push that is accepted.
  std::function<void()> pushFunc;
  bool soundOn = true;

  void Init() { state = State::Normal; }
  void clear();

  /// Pushes and pops are ignored, not queued, while a slide runs.
  void push(UIObject* ui);
  void pop() override;
  /// Pops when `ui` is on top.
  void pop(const UIObject* ui);
  /// Pops one page when `ui` is not on top.
  void pop2UI(const UIObject* ui);
  /// Back to the first page at once. `pop3Root` first completes a running slide.
  void pop2Root();
  void pop3Root();
  void switchRootUI(UIObject* ui);

  bool isNormaState() const { return state == State::Normal; }
  int GetStackSize() const override { return static_cast<int>(stack.size()); }
  int uiNumbers() const { return GetStackSize(); }
  /// A negative index counts from the top. Empty when out of range.
  engine::Ref<UIObject> getUIAtIndex(int index) const;
  engine::Ref<UIObject> topUI() const { return nextUI; }
  std::vector<engine::Ref<UIObject>>& NCStack() { return stack; }

  void DrawItems();
  void u_Update();
  void u_FixedUpdate();

 private:
  enum class State { Normal, Pushing, Popping };

  void startSlide(State direction);

  State state = State::Normal;
  std::vector<engine::Ref<UIObject>> stack;
  TransHorMove trans;
  engine::Ref<UIObject> prevUI, nextUI;
};

}  // namespace vellgard
