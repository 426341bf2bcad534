/*
 * Creates the action that a step's record names, starts it and passes on its completion. Two
 * tables map action names to makers, one for the immediate-mode menus and one for the panes, and
 * the display record decides which is searched. Install ties the new action's done callback to
 * Done, which lets the action finish and then calls the step's own delegate. The remaining calls
 * go to the current action and do nothing while there is none.
 */
#include "tutorial/feature/NewFteStep.h"

#include <map>
#include <string>

#include "core/Global.h"
#include "tutorial/feature/actions/ActionDragIndicatorVista.h"
#include "tutorial/feature/actions/ActionShowDialog.h"
#include "tutorial/feature/actions/ActionShowDialogVista.h"
#include "tutorial/feature/actions/ActionShowTabFlag.h"
#include "tutorial/feature/actions/ActionTimeWait.h"
#include "tutorial/feature/actions/ActionTimeWaitVista.h"
#include "tutorial/feature/actions/GuideControlValueChanged.h"
#include "tutorial/feature/actions/GuideControlValueChangedVista.h"
#include "tutorial/feature/actions/GuideDragDropped.h"
#include "tutorial/feature/actions/NewFteGearSteps.h"
#include "tutorial/feature/actions/NewFte_KNSkillLib2GreatHall.h"
#include "tutorial/feature/actions/NewFte_KNSkillLibReqUnlock.h"
#include "tutorial/feature/actions/NewFte_MineSearchScan.h"

namespace vellgard {

namespace {

using Display = Shared<NewFteDisplayData>;
using Maker = std::shared_ptr<FteStepAction> (*)(const Display&);

// Each instantiation has the same signature, so makers for unrelated action types fit one table of
// plain function pointers.
template <class Action>
std::shared_ptr<FteStepAction> make(const Display& display) {
  return std::make_shared<Action>(display);
}

/// The actions of the steps over the immediate-mode menus.
const std::map<std::string, Maker>& guiActions() {
  static const std::map<std::string, Maker> table{
      {"ShowDialog", &make<ActionShowDialog>},
      {"GuideButton", &make<GuideControlValueChanged>},
      {"GuideDragDrop", &make<GuideDragDropped>},
      {"ShowTabFlag", &make<ActionShowTabFlag>},
      {"GearUpgradeInit", &make<NewFteStep_UpgradeDataInit>},
      {"GearEnhanceInit", &make<NewFteStep_EnhanceDataInit>},
      {"GearLevelupInit", &make<NewFteStep_LevelupDataInit>},
      {"GearItemsClear", &make<NewFteStep_CearItemsClear>},
      {"ClearFakeDatas", &make<NewFteStep_ClearFakeDatas>},
      {"WaitTime", &make<ActionTimeWait>},
      {"NewFte_MineSearchScan", &make<NewFte_MineSearchScan>},
  };
  return table;
}

/// The actions of the steps over the panes.
const std::map<std::string, Maker>& paneActions() {
  // "GuideButton" and "ShowTabFlag" share one action here. The gear set-up names exist only in the
  // other table, so a pane step that uses one gets no action.
  static const std::map<std::string, Maker> table{
      {"ShowDialog", &make<ActionShowDialogVista>},
      {"GuideButton", &make<GuideControlValueChangedVista>},
      {"GuideDragDrop", &make<ActionDragIndicatorVista>},
      {"ShowTabFlag", &make<GuideControlValueChangedVista>},
      {"ClearFakeDatas", &make<NewFteStep_ClearFakeDatas>},
      {"WaitTime", &make<ActionTimeWaitVista>},
      {"NewFte_KNSkillLibReqUnlock", &make<NewFte_KNSkillLibReqUnlock>},
      {"NewFte_KNSkillLib2GreatHall", &make<NewFte_KNSkillLib2GreatHall>},
  };
  return table;
}

}  // namespace

// Reads stepData without a test, so callers must have checked it, as both begin methods do. The
// name must match a table key exactly; otherwise the result is null.
std::shared_ptr<FteStepAction> NewFteStep::Create(bool vista) {
  const auto& table = vista ? paneActions() : guiActions();
  const auto found = table.find(stepData->guideAction);
  return found == table.end() ? nullptr : found->second(stepData->displayData);
}

void NewFteStep::Install(std::shared_ptr<FteStepAction> action) {
  // The old action is kept rather than destroyed, and stays in the list for as long as the step
  // lives. A null new action is accepted and leaves the step without a current one.
  if (actionEntity) replaced.push_back(std::move(actionEntity));
  actionEntity = std::move(action);
  if (actionEntity) actionEntity->SetDoneDelegate(guard([this](FteStepAction&) { Done(); }));
}

void NewFteStep::Begin(int fteId) {
  if (!stepData) {
    Global::Log("Null fte step data!!!");
    return;
  }
  if (stepData->displayData && stepData->displayData->isVistaFte) {
    BeginVistaFte(fteId);
    return;
  }
  Install(Create(false));
  // The cast also covers a missing action, since casting null gives null. An action that is not a
  // GUIStepAction stays installed but is not begun here.
  if (auto* gui = dynamic_cast<GUIStepAction*>(actionEntity.get())) gui->Begin(fteId, *this);
}

void NewFteStep::BeginVistaFte(int fteId) {
  // Tested again because this method is public and can be called without going through Begin.
  if (!stepData) {
    Global::Log("Null fte step data!!!");
    return;
  }
  Install(Create(true));
  if (!actionEntity) return;
  // Clearing the made-up data is the same action in both families, and needs the step.
  if (auto* clear = dynamic_cast<NewFteStep_ClearFakeDatas*>(actionEntity.get()))
    clear->Begin(fteId, *this);
  else
    actionEntity->Begin(fteId);
}

void NewFteStep::Done() {
  // The local copy keeps the action alive through both calls, even if the delegate begins this
  // step again and Install swaps the member. PreDone comes first, so the action has finished its
  // own work before the delegate hears of it.
  const auto action = actionEntity;
  if (action) action->PreDone();
  if (doneDelegate) doneDelegate(*this);
}

void NewFteStep::Active(bool active) {
  if (actionEntity) actionEntity->Active(active);
}

void NewFteStep::ForceComplete() {
  if (actionEntity) actionEntity->ForceComplete();
}

// A step without a record answers like one without a reply: with an empty hash.
Hash NewFteStep::FindServerMsgReplay(const std::string& phpName) const {
  return stepData ? stepData->FindServerMsgReplay(phpName) : Hash();
}

}  // namespace vellgard
