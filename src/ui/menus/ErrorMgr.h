// Shows error pop-ups, one at a time, above everything else. It lives for the whole run, apart from the menu stack.
#pragma once

#include <deque>

#include "core/Engine.h"
#include "ui/menus/ErrorDialog.h"
#include "ui/menus/Transition.h"
#include "ui/widgets/Error.h"

namespace vellgard {

class ErrorMgr : public Component {
  VG_CLASS(ErrorMgr, Component)

  using Action = std::function<void()>;

  /// Creates the manager on first use.
  static ErrorMgr& instance();
  static bool exists() { return singleton.get() != nullptr; }

  /// While another error shows or waits, one with an action is queued and one without is dropped. The dialog never
  /// has a close button, whatever `closeAble` says. A `contentRect` without width leaves the layout to the dialog.
  void PushError(std::string title, std::string msg, bool closeAble = true, std::string btnName = {},
                 Action action = {}, Rect contentRect = {});
  /// Throws away whatever shows or waits.
  void ForcePushError(std::string title, std::string msg);
  /// Hides the error at once and forgets those that wait: a restart does, as they belong to the game that has gone.
  void DropAll();
  void OpenNoMoneyDialog(int needMoney);
  void PopError();

  /// Until the error has zoomed out.
  bool IsShowError() const { return state != State::Hidden; }
  bool IsShow() const { return IsShowError(); }
  bool isZooming() const { return state == State::ZoomingIn || state == State::ZoomingOut; }
  bool OnBackButton() { return m_errorDialog->OnBackButton(); }

  void OnCreate() override;
  void FixedUpdate() override;
  void OnGuiPass() override;

  Ref<ErrorDialog> m_errorDialog;

 private:
  enum class State { Hidden, ZoomingIn, ZoomingOut, Shown };

  void showNext();

  static inline Ref<ErrorMgr> singleton;

  State state = State::Hidden;
  Transition_ZoomPop transition;
  std::deque<Error> errorQueue;
};

}  // namespace vellgard
