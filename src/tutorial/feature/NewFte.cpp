/*
 * Runs one feature tutorial from its first step to its end. The constructor builds a step object
 * for each data record, and Begin starts the first. From there the done callback of each step
 * drives the chain: OnStepDone reports to the server, then either starts the next step or ends the
 * tutorial through the done delegate. These methods share currStepIndex as their cursor, so it
 * must point at the running step before that step begins. The remaining entry points show or hide
 * the current step, or move the tutorial on by force.
 */
#include "tutorial/feature/NewFte.h"

#include "app/GameMain.h"
#include "app/LevelControllerManager.h"
#include "city/view/BuildingControllerImpl.h"
#include "core/Global.h"
#include "net/http/LoomNet.h"
#include "tutorial/feature/NewFteConstants.h"
#include "tutorial/feature/NewFteDisplayMgr.h"
#include "tutorial/feature/NewFteDisplayMgrVista.h"
#include "tutorial/feature/NewFteMgr.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {

namespace {

constexpr float kReedmereZoom = 3.1f;

// Ordinary menus and Vista menus have a display manager each, with its own mask. Both are switched
// together, so that Begin and OnFteDone stay a matching pair whichever kind of step ran last.
void showMasks(bool show) {
  NewFteDisplayMgr::Instance().ShowBGMask(show);
  NewFteDisplayMgrVista::Instance().EnableScreenMask(show);
}

}  // namespace

NewFte::NewFte(Shared<NewFteData> data) : fteData(std::move(data)) {
  // InitVariables empties fteSteps, so it has to run before FillSteps and not after it.
  InitVariables();
  FillSteps();
}

void NewFte::InitVariables() {
  currStepIndex = 0;
  isActive = false;
  fteSteps.clear();
}

void NewFte::FillSteps() {
  // Without data the tutorial has no steps: CurrStep gives null, Id gives -1 and BeginStep refuses
  // any index.
  if (!fteData) return;
  for (const auto& record : fteData->StepDatas()) {
    auto step = std::make_unique<NewFteStep>(record);
    step->SetDoneDelegate(guard([this](NewFteStep& done) { OnStepDone(done); }));
    fteSteps.push_back(std::move(step));
  }
}

Shared<NewFteStepData> NewFte::CurrStepData() const {
  // The range is checked against the data records, while CurrStep checks against the step objects.
  // FillSteps makes one object per record, so an index means the same in both.
  if (!fteData || currStepIndex < 0 || currStepIndex >= static_cast<int>(fteData->StepDatas().size())) return nullptr;
  return fteData->StepDatas()[static_cast<std::size_t>(currStepIndex)];
}

NewFteStep* NewFte::CurrStep() const {
  return currStepIndex >= 0 && currStepIndex < stepCount() ? fteSteps[static_cast<std::size_t>(currStepIndex)].get()
                                                           : nullptr;
}

void NewFte::Begin() {
  showMasks(true);
  isActive = true;
  // The cursor is set before BeginStep because a step may finish while it begins, and OnStepDone
  // then reads the cursor to tell whether that was the last one.
  currStepIndex = 0;
  // A first step with this flag has the whole tutorial reported as finished at its start, before
  // any step has run. The flag of a later step is not looked at here.
  if (!fteSteps.empty() && fteSteps.front()->StepData() && fteSteps.front()->StepData()->noticeServerDone)
    NewFteMgr::Instance().LoomNetReqFteFinish(Id());
  BeginStep(0);
}

void NewFte::BeginStep(int index) {
  if (index < 0 || index >= stepCount()) {
    Global::Log("currStepIndex is out of task list");
    return;
  }
  // Only the second step of this one tutorial changes the zoom. The cast leaves the zoom alone
  // when the current level is not a city. fteData needs no test, since an index in range means
  // that FillSteps had data.
  if (index == 1 && fteData->name == NewFteConstants::FteName::Reedmere) {
    const auto controller = LevelControllerManager::Instance().currentLevelController();
    if (auto city = controller.as<Map::BuildingControllerImpl>()) city->SetCurScaleFactor(kReedmereZoom);
  }
  NewFteStep& step = *fteSteps[static_cast<std::size_t>(index)];
  step.Begin(Id());
  // A step that finds at once that it cannot go on ends the tutorial as it begins: its display is gone then, and
  // waking a new one would hold the screen for a tutorial that no longer runs.
  if (step.Action() && NewFteMgr::Instance().IsInDoingList(Id())) step.Action()->Active(true);
}

bool NewFte::IsStepCan(int index) const {
  if (index >= 0 && index < stepCount()) return true;
  Global::Log("currStepIndex is out of task list");
  return false;
}

bool NewFte::DoNextStep() {
  const NewFteStep* current = CurrStep();
  // The cursor moves only when the current action is done and a next step exists. With three
  // steps, a done step 1 leads to step 2, while a done step 2 asks for index 3, which is logged
  // and refused.
  if (!current || !current->Action() || !current->Action()->IsDone() || !IsStepCan(currStepIndex + 1)) return false;
  ++currStepIndex;
  BeginStep(currStepIndex);
  return true;
}

void NewFte::OnStepDone(NewFteStep& step) {
  const int stepId = step.StepData() ? step.StepData()->id : -1;
  Global::Log("The finish step id: " + std::to_string(stepId) + "and will go to next");
  const bool notify = step.StepData() && step.StepData()->isNotifyServer;
  const int records = fteData ? static_cast<int>(fteData->StepDatas().size()) : 0;
  // Judged by the cursor and not by the step handed in: with three records, the cursor at 2 gives
  // 3 == 3.
  const bool last = records == currStepIndex + 1;
  // The last step's report carries the finish after it, so that the server hears them in this order.
  if (notify) NewFteMgr::Instance().LoomNetReqFteStepFinish(Id(), stepId, last);
  if (last) {
    Global::Log("The fte is finish!!! All step count is " + std::to_string(records));
    // The id is copied first because OnFteDone hands this tutorial to the delegate, which may let
    // go of it. What follows then uses only local values.
    const int id = Id();
    OnFteDone();
    if (!notify) NewFteMgr::Instance().LoomNetReqFteFinish(id);
  } else {
    DoNextStep();
  }
}

void NewFte::OnFteDone() {
  showMasks(false);
  if (doneDelegate) doneDelegate(*this);
}

void NewFte::ForceActive(bool active) {
  if (fteSteps.empty()) return;
  if (NewFteStep* step = CurrStep()) {
    if (step->Action()) step->Action()->Active(active);
    isActive = active;
  }
}

void NewFte::OnTabChangedIndex(ToolBar& toolbar, int /*index*/) {
  // The conditions are asked again for the toolbar that changed, so leaving the tab hides the step
  // without ending it, and coming back shows it again.
  const bool active = fteData && fteData->IsReachConditions(toolbar);
  if (NewFteStep* step = CurrStep()) {
    if (step->Action()) step->Action()->Active(active);
    isActive = active;
  }
}

void NewFte::ForceComplete() {
  for (const auto& step : fteSteps)
    if (step->Action()) step->Action()->ForceComplete();
  // With no steps this becomes -1, for which CurrStep gives null.
  currStepIndex = stepCount() - 1;
  OnFteDone();
}

void NewFte::ForceCompleteStep(int stepId) {
  currStepIndex = 0;
  for (const auto& step : fteSteps) {
    if (step->StepData() && step->StepData()->id >= stepId) break;
    if (step->Action()) step->Action()->ForceComplete();
    ++currStepIndex;
  }
  if (currStepIndex == stepCount() - 1) OnFteDone();
}

void NewFte::ForceGotoStep(int index) {
  for (int i = 0; i < index && i < stepCount(); ++i)
    if (FteStepAction* action = fteSteps[static_cast<std::size_t>(i)]->Action()) action->ForceComplete();
  if (index >= stepCount()) return;
  // Set after the loop, because the done callbacks of the forced actions may have moved the
  // cursor.
  currStepIndex = index;
  BeginStep(index);
}

void NewFte::Update() {
  if (!fteData || fteData->updateMenu.empty() || !MenuMgr::exists()) return;
  // The menu is looked up by name at each call and not kept, so no reference to a closed menu is
  // held between updates.
  if (const Ref<NuvexMenu> menu = MenuMgr::Instance().getMenu(fteData->updateMenu)) menu->Update();
}

void NewFte::LoomNetReqStepComplete() {
  const auto step = CurrStepData();
  if (!step) return;
  // City id 0 stands for a game that does not exist at this moment.
  const int cityId = GameMain::exists() ? GameMain::instance().getCurCityId() : 0;
  LoomNet::reqWWW("fte.php", {{"cid", cityId}, {"step", step->id}, {"act", CommitStateFinish}},
                  guard([this](const Hash& result) { ReqStepCompleteOk(result); }),
                  // The tutorial goes on whatever became of its step: nothing is spent.
                  hearingLostAnswers(guard(
                      [this](const std::string& msg, const std::string& code) { ReqStepCompleteError(msg, code); })));
}

void NewFte::ReqStepCompleteOk(const Hash& /*result*/) {
  // The answer comes later than the request, so both singletons are tested again before use.
  if (MenuMgr::exists())
    if (const auto dialog = MenuMgr::Instance().getConfirmDialog()) dialog->setDefautLayout();
  if (GameMain::exists()) GameMain::instance().seedUpdate(true);
}

void NewFte::ReqStepCompleteError(const std::string& /*msg*/, const std::string& /*errorCode*/) {}

}  // namespace vellgard
