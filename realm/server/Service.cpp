/*
 * Applies requests to the realm's stored state, one at a time, and makes their answers. A request
 * goes from answer through handle to act, which brings the realm up to date, runs the endpoint's
 * handler on a snapshot and commits the outcome; handle turns whatever is thrown into an error
 * answer. The entry points that touch state take the mutex, and the helpers beneath them count on
 * it being held. Changes live in a World until commit, so one that is dropped leaves the store as
 * it was.
 */
#include "realm/server/Service.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "realm/News.h"
#include "realm/features/Tables.h"

namespace realm {
namespace {

// The code goes out as a text, not as a number.
Json errorAnswer(const Refusal& refusal) {
  Json answer{{"ok", false}, {"error_code", std::to_string(refusal.code())}, {"msg", refusal.what()}};
  if (!refusal.feedback().empty()) answer["feedback"] = refusal.feedback();
  return answer;
}

/// The requests that begin a session. A new session may count its requests just as an earlier one did.
bool beginsSession(const std::string& endpoint) { return endpoint == "signup.php" || endpoint == "getSeed.php"; }

/// Polls that the client never sends again, such as the map's look at its mines every half minute. Their answers
/// would crowd out those that it may ask for: a retry that a dialog offers for hours meanwhile.
bool isPoll(const std::string& endpoint) {
  return endpoint == "updateSeed.php" || endpoint == "getChat.php" || endpoint == "updateMineTiles.php" ||
         endpoint == "fetchMapTiles.php";
}

}  // namespace

Service::Service(const Options& options)
    : options_(options),
      scenario_(scenarioNamed(options.scenario)),
      content_(options.contentDir, options.keysFile),
      envelope_(content_),
      store_(options.dataDir) {
  for (const Feature* feature : Feature::all()) route(*feature);
  // Takes up the time that act last saved, so that the realm's time does not fall back over a
  // restart.
  time_ = integer(store_.document("shared/clock"));
  World world = snapshot();
  applyTableEdits(world);
}

// Several features may share a path if they differ in the field or value that selects them. The
// same pair twice throws, which stops the service from being constructed.
void Service::route(const Feature& feature) {
  for (const auto& [path, choices] : feature.endpoints) {
    auto& known = endpoints_[path];
    for (const auto& choice : choices) {
      for (const auto& other : known)
        if (other.field == choice.field && other.value == choice.value)
          throw std::logic_error(fmt::format("the feature {} handles {} a second time", feature.name, path));
      // dispatch takes the first choice that fits, so one without a field, which fits every
      // request, has to stay behind those with one.
      known.insert(choice.field.empty() ? known.end() : known.begin(), choice);
    }
  }
  downloads_.insert(feature.downloads.begin(), feature.downloads.end());
  closed_.insert(feature.closed.begin(), feature.closed.end());
}

// Until a sender is set here, commit stores changes but drops their pushes.
void Service::open(const Ports& ports, std::function<void(const Push&)> sendPush) {
  ports_ = ports;
  sendPush_ = std::move(sendPush);
}

void Service::report(const std::string& problem) const {
  if (options_.onProblem) return options_.onProblem(problem);
  fmt::print(stderr, "realm: {}\n", problem);
}

// Moves time_ as well as returning it. With 1000 saved and a clock that says 900, it stays at 1000
// until the clock has passed that.
Time Service::now() {
  // Never backwards, whatever is done to the machine's clock.
  return time_ = std::max<Time>(time_, options_.clock ? options_.clock() : std::time(nullptr));
}

// Stores first and pushes last: if the store throws, no client hears of a change that was not
// kept. The receipt goes in with the documents that its request changed.
void Service::commit(World& world, const std::optional<Store::Receipt>& receipt) {
  store_.commit(world.takeDocuments(), receipt);
  for (const auto& problem : world.problems()) report(problem);
  if (!sendPush_) return;
  for (const auto& push : world.pushes()) sendPush_(push);
}

// Commits what has fallen due in a world of its own, so a request that is refused afterwards does
// not undo it.
void Service::catchUp() {
  now();
  World world = snapshot();
  world.runDueEvents();
  commit(world);
}

void Service::tick() {
  const std::lock_guard lock(mutex_);
  catchUp();
}

void Service::transact(const std::function<void(World&)>& work) {
  const std::lock_guard lock(mutex_);
  catchUp();
  World world = snapshot();
  work(world);
  // The work may itself have made something due. If it throws, nothing of it is committed.
  world.runDueEvents();
  commit(world);
}

std::size_t Service::documentBytes() {
  const std::lock_guard lock(mutex_);
  return store_.heldBytes();
}

std::size_t Service::contentBytes() {
  const std::lock_guard lock(mutex_);
  return content_.heldBytes();
}

std::optional<std::string> Service::bundle(const std::string& name) {
  const std::lock_guard lock(mutex_);
  return content_.bundle(name);
}

// An endpoint whose choices all fail to fit is looked up among the closed ones, which have a fixed
// answer, before it counts as unknown.
Json Service::dispatch(const std::string& endpoint, Call& call) const {
  if (const auto found = endpoints_.find(endpoint); found != endpoints_.end())
    for (const auto& [field, value, handler] : found->second)
      if (field.empty() || call.form.textOr(field) == value) return handler(call);
  if (const auto found = closed_.find(endpoint); found != closed_.end()) return found->second;
  report("unknown endpoint " + endpoint);
  throw Refusal(Refusal::Broken, "the realm does not offer " + endpoint);
}

std::string Service::act(const std::string& endpoint, const Form& form) {
  require(form.textOr("become_user_id").empty(), "this realm lets nobody act as another player", Refusal::Untrusted);
  const std::string device = form.textOr("mobileid");
  // The signature covers the request counters, so only a re-sent request repeats it.
  const std::string request = endpoint + ' ' + form.textOr("gameKey");
  // Only a signed request that is neither a poll nor the start of a session is remembered and
  // replayed.
  const bool isAction = form.has("gameKey") && !beginsSession(endpoint) && !isPoll(endpoint);
  // Has to come before the lookup below, or a new session whose counters repeat would be given
  // answers from the old one.
  if (beginsSession(endpoint)) store_.forgetAnswers(device);
  // A re-sent request gets the stored text and is not applied again.
  if (const auto earlier = isAction ? store_.answerTo(device, request) : std::nullopt) return *earlier;

  catchUp();
  World world = snapshot();
  Call call{world, form};
  // A download gives raw bytes: it gets no "ok" or time, and leaves no receipt, so a repeated one
  // runs again.
  if (const auto download = downloads_.find(endpoint); download != downloads_.end()) {
    std::string bytes = download->second(call);
    commit(world);
    return bytes;
  }

  Json answer = dispatch(endpoint, call);
  world.runDueEvents();
  // The constructor reads this back.
  world.shared("clock") = time_;
  // emplace leaves a key alone that the handler has already set.
  answer.emplace("ok", true);
  answer.emplace("resmicrotime", time_);
  // The text is made before the commit because the receipt keeps it. It is stored unsealed and
  // unedited, and a replay goes through both steps afresh.
  std::string text = wireText(std::move(answer));
  commit(world, isAction ? std::optional(Store::Receipt{device, request, text}) : std::nullopt);
  return text;
}

Json Service::refuse(const Refusal& refusal, const Form& form) {
  Json answer = errorAnswer(refusal);
  if (refusal.code() != Refusal::Lacking) return answer;
  // The client thought it could afford this: put its figures right.
  World world = snapshot();
  const std::string device = form.textOr("mobileid");
  if (Player* player = world.playerOfDevice(device, form.world)) {
    answer["updateSeed"] = player->updateSeed();
    // An item may have been spent on another device of the ruler's: the bag comes whole, as a refresh brings it.
    answer["items"] = itemsKnownTo(*player, device);
  }
  return answer;
}

std::string Service::answer(const std::string& endpoint, const Form& form, const Edit& edit) {
  const std::lock_guard lock(mutex_);
  bool granted = false;
  std::string text = handle(endpoint, form, edit, granted);
  // A granted download goes out as bare bytes, but a refusal of one follows the envelope's rules
  // like any other answer.
  return granted ? seal(endpoint, form, text) : envelope_.seal(endpoint, form, text);
}

std::string Service::plainAnswer(const std::string& endpoint, const Form& form) {
  const std::lock_guard lock(mutex_);
  bool granted = false;
  return handle(endpoint, form, {}, granted);
}

std::string Service::handle(const std::string& endpoint, const Form& form, const Edit& edit, bool& granted) {
  try {
    std::string text = act(endpoint, form);
    if (edit) text = edit(text);
    // Set last, so that an edit that throws still counts as a failure.
    granted = true;
    return text;
  } catch (const Refusal& refusal) {
    return wireText(refuse(refusal, form));
  } catch (const std::exception& error) {
    // The details go to the report; the client is told only that the realm failed.
    report(fmt::format("{} failed: {}", endpoint, error.what()));
    return wireText(errorAnswer({Refusal::Broken, "the realm failed"}));
  }
}

// For a request that could not be opened, so there is no form to pass on. It touches no stored
// state and takes no lock.
std::string Service::answer(const std::string& endpoint, const Refusal& refusal) const {
  return envelope_.seal(endpoint, {}, wireText(errorAnswer(refusal)));
}

std::string Service::seal(const std::string& endpoint, const Form& form, const std::string& text) const {
  return downloads_.contains(endpoint) ? text : envelope_.seal(endpoint, form, text);
}

}  // namespace realm
