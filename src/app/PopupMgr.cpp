/*
 * Sorts server answers into notices that lock the game and notices that can wait. A ban or forced
 * update clears the queue and goes straight to show, and maintenance gets a menu pane. An optional
 * update or a broadcast joins popupStack, from which update takes the oldest once curWindowInfor
 * is empty. Init must fill windowHash first, since notices are checked against it and opened
 * through it.
 */
#include "app/PopupMgr.h"

#include "Views/Common/VistaMenuPaneName.h"
#include "app/NoticeWindows.h"
#include "core/Text.h"
#include "engine/device/Preferences.h"
#include "net/http/LoomNet.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

constexpr char REQUEST_MESSAGE_ID[] = "requestMessageId";
// Seconds that openWindow waits for canPopWindow before it gives the notice up.
constexpr double MAX_WAIT_OPEN_WINDOW = 100;

// Priority does not order the queue, which is first in, first out; Locking marks a window that
// later answers must not replace.
enum Priority { Locking = 1, Ordinary = 2 };
enum UpdateState { UPDATE_STATE_IGNORE, UPDATE_STATE_MAY, UPDATE_STATE_FORCE };

Hash updateNotice(const char* type, const Hash& answer) {
  return {{"type", type}, {"url", answer["url"].toText()}, {"version", answer["version"].toText()}};
}

void showMaintenance(const Hash& answer) {
  // The news may come in the first scene, which has no menus of its own.
  if (!MenuMgr::exists()) MenuMgr::Instance().InitMainMenu();
  MenuMgr::Instance().SetIsHiding(false);
  MenuMgr::Instance().PushVistaMenuPane(Views::Common::VistaMenuPaneName::MaintenancePop, answer);
}

/// A key that the server sent as null is no notice.
bool carries(const Hash& answer, const char* key) { return answer[key].hasValue() || answer[key].size() > 0; }

}  // namespace

VG_DESCRIBE(PopupMgr) {}

void PopupMgr::Init() {
  localMessageID = int(Text::parseInteger(engine::preferences::getString(REQUEST_MESSAGE_ID)).value_or(0));
  windowHash = {{BAN_USER, std::make_shared<BanUser>()},
                {MAINTENCE, std::make_shared<Maintenance>()},
                {HARD_UPDATE, std::make_shared<HardUpdate>()},
                {NORMAL_UPDATE, std::make_shared<NormalUpdate>()},
                {MESSAGE, std::make_shared<PopupMessage>()}};
}

bool PopupMgr::checkPointOfSeed(const std::string&, const Hash& answer) {
  if (!answer || (curWindowInfor && curWindowInfor->priority == Locking)) return false;
  if (carries(answer, "banned")) {
    dropNotices();
    // The result is dereferenced unchecked because Init registers BAN_USER, and parsing finds each
    // registered type.
    show(*parseDataFromServer({{"type", BAN_USER}, {"endtime", answer["banned"].toText()}}));
    return true;
  }
  if (carries(answer, MAINTENCE)) {
    dropNotices();
    // This path leaves curWindowInfor unset, so it is the locked flag that keeps repeated answers
    // from pushing a second pane.
    if (!std::exchange(locked, true)) showMaintenance(answer);
    return true;
  }

  const int update = answer["upgrade_flag"].toInt();
  if (update == UPDATE_STATE_FORCE) {
    dropNotices();
    show(*parseDataFromServer(updateNotice(HARD_UPDATE, answer)));
    return true;
  }
  // The server repeats the offer in answer after answer; the player hears it once.
  if (update == UPDATE_STATE_MAY && !std::exchange(offeredUpdate, true)) enqueue(updateNotice(NORMAL_UPDATE, answer));
  if (const int broadcast = answer["broadcast"].toInt(); broadcast != 0 && broadcast != localMessageID)
    fetchBroadcast();
  return false;
}

void PopupMgr::fetchBroadcast() {
  LoomNet::reqPopupMessage({}, guard([this](const Hash& answer) {
                             const int id = answer["messageId"].toInt();
                             const Hash message = answer["message"].child(std::to_string(id));
                             // The exchange comes last, so a failed or empty answer leaves the
                             // stored id alone and a later one can fetch again. If two replies
                             // both bring id 7, the second finds 7 already there and stops.
                             if (!answer["ok"].toBool() || !message || std::exchange(localMessageID, id) == id) return;
                             engine::preferences::setString(REQUEST_MESSAGE_ID, std::to_string(id));
                             enqueue(message);
                           }));
}

std::optional<PopupInfor> PopupMgr::parseDataFromServer(const Hash& data) {
  const std::string type = data["type"].toText();
  if (!windowHash.contains(type)) return std::nullopt;
  const bool locks = type != NORMAL_UPDATE && type != MESSAGE;
  // Parsing a locking notice locks the screen at once, before its window opens.
  locked = locked || locks;
  return PopupInfor{.type = type,
                    .priority = locks ? Locking : Ordinary,
                    .id = data["messageId"].toInt(),
                    .message = data["message"].toText(),
                    .URL = data["url"].toText(),
                    .version = data["version"].toText(),
                    .endTime = data["endtime"].toLong()};
}

void PopupMgr::enqueue(const Hash& data) {
  if (auto notice = parseDataFromServer(data)) popupStack.push_back(std::move(*notice));
}

void PopupMgr::dropNotices() {
  // A locking window must not be held back, so opening is allowed from here on, until
  // SetCanPopWindow forbids it.
  canPopWindow = true;
  popupStack.clear();
  // Ends an openWindow that is still waiting, which could otherwise open a dropped notice.
  stopAllTasks();
  forceCloseCurWindow();
}

void PopupMgr::update() {
  if (popupStack.empty() || curWindowInfor) return;
  const PopupInfor next = std::move(popupStack.front());
  popupStack.pop_front();
  show(next);
}

void PopupMgr::show(const PopupInfor& notice) {
  // Set before the task starts, so a notice that still waits already keeps update from opening
  // another.
  curWindowInfor = notice;
  startTask(openWindow(notice));
}

// The notice is taken by value because the coroutine can outlive the caller's local copy in
// update.
Task PopupMgr::openWindow(PopupInfor notice) {
  const double givesUpAt = engine::clock::time() + MAX_WAIT_OPEN_WINDOW;
  co_await engine::until([&] { return canPopWindow || engine::clock::time() >= givesUpAt; });
  if (canPopWindow)
    windowHash.at(notice.type)->openWindow(makeShared<PopupInfor>(notice));
  else
    clearCurPopInfor();
}

void PopupMgr::forceCloseCurWindow() {
  // The slot is emptied before closeWindow runs, so code called from there finds no current
  // notice.
  if (const auto notice = std::exchange(curWindowInfor, std::nullopt)) windowHash.at(notice->type)->closeWindow();
}

}  // namespace vellgard
