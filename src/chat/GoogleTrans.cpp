/*
 * Sends a chat line to the web translation service and hands the answer to a callback. Trans
 * starts a coroutine that builds the address from the game's language, waits for the request and
 * has readAnswer join the translated pieces. A failed request and an unreadable body end alike,
 * with ok false, an empty language and the failure phrase.
 */
#include "chat/GoogleTrans.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/CoHelper.h"
#include "core/JSONParse.h"
#include "core/LocaleUtil.h"
#include "engine/device/Preferences.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "net/http/LoomNet.h"

namespace vellgard {
namespace {

constexpr std::string_view kPath = "/translate_a/single?";
// Ends in "q=" because requestUrl appends the encoded text right after it.
constexpr std::string_view kFixedQuery =
    "&dt=t&ie=UTF-8&oe=UTF-8&otf=1&ssel=0&tsel=0&kc=7&dt=at&dt=bd&dt=ex&dt=ld&dt=md&dt=qca&dt=rw&dt=rm&dt=ss&q=";

/// Scheme and host of the game server's address.
std::string serverRoot() {
  const std::string& base = LoomNet::getBaseURL();
  const std::size_t scheme = base.find("://");
  // The search starts past "://", whose own slashes would otherwise be taken for the start of the
  // path. A base without a path is returned whole.
  const std::size_t path = base.find('/', scheme == std::string::npos ? 0 : scheme + 3);
  return path == std::string::npos ? base : base.substr(0, path);
}

}  // namespace

const std::vector<std::string> GoogleTrans::userAgents{
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/96.0.4664.45 "
    "Safari/537.36",
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/96.0.4664.110 "
    "Safari/537.36",
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:94.0) Gecko/20100101 Firefox/94.0",
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:95.0) Gecko/20100101 Firefox/95.0",
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/96.0.4664.93 "
    "Safari/537.36",
    "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/96.0.4664.55 "
    "Safari/537.36",
};

// exists() is asked first, so that instance() is not reached while there is no game.
bool GoogleTrans::isOn() const { return GameMain::exists() && GameMain::instance().CurTranslate(); }

std::pair<std::string, std::string> GoogleTrans::gameLanguage() {
  const int id = engine::preferences::getInt("language", LocaleUtil::defaultID);
  const SysLang* lang = LocaleUtil::Instance().getLang(id);
  const std::string fileName = lang ? lang->fileName : "en";
  // The service has its own codes for the two Chinese files, "zs" and "zt"; other file names serve
  // as codes unchanged. An unknown language id falls back to "en".
  const std::string code = fileName == "zs" ? "zh-CN" : fileName == "zt" ? "zh-TW" : fileName;
  return {fileName, code};
}

std::string GoogleTrans::requestUrl(const std::string& text, const std::string& source, const std::string& target) {
  return (host.empty() ? serverRoot() : host) + std::string(kPath) + "client=gtx&sl=" + engine::urlEncode(source) +
         "&tl=" + engine::urlEncode(target) + std::string(kFixedQuery) + engine::urlEncode(text);
}

std::optional<std::string> GoogleTrans::readAnswer(const std::string& body) {
  try {
    const Hash top = JSONParse::Parse(body);
    if (!top) return std::nullopt;
    std::string translation;
    // The outer "a0" holds the segments and each segment's own "a0" its translated piece; segments
    // without one are skipped. If none has a piece the result is an empty string, which is not the
    // same as the nullopt of an unreadable body.
    for (const Hash& segment : top.child("a0").items())
      if (const Hash part = segment.child("a0"); part && part.hasValue()) translation += part.toText();
    return translation;
  } catch (const std::exception& error) {
    engine::log::info("translation: {}", error.what());
    return std::nullopt;
  }
}

const std::string& GoogleTrans::userAgent() {
  // A browser drawn afresh for each request: the service answers them alike.
  return userAgents[static_cast<std::size_t>(engine::random::range(0, static_cast<int>(userAgents.size())))];
}

void GoogleTrans::Trans(const std::string& text, const Callback& callback) {
  // "auto" goes out as the source language, as the row does not tell in which one its author
  // wrote.
  CoHelper::Instance().StartCo(TranslateTelegramGoogleString(text, callback, "auto"));
}

// The parameters are taken by value because the coroutine goes on after Trans has returned, when
// references to the caller's strings could already be dangling.
engine::Task GoogleTrans::TranslateTelegramGoogleString(std::string text, Callback callback, std::string source) {
  const auto [fileName, target] = gameLanguage();
  const std::string& agent = userAgent();
  auto request = std::make_shared<engine::WebRequest>(engine::WebRequest::get(
      requestUrl(text, source, target), {"User-Agent: " + agent, "Content-Type: application/json"}));
  // The lambda holds its own share of the request, which keeps it alive while it is being polled.
  co_await engine::until([request] { return request->isDone(); });
  const std::string failed = Datas::getArString("opt.translate.failed ");
  // One answer per request: a failure is told once, and is never passed off as a translation.
  if (!request->error().empty()) {
    if (callback) callback(false, "", failed);
    co_return;
  }
  const std::optional<std::string> translation = readAnswer(request->body());
  if (!translation) {
    if (callback) callback(false, "", failed);
    co_return;
  }
  // An empty translation counts as success and gives the original text back, so the row is not
  // left blank. The callback gets the file name, such as "zs", and not the service's "zh-CN".
  if (callback) callback(true, fileName, translation->empty() ? text : *translation);
}

}  // namespace vellgard
