// The manager's description, and what it passes on: notifications, queue events and the pane layer.
#include "ui/menus/MenuMgr.h"

#include "Views/Common/VistaMenuMgr.h"
#include "chat/ChatMenu.h"
#include "economy/BuffAndAlert.h"
#include "engine/gui/Codecs.h"
#include "hud/MainChrom.h"
#include "items/Shop.h"
#include "march/March.h"
#include "purchases/NoGemDialog.h"
#include "tutorial/feature/NewFteMgr.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/EventDoneDialog.h"
#include "ui/menus/FloatMessage.h"
#include "ui/menus/MenuActionListener.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

using Views::Common::VistaMenuPane;

VG_DESCRIBE(MenuMgr) {
  VG_FIELDS(confirmDialog, ConfirmGemPopup, EventDonePopup, floatMessage, newFloatMessage, scenceMessage, logStyle);
}

MenuMgr::MenuMgr() : vistaMenuMgr(std::make_unique<Views::Common::VistaMenuMgr>()) {}
// The unique_ptr can delete a VistaMenuMgr only where that type is complete, as it is here through
// its include.
MenuMgr::~MenuMgr() = default;

MenuMgr& MenuMgr::Instance() {
  // The first use builds the manager from its prefab. Instantiating it must set instance, which
  // the next line dereferences. Code that must not create a manager asks exists() first.
  if (!instance) engine::templates::instantiate("Prefabs/MenuMgr");
  return *instance;
}

// Connects the toasts, the button actions, the close relay and the tool bars to this manager. The
// close and notification relays hold one callback each, so registering again replaces the earlier
// one.
void MenuMgr::registerListeners() {
  // Receivers must compare with these texts exactly: the first has an underscore, the second a
  // space.
  floatMessage->OnStartShow = guard([this] { sendNotification("toast_start"); });
  floatMessage->OnFinishShow = guard([this] { sendNotification("toast finish"); });

  ButtonActionListener::GetInstance().RegisterCallback(
      [](const std::string& action, const std::string& menuName, const std::string& transition) {
        // Tested first because Instance() would otherwise build a new manager just to answer a
        // button. The result tells the caller whether the action was handled: false for an unknown
        // action or when there is no manager.
        if (!exists()) return false;
        if (action == "pushMenu")
          Instance().PushMenu(menuName, {}, transition);
        else if (action == "popMenu")
          Instance().PopMenu(menuName);
        else
          return false;
        return true;
      });

  auto& relay = MenuActionListener::GetInstance();
  relay.RegisterCloseCallback(guard([this](const std::string& name) { PopMenu(name); }));
  relay.RegisterSendNotificationCallback(
      guard([this](const std::string& type, const Value& body) { sendNotification(type, body); }));

  // The function is a static member, so one handler serves all tool bars and gets the bar as an
  // argument.
  ToolBar::staticIndexChangedFunc =
      guard([](ToolBar& bar, int index) { NewFteMgr::Instance().OnTabChangedIndex(bar, index); });
}

void MenuMgr::InitInGameMenu() {
  mainChrom->Init();
  Chat->Init();
  NoGem->Init();
  Shop::instance().Init();
}

void MenuMgr::InitInGameMenuAfterChangeCity() {
  mainChrom->InitAfterChangeCity();
  BuffAndAlert::instance().resetBuffAndAlert();
}

bool MenuMgr::CheckOnMainchrom() const { return currentIfNamed(kHudName); }

// Looks at the top of the stack only: a menu of that name further down gives null, as does an
// empty stack.
Ref<NuvexMenu> MenuMgr::currentIfNamed(std::string_view name) const {
  const auto top = Top();
  return top && top->menuName == name ? top : nullptr;
}

void MenuMgr::sendNotification(const std::string& type, const Value& body) {
  try {
    // Goes from the top menu down, so a stack of A, B, C is told in the order C, B, A. The loop
    // runs over a copy because a menu may push or pop others in answer, which would invalidate
    // iterators into menuStack. The try encloses the whole loop: a menu that throws ends the round
    // for those below it, and the failure is logged instead of reaching the sender.
    for (const auto& menu : std::vector(menuStack.rbegin(), menuStack.rend()))
      if (menu) menu->receiveNotification(type, body);
  } catch (const std::exception& failure) {
    engine::log::error("send notification exception!\n note[type]={}\n error info: {}", type, failure.what());
  }
}

void MenuMgr::sendNotification(const Hash& note) {
  const Hash body = note.child("body");
  // A body with entries is passed on as a hash; one without, such as a plain number or text, goes
  // on as its raw value.
  sendNotification(note.child("type").toText(), body.size() > 0 ? Value(body) : body.value());
}

void MenuMgr::UpdateData() {
  // Copied for the same reason as in sendNotification, but an exception from a menu reaches the
  // caller here.
  for (const auto& menu : std::vector(menuStack.rbegin(), menuStack.rend()))
    if (menu) menu->UpdateData();
}

// These five forward to the HUD without testing mainChrom, so it must be set before a queue event
// arrives.
void MenuMgr::OnStartBuild(const Value& queueItem) { mainChrom->AddBuildProgress(queueItem); }
void MenuMgr::OnStartMarch(const Value& queueItem) { mainChrom->addMarchProgress(queueItem); }
void MenuMgr::onResearch(const Value& queueItem) { mainChrom->addResearchProgress(queueItem); }
void MenuMgr::UpdateTrainProgress() { mainChrom->AddTrainProgress(); }
void MenuMgr::UpdateTreatProgress() { mainChrom->AddTreatProgress(); }

void MenuMgr::OnTrain() {
  // Acts only when the barracks or the wall is the top menu. SendMenuMessage reaches that one
  // menu, while the notification goes to the whole stack. The barracks switch their list before
  // the notification and the wall after it.
  if (const auto barracks = currentIfNamed("BarrackMenu")) {
    barracks->SendMenuMessage("SwitchToTrainList");
    sendNotification("Train");
  } else if (const auto wall = currentIfNamed("WallMenu")) {
    sendNotification("Train");
    wall->SendMenuMessage("SwitchToTrainList");
  }
}

void MenuMgr::OnTreat() {
  // Here the stack is notified first and the altar switches its list afterwards.
  if (const auto altar = currentIfNamed("AltarMenu")) {
    sendNotification("Treat");
    altar->SendMenuMessage("SwitchToTreatList");
  }
}

void MenuMgr::OnDismiss() {
  if (const auto barracks = currentIfNamed("BarrackMenu")) barracks->SendMenuMessage("OnDismissOk");
}

void MenuMgr::InvokeFunc(int type) {
  constexpr int kCampaignReport = 1;
  constexpr double kReportDelay = 2;
  // Types other than 1 do nothing. The report is looked up when the delay has run out, not when
  // the call is made.
  if (type == kCampaignReport) callAfter("ReportPVE", kReportDelay, [] { March::instance().showReport(); });
}

void MenuMgr::InitImageNumberTexs() {
  // The pictures are loaded once; later calls find the list filled and return.
  if (!imageNumberTexs.empty()) return;
  const auto add = [&](std::string_view prefix, char first, char last) {
    for (char c = first; c <= last; ++c)
      imageNumberTexs.push_back(Picture::load(fmt::format("Textures/UI/Characters/{}{}", prefix, c)));
  };
  // The order fixes the indices: a to z take 0 to 25, and the digits 26 to 35. The digit files
  // carry a p before the digit, as in p0.
  add("", 'a', 'z');
  add("p", '0', '9');
}

Ref<Node> MenuMgr::PushVistaMenuPane(PaneName pane, const Value& param, bool isFullScreen) {
  // Panes are handled by vistaMenuMgr alone; pushing or popping one here does not touch menuStack,
  // so the loops above do not visit it.
  return vistaMenuMgr->PushMenuPane(pane, param, isFullScreen);
}

void MenuMgr::PopVistaMenuPane() { vistaMenuMgr->PopMenuPane(); }
Ref<VistaMenuPane> MenuMgr::GetVistaMenu(const std::string& name) const { return vistaMenuMgr->GetMenu(name); }
// The enumerator's name serves as the key, so a pane must be known to vistaMenuMgr under exactly
// that name.
Ref<VistaMenuPane> MenuMgr::GetVistaMenu(PaneName pane) const { return GetVistaMenu(std::string(nameOf(pane))); }
Ref<VistaMenuPane> MenuMgr::GetCurVistaMenu() const { return vistaMenuMgr->GetCurVistaMenu(); }

// None of the six hooks is kept here: each is moved into vistaMenuMgr, which runs it.
void MenuMgr::RegisterVistaMenuOnPushPrev(PaneHook hook) { vistaMenuMgr->RegisterVistaMenuOnPushPrev(std::move(hook)); }
void MenuMgr::RegisterVistaMenuOnPush(PaneHook hook) { vistaMenuMgr->RegisterVistaMenuOnPush(std::move(hook)); }
void MenuMgr::RegisterVistaMenuOnPushOver(PaneHook hook) { vistaMenuMgr->RegisterVistaMenuOnPushOver(std::move(hook)); }
void MenuMgr::RegisterVistaMenuOnPopPrev(PaneHook hook) { vistaMenuMgr->RegisterVistaMenuOnPopPrev(std::move(hook)); }
void MenuMgr::RegisterVistaMenuOnPop(PaneHook hook) { vistaMenuMgr->RegisterVistaMenuOnPop(std::move(hook)); }
void MenuMgr::RegisterVistaMenuOnPopOver(PaneHook hook) { vistaMenuMgr->RegisterVistaMenuOnPopOver(std::move(hook)); }

}  // namespace vellgard
