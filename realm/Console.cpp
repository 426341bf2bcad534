/*
 * Records the requests that reach the realm, chooses how each is interfered with, and gives an
 * operator direct access to the service. admit files a request and counts it as being handled; its
 * thread may then block in hold, and answered takes it off the count. One mutex guards the
 * records, plans and counters, while transact, tick and answerFor go to the service without taking
 * it.
 */
#include "realm/Console.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "realm/Form.h"
#include "realm/World.h"
#include "realm/server/Service.h"
#include "realm/server/SocketServer.h"

namespace realm {
namespace {

constexpr std::size_t kRequestsKept = 1000;

std::string urlEncoded(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
      encoded += c;
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 15];
    }
  }
  return encoded;
}

}  // namespace

// std::includes needs both ranges sorted, as maps are. A pattern without fields matches any
// request to its endpoint, and the body is not compared.
bool Request::matches(const Request& pattern) const {
  return endpoint == pattern.endpoint &&
         std::includes(fields.begin(), fields.end(), pattern.fields.begin(), pattern.fields.end());
}

std::vector<Request> Console::takeRequests() {
  const std::lock_guard lock(mutex_);
  const auto taken = std::exchange(requests_, {});
  return {taken.begin(), taken.end()};
}

void Console::interfere(Request pattern, Interference interference) {
  const std::lock_guard lock(mutex_);
  plans_.emplace_back(std::move(pattern), std::move(interference));
}

std::vector<std::pair<Request, Interference>> Console::takePlans() {
  const std::lock_guard lock(mutex_);
  return std::exchange(plans_, {});
}

int Console::held() {
  const std::lock_guard lock(mutex_);
  return held_;
}

// Both answered and hold wake this wait. With three requests admitted and one held, it lasts until
// only one is left unanswered; releaseHeld makes held requests count as at work again.
bool Console::awaitHandled(std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(mutex_);
  // Every hold happens while its request is being handled, so the ones beyond the held are at work.
  return handled_.wait_until(lock, deadline, [&] { return handling_ <= held_; });
}

Console::Held Console::heldBytes() {
  Held held{service_.contentBytes(), service_.documentBytes(), sockets_.heldBytes()};
  const std::lock_guard lock(mutex_);
  held.records += requests_.size() * sizeof(Request);
  for (const Request& request : requests_) {
    held.records += footprint(request.endpoint) + footprint(request.body);
    for (const auto& [field, value] : request.fields)
      held.records += 32 + 2 * sizeof(std::string) + footprint(field) + footprint(value);
  }
  return held;
}

void Console::transact(const std::function<void(World&)>& work) { service_.transact(work); }

void Console::tick() { service_.tick(); }

std::string Console::answerFor(const std::string& rulerName, const std::string& endpoint,
                               const std::map<std::string, std::string, std::less<>>& fields) {
  // The ruler's other device, which the realm files beside the one that he signed up with.
  constexpr std::string_view kOther = "-elsewhere";
  std::string device;
  service_.transact([&](World& world) {
    int ruler = 0;
    // Keys that already end in the suffix are passed over, or a second call could build a key that
    // carries it twice. The new entry is added after the loop, so the object does not change while
    // it is iterated.
    for (const auto& [key, id] : world.shared("accounts").items())
      if (key.find("@w") == std::string::npos && !key.ends_with(kOther) &&
          world.player(id.get<int>()).name() == rulerName) {
        device = key + std::string(kOther);
        ruler = id.get<int>();
      }
    if (!device.empty()) world.shared("accounts")[device] = ruler;
  });
  if (device.empty()) throw std::invalid_argument("no device of the realm's first world plays " + rulerName);
  std::string body = "mobileid=" + urlEncoded(device);
  for (const auto& [field, value] : fields) body += '&' + urlEncoded(field) + '=' + urlEncoded(value);
  return service_.plainAnswer(endpoint, Form(body));
}

Interference Console::admit(Request request) {
  const std::lock_guard lock(mutex_);
  // The earliest matching plan wins, and it is sought before the request is moved into the record.
  const auto plan = std::find_if(plans_.begin(), plans_.end(), [&](const auto& p) { return request.matches(p.first); });
  requests_.push_back(std::move(request));
  if (requests_.size() > kRequestsKept) requests_.pop_front();
  Interference interference;
  if (plan != plans_.end() && plan->second.always) {
    interference = plan->second;
  } else if (plan != plans_.end()) {
    interference = std::move(plan->second);
    plans_.erase(plan);
  } else if (mischief_) {
    // This runs with mutex_ locked, so a mischief must not call the console's locking methods, or
    // it would deadlock.
    interference = mischief_(requests_.back());
  }
  ++handling_;
  return interference;
}

void Console::answered() {
  const std::lock_guard lock(mutex_);
  --handling_;
  handled_.notify_all();
}

void Console::setMischief(Mischief mischief) {
  const std::lock_guard lock(mutex_);
  mischief_ = std::move(mischief);
}

void Console::hold() {
  std::unique_lock lock(mutex_);
  if (closed_) return;
  ++held_;
  handled_.notify_all();
  // A thread that finds releases_ at 4 leaves once it is 5, even if a newcomer has raised held_
  // again before it wakes.
  releasing_.wait(lock, [&, before = releases_] { return releases_ != before; });
}

void Console::releaseHeld() {
  const std::lock_guard lock(mutex_);
  ++releases_;
  held_ = 0;
  releasing_.notify_all();
}

// closed_ is set before the release, so a thread entering hold either sees it or is already
// waiting and gets woken. The lock is dropped first because releaseHeld takes the same mutex.
void Console::close() {
  std::unique_lock lock(mutex_);
  closed_ = true;
  lock.unlock();
  releaseHeld();
}

}  // namespace realm
