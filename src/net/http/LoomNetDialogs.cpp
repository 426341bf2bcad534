// The dialogs that tell the player of a failed request, and their texts.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/BuildSetting.h"
#include "core/Global.h"
#include "core/Text.h"
#include "engine/runtime/Log.h"
#include "net/http/Endpoints.h"
#include "net/http/LoomNet.h"
#include "net/http/Road.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

/// Far beyond any real time, and small enough for safe arithmetic.
constexpr std::int64_t kLatestTime = std::int64_t{1} << 40;

/// The text of `key` with "%1$s", "%2$s", ... filled in.
std::string fillNumbered(std::string_view key, std::initializer_list<std::string> values) {
  std::string text = Datas::getArString(key);
  for (int number = 1; const std::string& value : values)
    text = Text::replaceAll(text, fmt::format("%{}$s", number++), value);
  return text;
}

std::string fillBraces(std::string_view key, std::string_view value) {
  return Datas::getArString(key, {std::string(value)});
}

/// `feedback` is "kind-id-amount".
std::string shortageText(const std::string& feedback) {
  const std::vector<std::string> parts = Text::split(feedback, '-');
  if (parts.size() < 3) return Datas::getArString("Error.err_4z");
  const std::string& kind = parts[0];
  const std::string& amount = parts[2];
  const auto name = [&](const char* keyPrefix) { return Datas::getArString(keyPrefix + parts[1]); };
  if (kind == "5")
    return fillNumbered("Error.err_4", {Datas::getArString("Common.Resources"), amount, name("ResourceName.a")});
  if (kind == "3")
    return fillNumbered("Error.err_4", {Datas::getArString("Common.Troops"), amount, name("unitName.u")});
  if (kind == "1") return fillNumbered("Error.err_4b", {name("buildingName.b"), amount});
  if (kind == "8") return fillNumbered("Error.err_4c", {name("itemName.i"), amount});
  return Datas::getArString("Error.err_4z");
}

std::int64_t toTime(const engine::Value& seconds) {
  return std::clamp<std::int64_t>(Global::INT64(seconds), 0, kLatestTime);
}

std::string textWithFeedback(const std::string& code, const std::string& key, const std::string& feedback) {
  if (code == "4") return shortageText(feedback);
  if (code == "7") return fillNumbered(key, {Global::DateTime(toTime(Global::parseTime(feedback)))});
  if (code == "103" || code == "1410") return fillNumbered(key, {feedback});
  if (code == "68" || code == "219" || code == "4002") return fillBraces(key, feedback);
  if (code == "69")  // A cooling time that has run out on this clock is no wait at all, not a negative one.
    return fillBraces("Ladder.AttackCoolingTime", Global::timeFormatStrPlus(toTime(feedback) - GameMain::unixtime()));
  if (code == "220") {
    if (MenuMgr::exists()) MenuMgr::Instance().PopMenu("MarchMenu");
    // The realm names the limit as a number, which a single march reads in the singular.
    if (!feedback.empty() && feedback.size() < 19 &&
        std::ranges::all_of(feedback, [](unsigned char c) { return std::isdigit(c) != 0; }))
      return countPhrase("PersonalBoss.Tips_MarchLimit", std::stoll(feedback));
    return fillBraces("PersonalBoss.Tips_MarchLimit", feedback);
  }
  return Datas::getArString(key);
}

/// A text with gaps that nothing fills gives way to a general one.
std::string textWithoutFeedback(const std::string& code, const std::string& key) {
  const std::string text = Datas::getArString(key);
  if (!Text::contains(text, "%1$s") && !Text::contains(text, "{0}")) return text;
  return Datas::getArString(code == "4" ? "Error.err_4z" : "Error.err_default");
}

std::string errorText(const std::string& code, const std::string& msg, const std::string& feedback) {
  const std::string key = "Error.err_" + code;
  // A lookup gives back the key itself when the table lacks it, and a player must never see "Error.err_1234".
  if (code.empty() || Datas::getArString(key, std::string_view{}).empty()) {
    if (BuildSetting::DEBUG_MODE != 0 && !Text::trim(msg).empty()) return "Add new string to arstrings:" + msg;
    return Datas::getArString("Error.err_default");
  }
  return Text::trim(feedback).empty() ? textWithoutFeedback(code, key) : textWithFeedback(code, key, feedback);
}

void showReloadScreen() {
  // The reload screen returns to the game in play. Until the start has brought the player in there is none, and a
  // broken answer on the way would leave an empty city behind it, so the game starts again instead.
  if (MenuMgr::exists() && GameMain::exists() && GameMain::instance().initOver)
    MenuMgr::Instance().DisplayReloadGame();
  else
    GameMain::restartFromAnywhere();
  road::forgetException();
}

}  // namespace

std::string LoomNet::localError(const std::string& code, const std::string& msg, const std::string& feedback) {
  if (!Datas::IsStringReady()) return {};
  const std::string text = errorText(code, msg, feedback);
  return BuildSetting::DEBUG_MODE != 0 ? "code:" + code + text : text;
}

void LoomNet::normalErrorDlg(const std::string& url, const std::string& code, const std::string& msg,
                             const std::string& feedback) {
  if (!endpoints::needShowNetErrorDlg(url)) return;
  if (const std::string text = localError(code, msg, feedback); !text.empty()) ErrorMgr::instance().PushError("", text);
}

void LoomNet::retryDlg(const std::string& url, const Form& form, const OkFunc& okFunc, const ErrorFunc& errorFunc,
                       bool forceNoConnectMenu) {
  road::offerRetry({.url = url,
                    .form = form,
                    .okFunc = okFunc,
                    .errorFunc = errorFunc,
                    .forceNoConnectMenu = forceNoConnectMenu,
                    .finalForm = form});
}

void road::offerRetry(const Request& request) {
  const std::string text = Datas::getArString("Error.Network_error");
  if (!endpoints::needShowNetErrorDlg(request.url) || text.empty()) return;
  Request again{.url = request.url,
                .form = request.finalForm,
                .okFunc = request.okFunc,
                .errorFunc = request.errorFunc,
                .retry = true,
                .forceNoConnectMenu = request.forceNoConnectMenu,
                .repeats = request.repeats > 0 ? request.repeats : request.turn};
  // A restart while the dialog shows ends the request for good: its callbacks belong to the game that has gone.
  ErrorMgr::instance().PushError("", text, true, Datas::getArString("FTE.Retry"),
                                 [again = std::move(again), kept = LoomNet::session()] {
                                   if (LoomNet::session() == kept) start(again);
                                 });
}

void LoomNet::reloadDlg(const std::string& url, bool restart) {
  if (url.ends_with("clientErrLogs.php")) return;
  engine::log::info("<color=#ff0000>Error:url == </color>{}", url);
  engine::log::info("Error:Something wrong.. ");
  ErrorMgr::instance().PushError("", Datas::getArString("Error.Fatal_Error"), false, "",
                                 restart ? GameMain::restartFromAnywhere : showReloadScreen);
}

}  // namespace vellgard
