/*
 * Decides from the end of a request's URL how that request is treated: which menus it shows, what
 * it waits for, and whether its payload and answer are encrypted. The predicates are independent
 * lookups in the tables, so one endpoint may stand in several of them. A name found in no table
 * gets the full treatment: connecting menu, error dialog, the need for GameMain, encryption and a
 * parsed answer. A new endpoint therefore needs an entry just where it departs from that.
 */
#include "net/http/Endpoints.h"

#include <algorithm>
#include <span>

#include "core/ServiceLocator.h"
#include "core/Text.h"
#include "net/http/LoomNet.h"
#include "tutorial/first_time/FTEMgr.h"

namespace vellgard::endpoints {
namespace {

// Both old names lead to the same endpoint. The tables can differ between old and new name:
// getEmail.php is in noConnectMenuPHP and blockUser.php is not, so it matters whether a lookup
// comes before or after the rewrite.
constexpr std::pair<std::string_view, std::string_view> UrlTransfers[] = {
    {"sendeEmail.php", "getEmail.php"},
    {"blockUser.php", "getEmail.php"},
};

// fte.php is left out because needConnectMenu decides it by the state of the tutorial; fteT.php is
// a different name and is listed.
constexpr std::string_view noConnectMenuPHP[] = {"getServerTime.php",
                                                 "warmStartTracking.php",
                                                 "signup.php",
                                                 "getSeed.php",
                                                 "sendChat.php",
                                                 "successLoginTracking.php",
                                                 "datameerTracking.php",
                                                 "getChat.php",
                                                 "privatechat.php",
                                                 "updateSeed.php",
                                                 "clientErrLogs.php",
                                                 "paymentError.php",
                                                 "tracking.php",
                                                 "preLoading.php",
                                                 "knightGearSave.php",
                                                 "knightGears.php",
                                                 "upgrade.php",
                                                 "gdsVersion.php",
                                                 "broadcast.php",
                                                 "payments.php",
                                                 "getUserIgnore.php",
                                                 "pushNotification.php",
                                                 "getMysteryChestList.php",
                                                 "signUpCalendar.php",
                                                 "updateMineTiles.php",
                                                 "getReport.php",
                                                 "getEmail.php",
                                                 "getPlayerStatus.php",
                                                 "getGCLeaderboard.php",
                                                 "wheelGameRoll.php",
                                                 "gear2Upgrade.php",
                                                 "gearJewel.php",
                                                 "testReadMapTile.php",
                                                 "getMapByte.php",
                                                 "perfstat.php",
                                                 "fteT.php"};

// Kept apart from the list above because the two differ: sendChat.php goes without the connecting
// menu but may show the error dialog, while listReports.php does the reverse.
constexpr std::string_view noNetErrorMenuPHP[] = {"warmStartTracking.php", "successLoginTracking.php",
                                                  "datameerTracking.php",  "getChat.php",
                                                  "privatechat.php",       "updateSeed.php",
                                                  "listReports.php",       "clientErrLogs.php",
                                                  "paymentError.php",      "tracking.php",
                                                  "preLoading.php",        "fte.php",
                                                  "broadcast.php",         "pushNotification.php",
                                                  "getUserIgnore.php",     "getReport.php",
                                                  "getEmail.php",          "getPlayerStatus.php",
                                                  "getGCLeaderboard.php",  "perfstat.php"};

/// The game-service check among them is asked before the race check, when the phone keeps no account.
constexpr std::string_view beforeGameMainPHP[] = {"getPlayerStatus.php", "getServerTime.php", "gameCenterCheck.php"};

/// The game-service check among them is asked before the start, which no tutorial stands in for.
constexpr std::string_view noFTELocalServerPHP[] = {"signup.php",
                                                    "getSeed.php",
                                                    "getChat.php",
                                                    "privatechat.php",
                                                    "alliancewall.php",
                                                    "getServerTime.php",
                                                    "warmStartTracking.php",
                                                    "successLoginTracking.php",
                                                    "datameerTracking.php",
                                                    "torvaneId.php",
                                                    "tracking.php",
                                                    "preLoading.php",
                                                    "fte.php",
                                                    "fteT.php",
                                                    "gdsVersion.php",
                                                    "clientErrLogs.php",
                                                    "paymentError.php",
                                                    "upgrade.php",
                                                    "getMysteryChestList.php",
                                                    "signUpCalendar.php",
                                                    "broadcast.php",
                                                    "getMapByte.php",
                                                    "gameCenterCheck.php"};

// The match respects case, so tracking.php here does not cover warmStartTracking.php or
// successLoginTracking.php, whose endings have a capital T.
constexpr std::string_view WontParseServerPHP[] = {"tracking.php", "clientErrLogs.php", "paymentError.php"};

constexpr std::string_view nonFatalPHP[] = {"getChat.php", "sendChat.php", "alliancewall.php", "eventcenter.php"};

// Read by needEncrypt, in the negative: an endpoint listed here gets false from it.
constexpr std::string_view unsignedPHP[] = {"payments.php",        "upgrade.php", "preLoading.php", "getServerTime.php",
                                            "getPlayerStatus.php", "gds.php",     "getMapByte.php"};

// Concerns the payload alone and is separate from the table above: getChat.php is listed here but
// not there, so needEncrypt and NoEncryptionData are both true for it.
constexpr std::string_view plainPayloadPHP[] = {
    "sendChat.php", "warmStartTracking.php", "updateSeed.php", "fetchMapTiles.php", "updateMineTiles.php",
    "getChat.php",  "getReport.php",         "help.php",       "march.php"};

// Concerns the answer alone. fetchMapTiles.php is absent because UnneedDecryption settles it by a
// flag; adding it here would make that flag count for nothing.
constexpr std::string_view plainAnswerPHP[] = {
    "getServerTime.php",   "getPlayerStatus.php",  "torvaneId.php", "upgrade.php",           "clientErrLogs.php",
    "paymentError.php",    "getChat.php",          "zorvikid.php",  "myServers.php",         "payments.php",
    "showShop.php",        "gameCenterCheck.php",  "gds.php",       "preLoading.php",        "successLoginTracking.php",
    "knightGearSave.php",  "pushNotification.php", "sendChat.php",  "warmStartTracking.php", "updateSeed.php",
    "updateMineTiles.php", "getReport.php",        "help.php",      "blockUser.php",         "march.php"};

// Compares endings, so the host and path before the name do not matter, but a query string after
// it prevents a match. A short entry also catches longer names that end in it, as help.php would
// catch myhelp.php.
bool isItemEndInArray(std::string_view url, std::span<const std::string_view> names) {
  return std::any_of(names.begin(), names.end(), [url](std::string_view name) { return url.ends_with(name); });
}

}  // namespace

// The ending selects the pair, and the first match returns at once, so a rewritten URL is not
// checked again. A URL ending in blockUser.php comes back ending in getEmail.php; others come back
// unchanged.
std::string rewrite(std::string url) {
  for (const auto& [from, to] : UrlTransfers)
    if (url.ends_with(from)) return Text::replaceAll(url, from, to);
  return url;
}

bool needConnectMenu(std::string_view url) {
  if (isItemEndInArray(url, noConnectMenuPHP)) return false;
  if (!url.ends_with("fte.php")) return true;
  // Tutorial steps are sent without the connecting menu while the tutorial runs. Once it is
  // finished, or when there is no tutorial manager, fte.php is treated like an unlisted name.
  FTEMgr* tutorial = ServiceLocator::GetFteMgr();
  return !tutorial || tutorial->isFinished();
}

bool needShowNetErrorDlg(std::string_view url) { return !isItemEndInArray(url, noNetErrorMenuPHP); }

// False marks the requests that can be made before GameMain exists, so an endpoint asked that
// early has to be in the table.
bool needGameMain(std::string_view url) { return !isItemEndInArray(url, beforeGameMainPHP); }

bool bypassesTutorial(std::string_view url) { return isItemEndInArray(url, noFTELocalServerPHP); }

bool answerIsIgnored(std::string_view url) { return isItemEndInArray(url, WontParseServerPHP); }

bool survivesExceptions(std::string_view url) { return isItemEndInArray(url, nonFatalPHP); }

// An unlisted endpoint yields true, so forgetting an entry here leaves encryption on instead of
// off.
bool needEncrypt(std::string_view url) { return !isItemEndInArray(url, unsignedPHP); }

bool NoEncryptionData(std::string_view url) { return isItemEndInArray(url, plainPayloadPHP); }

bool UnneedDecryption(std::string_view url) {
  // The flag is read at each call, so the result for fetchMapTiles.php follows its current value:
  // true while map data is unencrypted, false otherwise.
  return isItemEndInArray(url, plainAnswerPHP) || (url.ends_with("fetchMapTiles.php") && !LoomNet::isMapDataEncrypted);
}

}  // namespace vellgard::endpoints
