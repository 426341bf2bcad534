/*
 * Carries a step over the menus from Begin to its done delegate. Begin opens the dialog if the
 * step has one; a step with neither arrow nor highlight goes straight to the timer, while the
 * others go through WaitForMenu, which finds the traced widget, hands it to the display and puts
 * the marks on it. Both ways meet in StartSkipFrameTimer, after which OnTimerDone lets the step
 * listen. Done takes down what was put up, so the display's shared dialog is free again before the
 * delegate runs.
 */
#include "tutorial/feature/actions/GUIStepAction.h"

#include "core/Global.h"
#include "core/Util.h"
#include "tutorial/feature/NewFteDisplayData.h"
#include "tutorial/feature/NewFteDisplayMgr.h"
#include "tutorial/feature/NewFteDisplayMgrVista.h"
#include "tutorial/feature/NewFteMgr.h"

namespace vellgard {
namespace {

constexpr std::string_view kHitSlot = "HitSlot";
constexpr std::string_view kBtnHandler = "BtnHandler";

/// The argument of a step-done function: a slot's number or a handler's name, the latter first.
Value stepDoneArgument(const Hash& params) {
  if (!params) return {};
  if (params.has(kBtnHandler)) return Value(params.child(kBtnHandler).toText());
  if (params.has(kHitSlot)) return Value(params.child(kHitSlot).toInt());
  return {};
}

}  // namespace

// A step that was ended meanwhile, by the player or by force, neither looks for its menu again nor starts to listen.
void GUIStepAction::after(float seconds, std::function<void()> then) {
  NewFteDisplayMgr::Instance().AddTimer(std::make_shared<TimerSimulator>(seconds, guard([this, then = std::move(then)] {
                                                                           if (!isDone) then();
                                                                         })));
}

Ref<UIObject> GUIStepAction::resolve(const std::string& path) const {
  return displayData->isTileObject ? NewFteMgr::GetTilePopupObject(path) : NewFteMgr::GetMenuMemberObject(path);
}

void GUIStepAction::Begin(int fteId, NewFteStep&) {
  Begin(fteId);
  auto& display = NewFteDisplayMgr::Instance();
  if (displayData->hasDialog) {
    dialog = display.ShowDialog(true);
    if (dialog) dialog->Data(displayData);
  }
  if (!displayData->hasArrow && !displayData->hasHighlight) {
    if (!displayData->stepDelegateReciverName.empty())
      reciverObj = NewFteMgr::GetMenuMemberObject(displayData->stepDelegateReciverName);
    StartSkipFrameTimer();
    return;
  }
  // A path such as "Bag.list.item" splits into three names: the first is the menu to wait for,
  // while the whole path is used to find the widget.
  hierarchyNames = Util::GetStrings(displayData->traceObjName, {"."});
  if (!hierarchyNames.empty()) WaitForMenu();
}

void GUIStepAction::WaitForMenu() {
  const bool menuLoaded = !UtilityTools::GetMenuObject(hierarchyNames.front()).isNull();
  // A tile object skips the wait and is looked up at once.
  if (!menuLoaded && !displayData->isTileObject) {
    after(kSkipFrameTime, [this] { WaitForMenu(); });
    return;
  }
  const std::string& path = displayData->traceObjName;
  traceObj = resolve(path);
  // Only the menu is waited for: once it is loaded, a path that leads to no widget throws instead
  // of trying again.
  if (!traceObj) {
    engine::log::info("traceObjName:{}", path);
    throw engine::NullError("Hi, do you write a wrong traceObjName:" + path);
  }
  // The arrow and border do not exist yet, so here the base sets just the dialog and the masks.
  Active(traceObj->isVisible());
  auto& display = NewFteDisplayMgr::Instance();
  display.AddTraceUIObject(traceObj);
  // Stored before the border and arrow are created, since both are built from this data.
  displayData->traceObj = traceObj;
  OnTraced();
  if (!displayData->stepDelegateReciverName.empty())
    reciverObj = NewFteMgr::GetMenuMemberObject(displayData->stepDelegateReciverName);
  if (displayData->hasHighlight) highlightObj = display.CreateHighLightBorder(displayData);
  if (displayData->hasArrow) arrowObj = display.CreateGuideArrow(displayData);
  StartSkipFrameTimer();
}

void GUIStepAction::StartSkipFrameTimer() {
  after(kSkipFrameTime, [this] { OnTimerDone(); });
}

void GUIStepAction::PreDone() {
  const std::string& name = displayData->stepDoneDelegateStr;
  if (name.empty() || !reciverObj) return;
  reciverObj->receive(name, stepDoneArgument(displayData->StepDoneFunctionParams));
}

void GUIStepAction::Done() {
  // Set first, so that a wait still pending from after() does nothing when it fires.
  isDone = true;
  auto& display = NewFteDisplayMgr::Instance();
  if (traceObj) display.RemoveTraceUIObject(std::exchange(traceObj, nullptr));
  if (arrowObj) display.DeleteGuideArrow(arrowObj);
  if (highlightObj) display.DeleteHighLightBorder(highlightObj);
  if (displayData->hasDialog) {
    display.ShowDialog(false);
    dialog = nullptr;
  }
  if (doneDelegate) doneDelegate(*this);
}

void GUIStepAction::Active(bool active) {
  if (arrowObj) arrowObj->SetVisible(active);
  if (highlightObj) highlightObj->SetVisible(active);
  auto& display = NewFteDisplayMgr::Instance();
  if (displayData->hasDialog) display.ShowDialog(active);
  display.ShowBGMask(active);
  NewFteDisplayMgrVista::Instance().EnableScreenMask(active);
}

}  // namespace vellgard
