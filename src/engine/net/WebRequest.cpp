/*
 * Runs HTTP requests side by side without a thread of its own, on one libcurl multi handle that
 * all transfers share. A request joins that handle when it is made, but bytes move only while
 * something calls `pump`, directly or through `isDone`, `postAndForget` or `settle`. `pump` also
 * collects the transfers that ended and lets each record its error and give up its handle. The
 * counters and the multi handle have no lock, so all calls belong on one thread.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <new>
#include <vector>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/device/Library.h"

namespace engine {
namespace {

/// No table or bundle comes near this; a longer answer fails instead of exhausting memory.
constexpr std::size_t kMaxAnswerBytes = 128 << 20;
constexpr long kMaxRedirects = 5;
constexpr long kFirstErrorStatus = 400;

/// libcurl, with the score of libraries that it links, is opened by the first request rather than before the first
/// frame.
struct Curl {
  // A throw here leaves the static in `curl()` unset, so the next request tries to open the
  // library again.
  Curl() {
    if (!library.opened()) throw std::runtime_error(fmt::format("no web requests: {}", library.failure()));
  }

  Library library{"libcurl.so.4"};
  VG_LIBRARY_FUNCTION(library, global_init, curl_global_init);
  VG_LIBRARY_FUNCTION(library, multi_init, curl_multi_init);
  VG_LIBRARY_FUNCTION(library, slist_append, curl_slist_append);
  VG_LIBRARY_FUNCTION(library, multi_cleanup, curl_multi_cleanup);
  VG_LIBRARY_FUNCTION(library, slist_free_all, curl_slist_free_all);
  VG_LIBRARY_FUNCTION(library, global_cleanup, curl_global_cleanup);
  VG_LIBRARY_FUNCTION(library, easy_init, curl_easy_init);
  VG_LIBRARY_FUNCTION(library, easy_setopt, curl_easy_setopt);
  VG_LIBRARY_FUNCTION(library, multi_add_handle, curl_multi_add_handle);
  VG_LIBRARY_FUNCTION(library, easy_getinfo, curl_easy_getinfo);
  VG_LIBRARY_FUNCTION(library, easy_strerror, curl_easy_strerror);
  VG_LIBRARY_FUNCTION(library, multi_remove_handle, curl_multi_remove_handle);
  VG_LIBRARY_FUNCTION(library, easy_cleanup, curl_easy_cleanup);
  VG_LIBRARY_FUNCTION(library, multi_perform, curl_multi_perform);
  VG_LIBRARY_FUNCTION(library, multi_info_read, curl_multi_info_read);
  VG_LIBRARY_FUNCTION(library, multi_poll, curl_multi_poll);
};

const Curl& curl() {
  static const Curl library;
  return library;
}

/// The connections that all transfers share. Transfers keep it alive, whatever the order of static destruction.
struct Session {
  Session() {
    curl().global_init(CURL_GLOBAL_DEFAULT);
    multi = curl().multi_init();
    // Waiting for "100 Continue" would cost every large form a round trip.
    headers = curl().slist_append(nullptr, "Expect:");
  }
  // Runs once the last transfer has let go of the session. Each transfer takes its handle out
  // before that, so the multi handle is empty by now.
  ~Session() {
    curl().multi_cleanup(multi);
    curl().slist_free_all(headers);
    curl().global_cleanup();
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  CURLM* multi = nullptr;
  curl_slist* headers = nullptr;
  int inFlight = 0;
  // Transfers destroyed before they were done.
  int abandoned = 0;
  // Goes up when a transfer starts and again when it ends, so a finished one adds two, and an
  // unchanged value means that none came or went.
  std::uint64_t traffic = 0;
};

const std::shared_ptr<Session>& sharedSession() {
  static const auto session = std::make_shared<Session>();
  return session;
}

std::string escapeBlanks(std::string url) {
  for (std::size_t at = url.find(' '); at != url.npos; at = url.find(' ', at)) url.replace(at, 1, "%20");
  return url;
}

}  // namespace

// One request and its answer. libcurl holds its address as private and write data, so it must stay
// where it is: it cannot be copied, and moving a `WebRequest` moves only the pointer to it.
struct WebRequest::Transfer {
  Transfer(const std::string& url, const WebForm* form, const std::vector<std::string>& extraHeaders = {})
      : session(sharedSession()), easy(curl().easy_init()) {
    // `session` is declared before `easy`, so libcurl's global setup has run before this handle is
    // made.
    if (!easy) throw std::bad_alloc();
    curl().easy_setopt(easy, CURLOPT_URL, escapeBlanks(url).c_str());
    curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl().easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl().easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A request's own list replaces the shared one instead of adding to it, so it has to repeat
    // the "Expect:" line.
    if (!extraHeaders.empty()) {
      ownHeaders = curl().slist_append(nullptr, "Expect:");
      for (const std::string& line : extraHeaders) ownHeaders = curl().slist_append(ownHeaders, line.c_str());
    }
    curl().easy_setopt(easy, CURLOPT_HTTPHEADER, ownHeaders ? ownHeaders : session->headers);
    // libcurl silently re-sends a request when a reused connection dies; whether to retry is the caller's decision.
    curl().easy_setopt(easy, CURLOPT_FORBID_REUSE, form ? 1L : 0L);
    curl().easy_setopt(easy, CURLOPT_FRESH_CONNECT, form ? 1L : 0L);
    curl().easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl().easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    // The encoded body is a temporary, so libcurl must copy it. It measures the text up to the
    // first zero byte, which is sound because a zero byte in a field is encoded as "%00".
    if (form) curl().easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, form->body().c_str());
    curl().multi_add_handle(session->multi, easy);
    ++session->inFlight;
    ++session->traffic;
  }

  ~Transfer() {
    if (!done()) ++session->abandoned;
    // libcurl does not copy the header list, so the handle has to go before the list is freed.
    release();
    if (ownHeaders) curl().slist_free_all(ownHeaders);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
    std::string& body = static_cast<Transfer*>(self)->body;
    // Taking fewer bytes than offered makes libcurl end the transfer with a write error, which
    // `finish` then reports.
    if (body.size() + count > kMaxAnswerBytes) return 0;
    body.append(bytes, count);
    return count;
  }

  // A transport failure takes precedence over the HTTP status. The status must be read before
  // `release` destroys the handle; the body stays readable even after an error.
  void finish(CURLcode outcome) {
    long status = 0;
    curl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (outcome != CURLE_OK)
      error = curl().easy_strerror(outcome);
    else if (status >= kFirstErrorStatus)
      error = fmt::format("HTTP status {}", status);
    release();
  }

  void release() {
    // The null handle marks a finished transfer, so the destructor can call this again after
    // `finish` without counting twice.
    if (done()) return;
    curl().multi_remove_handle(session->multi, easy);
    curl().easy_cleanup(std::exchange(easy, nullptr));
    --session->inFlight;
    ++session->traffic;
  }

  bool done() const { return easy == nullptr; }

  std::shared_ptr<Session> session;
  CURL* easy;
  curl_slist* ownHeaders = nullptr;
  std::string body;
  std::string error;
};

WebRequest::WebRequest(std::unique_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}
WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&&) noexcept = default;
WebRequest::~WebRequest() = default;

void WebRequest::openLibrary() { curl(); }

WebRequest WebRequest::get(const std::string& url) { return WebRequest(std::make_unique<Transfer>(url, nullptr)); }

WebRequest WebRequest::get(const std::string& url, const std::vector<std::string>& headers) {
  return WebRequest(std::make_unique<Transfer>(url, nullptr, headers));
}

WebRequest WebRequest::post(const std::string& url, const WebForm& form) {
  return WebRequest(std::make_unique<Transfer>(url, &form));
}

// Destroying a request cancels it, so the list keeps each one until it is done. Finished ones are
// swept out only by the next call, and their errors go unread.
void WebRequest::postAndForget(const std::string& url, const WebForm& form) {
  static std::vector<WebRequest> unread;
  std::erase_if(unread, [](const WebRequest& request) { return request.transfer_->done(); });
  unread.push_back(post(url, form));
  pump();
}

bool WebRequest::isDone() const {
  // Moves every transfer along, not just this one, so polling one request can finish others.
  if (!transfer_->done()) pump();
  return transfer_->done();
}

const std::string& WebRequest::error() const { return transfer_->error; }

const std::string& WebRequest::body() const { return transfer_->body; }

float WebRequest::progress() const {
  // Must come first, as a finished transfer has no handle left to ask.
  if (transfer_->done()) return 1;
  curl_off_t total = 0;
  curl().easy_getinfo(transfer_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  // An unknown length gives 0 until the end; 512 bytes of 2048 give 0.25.
  return total > 0 ? std::min(static_cast<float>(body().size()) / static_cast<float>(total), 1.0f) : 0.0f;
}

void WebRequest::pump() {
  const Session& session = *sharedSession();
  if (session.inFlight == 0) return;
  int remaining = 0;
  curl().multi_perform(session.multi, &remaining);
  while (const CURLMsg* message = curl().multi_info_read(session.multi, &remaining)) {
    void* transfer = nullptr;
    curl().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // The result is passed by value because `finish` removes the handle, and the message does not
    // outlive that.
    if (message->msg == CURLMSG_DONE) static_cast<Transfer*>(transfer)->finish(message->data.result);
  }
}

// Like the two counts below, this creates the session on first use, and so opens libcurl and
// throws if that fails.
int WebRequest::inFlight() { return sharedSession()->inFlight; }

int WebRequest::abandoned() { return sharedSession()->abandoned; }

std::uint64_t WebRequest::traffic() { return sharedSession()->traffic; }

bool WebRequest::settle(std::chrono::milliseconds limit) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + limit;
  for (pump(); inFlight() > 0; pump()) {
    // Rounded up, so that a last 0.4 ms still waits 1 ms instead of counting as expired. With a
    // limit of zero, one pump decides.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    // Sleeps until a socket is ready or the time is up; the loop's `pump` then does the work.
    curl().multi_poll(sharedSession()->multi, nullptr, 0, static_cast<int>(left), nullptr);
  }
  return true;
}

}  // namespace engine
