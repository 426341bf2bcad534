// The step that puts a flag on a widget or a tab, and ends when the player touches it.
#pragma once

#include "tutorial/feature/actions/GUIStepAction.h"

namespace vellgard {

class NewFteFlagIcon;

class ActionShowTabFlag : public GUIStepAction {
 public:
  using GUIStepAction::GUIStepAction;
  void Begin(int fteId, NewFteStep& step) override;
  void OnBeginDone() override {}
  void Done() override;
  void Active(bool active) override;

  int TabIndex() const { return tabIndex; }

 private:
  bool TraceToolbar();

  Ref<NewFteFlagIcon> flagIcon;
  int tabIndex = -1;
};

}  // namespace vellgard
