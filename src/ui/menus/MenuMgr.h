// Owns every menu: loads them by name, keeps the open ones on a stack, steps and draws them, and offers the shared
// dialogs and toasts. docs/screens.md tells how to add a menu.
#pragma once

#include <map>
#include <vector>

#include "Views/Common/PaneInputBlock.h"
#include "core/HashObject.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/menus/Transition.h"

namespace vellgard {

class ChatMenu;
class ConfirmDialog;
class ConfirmGemDialog;
class EventDoneDialog;
class FloatMessage;
class MainChrom;
class NewFloatMessage;
class NoGemDialog;

namespace Views::Common {
class VistaMenuMgr;
class VistaMenuPane;
enum class VistaMenuPaneName : int;
}  // namespace Views::Common

class MenuMgr : public Component {
  VG_CLASS(MenuMgr, Component)

  enum class State { Unready, Pushing, Popping, Idle };
  using Action = std::function<void()>;
  using MenuHook = std::function<void(NuvexMenu*)>;
  using PaneName = Views::Common::VistaMenuPaneName;
  using PaneHook = std::function<void(Views::Common::VistaMenuPane*)>;

  MenuMgr();
  ~MenuMgr() override;

  /// Creates the manager on first use. It goes with the scene.
  static MenuMgr& Instance();
  static bool exists() { return instance.get() != nullptr; }
  static void free() { engine::destroyNodeOf(std::exchange(instance, nullptr)); }

  /// Changes of the stack wait until this has run.
  void InitMainMenu();
  /// Starts the stack afresh with one menu at its bottom, for a harness that stands in for the game root.
  void ResetStack(NuvexMenu& bottom);
  void InitInGameMenu();
  void InitInGameMenuAfterChangeCity();

  // Finding menus

  /// Loads the menu if need be. Empty when it has no template.
  Ref<NuvexMenu> GetMenu(const std::string& name);
  template <class Menu>
  Ref<Menu> GetMenu() {
    return GetMenu(std::string(Menu::staticClass().name())).template as<Menu>();
  }
  bool hasTemplate(const std::string& name) const { return prefabs.contains(name); }
  /// Only a menu that is loaded already.
  Ref<NuvexMenu> getMenu(const std::string& name) const;
  template <class Menu>
  Ref<Menu> getMenu() const {
    return getMenu(std::string(Menu::staticClass().name())).template as<Menu>();
  }
  /// A menu of its own, which the manager does not keep track of.
  Ref<NuvexMenu> LoadSingleMenu(const std::string& name);
  bool hasMenuByName(const std::string& name) const { return isOnStack(getMenu(name)); }
  /// The menu while it is on the stack; empty when it is not, loaded or not.
  Ref<NuvexMenu> openMenu(const std::string& name) const {
    const Ref<NuvexMenu> menu = getMenu(name);
    return isOnStack(menu) ? menu : nullptr;
  }
  Ref<NuvexMenu> Top() const { return menuStack.empty() ? nullptr : menuStack.back(); }
  Ref<NuvexMenu> GetCurMenu() const { return Top(); }
  Ref<ChatMenu> getChatMenu() const { return Chat; }
  Ref<NuvexMenu> getEmailMenu() { return GetMenu("EmailMenu"); }
  int getStackNum() const { return static_cast<int>(menuStack.size()); }
  int GetStackLength() const { return getStackNum(); }
  bool CheckOnMainchrom() const;
  State GetTranState() const { return state; }
  bool isIdle() const { return state == State::Idle; }
  /// Whether a change of the stack runs or waits for its turn.
  bool isChanging() const { return state == State::Pushing || state == State::Popping || waitingChanges > 0; }

  // Changing the stack. A change that is asked for during a transition waits for it.

  /// "trans_up" (the default, also for an unknown name), "trans_pop", "trans_horiz" or "trans_immediate".
  Transition& GetTransition(std::string_view name);
  void PushMenu(std::string name, Value param = {}, std::string_view transition = {});
  /// Pushes the menu once `under` is the top menu and the stack is idle, so that a pop-up asked for while another
  /// covers `under` waits for it to close, where `PushMenu` would drop a second push of the menu on top. Dropped
  /// when `under` leaves the stack first.
  void PushMenuOver(NuvexMenu& under, std::string name, Value param = {}, std::string_view transition = {});
  /// For a tap: opens the menu, or, where this version lacks that screen, tells the player that it is not open yet.
  /// Returns whether it opened.
  bool PushMenuForTap(std::string name, Value param = {}, std::string_view transition = {});
  /// Tells the player that what they tapped could not be opened.
  void SayCannotOpen();
  /// Refuses a menu that this version has no template for: the player is told, and so is the server, by its name.
  void RefuseMissing(const std::string& name);
  /// From a list of name, parameter and, if wanted, transition.
  void PushMenuWithArray(const std::vector<Value>& arguments);
  /// Not during a tutorial. `popCallback` runs just before the push.
  void PushUnnecessaryMenu(std::string name, Value param, std::string_view transition, const Action& popCallback = {});
  /// Runs `action` with the named menu once the changes waiting for their turn have run (at once when none waits), if
  /// it is then on the stack: for
  /// setting up a menu that a push just asked for, which may wait for its turn and sets the menu up afresh.
  void WhenOpen(std::string name, std::function<void(NuvexMenu&)> action);
  /// Pops the named menu and all above it, or the top one for an empty name. A menu leaves the way it came.
  void PopMenu(std::string name = {});
  /// Closes this menu wherever it stands, once the changes asked for before have run: on top it leaves as `PopMenu`
  /// takes it; under others, as a dialog that a pop-up came over while it waited for an answer, it goes at once and
  /// with no animation, and what lies above it stays. Either way the pop hooks hear of it as of the menu a pop named,
  /// unlike the menus that such a pop sweeps away. Nothing once it has left.
  void CloseMenu(NuvexMenu& menu);
  /// As `PopMenu`, but without `OnPop` or hooks.
  void PopMenuImmidiate(std::string name);
  /// Pops down to the named menu, or pushes it when it is not open.
  void SwitchMenu(std::string name, Value param = {}, std::string_view transition = {});
  /// Drops every menu above the named one at once.
  void pop2Menu(const std::string& name);
  /// Closes the top menu's page, or else the menu.
  void goBack();

  void RegisterMenuOnPushPrev(MenuHook hook) { onPushPrev.push_back(std::move(hook)); }
  void RegisterMenuOnPush(MenuHook hook) { onPush.push_back(std::move(hook)); }
  void RegisterMenuOnPushOver(MenuHook hook) { onPushOver.push_back(std::move(hook)); }
  /// A pop has no such moment, so these are never called.
  void RegisterMenuOnPopPrev(MenuHook hook) { onPopPrev.push_back(std::move(hook)); }
  /// Gets the menu that is uncovered, if any.
  void RegisterMenuOnPop(MenuHook hook) { onPop.push_back(std::move(hook)); }
  void RegisterMenuOnPopOver(MenuHook hook) { onPopOver.push_back(std::move(hook)); }

  // Shared dialogs

  /// The dialog that the next `PushConfirmDialog` shows, for laying it out.
  Ref<ConfirmDialog> getConfirmDialog();
  /// Without `autoClose`, closing the dialog is left to the actions.
  void PushConfirmDialog(std::string content, std::string title, ClickAction ok, ClickAction cancel,
                         bool autoClose = false, bool notHideMapTilePop = false, Action closeFunc = {});
  template <std::invocable Close>
  void PushConfirmDialog(std::string content, std::string title, ClickAction ok, ClickAction cancel, Close onClose) {
    PushConfirmDialog(std::move(content), std::move(title), std::move(ok), std::move(cancel), false, false, onClose);
  }
  /// A question that replaces the one that is showing.
  void PushUpgrade(std::string content, std::string title, ClickAction ok, ClickAction cancel);

  Ref<ConfirmGemDialog> getConfirmGemDialog();
  void PushConfirmGemDialog(std::string content, std::string title, ClickAction ok, ClickAction cancel,
                            bool autoClose = false, bool notHideMapTilePop = false, Action closeFunc = {});
  template <std::invocable Close>
  void PushConfirmGemDialog(std::string content, std::string title, ClickAction ok, ClickAction cancel, Close onClose) {
    PushConfirmGemDialog(std::move(content), std::move(title), std::move(ok), std::move(cancel), false, false, onClose);
  }
  /// Shows the gem dialog as it stands, cutting a running transition short.
  void PushConfirmGemDialog(Value param);

  Ref<EventDoneDialog> getEventDoneDialog();
  /// Cuts a running transition short, where `OpenInputPage` waits for it. The options are in EventDoneDialog.h.
  void PushEventDoneDialog(Hash options);
  void OpenInputPage(Hash options);
  /// Makes the player type the number that the text of `tipMsgKey` shows. Closing the dialog is left to `ok`.
  void PushConfirmCodeDialog(std::string_view tipMsgKey, Action ok);

  static void retryDlg(const std::string& msg, const std::string& errorCode, Action retryFunc);
  void PushPaymentMenu(int biType = 2);

  // Toasts. A new one replaces the one that is showing.

  void PushMessage(const std::string& msg, float showTime = kToastSeconds, bool showImage = true);
  void PushMessage(const std::string& msg, const Rect& rect);
  void PushMessage(const std::string& msg, const Rect& startRect, const Rect& endRect);
  void PushMessage(const std::string& msg, const Rect& endRect, bool drop);
  void PushMessageNew(const std::string& msg);
  void PushScenceMessage(const std::string& msg, const Rect& startRect, const Rect& endRect);
  void PushPaymentOkMessage(const std::string& msg);

  // News for the open menus, top first

  void sendNotification(const std::string& type, const Value& body = {});
  /// A table of "type" and "body".
  void sendNotification(const Hash& note);
  /// To that menu only.
  static void sendNotification(const std::string& type, const Value& body, NuvexMenu& parentMenu) {
    parentMenu.handleNotification(type, body);
  }
  void UpdateData();

  void OnStartBuild(const Value& queueItem);
  void OnStartMarch(const Value& queueItem);
  void onResearch(const Value& queueItem);
  void UpdateTrainProgress();
  void UpdateTreatProgress();
  void OnTrain();
  void OnTreat();
  void OnDismiss();
  /// Type 1 shows the report of the finished campaign march after a moment.
  void InvokeFunc(int type);
  void InitImageNumberTexs();

  // Panes

  Ref<Node> PushVistaMenuPane(PaneName pane, const Value& param = {}, bool isFullScreen = false);
  void PopVistaMenuPane();
  /// Pops the panes' host, unless it has been given a new pane by the time that its turn comes.
  void popEmptyPaneHost();
  Ref<Views::Common::VistaMenuPane> GetVistaMenu(const std::string& name) const;
  Ref<Views::Common::VistaMenuPane> GetVistaMenu(PaneName pane) const;
  Ref<Views::Common::VistaMenuPane> GetCurVistaMenu() const;
  void RegisterVistaMenuOnPushPrev(PaneHook hook);
  void RegisterVistaMenuOnPush(PaneHook hook);
  void RegisterVistaMenuOnPushOver(PaneHook hook);
  void RegisterVistaMenuOnPopPrev(PaneHook hook);
  void RegisterVistaMenuOnPop(PaneHook hook);
  void RegisterVistaMenuOnPopOver(PaneHook hook);

  // Driving

  /// While it is on, the menus are frozen under the loading overlay.
  bool netBlock() const { return bNetBlock; }
  void SetNetBlock(bool block);
  bool IsHiding() const { return isHiding; }
  void SetIsHiding(bool hiding) { isHiding = hiding; }
  /// The back key is ignored while a screen's animation runs.
  void setRunningAnimation(bool running) { bRunningAnimation = running; }
  bool CanTouchMap() const;
  /// A request that blocks the screen may begin between a finger's press and its lift, without the player's doing: a
  /// lift that comes meanwhile is kept until the screen is let go, and what was pressed before it still answers, be it
  /// a menu's button, the city or the map.
  bool HoldsLift() const { return bNetBlock; }
  /// What lies under the finger changes: a menu, a pane or a dialog comes to the top or goes, or the screen is let go
  /// after a request held it. For a moment after the new screen rests, a finger that comes down is the second tap of a
  /// player's double tap on what changed it (a back button twice, Claim twice), and reaches nothing on the screen that
  /// now lies there. A finger that was down before goes on as it was.
  void NoteScreenChange();
  /// Within that moment, or before it, while the new screen is still coming.
  bool GuardsTapThrough() const;
  /// Whether the finger that is down, or has just lifted, came down within that moment. A press that began before
  /// the screen changed goes on as it was, as a drag of the map that a tile's pop-up interrupts.
  bool GuardsThisPress() const;
  void UpdateAndroidBackKey();
  void Quit();
  /// Shows the reload splash, which calls `DisplayStartGame` when its bar is full.
  void DisplayReloadGame();
  void DisplayStartGame();

  void OnCreate() override;
  void Update() override;
  void FixedUpdate() override;
  void OnGuiPass() override;
  void OnDestroy() override;

  Ref<MainChrom> mainChrom;
  Ref<ChatMenu> Chat;
  Ref<NoGemDialog> NoGem;
  Ref<FloatMessage> floatMessage, scenceMessage;
  Ref<NewFloatMessage> newFloatMessage;
  /// The letters a to z, then the digits.
  std::vector<Picture> imageNumberTexs;

 private:
  static constexpr float kToastSeconds = 2;
  static constexpr float kBackKeyGap = 0.2f;
  static constexpr char kHudName[] = "MainChrom";
  static constexpr char kPaneHostName[] = "VistaMenuPanesMenu";
  static constexpr char kOverlayName[] = "NetConnectMenu";

  Ref<NuvexMenu> createMenu(const std::string& name);
  template <class Menu>
  Ref<Menu> createResident(const std::string& name);
  Ref<NuvexMenu> loadMenu(const std::string& name);
  void unloadMenu(NuvexMenu* menu);
  bool isResident(const NuvexMenu* menu) const;
  bool isOnStack(const NuvexMenu* menu) const;

  /// Runs `change` now if the stack is idle, and else as soon as it is.
  void whenIdle(Action change);
  Task runWhenIdle(Action change);
  Task runWhenOnTop(Ref<NuvexMenu> under, Action change);
  Task runWhenOpen(std::string name, std::function<void(NuvexMenu&)> action);
  void DoPushMenu(const std::string& name, const Value& param, Transition& transition);
  void DoPopMenu(const std::string& name);
  void DoSwitchMenu(const std::string& name);
  void pushOnStack(NuvexMenu& menu, Transition& transition);
  Ref<NuvexMenu> popFromStack();
  void dropTop();
  void takeOut(const Ref<NuvexMenu>& menu);
  void popDownTo(const Ref<NuvexMenu>& menu, bool tellMenu);
  void beginPush(NuvexMenu* covered, NuvexMenu& menu, const Value& param);
  void beginPop(NuvexMenu& menu, bool tellMenu);
  void stepChange();
  void finishPush();
  void finishPop();
  void hurryChange();

  void showDialog(NuvexMenu& dialog, const Value& param = {});
  void showDialogOver(NuvexMenu& dialog, const Value& param);
  void registerListeners();
  Ref<NuvexMenu> currentIfNamed(std::string_view name) const;

  void updateTop();
  void updateToasts();
  /// The shown countdowns of every menu on the stack, as a new second of the game's clock begins.
  void followClock();
  void handleBackKey();
  void askToQuit();
  void drawStack();
  /// Draws `menus` from `first` to before `end`, bottom up. Returns the highest of them whose own drawing hid the
  /// whole screen, if any.
  Ref<NuvexMenu> drawCovering(const std::vector<Ref<NuvexMenu>>& menus, std::size_t first, std::size_t end);
  void holdReleaseUnderBlock() const;
  void DrawLogs();

  static inline Ref<MenuMgr> instance;

  State state = State::Unready;
  int waitingChanges = 0;
  double sinceScreenRested = 1e9;  ///< Seconds of frame time.
  /// Whether the last press came down within the guard, and in which frame it was judged.
  mutable bool pressGuarded = false;
  mutable std::int64_t pressJudgedInFrame = -1;
  std::vector<Ref<NuvexMenu>> menuStack;  ///< Top last.
  std::int64_t clockFollowedAt = 0;       ///< The second of the game's clock that the countdowns show.
  Ref<NuvexMenu> popMenu;                 ///< On its way out.
  /// The highest menu on the stack whose own drawing hid the whole screen in the last frame. The menus under it are
  /// not drawn while it goes on hiding them.
  Ref<NuvexMenu> coveringMenu;
  std::map<std::string, Ref<NuvexMenu>> menuArray;
  /// Unloaded menus that keep their state until they are loaded again.
  std::map<std::string, Ref<NuvexMenu>> dormantMenus;
  std::map<std::string, std::string> prefabs;  ///< Template path by menu name.
  std::vector<MenuHook> onPushPrev, onPush, onPushOver, onPopPrev, onPop, onPopOver;

  Transition default_trans;
  Transition_ZoomPop zoomTransition;
  TransHorMove sideTransition;
  Transition_immediate instantTransition;
  Transition* curTransition = nullptr;  ///< Only while it runs.

  Ref<ConfirmDialog> confirmDialog, catch_confirmDialog;
  Ref<ConfirmGemDialog> ConfirmGemPopup;
  Ref<EventDoneDialog> EventDonePopup;
  std::unique_ptr<Views::Common::VistaMenuMgr> vistaMenuMgr;

  Views::Common::PaneInputBlock paneBlock;  ///< Held during the net block.
  Style logStyle;
  float backTime = kBackKeyGap;  ///< Seconds since the back key last counted.
  bool bNetBlock = false, isHiding = false, bRunningAnimation = false, showDebugLogs = false;
  bool blockDue = false;  ///< The net block waits for the frame's last pass, as a press came before it.
};

}  // namespace vellgard
