// What the engine drives: the frame step, the fixed step and the GUI passes; and the back key and the net block.
#include <algorithm>

#include "Map/popup/TilePopUpManager.h"
#include "account/TChatBarMgr.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/PopupMgr.h"
#include "chat/ChatNotices.h"
#include "core/BuildSetting.h"
#include "core/Global.h"
#include "core/LogStack.h"
#include "core/ServiceLocator.h"
#include "debug/GameStatusMonitor.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Clock.h"
#include "engine/window/App.h"
#include "gamedata/SaveGdsToLocal.h"
#include "gear/GearNet.h"
#include "hud/MainChrom.h"
#include "tutorial/feature/NewFteDisplayMgrVista.h"
#include "tutorial/feature/NewFteMgr.h"
#include "tutorial/first_time/FTEMgr.h"
#include "tutorial/first_time/MoonRuneFTEMgr.h"
#include "tutorial/first_time/TipFTEMgr.h"
#include "ui/animation/GUIAnimationManager.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/FloatMessage.h"
#include "ui/menus/FollowsClock.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/NetConnectMenu.h"
#include "ui/menus/UIWinMgr.h"
#include "ui/widgets/GestureManager.h"
#include "ui/widgets/Scroller.h"

namespace vellgard {
namespace {

constexpr Rect kWholeScreen{0, 0, UIConstants::SCREEN_WIDTH, UIConstants::SCREEN_HEIGHT};
constexpr int kFingersForLog = 4;
constexpr double kAndroidQuitDelay = 1;
/// A quick second tap comes down within this of the screen's change, in seconds of frame time.
constexpr double kTapGuard = engine::Gui::tapGuardSeconds;

bool errorShows() { return ErrorMgr::exists() && ErrorMgr::instance().IsShowError(); }
bool errorMoves() { return ErrorMgr::exists() && ErrorMgr::instance().isZooming(); }

bool moonTutorialRuns() {
  auto* tutorial = ServiceLocator::GetMoonRuneFteMgr();
  return tutorial && tutorial->isRunning();
}

bool storyTutorialHoldsMenus() {
  const auto* first = FTEMgr::GetInstance();
  return (first && first->isForbiddenMenuMgrEvent()) || moonTutorialRuns();
}

void updateServices() {
  UIWinMgr::Instance().Update();
  GearNet::Instance().Update();
  GUIAnimationManager::Instance().Update();
  if (auto* first = FTEMgr::GetInstance()) first->Update();
  PopupMgr::Instance().update();
  if (auto& guides = NewFteMgr::Instance(); !guides.IsAllFteCompleted()) guides.Update();
  if (auto* tips = ServiceLocator::GetTipFteMgr()) tips->Update();
  if (auto* moon = ServiceLocator::GetMoonRuneFteMgr()) moon->Update();
}

void drawTutorials() {
  if (auto* first = FTEMgr::GetInstance()) first->Draw();
  if (auto& guides = NewFteMgr::Instance(); !guides.IsAllFteCompleted()) guides.Draw();
  if (auto* moon = ServiceLocator::GetMoonRuneFteMgr(); moon && moon->isRunning()) moon->Draw();
}

Ref<TilePopUpManager> tilePopups() { return GameMain::exists() ? GameMain::instance().GetTilePopupManager() : nullptr; }

/// One menu's failure does not blank the others.
void drawMenu(const Ref<NuvexMenu>& menu) {
  if (menu) engine::log::contain(menu->menuName, [&] { menu->Draw(); });
}

void quitNow() {
  SaveGdsToLocal::QuitThread();
  engine::App::quit();
}

}  // namespace

void MenuMgr::Update() {
  if (instance != this) return;
  // A button that switched what its own menu shows under the finger changed the screen as a new menu does.
  if (engine::Gui::takeChangeUnderFinger()) NoteScreenChange();
  // The moment of the guard counts from when the screen in front has come to rest.
  if (isIdle() && !errorMoves())
    sinceScreenRested += engine::clock::unscaledDeltaTime();
  else
    NoteScreenChange();
  GuardsThisPress();  // judges a press that came down in this frame while the guard stands as it came
  if (engine::Input::touchCount() == kFingersForLog) showDebugLogs = !showDebugLogs;
  updateServices();
  followClock();
  if (bNetBlock) {
    if (const auto overlay = GetMenu(kOverlayName)) overlay->Update();
    // A toast is drawn over the overlay, so it must go its way rather than stand over the loading bar.
    updateToasts();
  } else if (storyTutorialHoldsMenus() || NewFteMgr::Instance().IsForbidMenuEvent()) {
    // The screens that the first-time tutorial leads through go on counting down and filling their lists, and the
    // level's rewards scroll under the words that speak of them. The other lists keep still under the finger, so that
    // a lit frame stays on the row that the tutorial names.
    if (currentIfNamed("LevelRewards")) {
      Top()->Update();
    } else if (CheckOnMainchrom() || currentIfNamed("SpeedUpMenu") || currentIfNamed("BarrackMenu") ||
               currentIfNamed("MarchMenu")) {
      const Scroller::HoldStill still;
      Top()->Update();
    }
    updateToasts();
  } else if (!errorShows()) {
    updateToasts();
    ChatNotices::instance().Update(engine::clock::deltaTime());
    updateTop();
  }
}

void MenuMgr::updateTop() {
  const auto top = Top();
  if (!isIdle() || !top) return;
  const Rect area = top->GetRect();
  if (area.width != 0 && area.height != 0 && area.overlaps(kWholeScreen))
    top->Update();
  else
    PopMenu();
}

namespace {

/// Tells the widgets in front first, then what they hold, as a menu draws them; hidden ones and theirs are skipped. The
/// panes that a menu holds are nodes below it as well: the parts of a pane that follow the clock hear it while shown.
void followClockUnder(const Node& parent) {
  for (const Node* child : parent.children()) {
    if (!child->active()) continue;
    auto* widget = child->get<UIObject>();
    if (widget && !widget->visible) continue;
    if (widget) widget->FollowClock();
    for (engine::Component* component : child->components())
      if (auto* part = dynamic_cast<FollowsClock*>(component); part && component->enabled()) part->FollowClock();
    followClockUnder(*child);
  }
}

}  // namespace

void MenuMgr::followClock() {
  // Only the menu in front is stepped, but a time shown under a pop-up runs on, once a second, which costs a walk
  // through the widgets of the few menus on the stack.
  const std::int64_t now = GameMain::unixtime();
  if (now == std::exchange(clockFollowedAt, now)) return;
  // The stack is copied, so that whatever a menu does here leaves the walk whole; a failure in one leaves the others
  // counting.
  for (const auto menus = menuStack; const auto& menu : menus)
    if (menu)
      engine::log::contain(menu->menuName, [&] {
        menu->FollowClock();
        followClockUnder(menu->node());
      });
}

void MenuMgr::updateToasts() {
  floatMessage->Update();
  newFloatMessage->Update();
  scenceMessage->Update();
}

void MenuMgr::FixedUpdate() {
  if (instance != this) return;
  if (!isIdle())
    stepChange();
  else if (const auto top = Top())
    top->FixedUpdate();
  floatMessage->FixedUpdate();
  newFloatMessage->FixedUpdate();
  scenceMessage->FixedUpdate();
  if (auto* first = FTEMgr::GetInstance()) first->FixedUpdate();
  if (auto* moon = ServiceLocator::GetMoonRuneFteMgr()) moon->FixedUpdate();
  if (auto* tips = ServiceLocator::GetTipFteMgr()) tips->FixedUpdate();
}

bool MenuMgr::GuardsThisPress() const {
  using engine::Input;
  if (Input::pointerPressed() && pressJudgedInFrame != engine::clock::frameCount()) {
    pressJudgedInFrame = engine::clock::frameCount();
    // A press that waited out a slow frame is judged by when it came, not by when the frame played it: a double tap
    // whose second tap came in a frame that the screen it changed took to draw is still a double tap.
    const double waited = std::max(0.0, engine::clock::realtime() - Input::pointerPressedAt());
    pressGuarded = sinceScreenRested - waited < kTapGuard;
  }
  return pressGuarded && (Input::pointerHeld() || Input::pointerReleased());
}

void MenuMgr::NoteScreenChange() { sinceScreenRested = 0; }

bool MenuMgr::GuardsTapThrough() const { return sinceScreenRested < kTapGuard; }

void MenuMgr::OnGuiPass() {
  if (isHiding || instance != this) return;
  if (blockDue && Gui::isRepaint()) SetNetBlock(true);
  const bool tapThrough = Gui::rawEventType() == engine::GuiEventType::MouseDown && GuardsThisPress();
  if (const auto popups = tilePopups(); popups && !tapThrough) popups->Draw();
  handleBackKey();
  const bool takesInput = isIdle() && !bNetBlock && !tapThrough;
  if (takesInput) GestureManager::Instance().Draw();
  if (!takesInput && !Gui::isRepaint()) return holdReleaseUnderBlock();

  Global::setGUIMatrix();
  // The tester's status switch lies above every menu: it is offered a touch first, and painted last.
  if (BuildSetting::DEBUG_MODE > 0 && !Gui::isRepaint()) GameStatusMonitor::Draw();
  scenceMessage->Draw();
  drawStack();
  if (bNetBlock) drawMenu(GetMenu(kOverlayName));
  floatMessage->Draw();
  newFloatMessage->Draw();
  // A handler may have restarted the game.
  if (instance != this) return;
  drawTutorials();
  DrawLogs();
  if (BuildSetting::DEBUG_MODE > 0 && Gui::isRepaint()) GameStatusMonitor::Draw();
}

void MenuMgr::holdReleaseUnderBlock() const {
  if (HoldsLift() && Gui::rawEventType() == engine::GuiEventType::MouseUp) Gui::holdRelease();
}

void MenuMgr::drawStack() {
  auto& guides = NewFteMgr::Instance();
  const bool topTakesEvents =
      !storyTutorialHoldsMenus() && !errorShows() && !guides.IsForbidMenuEvent() && !guides.IsDoingFte();
  if (Gui::isRepaint()) {
    auto& list = engine::DrawList::current();
    const std::size_t controlsBefore = list.controls().size();
    const std::vector menus(menuStack);
    // The menus that a full-screen one hid in the last frame are left out while it hides them still. Should it no
    // longer, they are drawn after all, in their place under it.
    const auto cover = coveringMenu ? std::find(menus.begin(), menus.end(), coveringMenu) : menus.end();
    const std::size_t hidden = cover == menus.end() ? 0 : static_cast<std::size_t>(cover - menus.begin());
    const std::size_t coverStart = list.commands().size();
    Ref<NuvexMenu> covering = drawCovering(menus, hidden, menus.size());
    if (hidden > 0 && !list.coveredFrom(coverStart))
      list.insertAt(coverStart, [&] {
        const Ref<NuvexMenu> under = drawCovering(menus, 0, hidden);
        if (!covering) covering = under;
      });
    coveringMenu = covering;
    drawMenu(popMenu);
    // Under a tutorial or an error the menus show, but only what is drawn over them answers a tap, and what a pane
    // tutorial leaves lit in its shade, as the button that its step waits for.
    if (!topTakesEvents)
      list.dropControlsAfter(controlsBefore, errorShows() ? std::nullopt : NewFteDisplayMgrVista::LitPixels());
    return;
  }
  if (topTakesEvents) drawMenu(Top());
}

Ref<NuvexMenu> MenuMgr::drawCovering(const std::vector<Ref<NuvexMenu>>& menus, std::size_t first, std::size_t end) {
  const auto& list = engine::DrawList::current();
  Ref<NuvexMenu> covering;
  for (std::size_t i = first; i < end; ++i) {
    const std::size_t start = list.commands().size();
    drawMenu(menus[i]);
    if (list.coveredFrom(start)) covering = menus[i];
  }
  return covering;
}

void MenuMgr::DrawLogs() {
  if (showDebugLogs && BuildSetting::INTERNAL_VERSION) Gui::label(kWholeScreen, LogStack::Logstring(), logStyle);
}

void MenuMgr::OnDestroy() {
  paneBlock.set(false);
  TChatBarMgr::closeChatBar();
}

void MenuMgr::handleBackKey() {
  backTime += engine::clock::deltaTime();
  // The key reads as pressed in every pass of its frame.
  if (Gui::rawEventType() != engine::GuiEventType::Layout || !engine::Input::backPressed()) return;
  if (backTime < kBackKeyGap) return;
  backTime = 0;
  UpdateAndroidBackKey();
}

void MenuMgr::UpdateAndroidBackKey() {
  const auto* tutorial = FTEMgr::GetInstance();
  // The moon runes' story holds the menus as the other tutorials do: a key pressed while it speaks would ask to quit
  // under it, and the question would wait there for the story's end.
  const bool tutored =
      (tutorial && !tutorial->isCurrentCompleteFTE()) || NewFteMgr::Instance().IsDoingFte() || moonTutorialRuns();
  if (!engine::device::isAndroid() || bNetBlock || tutored || !isIdle() || bRunningAnimation) return;
  if (errorShows()) {
    ErrorMgr::instance().OnBackButton();
  } else if (getStackNum() > 1) {
    goBack();
  } else if (getStackNum() == 1) {
    const auto popups = tilePopups();
    const bool onMap = popups && GameMain::IsWorldLevel(GameMain::instance().getScenceLevel());
    if (!onMap || !popups->OnBackBtn()) askToQuit();
  }
}

void MenuMgr::askToQuit() {
  const auto dialog = getConfirmDialog();
  dialog->setDefaultButtonText();
  dialog->setLayout(580, 340);
  dialog->setTitleY(60);
  dialog->setContentRect(70, 80, 0, 100);
  PushConfirmDialog(Datas::getArString("MessagesModal.QuitVerify"), "", guard([this] { Quit(); }), nullptr);
}

void MenuMgr::Quit() {
  if (engine::device::isAndroid())
    callAfter("AndroidQuit", kAndroidQuitDelay, quitNow);
  else
    quitNow();
}

void MenuMgr::SetNetBlock(bool block) {
  // A press that this frame has not delivered yet came before the request that asks for the block, as when the press
  // put the keyboard away and the field that it held asked the realm: the press goes to what it pressed, and the
  // block rises in the frame's last pass, when the lift of that press is held under it until the realm answers.
  blockDue = block && !bNetBlock && engine::Input::pointerPressed() && !Gui::isRepaint();
  if (blockDue) return;
  // What the answer changed lies under the finger once the screen is let go.
  if (block != bNetBlock) NoteScreenChange();
  bNetBlock = block;
  paneBlock.set(block);
  if (const auto top = Top()) top->SetDisabled(block);
}

bool MenuMgr::CanTouchMap() const {
  const auto* first = FTEMgr::GetInstance();
  auto* moon = ServiceLocator::GetMoonRuneFteMgr();
  return isIdle() && getStackNum() <= 1 && !bNetBlock && !errorShows() && (!first || first->isAllowContentTouch()) &&
         (!moon || moon->isAllowContentTouch()) && !NewFteMgr::Instance().IsDoingFte() && !GuardsThisPress();
}

void MenuMgr::DisplayReloadGame() {
  pop2Menu(kHudName);
  GetMenu<NetConnectMenu>()->SetLoadingDisplay();
  SetNetBlock(true);
}

void MenuMgr::DisplayStartGame() {
  GetMenu<NetConnectMenu>()->Reset();
  SwitchMenu(kHudName);
  SetNetBlock(false);
}

void MenuMgr::PushUnnecessaryMenu(std::string name, Value param, std::string_view transition,
                                  const Action& popCallback) {
  // Nor over a tutorial's dialog, where it would open under the finger that is answering it.
  auto& tutorials = NewFteMgr::Instance();
  if (tutorials.IsDoingFte() || tutorials.IsAskingInDialog() || moonTutorialRuns()) return;
  if (popCallback) popCallback();
  PushMenu(std::move(name), std::move(param), transition);
}

}  // namespace vellgard
