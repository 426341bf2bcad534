#include "tools/drive/Driver.h"

#include <regex>

#include "app/Client.h"
#include "core/Global.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/net/TcpConnection.h"
#include "engine/net/WebRequest.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "engine/text/TextLayout.h"
#include "engine/window/App.h"
#include "engine/window/Window.h"
#include "realm/Refusal.h"
#include "tools/drive/RedrawCheck.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

using namespace engine;
using namespace std::chrono_literals;

/// Real time that a server or a socket may take, on a loaded machine under sanitizers: a realm that starts again from
/// its files while every core is busy has been seen to take more than 20 s. A hang still fails, only later.
constexpr auto kPatience = 60s;
/// Game time that every touch is given to show its effect; it also keeps two taps from being a double tap.
constexpr double kShortestSettle = 0.4;
constexpr double kLongestSettle = 5;
constexpr int kQuietFramesToSettle = 2;
/// A wait is played in this many long frames at most, and then ends in ordinary ones.
constexpr int kLongFrames = 120;
constexpr double kOrdinaryTail = 3;
/// However far the clock jumps, the frame reads as no longer than this, or a request would time out as it starts.
constexpr double kLongestStep = 10;
constexpr double kHurriedFrame = 0.3;
constexpr int kHurriedLongFrames = 6;

double frameLength() { return 1.0 / Screen::frameRate(); }

bool anyExtensionBusy() {
  return std::any_of(extensions().begin(), extensions().end(), [](const auto& extension) { return extension->busy(); });
}

int heldRequests() {
  int held = 0;
  for (const auto& extension : extensions()) held += extension->heldRequests();
  return held;
}

std::optional<std::string> faultOf(const std::string& text) {
  static const std::regex kStringKey(R"((^|\s)[A-Za-z]\w\w+\.(?!(com|org|net|php|example)\b)[A-Za-z_]\w+\b(?![.@]\w))");
  static const std::regex kPlaceholder(R"(\{\d\})");
  if (std::regex_search(text, kStringKey)) return fmt::format("raw string key: \"{}\"", text);
  if (std::regex_search(text, kPlaceholder)) return fmt::format("unfilled placeholder: \"{}\"", text);
  return std::nullopt;
}

}  // namespace

struct Driver::State {
  struct Tolerance {
    std::string text;
    bool awaited;
  };

  std::optional<vellgard::Client> client;
  std::optional<Window> window;
  std::optional<RedrawCheck> redraws;
  int listener = 0;
  bool requestsInLastFrame = false;
  std::uint64_t trafficSeen = 0;  ///< As the last frame ended.
  std::unordered_set<std::string> inspectedTexts;
  std::vector<Tolerance> tolerances;
  std::mutex faultsMutex;
  std::vector<std::string> faults;
  bool lenient = false;
};

Driver::Driver(vellgard::ClientOptions options, std::filesystem::path shotFolder)
    : options_(std::move(options)), shotFolder_(std::move(shotFolder)), state_(std::make_unique<State>()) {
  DrawList::keepMarks(true);
  device::setLinkHandler([this](std::string_view url) {
    if (browserless_) return false;
    log::info("link opened: {}", url);
    return true;
  });
  state_->listener = log::listen([this](log::Level level, std::string_view message) {
    if (level == log::Level::Exception)
      report(fmt::format("exception: {}", message));
    else if (level == log::Level::Error || message.starts_with("missing picture"))
      report(std::string(message));
    else
      notice(message);
  });
}

Driver::~Driver() {
  shutDown();
  log::unlisten(state_->listener);
  device::setLinkHandler([](std::string_view) { return false; });
}

void Driver::startEngine() {
  if (state_->client) return;
  if (options_.width > 0) Screen::setSize(options_.width, options_.height);
  vellgard::Global::fitToScreen();
  state_->client.emplace(options_);
}

void Driver::launch() {
  if (launched_) throw Failure("the game is running already; use relaunch to start it again");
  startEngine();
  launched_ = true;
  for (const auto& extension : extensions()) extension->beforeLaunch(*this);
  state_->client->start(options_);
  frame();
}

void Driver::shutDown() {
  state_->client.reset();
  if (!std::exchange(launched_, false)) return;
  for (const auto& extension : extensions()) extension->shutDown();
}

void Driver::awaitRequests() {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (WebRequest::inFlight() > heldRequests()) {
    if (std::chrono::steady_clock::now() > deadline) throw Failure("the server does not answer");
    WebRequest::settle(2ms);
  }
  TcpConnection::settle(kPatience);
  for (const auto& extension : extensions()) extension->awaitDelivery();
}

double Driver::idleFrame() const { return hurried_ ? kHurriedFrame : frameLength(); }

void Driver::frame() { frame(frameLength()); }

void Driver::frame(double seconds) {
  if (!state_->client) throw Failure("nothing is running yet: begin with start, launch or show");
  // What a step asked between frames, as when it sent the game to the background, is answered at the moment it was
  // asked, before the clock moves on: the realm would otherwise read the one time or the other, as its thread is quick.
  awaitRequests();
  clock::advance(seconds);
  for (const auto& extension : extensions()) extension->beforeFrame(*this);
  App::frame(std::min(seconds, kLongestStep));
  awaitRequests();
  // Whether the driver had to wait would tell how quick the realm's threads were, and a frame must not follow them. So
  // would whether a request asked between frames ended there, in a call that asked for the next, or in the wait before
  // this frame: the game reads those answers in this frame, so they count among its requests wherever they ended.
  const std::uint64_t traffic = WebRequest::traffic();
  state_->requestsInLastFrame = traffic != std::exchange(state_->trafficSeen, traffic);
  if (state_->redraws)
    if (auto fault = state_->redraws->check(window().rasteriser(), DrawList::current(), Screen::size(), shotFolder_))
      report(std::move(*fault));
  raiseFaults();
}

void Driver::settle() {
  while (Input::pending()) frame();
  int quietFrames = 0;
  for (double spent = 0; spent < kLongestSettle; spent += idleFrame()) {
    frame(idleFrame());
    quietFrames = state_->requestsInLastFrame || anyExtensionBusy() ? 0 : quietFrames + 1;
    if (hurried_ ? quietFrames > 0 : spent >= kShortestSettle && quietFrames >= kQuietFramesToSettle) return;
  }
}

void Driver::wait(double seconds) {
  const double tail = hurried_ ? kHurriedFrame : kOrdinaryTail;
  const double stride = (seconds - tail) / (hurried_ ? kHurriedLongFrames : kLongFrames);
  constexpr double kRounding = 1e-6;
  for (double left = seconds; left > kRounding;) {
    // An answer is read in a short frame, or its request would seem to have timed out.
    const double room = state_->requestsInLastFrame ? 0 : left - tail;
    const double length = std::min(left, std::max(idleFrame(), std::min(stride, room)));
    frame(length);
    left -= length;
  }
}

bool Driver::runUntil(const std::function<bool()>& done, double seconds) {
  for (double spent = 0; !done(); spent += idleFrame()) {
    if (spent >= seconds) return false;
    // Sockets and worker threads run in real time, which the virtual clock must not leave too far behind.
    std::this_thread::sleep_for(spent < 1 ? 200us : 3ms);
    frame(idleFrame());
  }
  return true;
}

void Driver::waitFor(std::string_view what, const std::function<bool()>& done, double seconds) {
  if (!runUntil(done, seconds)) throw Failure(fmt::format("timed out waiting for {}", what));
}

std::filesystem::path Driver::shoot(const std::string& name) {
  const std::filesystem::path file = shotFolder_ / (name + ".png");
  std::filesystem::create_directories(file.parent_path());
  window().rasteriser().draw(DrawList::current(), Screen::size());
  window().rasteriser().savePng(file);
  return file;
}

void Driver::checkRedraws() {
  if (state_->window) throw Failure("redraws are checked from the first frame on");
  state_->redraws.emplace();
}

Window& Driver::window() {
  if (state_->window) return *state_->window;
  // Where redraws are checked, the frames are drawn as the game's window draws them on a desktop that shows a part
  // of its back buffer: straight into it where they can be, and otherwise into an image.
  const bool asTheGame = state_->redraws.has_value();
  state_->window.emplace(
      Window::Options{.size = asTheGame ? glm::ivec2(Screen::size()) : glm::ivec2(1), .offscreen = true});
  state_->window->rasteriser().allowDrawingOnScreen(asTheGame);
  return *state_->window;
}

void Driver::run(std::string_view line) { run(Step(line)); }

void Driver::run(const Step& step) {
  const auto verb = verbs().find(step.verb());
  if (verb == verbs().end()) throw Failure(fmt::format("unknown verb '{}': see --verbs", step.verb()));
  try {
    verb->second.run(*this, step);
  } catch (const UsageFailure& failure) {
    throw Failure(fmt::format("{}\n  usage: {}", failure.what(), verb->second.usage));
  } catch (const realm::Refusal& refusal) {
    // What the realm turns down, a check of the journey's or a request of the driver's own, fails the step.
    throw Failure(fmt::format("the realm refuses: {}", refusal.what()));
  }
  for (const auto& extension : extensions()) extension->afterStep(*this);
  inspectTexts();
  raiseFaults();
}

void Driver::inspectTexts() {
  for (const DrawList::Command& command : DrawList::current().commands()) {
    const auto* shape = std::get_if<DrawList::TextShape>(&command.shape);
    if (!shape) continue;
    const TextLayout& layout = *shape->layout;
    if (layout.clipped) report(fmt::format("clipped text: \"{}\"", layout.plainText));
    if (!state_->inspectedTexts.insert(layout.plainText).second) continue;
    if (const auto fault = faultOf(layout.plainText)) report(*fault);
  }
}

void Driver::report(std::string fault) {
  const std::lock_guard lock(state_->faultsMutex);
  if (state_->lenient) return;
  if (std::count(state_->faults.begin(), state_->faults.end(), fault) == 0) state_->faults.push_back(std::move(fault));
}

void Driver::setLenient(bool lenient) {
  const std::lock_guard lock(state_->faultsMutex);
  state_->lenient = lenient;
}

bool Driver::notice(std::string_view event) {
  const std::lock_guard lock(state_->faultsMutex);
  bool tolerated = false;
  for (State::Tolerance& tolerance : state_->tolerances) {
    if (event.find(tolerance.text) == event.npos) continue;
    tolerance.awaited = false;
    tolerated = true;
  }
  return tolerated;
}

void Driver::expect(std::string text) {
  const std::lock_guard lock(state_->faultsMutex);
  state_->tolerances.push_back({std::move(text), true});
}

void Driver::allow(std::string text) {
  const std::lock_guard lock(state_->faultsMutex);
  state_->tolerances.push_back({std::move(text), false});
}

void Driver::raiseFaults() {
  std::unique_lock lock(state_->faultsMutex);
  const std::vector<std::string> faults = std::exchange(state_->faults, {});
  lock.unlock();
  std::string message;
  for (const std::string& fault : faults)
    if (!notice(fault)) message += (message.empty() ? "" : "\n  ") + fault;
  if (!message.empty()) throw Failure(message);
}

void Driver::finish() {
  raiseFaults();
  const std::lock_guard lock(state_->faultsMutex);
  for (const State::Tolerance& tolerance : state_->tolerances)
    if (tolerance.awaited) throw Failure(fmt::format("expected \"{}\", which never came", tolerance.text));
}

}  // namespace drive
