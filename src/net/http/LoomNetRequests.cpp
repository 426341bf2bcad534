// A request's way to the server, and the simpler way of a download.
#include "app/GameMain.h"
#include "app/PopupMgr.h"
#include "core/HashObject.h"
#include "core/ServiceLocator.h"
#include "engine/net/WebRequest.h"
#include "engine/runtime/Clock.h"
#include "net/http/Endpoints.h"
#include "net/http/LoomNet.h"
#include "net/http/Road.h"
#include "tutorial/feature/NewFteMgr.h"
#include "tutorial/first_time/FTEMgr.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

// There is one listener at a time: registering another replaces the pair, and an answer to the
// watched request clears it.
std::string netCallBackListenUrl;
LoomNet::NetCallbackListener netCallBackListener;

bool isWatched(const std::string& url) {
  // The check for an empty URL matters, because every string ends with the empty one and all
  // requests would count as watched.
  return netCallBackListener && !netCallBackListenUrl.empty() && url.ends_with(netCallBackListenUrl);
}

void tellListener(bool ok, const Hash& result) {
  // A copy, as the listener may replace itself.
  if (const auto listener = netCallBackListener) listener(ok, result);
}

/// A watched request shows no dialog, so its callback hears its lost answer too, and no screen is left waiting for a
/// retry that is never offered.
void wrapForListener(road::Request& request) {
  // The old callback is moved into the capture before the new one is assigned, so the wrapper does
  // not call itself. The listener hears the answer first, then the caller, and then the
  // registration ends.
  request.okFunc = [okFunc = std::move(request.okFunc)](const Hash& result) {
    tellListener(true, result);
    if (okFunc) okFunc(result);
    LoomNet::UnRegistNetCallbackListener();
  };
  // hearingLostAnswers() has to be the outermost layer, as the request layer recognises it by the
  // type stored in the ErrorFunc. The marks of a callback wrapped inside are no longer seen.
  request.errorFunc = hearingLostAnswers(
      [errorFunc = std::move(request.errorFunc)](const std::string& message, const std::string& code) {
        tellListener(false, {});
        if (errorFunc) errorFunc(message, code);
        LoomNet::UnRegistNetCallbackListener();
      });
}

/// Until the first tutorial is over, it stands in for the server: the tutorial that answers, or null.
FTEMgr* checkUsedFTE(const std::string& url) {
  FTEMgr* tutorial = ServiceLocator::GetFteMgr();
  return tutorial && !tutorial->isFinished() && !endpoints::bypassesTutorial(url) ? tutorial : nullptr;
}

void fte_realRequest(FTEMgr& tutorial, const road::Request& request) {
  const Hash answer = tutorial.doRequest(request.url, request.form);
  // An answer that tests false ends the request without calling either callback.
  if (answer && request.okFunc)
    LoomNet::okFuncWrapper(request.url, request.form, answer, request.okFunc, request.errorFunc);
}

bool answeredBySecondTutorial(const road::Request& request) {
  NewFteMgr* tutorial = ServiceLocator::GetNewFteMgr();
  // CheckNeedFteLocalServer() comes last because it is handed the callbacks. If it returns true
  // the request counts as answered and is not posted.
  return tutorial && NewFteMgr::IsEnterGame && !tutorial->IsAllFteCompleted() &&
         tutorial->CheckNeedFteLocalServer(request.url, request.form, request.okFunc, request.errorFunc);
}

// Gives back one count of the net block when the coroutine ends or is destroyed. It can't be
// copied, as a second owner would release the same count twice.
struct BlockHold {
  bool held;
  explicit BlockHold(bool taken) : held(taken) {}
  BlockHold(const BlockHold&) = delete;
  BlockHold& operator=(const BlockHold&) = delete;
  ~BlockHold() {
    if (held) road::releaseNetBlock();
  }
};

// Takes the request by value, since the coroutine lives on across frames after its caller has
// returned. The order matters: a locked screen drops the request first, then each tutorial may
// answer it, and only what is left is sealed and posted.
engine::Task realRequest(road::Request request) {
  if (PopupMgr::Instance().isLockScreen()) {
    road::tellOfDrop(request);
    co_return;
  }
  if (FTEMgr* tutorial = checkUsedFTE(request.url)) {
    fte_realRequest(*tutorial, request);
    co_return;
  }

  request.pushConnectMenu = endpoints::needConnectMenu(request.url) && !request.forceNoConnectMenu;
  if (request.pushConnectMenu) road::holdNetBlock();
  // A task dropped before its outcome, as when the game restarts, lets go of the block with it.
  BlockHold hold{request.pushConnectMenu};
  // Returning here lets `hold` release the block taken just above.
  if (answeredBySecondTutorial(request)) co_return;

  // A retried form already has its common fields and any envelope. Passing it through
  // conPostData() again would give it new counters, and the server could not tell that it is the
  // same request.
  if (request.retry)
    request.finalForm = request.form;
  else
    request.finalForm = LoomNet::conPostData(request.form, endpoints::needEncrypt(request.url),
                                             endpoints::NoEncryptionData(request.url));

  request.turn = road::nextTurn();
  if (request.retry) request.heardBefore = road::latestMomentHeard();
  // The answer never comes inside the call that asked for it, however quick the server.
  const auto post = engine::WebRequest::post(endpoints::rewrite(request.url), request.finalForm);
  engine::WebRequest::pump();
  // Waits at least one frame, then ends on an answer or on the time-out. The post may therefore be
  // unfinished when handleOutcome() gets it.
  do {
    request.duration += engine::clock::deltaTime();
    co_await engine::nextFrame();
  } while (!post.isDone() && request.duration < LoomNet::TIME_OUT_DURATION);
  // From here the block is no longer this coroutine's to release. Left set, `hold` would take a
  // further count on return, perhaps that of another request still waiting.
  hold.held = false;
  road::handleOutcome(request, post);
}

engine::Task download(std::string url, Form form, DownloadFunc okFunc, ErrorFunc errorFunc) {
  if (PopupMgr::Instance().isLockScreen()) co_return;
  // conPostData() also writes the common fields into `form` itself, so a report below shows them
  // too.
  const auto post = engine::WebRequest::post(url, LoomNet::conPostData(form, endpoints::needEncrypt(url), false));
  // A slow download may take any time, but one that has stalled would keep the loading screen up for ever.
  double silence = 0;
  do {
    // The size is read before the wait and compared after it. Growth from 100 to 150 bytes sets
    // the silence back to zero, while 100 and again 100 adds the frame's time.
    const std::size_t received = post.body().size();
    co_await engine::nextFrame();
    if (post.isDone()) break;
    silence = post.body().size() > received ? 0 : silence + engine::clock::deltaTime();
  } while (silence < LoomNet::TIME_OUT_DURATION);
  // Once the game object is gone, neither callback runs and nothing is reported.
  if (!GameMain::exists()) co_return;

  // The callbacks run inside the try block, so what they throw is reported as an exception, with
  // its dialog, and does not escape into the task.
  try {
    if (const std::string error = post.isDone() ? post.error() : "The download has stalled"; !error.empty()) {
      if (errorFunc) errorFunc(error, "0");
      // An ordinary error, which shows no dialog when there is a server. The empty code is sent as
      // "UNKONWN", whereas the callback hears "0".
      LoomNet::reportErrorToServer(url, form, {}, error, false);
    } else if (okFunc) {
      okFunc(post.body());
    }
  } catch (const std::exception& failure) {
    LoomNet::reportErrorToServer(url, form, LoomNet::CLIENT_EXCEPTION, road::describe(failure), true);
  }
}

}  // namespace

void road::start(Request request) {
  // Must happen before the request is moved into its task, which keeps the callbacks it was given.
  if (isWatched(request.url)) wrapForListener(request);
  run(realRequest(std::move(request)));
}

void road::setNetBlock(bool blocked) {
  if (MenuMgr::exists()) MenuMgr::Instance().SetNetBlock(blocked);
}

namespace {
// How many requests hold the block at this moment. The menu is blocked as long as one of them
// does.
int blockingRequests = 0;
}

void road::holdNetBlock() {
  ++blockingRequests;
  setNetBlock(true);
}

void road::releaseNetBlock() {
  // With two holders the first release leaves 1 and keeps the block; the second reaches 0 and
  // lifts it. A release at 0 lifts it again without making the count negative.
  if (blockingRequests > 0 && --blockingRequests > 0) return;
  setNetBlock(false);
}

void road::tellOfDrop(const Request& request) {
  // On a locked screen only gearJewel.php hears that it was dropped, with an empty message and
  // code "2". Other callers get no callback.
  if (request.errorFunc && request.url == LoomNet::getBaseURL() + "gearJewel.php") request.errorFunc({}, "2");
}

void LoomNet::shortRequest(const std::string& url, Form form, OkFunc okFunc, ErrorFunc errorFunc,
                           bool forceNoConnectMenu) {
  baseRequest(getBaseURL() + url, std::move(form), std::move(okFunc), std::move(errorFunc), forceNoConnectMenu);
}

void LoomNet::baseRequest(const std::string& url, Form form, OkFunc okFunc, ErrorFunc errorFunc,
                          bool forceNoConnectMenu) {
  baseRequest(url, std::move(form), std::move(okFunc), std::move(errorFunc), false, forceNoConnectMenu);
}

// With `retry` set, `form` must be the finished form of the earlier attempt, as it is posted
// unchanged.
void LoomNet::baseRequest(const std::string& url, Form form, OkFunc okFunc, ErrorFunc errorFunc, bool retry,
                          bool forceNoConnectMenu) {
  road::start({.url = url,
               .form = std::move(form),
               .okFunc = std::move(okFunc),
               .errorFunc = std::move(errorFunc),
               .retry = retry,
               .forceNoConnectMenu = forceNoConnectMenu});
}

void LoomNet::shortDownload(const std::string& url, Form form, DownloadFunc okFunc, ErrorFunc errorFunc) {
  baseDownload(getBaseURL() + url, std::move(form), std::move(okFunc), std::move(errorFunc));
}

void LoomNet::baseDownload(const std::string& url, Form form, DownloadFunc okFunc, ErrorFunc errorFunc) {
  road::run(download(url, std::move(form), std::move(okFunc), std::move(errorFunc)));
}

// Compared as the end of the full URL, so the name of an endpoint is enough.
void LoomNet::RegistNetCallbackListener(std::string listenUrl, NetCallbackListener listener) {
  netCallBackListenUrl = std::move(listenUrl);
  netCallBackListener = std::move(listener);
}

void LoomNet::UnRegistNetCallbackListener() { RegistNetCallbackListener({}, {}); }

}  // namespace vellgard
