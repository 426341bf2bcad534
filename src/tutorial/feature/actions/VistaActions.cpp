// The steps over the panes.
#include "Views/Common/VistaDialogs.h"
#include "Views/Common/VistaInput.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "Views/Common/VistaPaneBase.h"
#include "core/CoHelper.h"
#include "core/Text.h"
#include "core/Util.h"
#include "knights/GeneralSkillManager.h"
#include "knights/views/KnightSkillLibViews.h"
#include "tutorial/feature/NewFte.h"
#include "tutorial/feature/NewFteDisplayData.h"
#include "tutorial/feature/NewFteDisplayMgrVista.h"
#include "tutorial/feature/NewFteMgr.h"
#include "tutorial/feature/actions/ActionDragIndicatorVista.h"
#include "tutorial/feature/actions/ActionShowDialogVista.h"
#include "tutorial/feature/actions/ActionTimeWaitVista.h"
#include "tutorial/feature/actions/GuideControlValueChangedVista.h"
#include "tutorial/feature/actions/NewFte_KNSkillLib2GreatHall.h"
#include "tutorial/feature/actions/NewFte_KNSkillLibReqUnlock.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/GUICommon.h"

namespace vellgard {
namespace {

using Views::Common::VistaMediator;

std::vector<std::string> pathOf(const NewFteDisplayData& data) { return Util::GetStrings(data.traceObjName, {"."}); }

/// Does what a tap on the object would do.
void tap(Node& object) {
  object.send("OnClick");
  if (auto* widget = object.get<PaneWidget>()) widget->clicked();
}

}  // namespace

void FteStepActionVista::start(engine::Task task) { CoHelper::Instance().StartCo(std::move(task)); }

void FteStepActionVista::Begin(int fteId) {
  mFteId = fteId;
  mTracePathNames = pathOf(*displayData);
  start(displayData->isVistaTab ? WaitForVistaTab() : WaitForMenu());
}

engine::Task FteStepActionVista::WaitForMenu() {
  return waitFor([this](const std::string& name) {
    if (!MenuMgr::Instance().GetVistaMenu(name)) return false;
    OnBeginDone();
    return true;
  });
}

engine::Task FteStepActionVista::WaitForVistaTab() {
  return waitFor([this](const std::string& name) {
    Node* object = engine::scene::find(name);
    if (!object) return false;
    auto* pane = object->get<Views::Common::VistaPaneBase>();
    if (!pane)
      GiveUpFte();
    else if (pane->IsActive())
      OnBeginDone();
    else
      pane->RegistShowStartEvt(guard([this] { OnBeginDone(); }));
    return true;
  });
}

// Looks for the path's first name at once and then twice a second; after a minute the tutorial is given up.
engine::Task FteStepActionVista::waitFor(std::function<bool(const std::string&)> found) {
  const Ref<FteStepAction> self = this;
  if (mTracePathNames.empty()) co_return;
  const std::string name = mTracePathNames.front();
  for (float remaining = Wait_Menu_Time;; remaining -= kLookInterval) {
    if (remaining <= 0) {
      GiveUpFte();
      co_return;
    }
    if (found(name)) co_return;
    co_await engine::seconds(kLookInterval);
    if (!self || isDone) co_return;
  }
}

// The step's tutorial may be running but inactive just now: a pane that its conditions do not name has been pushed
// since its guidance came up, and that guidance still holds the screen. Ending the current tutorial would then end
// none, or another one, and leave this one holding the screen with a step that can never finish.
void FteStepActionVista::GiveUpFte() const {
  auto& tutorials = NewFteMgr::Instance();
  const auto running = tutorials.DoingFtes();
  const auto own = std::ranges::find_if(running, [&](const auto& fte) { return fte->Id() == mFteId; });
  if (own != running.end()) tutorials.OnFteDone(**own);
}

void FteStepActionVista::GetTraceVistaObj() {
  const auto parts = pathOf(*displayData);
  if (parts.empty()) return;
  Node* root = nullptr;
  if (displayData->isVistaTab) {
    root = engine::scene::find(parts.front());
  } else if (const auto pane = MenuMgr::Instance().GetVistaMenu(parts.front())) {
    root = &pane->node();
  }
  if (!root) return;
  traceVistaObj = UtilityTools::FindChildStageObject(root, Text::join(std::span(parts).subspan(1), "/"));
  displayData->traceObjGo = traceVistaObj;
  if (traceVistaObj) return;
  engine::log::info("traceObjName:{}", displayData->traceObjName);
  engine::log::warning("Hi, do you write a wrong traceObjName:{}", displayData->traceObjName);
  GiveUpFte();
}

void FteStepActionVista::PreDone() {
  const std::string& name = displayData->stepDoneDelegateStr;
  const std::string& receiver = displayData->stepDelegateReciverName;
  if (name.empty() || receiver.empty()) return;
  reciverObj = UtilityTools::GetVistaMenuMemberObject(receiver, '.');
  if (!reciverObj) throw engine::NullError("Hi, do you write a wrong reciverObjName:" + receiver);
  Value argument;
  if (const Hash& params = displayData->StepDoneFunctionParams) {
    // One empty entry per parameter: the receivers only count them.
    std::vector<Value> entries(std::size_t(params.size()));
    argument = Value::box(std::move(entries));
  }
  reciverObj->send(name, argument);
}

void FteStepActionVista::Done() {
  isDone = true;
  NewFteDisplayMgrVista::Instance().HideFteWidget();
  FteStepAction::Done();
}

void FteStepActionVista::Active(bool active) { NewFteDisplayMgrVista::Instance().Active(active); }

void ActionShowDialogVista::OnBeginDone() {
  FteStepActionVista::OnBeginDone();
  NewFteDisplayMgrVista::Instance().ShowFteWidget(displayData, guard([this] { Done(); }));
}

void GuideControlValueChangedVista::OnBeginDone() {
  FteStepActionVista::OnBeginDone();
  if (!traceVistaObj) return;
  displayData->traceObjGo = traceVistaObj;
  NewFteDisplayMgrVista::Instance().ShowFteWidget(displayData, guard([this] {
                                                    if (traceVistaObj) tap(*traceVistaObj);
                                                    Done();
                                                  }));
}

void ActionDragIndicatorVista::OnBeginDone() {
  FteStepActionVista::OnBeginDone();
  if (traceVistaObj) NewFteDisplayMgrVista::Instance().ShowFteWidget(displayData, guard([this] { Done(); }));
}

void ActionTimeWaitVista::Begin(int) {
  engine::log::info("[NewFte]:ActionTimeWait.StartWaitTimer {}", displayData->waitTime);
  CoHelper::Instance().StartCo(wait());
}

engine::Task ActionTimeWaitVista::wait() {
  const Ref<FteStepAction> self = this;
  engine::log::info("start co WaitCorutine");
  co_await engine::seconds(displayData->waitTime);
  // A step that was forced to its end meanwhile has been told already: a second end would skip the next step.
  if (!self || isDone) co_return;
  engine::log::info("[NewFte]:ActionTimeWait.WaitTimerEnd");
  FteStepAction::Done();
}

void ActionTimeWaitVista::Active(bool active) { NewFteDisplayMgrVista::Instance().Active(active); }

// The skill of the unlock pane that the step's path starts from; 0 without one.
int NewFte_KNSkillLibReqUnlock::PaneSkill() const {
  if (mTracePathNames.empty()) return 0;
  const auto pane = MenuMgr::Instance().GetVistaMenu(mTracePathNames.front());
  const auto* unlock = pane ? pane->node().get<Views::KnightSkillLib::KnightSkillUnlockPane>() : nullptr;
  return unlock ? unlock->SkillType() : 0;
}

// The step begins inside the tap that opened the pane; the next step's offer comes a frame later, as it does when an
// answer ends the step.
engine::Task NewFte_KNSkillLibReqUnlock::DoneOnceShown() {
  const Ref<FteStepAction> self = this;
  co_await engine::nextFrame();
  if (self && !isDone) FteStepActionVista::Done();
}

void NewFte_KNSkillLibReqUnlock::OnBeginDone() {
  // A tutorial begun again after the game was closed past the unlock, and before the tutorial's end, finds the skill
  // open: this step's work is done. A skill that the library cannot unlock now sends no request whose answer would
  // end the step, so the tutorial ends as after a refusal.
  if (const int skill = PaneSkill()) {
    const auto& library = GeneralSkillManager::instance();
    if (library.IsUnlocked(skill)) return start(DoneOnceShown());
    if (library.StateOf(skill) != GeneralSkillManager::State::Unlockable) return GiveUpFte();
  }
  GUICommon::Instance().RegistNetCallbackListener(std::string(kUnlockPhp),
                                                  guard([this](bool success, const Hash& answer) {
                                                    if (success && answer.child("ok").toBool())
                                                      FteStepActionVista::Done();
                                                    else
                                                      GiveUpFte();
                                                  }));
  GuideControlValueChangedVista::OnBeginDone();
}

void NewFte_KNSkillLib2GreatHall::Begin(int fteId) {
  FteStepAction::Begin(fteId);
  OnBeginDone();
}

void NewFte_KNSkillLib2GreatHall::OnBeginDone() {
  using Views::Common::VistaMenuPaneName;
  const Ref<Node> pane = MenuMgr::Instance().PushVistaMenuPane(VistaMenuPaneName::ConfirmDialog);
  auto* dialog = pane ? pane->get<Views::Common::ConfirmDialogCS>() : nullptr;
  if (!dialog) return;
  dialogPane = pane;
  dialog->SetContent(VistaMediator::GetLocalizedString("KSkill.Fte_SkillUnlocked"))
      .SetLeftBtnText(VistaMediator::GetLocalizedString("KSkill.GotoGreatHall"))
      .SetRightBtnText(VistaMediator::GetLocalizedString("Common.Close"))
      .SetBtnDimensions(230, 70);
  // A city without a hall has nowhere to go: the ruler may only close, and stays in the library.
  if (!GUICommon::Instance().CheckHaveBuilding(kGreatHallBuilding)) {
    dialog->SetLeftBtnText(VistaMediator::GetLocalizedString("Common.Close")).HaveRightBtn(false);
    dialog->OkDelegation = dialog->CancelDelegation = guard([this] { Done(); });
    return;
  }
  dialog->OkDelegation = guard([this] {
    auto& menus = MenuMgr::Instance();
    menus.PopMenu("VistaMenuPanesMenu");
    menus.PopMenu("AcademyBuilding");
    // Come from a knight's skills, the ruler finds the hall under the academy: he goes back to it, where the next
    // guide points, rather than to a hall closed and opened again under the guide's hand.
    if (!menus.hasMenuByName(kGreatHallMenu)) GUICommon::Instance().ShowBuildingMenu(kGreatHallBuilding, kSkillTab);
    Done();
  });
  dialog->CancelDelegation = guard([this] { Done(); });
}

// The dialog is the tutorial's, though no guidance of the tutorial's display stands around it.
bool NewFte_KNSkillLib2GreatHall::ShowsOwnDialog() const { return !isDone && dialogPane; }

}  // namespace vellgard
