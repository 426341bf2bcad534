// What reaches the game root from outside: touches on the map, deep links and the messages of the phone's plug-in.
#include "Map/merge/WorldMergeMan.h"
#include "account/NewShareMenu.h"
#include "account/PlayerSetting.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/LevelController.h"
#include "app/LevelControllerManager.h"
#include "chat/ChatMenu.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "core/ServiceLocator.h"
#include "core/Text.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"
#include "hud/MainChrom.h"
#include "net/http/LoomNet.h"
#include "tutorial/feature/NewFteMgr.h"
#include "tutorial/first_time/TipFTEMgr.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/PopMenu.h"
#include "ui/sound/SoundMgr.h"

namespace vellgard {
namespace {

constexpr char deepLinkKey[] = "DEEP_LINK_URL";

// The phone's plug-in names the box by these numbers, sent as text, so "1" is the chat and "2" the
// alliance's wall. Other numbers reach neither.
enum InputBox { ChatInput = 1, AllianceWallInput = 2 };

using HitTest = bool (MainChrom::*)(float, float);

// Without a HUD nothing can be hit, so the answer is no. The tests run in the order given and stop
// at the first hit.
bool hitsHud(Vec2 point, std::initializer_list<HitTest> tests) {
  MainChrom* hud = GameMain::hud();
  return hud && std::ranges::any_of(tests, [&](HitTest test) { return (hud->*test)(point.x, point.y); });
}

// The area lies to the right of the corner and below it in y, with the edges outside. With a
// corner at (500, 120), the point (600, 80) is in it and (600, 150) is not. Without a HUD the
// corner is (0, 0), which no point with a positive y falls under.
bool isInProgressArea(Vec2 point) {
  const auto hud = GameMain::hud();
  const Vec2 corner = hud ? hud->getProgressAreaTopLeft() : Vec2();
  return point.x > corner.x && point.y < corner.y;
}

/// Anybody can write a link, so what is no index reads as the first tab.
std::string tabIndex(const std::string& text) {
  // "2" stays "2", while "abc" becomes "0". So does 5000000000, which parses but does not fit an
  // int.
  const auto index = Text::parseInteger(text).value_or(0);
  return std::to_string(std::in_range<int>(index) ? index : 0);
}

// Takes a link such as "menu=InventoryMenu&selectedTab=2" apart into pairs. A piece that is not
// exactly one name and one value is skipped, and of a repeated name the last value counts.
void openDeepLink(const std::string& link) {
  std::map<std::string, std::string> pairs;
  for (const std::string& piece : Text::split(link, '&'))
    if (const auto pair = Text::split(piece, '='); pair.size() == 2) pairs[pair[0]] = pair[1];
  const std::string name = pairs["menu"];
  // Tested before any menu is switched, so a link to an unlisted menu leaves the screen as it is.
  if (!Constant::IsDeepLinkMenu(name)) return;

  MenuMgr& menus = MenuMgr::Instance();
  menus.SwitchMenu("MainChrom", {});
  // The alliance is opened through the HUD, which the switch to the main screen has just asked
  // for, and takes no parameters.
  if (name == "AllianceMenu") return GameMain::hud()->openAlliance();
  Hash parameters;
  if (name == "InventoryMenu")
    parameters =
        Hash{{"selectedTab", tabIndex(pairs["selectedTab"])}, {"selectedList", tabIndex(pairs["selectedList"])}};
  if (menus.GetMenu(name).as<PopMenu>())
    menus.PushMenu(name, parameters, "trans_pop");
  else
    menus.PushMenu(name, parameters);
}

// The message is dropped if the alliance's menu is not there to hear it.
void tellAllianceWall(const char* message, const Value& argument = {}) {
  if (const auto menu = MenuMgr::Instance().getMenu("AllianceMenu")) menu->SendMenuMessage(message, argument);
}

/// The chat screen, if it is the owner of that input box.
Ref<ChatMenu> chatOwning(int inputBox) { return inputBox == ChatInput ? MenuMgr::Instance().getChatMenu() : nullptr; }

void tellShareMenu(void (*handler)(const std::string&), const std::string& result) { handler(result); }

}  // namespace

bool GameMain::IsAllowGestureInput() const { return MenuMgr::exists() && MenuMgr::Instance().CanTouchMap(); }

// True means that the touch belongs to the HUD. The second group of buttons is tested only in the
// city and its fields. On the world map a touch at their places is left to the map.
bool GameMain::IsInvalidGestureInput(Vec2 position) const {
  if (isInProgressArea(position) || hitsHud(position, {&MainChrom::isClickShowHide, &MainChrom::isClickEventCenter,
                                                       &MainChrom::CheckIsClickedUIObjects}))
    return true;
  return !IsWorldLevel(curSceneLevel()) &&
         hitsHud(position, {&MainChrom::isClickAlert, &MainChrom::isClickBuff, &MainChrom::isClickOffer,
                            &MainChrom::isClickMiniGames, &MainChrom::isClickUrgentNotice, &MainChrom::isClickBtnSignup,
                            &MainChrom::isClickWorldMerge});
}

void GameMain::TouchGestureCB() {
  if (auto* tips = ServiceLocator::GetTipFteMgr()) tips->SetStep(0);
}

// Three things are kept between calls: where a press that belongs to the map went down, where a
// lift took place during a blocking request, and whether the held right button is the map's. The
// last is empty while the button is up, and is judged only once for each hold.
void GameMain::pickWithMouse() {
  using engine::Input;
  const auto controller = LevelControllerManager::Instance().currentLevelController();
  const bool mayTouch = IsAllowGestureInput() && !WorldMerge::WorldMergeMan::GetInstance().ForceRedirect();
  // The right button is judged as it goes down, as a click is: one that comes down on the HUD, a pop-up or a
  // tutorial's arrow is not the map's, however long it is held and wherever it goes meanwhile.
  if (!Input::rightButtonHeld())
    rightPressIsMaps.reset();
  else if (!rightPressIsMaps)
    rightPressIsMaps = mayTouch && CheckMouseButtonClick(controller).has_value();
  if (!mayTouch) {
    // As the city's and the map's touches, a click that a blocking request interrupts is kept for when it ends.
    if (MenuMgr::exists() && MenuMgr::Instance().HoldsLift()) {
      // The place of the press is kept as it is and only the lift is noted, so that the click can
      // be finished once touches are allowed again.
      if (mousePositionDown && Input::pointerReleased()) mouseLiftHeldAt = Input::pointer();
      return;
    }
    // Touches are barred for some other reason than a held lift, so the half-made click is
    // forgotten and cannot fire later on another screen.
    mouseLiftHeldAt.reset();
    return mousePositionDown.reset();
  }
  // The first call after the request ends finishes the held click. Both places are taken out as
  // they are read, so it happens once, and a drag made meanwhile still does not count as a click.
  if (const auto lift = std::exchange(mouseLiftHeldAt, std::nullopt)) {
    const auto pressed = std::exchange(mousePositionDown, std::nullopt);
    if (pressed && glm::distance(*pressed, *lift) < LevelController::MIN_MOVE_DISTANCE) hitMouse(*pressed);
  }

  if (rightPressIsMaps.value_or(false) && controller && IsWorldLevel(curSceneLevel()) && Datas::b3D)
    controller->GetStageObject().send("OnMouseMove");
  // A press on the HUD or outside the map stores nothing, and its release below then does nothing,
  // even if the pointer has moved onto the map.
  if (Input::pointerPressed()) mousePositionDown = CheckMouseButtonClick(controller);
  if (!Input::pointerReleased()) return;

  // The same button drags the map, so only its release tells a click from a drag.
  const auto pressed = std::exchange(mousePositionDown, std::nullopt);
  // The map is hit where the press went down, not where it was released. A movement of exactly
  // `MIN_MOVE_DISTANCE` already counts as a drag.
  if (pressed && glm::distance(*pressed, Input::pointer()) < LevelController::MIN_MOVE_DISTANCE) hitMouse(*pressed);
}

// Gives the pointer's place if the map may have it, and nothing while loading, without a
// controller, outside its view or on the HUD. `pickWithMouse` uses it for both buttons.
std::optional<Vec2> GameMain::CheckMouseButtonClick(LevelController* controller) const {
  const Vec2 point = engine::Input::pointer();
  if (loading || !controller || !controller->viewRect().contains(point) || isInProgressArea(point)) return {};
  // On the world map these two buttons are not tested. The ones below are tested at every level.
  if (!IsWorldLevel(curSceneLevel()) && hitsHud(point, {&MainChrom::isClickAlert, &MainChrom::isClickBuff})) return {};
  if (hitsHud(point, {&MainChrom::isClickOffer, &MainChrom::isClickUrgentNotice, &MainChrom::isClickBtnSignup,
                      &MainChrom::isClickShowHide, &MainChrom::isClickWorldMerge, &MainChrom::isClickMiniGames,
                      &MainChrom::isClickEventCenter, &MainChrom::CheckIsClickedUIObjects}))
    return {};
  return point;
}

void GameMain::hitMouse(Vec2 position) {
  if (const auto controller = LevelControllerManager::Instance().currentLevelController())
    controller->HitByScreenCoord(position);
}

// Until the game is up and no tutorial runs, the link stays in the preferences and a later call
// can still open it. It is removed before it is opened, so one that fails is not tried again.
void GameMain::DeepLinkPopup() {
  if (!initOver || !fteComplete || NewFteMgr::Instance().IsDoingFte() || !engine::preferences::has(deepLinkKey)) return;
  const std::string link = engine::preferences::getString(deepLinkKey);
  engine::preferences::remove(deepLinkKey);
  // The link's text comes from outside, so a failure while opening it is logged and goes no
  // further than this.
  try {
    openDeepLink(link);
  } catch (const std::exception& failure) {
    Global::Log(fmt::format("The deep link opened nothing: {}", failure.what()));
  }
}

void GameMain::InputBoxReturn(const std::string& guid) {
  const int inputBox = Global::INT32(guid);
  if (const auto chat = chatOwning(inputBox)) chat->Return();
  if (inputBox == AllianceWallInput) tellAllianceWall("AllianceWallReturn");
}

// The keyboard is closed whichever box was hidden, and also for a number that matches none.
void GameMain::InputBoxHidden(const std::string& guid) {
  if (const auto keyboard = engine::Keyboard::current()) keyboard->close();
  const int inputBox = Global::INT32(guid);
  if (const auto chat = chatOwning(inputBox)) chat->Hide();
  if (inputBox == AllianceWallInput) tellAllianceWall("AllianceWallHide");
}

// The text holds the height and then the box: "310,1" gives the chat a height of 310. With fewer
// than two parts it is ignored.
void GameMain::SetKeyboardHeight(const std::string& heightAndGuid) {
  const auto parts = Text::split(heightAndGuid, ',');
  if (parts.size() < 2) return;
  const float height = Global::FLOAT(parts[0]);
  const int inputBox = Global::INT32(parts[1]);
  if (const auto chat = chatOwning(inputBox)) chat->setMoveSpeed(height);
  if (inputBox == AllianceWallInput) tellAllianceWall("SetWallMoveSpeed", height);
}

void GameMain::shareLogoutOk(const std::string& result) { tellShareMenu(&NewShareMenu::shareLogoutOk, result); }

// Unlike the other share results, this one is dropped until the seed has arrived.
void GameMain::shareLoginOk(const std::string& result) {
  if (seed) tellShareMenu(&NewShareMenu::shareLoginOk, result);
}

void GameMain::shareLoginFailed(const std::string& result) { tellShareMenu(&NewShareMenu::shareLoginFailed, result); }

// The result goes to both the share menu and the settings, but to the settings only if they are
// open.
void GameMain::shareSendOk(const std::string& result) {
  tellShareMenu(&NewShareMenu::shareSendOk, result);
  if (MenuMgr::Instance().hasMenuByName("PlayerSetting"))
    if (const auto settings = MenuMgr::Instance().getMenu("PlayerSetting").as<PlayerSetting>())
      settings->shareSendOk(result);
}

void GameMain::FBInviteSended(const std::string& result) { tellShareMenu(&NewShareMenu::shareSendInvite, result); }

void GameMain::shareErrorDialog(const std::string& key) {
  ErrorMgr::instance().PushError("", Datas::getArString(key), true, Datas::getArString("Common.OK"), {});
}

// Handles Android only. The two known flags show their error and then lift the block from the
// screen. Any other is reported to the server and returns before that, so the block stays as it
// was.
void GameMain::ShowMessage(const std::string& flag) {
  Global::Log("show message begin. flag = " + flag);
  if (!engine::device::isAndroid()) return;
  const char* key = flag == "not supported"       ? "Error.Google_play_purchase"
                    : flag == "already purchased" ? "MessagesModal.GoogleRestartPurchase"
                                                  : nullptr;
  if (!key) return LoomNet::reportErrorToServer("CLIENT_ERROR", {}, {}, "", false);
  ErrorMgr::instance().ForcePushError("", Datas::getArString(key));
  LockScreen("false");
}

// Case and surrounding blanks do not matter: " True " sets the block. A word that is neither
// "true" nor "false" changes nothing, rather than counting as false.
void GameMain::LockScreen(const std::string& isLock) {
  const std::string word = Text::lower(Text::trim(isLock));
  if (word == "true" || word == "false") MenuMgr::Instance().SetNetBlock(word == "true");
}

// Read in the same way as the word for `LockScreen`, so anything but "pause" or "resume" leaves
// the music as it is.
void GameMain::ControlMusic(const std::string& isPause) {
  const std::string word = Text::lower(Text::trim(isPause));
  if (word == "pause") SoundMgr::instance().pause();
  if (word == "resume") SoundMgr::instance().resume();
}

void GameMain::OnBackButtonClicked(const std::string&) {
  Global::Log("menu OnBackButtonClicked.");
  MenuMgr::Instance().UpdateAndroidBackKey();
}

}  // namespace vellgard
