// What the outcome of a request means, and who hears of it.
#include <limits>

#include "account/bridge/NativeCaller.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/PopupMgr.h"
#include "app/UpdateSeed.h"
#include "core/BuildSetting.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "core/ServiceLocator.h"
#include "core/Text.h"
#include "engine/device/Device.h"
#include "engine/net/WebRequest.h"
#include "net/http/Endpoints.h"
#include "net/http/Envelope.h"
#include "net/http/LoomNet.h"
#include "net/http/Redaction.h"
#include "net/http/Road.h"
#include "purchases/AmazonPayment.h"
#include "tutorial/first_time/FTEMgr.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

constexpr std::string_view kFatalCode = "1";
constexpr std::string_view kShortageCode = "4";
constexpr int kFirstAccountCode = 1600;
constexpr int kLastAccountCode = 1617;
constexpr int kLoginRequiredCode = 1619;

std::int64_t answering = 0;
double latestHeard = 0;
std::uint64_t posts = 0, answeringTurn = 0;

/// The realm's time of an answer, to the fraction of a second that it gives; 0 where it tells none.
double preciseMomentOf(const Hash& result) {
  const double seconds = Global::parseTime(result["resmicrotime"]);
  return seconds > 0 && seconds < double(std::numeric_limits<std::int64_t>::max()) ? seconds : 0;
}

/// The realm's time of an answer in whole seconds, 0 where it tells none.
std::int64_t momentOf(const Hash& result) { return std::int64_t(preciseMomentOf(result)); }

/// Keeps the realm's time of an answer while its callbacks run; answers can be read within each other's callbacks.
class ReadingAnswer {
 public:
  explicit ReadingAnswer(const Hash& result) : before(std::exchange(answering, momentOf(result))) {}
  ~ReadingAnswer() { answering = before; }
  ReadingAnswer(const ReadingAnswer&) = delete;
  ReadingAnswer& operator=(const ReadingAnswer&) = delete;

 private:
  std::int64_t before;
};

/// Keeps the place of the request whose answer is read, while its callbacks run.
class ReadingTurn {
 public:
  explicit ReadingTurn(std::uint64_t turn) : before(std::exchange(answeringTurn, turn)) {}
  ~ReadingTurn() { answeringTurn = before; }
  ReadingTurn(const ReadingTurn&) = delete;
  ReadingTurn& operator=(const ReadingTurn&) = delete;

 private:
  std::uint64_t before;
};

/// An answer as far as it has been read; an exception report quotes whatever there is.
struct Answer {
  std::string text;
  Hash result;
};

bool isPayment(std::string_view url) { return url.ends_with("payments.php"); }

bool isOk(const Hash& result) { return !result.has("ok") || _Global::GetBoolean(result["ok"]); }

/// Whether the caller hears a lost answer itself: it said so, or the endpoint shows no retry dialog that could stand
/// in for it, and the caller would wait for ever.
bool tellLostAnswer(const road::Request& request) {
  return hearsLostAnswers(request.errorFunc) || (request.errorFunc && !endpoints::needShowNetErrorDlg(request.url));
}

bool arrived(const road::Request& request, const engine::WebRequest& post) {
  return request.duration <= LoomNet::TIME_OUT_DURATION && post.isDone() && post.error().empty();
}

/// What a report says of a request that has no answer: the error, or that it ran out of time.
std::string transportFailure(const road::Request& request, const std::string& error) {
  const bool timedOut = error.empty() && request.duration >= LoomNet::TIME_OUT_DURATION;
  return timedOut ? fmt::format("NET_TIMEOUT (Limit:{}s)", LoomNet::TIME_OUT_DURATION) : error;
}

bool asksForLogin(std::string_view url, std::string_view code) {
  const auto number = Text::parseInteger(code);
  if (!number || url.ends_with("torvaneId.php")) return false;
  return *number == kLoginRequiredCode ||
         (Datas::getTorvaneId() >= 1 && *number >= kFirstAccountCode && *number <= kLastAccountCode);
}

std::string feedbackOf(const Hash& result) {
  if (result.has("feedback")) return result["feedback"].toText();
  return result.has("timeLeft") ? Global::timeFormatStrShort(result["timeLeft"].toLong()) : "";
}

/// Where there is no store, every product that the server offers counts as being on sale.
std::string testProducts(const Hash& result) {
  const Hash products = Hash::make();
  for (const Hash& package : result.at("packageData.packages").items())
    products.push(Hash{{"itunes_productid", package.child("itunes_productid").toText()},
                       {"price", package.child("price").toText()}});
  return Hash{{"Products", products}}.toJson();
}

void handProductsToStore(const Answer& answer) {
  if (LoomNet::platformId() == LoomNet::AMAZON_PLATFORM_ID || BuildSetting::ANDROID_PUBLISH_VERSION == "Amazon") {
    AmazonPayment::getInstance().SetProductPackages(answer.text);
  } else if (engine::device::isMobile()) {
    if (engine::device::isIOS()) Global::Log("IOS.SetProductPackages2:" + withoutSecrets(answer.text));
    NativeCaller::getInstance().SetProductPackages(answer.text);
  } else {
    NativeCaller::getInstance().SetProductPackages(answer.text);
    GameMain::instance().valideProducts(testProducts(answer.result));
  }
}

void readAnswer(const road::Request& request, Answer& answer) {
  const bool plain = endpoints::UnneedDecryption(request.url);
  if (!plain && !answer.text.empty()) answer.text = Envelope::current().DESDeCode(answer.text);
  if (BuildSetting::INTERNAL_VERSION != 0)
    Global::Log(fmt::format("{} answered {} (plain: {}, isMapDataEncrypted: {})", request.url,
                            withoutSecrets(answer.text), plain, LoomNet::isMapDataEncrypted));
  answer.result = JSONParse::Parse(answer.text);
}

/// The place among the game's posts at which the realm made the answer. A retry posts the bytes of an earlier post once
/// more, and the realm, had it taken that one, answers as it answered it then: an answer made before one that the
/// game had read when it retried is that answer, which knows nothing of what the posts in between did.
std::uint64_t turnOfAnswer(const road::Request& request, const Hash& result) {
  const double moment = preciseMomentOf(result);
  return request.repeats > 0 && moment > 0 && moment < request.heardBefore ? request.repeats : request.turn;
}

void handleAnswer(const road::Request& request, const Answer& answer) {
  if (PopupMgr::Instance().checkPointOfSeed(request.url, answer.result) && endpoints::needGameMain(request.url)) {
    road::tellOfDrop(request);
    return;
  }
  if (isPayment(request.url)) handProductsToStore(answer);
  const ReadingTurn reading(turnOfAnswer(request, answer.result));
  latestHeard = std::max(latestHeard, preciseMomentOf(answer.result));
  if (request.okFunc)
    LoomNet::okFuncWrapper(request.url, request.form, answer.result, request.okFunc, request.errorFunc);
}

/// The commit of the first tutorial's end, while its last words wait on it: the tutorial offers a retry, then a
/// restart, for every failure of it, and nothing else would take the player on.
bool isTutorialCommit(const road::Request& request) {
  const FTEMgr* tutorial = FTEMgr::isFTERuning() ? ServiceLocator::GetFteMgr() : nullptr;
  return tutorial && tutorial->isFinished() && tellLostAnswer(request) && request.url.ends_with("fte.php");
}

/// While the first tutorial runs it steers the screens itself, and a failure of any request but its commit goes no
/// further than a report, as a lost answer then does: a reload would close the screens that the tutorial has opened.
bool isQuietUnderTutorial(const road::Request& request) { return FTEMgr::isFTERuning() && !isTutorialCommit(request); }

void handleTransportFailure(const road::Request& request, const std::string& error) {
  if (isPayment(request.url)) road::setNetBlock(false);
  if (FTEMgr::isFTERuning()) {
    if (isTutorialCommit(request)) request.errorFunc(error, {});
    return;
  }

  if (tellLostAnswer(request))
    request.errorFunc(error, LoomNet::NET_ERROR);
  else  // The retry keeps the callback: the realm may still refuse the request when it comes.
    road::offerRetry(request);
  LoomNet::reportErrorToServer(request.url, request.form, LoomNet::NET_ERROR, transportFailure(request, error), false);
}

void handleException(const road::Request& request, const Answer& answer, const std::string& error) {
  if (request.url.ends_with("updateSeed.php")) UpdateSeed::instance().UpdateSeedExceptionHandle();
  const std::string code =
      answer.result.has("error_code") ? answer.result["error_code"].toText() : LoomNet::CLIENT_EXCEPTION;
  const bool silent = isQuietUnderTutorial(request);
  if (!endpoints::survivesExceptions(request.url) && !isTutorialCommit(request) && !silent) {
    // Each half on its own: the error may quote a text that breaks off inside a secret.
    LoomNet::reportErrorToServer(request.url, request.form, code, error + withoutSecrets(answer.text), true);
    return;
  }
  LoomNet::reportErrorToServer(request.url, request.form, code, error, false);
  if (silent) return;
  // An answer that could not be read is no refusal: the realm may have taken the request. As a lost one, it is offered
  // again to a caller that does not hear it, with the same bytes, which the realm applies once. One that was read, and
  // whose handling failed, would fail again.
  if (tellLostAnswer(request))
    request.errorFunc(error, code);
  else if (!answer.result)
    road::offerRetry(request);
}

/// Tells the request whether the server has taken it, though nobody else looks at the answer.
void settleIgnored(const road::Request& request, const engine::WebRequest& post) {
  const auto refused = [&](const std::string& message, const std::string& code) {
    if (request.onRefused) request.onRefused(message, code);
  };
  if (!arrived(request, post)) return refused(transportFailure(request, post.error()), LoomNet::NET_ERROR);
  Hash result;
  try {
    result = JSONParse::Parse(post.body());
  } catch (const std::exception& failure) {
    return refused(road::describe(failure), LoomNet::CLIENT_EXCEPTION);
  }
  if (!result) return refused({}, LoomNet::NET_ERROR);
  if (!isOk(result))
    return refused(result["msg"].toText(), result.has("error_code") ? result["error_code"].toText() : "UNKNOWN");
  if (request.onAccepted) request.onAccepted();
}

}  // namespace

void road::handleOutcome(const Request& request, const engine::WebRequest& post) {
  if (endpoints::answerIsIgnored(request.url)) return settleIgnored(request, post);
  if (request.pushConnectMenu) releaseNetBlock();
  if (endpoints::needGameMain(request.url) && !GameMain::exists()) return;

  Answer answer{post.body(), {}};
  try {
    // A blank text is no answer, even to a caller that would not have looked at one.
    if (!arrived(request, post) || answer.text.empty()) return handleTransportFailure(request, post.error());
    readAnswer(request, answer);
    if (answer.result)
      handleAnswer(request, answer);
    else if (request.okFunc)  // Nor is a bare value, and the caller would wait for ever.
      handleTransportFailure(request, {});
  } catch (const std::exception& failure) {
    handleException(request, answer, describe(failure));
  }
}

void LoomNet::defaultErrorDlg(const std::string& url, const std::string& code, const std::string& msg,
                              const std::string& feedback) {
  if (code == NET_ERROR) {
    const std::string text = Datas::getArString("Error.Network_error");
    if (endpoints::needShowNetErrorDlg(url) && !text.empty()) ErrorMgr::instance().PushError("", text);
  } else if (code == kFatalCode) {
    reloadDlg(url);
  } else {
    normalErrorDlg(url, code, msg, feedback);
  }
}

std::int64_t LoomNet::answerMoment() { return answering; }

std::uint64_t LoomNet::answerTurn() { return answeringTurn; }

std::uint64_t LoomNet::placeOfChangeHere() { return road::nextTurn(); }

std::uint64_t road::nextTurn() { return ++posts; }

double road::latestMomentHeard() { return latestHeard; }

void road::forgetMomentsHeard() { latestHeard = 0; }

void LoomNet::okFuncWrapper(const std::string& url, const Form& form, const Hash& result, const OkFunc& okFunc,
                            const ErrorFunc& errorFunc) {
  if (!result) return;
  const ReadingAnswer reading(result);
  GameMain::catchUpWith(answering);
  if (isOk(result)) {
    if (okFunc) okFunc(result);
    return;
  }

  if (isPayment(url)) road::setNetBlock(false);
  const std::string msg = result["msg"].toText();
  const std::string code = result.has("error_code") ? result["error_code"].toText() : "UNKNOWN";
  const bool login = asksForLogin(url, code);
  if (login)
    MenuMgr::Instance().PushMenu("LoginMenu", {}, "trans_pop");
  else if (!errorFunc || wantsRefusalDialog(errorFunc) || code == kFatalCode)  // The realm wants the game reloaded.
    defaultErrorDlg(url, code, msg, feedbackOf(result));

  // The player had less than the client believed, so the server sends what there really is.
  if (code == kShortageCode) {
    if (result.has("updateSeed")) UpdateSeed::instance().update_seed(result["updateSeed"]);
    if (result.has("items")) UpdateSeed::instance().update_items(result["items"]);
  }
  reportErrorToServer(url, form, code, msg, false);
  // Last, so that a caller putting itself back reads the corrected counts. A screen that waits puts itself back even
  // under the login menu, which it would otherwise leave covered; a caller that deals with every failure itself, as
  // the start-up does with its own retry, leaves a login code to the menu.
  if (errorFunc && !(login && hearsLostAnswers(errorFunc))) errorFunc(msg, code);
}

}  // namespace vellgard
