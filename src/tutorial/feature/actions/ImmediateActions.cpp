// The plain immediate-mode steps: a dialog to read, a control to tap, a flag to touch and a wait.
#include "Map/mines/MineMgr.h"
#include "core/Util.h"
#include "tutorial/feature/NewFteDisplayData.h"
#include "tutorial/feature/NewFteDisplayMgr.h"
#include "tutorial/feature/NewFteDisplayMgrVista.h"
#include "tutorial/feature/NewFteMgr.h"
#include "tutorial/feature/actions/ActionShowDialog.h"
#include "tutorial/feature/actions/ActionShowTabFlag.h"
#include "tutorial/feature/actions/ActionTimeWait.h"
#include "tutorial/feature/actions/GuideControlValueChanged.h"
#include "tutorial/feature/actions/NewFte_MineSearchScan.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/ButtonActionListener.h"

namespace vellgard {

// The dialog listens even while another menu hides it: it ends the step only by a touch on it, which it takes only
// while shown, and a step whose dialog was hidden as it began to listen would otherwise never end.
void ActionShowDialog::OnBeginDone() {
  if (dialog) dialog->OnDoneDelegate = guard([this] { Done(); });
}

void ActionShowDialog::Done() {
  if (dialog) dialog->OnDoneDelegate = nullptr;
  GUIStepAction::Done();
  engine::log::info("Finish ActionShowDialog");
}

GuideControlValueChanged::~GuideControlValueChanged() {
  if (!isDone) restore();
}

void GuideControlValueChanged::restore() {
  if (!IsWrapped()) return;
  if (auto* button = replaceParams[0].find<Button>()) {
    button->clickParam = replaceParams[2];
    button->OnClick = ClickAction::fromValue(replaceParams[1]);
    button->action = savedAction;
  } else if (auto* bar = replaceParams[0].find<ToolBar>()) {
    const auto* own = replaceParams[1].find<std::function<void(int)>>();
    bar->indexChangedFunc = own ? *own : nullptr;
  }
  replaceParams.clear();
}

void GuideControlValueChanged::OnTraced() {
  if (auto* button = dynamic_cast<Button*>(traceObj.get()); button && !IsWrapped()) wrap(*button);
}

void GuideControlValueChanged::OnBeginDone() {
  if (!traceObj) return;
  listening = true;
  if (IsWrapped()) return;
  if (auto* button = dynamic_cast<Button*>(traceObj.get()))
    wrap(*button);
  else if (auto* bar = dynamic_cast<ToolBar*>(traceObj.get()))
    wrap(*bar);
}

void GuideControlValueChanged::wrap(Button& button) {
  replaceParams = {Value(&button), button.OnClick.toValue(), button.clickParam};
  savedAction = std::exchange(button.action, {});
  savedActionParam = button.actionParam;
  savedTransition = button.transition;
  button.OnClick = guard([this](const Value& param) { ReplaceBtnOnClick(param); });
}

void GuideControlValueChanged::wrap(ToolBar& bar) {
  replaceParams = {Value(&bar), Value::box(bar.indexChangedFunc), Value()};
  bar.indexChangedFunc = guard([this](int index) { ReplaceToolbarTabChanged(index); });
}

void GuideControlValueChanged::ReplaceBtnOnClick(const Value&) {
  if (!IsWrapped()) throw std::invalid_argument("ReplaceBtnOnClick");
  if (!listening) return;
  auto* button = replaceParams[0].find<Button>();
  const ClickAction own = ClickAction::fromValue(replaceParams[1]);
  const Value ownParam = replaceParams[2];
  const std::string action = std::exchange(savedAction, {});
  if (button) {
    button->clickParam = ownParam;
    button->OnClick = own;
    button->action = action;
  }
  // The tap does what it always does, exactly once.
  if (action.empty() ||
      !ButtonActionListener::GetInstance().HandleButtonAction(action, savedActionParam, savedTransition))
    own(ownParam);
  Done();
}

void GuideControlValueChanged::ReplaceToolbarTabChanged(int index) {
  if (!IsWrapped()) throw std::invalid_argument("ReplaceToolbarTabChanged");
  auto* bar = replaceParams[0].find<ToolBar>();
  const auto* own = replaceParams[1].find<std::function<void(int)>>();
  const std::function<void(int)> callback = own ? *own : nullptr;
  if (bar) bar->indexChangedFunc = callback;
  if (callback) callback(index);
  Done();
}

void GuideControlValueChanged::Done() {
  // Ended before it listened, by force: the button it held goes back to its own work.
  if (!listening) restore();
  engine::log::info("Finish button click event, will go to next step");
  GUIStepAction::Done();
}

void NewFte_MineSearchScan::OnBeginDone() {
  // The scan page has asked the realm for the last search by now, as the tutorial waited on its dialog.
  ScanMineVO& scan = *MineMgr::Instance().ScanVO();
  scan.calcRemainingTime();
  if (scan.timeRemaining > 0) return Done();
  GuideControlValueChanged::OnBeginDone();
}

bool ActionShowTabFlag::TraceToolbar() {
  const std::string& path = displayData->traceObjName;
  const auto parts = Util::GetStrings(path, {"."});
  if (parts.empty() || UtilityTools::GetMenuObject(parts.front()).isNull()) return false;
  const Ref<UIObject> found = NewFteMgr::GetMenuMemberObject(path);
  auto* bar = dynamic_cast<ToolBar*>(found.get());
  if (!bar || !bar->isVisible()) return false;
  if (const auto dot = path.rfind('.'); dot != std::string::npos)
    tabIndex = UtilityTools::GetNumberInt(std::string_view(path).substr(dot + 1));
  flagIcon = NewFteDisplayMgr::Instance().CreateFlagIcon(found);
  if (flagIcon) flagIcon->SetTraceToolbarIndex(tabIndex);
  traceObj = found;
  return true;
}

void ActionShowTabFlag::Begin(int fteId, NewFteStep&) {
  GUIStepAction::Begin(fteId);
  auto& display = NewFteDisplayMgr::Instance();
  if (TraceToolbar()) {
    display.ShowBGMask(false);
    NewFteDisplayMgrVista::Instance().EnableScreenMask(false);
  } else {
    traceObj = NewFteMgr::GetMenuMemberObject(displayData->traceObjName);
    flagIcon = display.CreateFlagIcon(traceObj);
  }
  if (flagIcon) flagIcon->SetDoneDelegate(guard([this] { Done(); }));
  Active(traceObj && traceObj->isVisible());
  display.AddTraceUIObject(traceObj);
  displayData->traceObj = traceObj;
  StartSkipFrameTimer();
}

void ActionShowTabFlag::Done() {
  if (flagIcon) NewFteDisplayMgr::Instance().DeleteFlagIcon(std::exchange(flagIcon, nullptr));
  GUIStepAction::Done();
}

void ActionShowTabFlag::Active(bool active) {
  GUIStepAction::Active(active);
  if (flagIcon) flagIcon->SetVisible(active);
  // The flag is the whole of the guidance: the menu stays open to the player's touches.
  NewFteDisplayMgr::Instance().ShowBGMask(false);
  NewFteDisplayMgrVista::Instance().EnableScreenMask(false);
}

void ActionTimeWait::Begin(int, NewFteStep&) { StartSkipFrameTimer(); }

void ActionTimeWait::StartSkipFrameTimer() {
  engine::log::info("[NewFte]:ActionTimeWait.StartSkipFrameTimer {}", displayData->waitTime);
  after(displayData->waitTime, [this] { OnTimerDone(); });
}

void ActionTimeWait::OnTimerDone() {
  engine::log::info("[NewFte]:ActionTimeWait.OnTimerDone");
  GUIStepAction::Done();
}

}  // namespace vellgard
