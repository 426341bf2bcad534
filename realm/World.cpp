/*
 * Carries out one request on documents held in memory. A document is read from the store on first
 * use and then changed in place, and players work directly on their own records among them. Time
 * passes through a queue of events, itself a shared document: each due event runs with the clock
 * set back to its own moment, and one that fails is undone alone. Nothing here writes to the
 * store; the changes leave with takeDocuments().
 */
#include "realm/World.h"

#include <algorithm>

#include "realm/Feature.h"
#include "realm/server/Store.h"

namespace realm {
namespace {

constexpr int kPlayerIdBase = 1000;

/// The output function of SplitMix64.
std::uint64_t scramble(std::uint64_t counter) {
  std::uint64_t bits = counter * 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

// The first feature that knows the kind wins. The throw for an unknown kind ends in run(), which
// drops the event and reports it.
const Feature::EventHandler& handlerOf(const std::string& kind) {
  for (const Feature* feature : Feature::all())
    if (const auto found = feature->events.find(kind); found != feature->events.end()) return found->second;
  throw std::logic_error("no feature handles the event " + kind);
}

}  // namespace

World::World(Store& store, Content& content, const Ports& ports, Scenario scenario, Time now)
    : store_(store), content_(content), ports_(ports), scenario_(scenario), now_(now) {}

Json& World::document(const std::string& name) {
  // A map's entries stay where they are as others are added, so the references handed out remain
  // good while more documents are opened.
  const auto [entry, isNew] = documents_.try_emplace(name);
  if (isNew) entry->second = store_.document(name);
  return entry->second;
}

Json& World::shared(const std::string& name) { return document("shared/" + name); }

Amount World::nextId(const std::string& kind) { return add(shared("counters")[kind], 1); }

Amount World::random(Amount least, Amount most) {
  // For 1 to 6 the span is 6, and the remainder 0 to 5 is added to 1. If most is below least, the
  // span is 1 and the result is least.
  const auto span = static_cast<std::uint64_t>(std::max<Amount>(most - least, 0)) + 1;
  return least + static_cast<Amount>(scramble(static_cast<std::uint64_t>(nextId("random"))) % span);
}

Player& World::player(int id) {
  Json& record = document(keyOf("player/", id));
  if (record.is_null()) throw Refusal::malformed("there is no player " + std::to_string(id));
  Player& player = players_.try_emplace(id, *this, id, record).first->second;
  player.settle();
  return player;
}

std::string World::deviceInWorld(const std::string& deviceId, int world) {
  // The first world keeps the bare device id, as it did when the realm had one world.
  return world == kWorldId ? deviceId : deviceId + "@w" + std::to_string(world);
}

Player* World::playerOfDevice(const std::string& deviceId, int world) {
  const Json& accounts = shared("accounts");
  const auto account = accounts.find(deviceInWorld(deviceId, world));
  return account == accounts.end() ? nullptr : &player(account->get<int>());
}

std::vector<int> World::playerIds() {
  std::vector<int> ids;
  // Ids run on without gaps from the counter that createPlayer() draws on: a count of 3 gives
  // 1001, 1002 and 1003.
  const Amount count = integer(shared("counters"), "player");
  for (int number = 1; number <= count; ++number) ids.push_back(kPlayerIdBase + number);
  return ids;
}

Player& World::createPlayer(Scenario scenario, int race, const std::string& name, const std::string& deviceId) {
  const int id = kPlayerIdBase + static_cast<int>(nextId("player"));
  document(keyOf("player/", id)) = {
      {"race", race}, {"scenario", scenario}, {"human", !deviceId.empty()}, {"settled", now_}};
  if (!deviceId.empty()) shared("accounts")[deviceId] = id;
  Player& created = player(id);
  created.rename(name.empty() ? keyOf("Warden", id) : name);
  runHooks(&Feature::newPlayer, created);
  return created;
}

Amount World::schedule(Time when, int playerId, const std::string& kind, Json data) {
  const Amount id = nextId("event");
  shared("events")[std::to_string(id)] = {
      {"id", id}, {"when", std::max(when, now_)}, {"player", playerId}, {"kind", kind}, {"data", std::move(data)}};
  return id;
}

void World::reschedule(Amount eventId, Time when) {
  const auto key = std::to_string(eventId);
  require(shared("events").contains(key), "it has already finished");
  shared("events")[key]["when"] = std::max(when, now_);
}

void World::cancel(Amount eventId) {
  const auto key = std::to_string(eventId);
  if (shared("events").contains(key)) shared("events").erase(key);
}

std::optional<Json> World::takeEventDue(Time limit) {
  Json& events = shared("events");
  const auto rank = [](const Json& event) { return std::pair(integer(event, "when"), integer(event, "id")); };
  // The keys are ids as text, whose order says nothing of time. The id breaks ties as a number, so
  // 9 comes before 10.
  const auto first =
      std::min_element(events.begin(), events.end(), [&](const Json& a, const Json& b) { return rank(a) < rank(b); });
  if (first == events.end() || integer(*first, "when") > limit) return std::nullopt;
  std::optional<Json> event(std::in_place, std::move(*first));
  events.erase(first);
  return event;
}

void World::restore(const std::map<std::string, Json>& earlier) {
  // In place, as players refer to their documents.
  for (auto& [name, document] : documents_)
    document = earlier.contains(name) ? earlier.at(name) : store_.document(name);
}

void World::run(const Json& event) {
  const std::string kind = event.at("kind");
  // A handler may change any document, so all are copied. One first opened during a failed event
  // is not in the copy, and restore() reads it from the store again.
  const auto documentsBefore = documents_;
  const std::size_t pushesBefore = pushes_.size();
  // An event that fails is undone and dropped: left at the head of the queue, it would fail every later request.
  try {
    Player& owner = player(event.at("player"));
    if (!kind.empty()) handlerOf(kind)(owner, event.at("data"));
  } catch (const std::exception& error) {
    restore(documentsBefore);
    pushes_.resize(pushesBefore);
    report("event " + kind + " failed: " + error.what());
  }
}

void World::runDueEvents() {
  const Time present = now_;
  while (const auto event = takeEventDue(present)) {
    // Handlers see the time at which the event was due. With the present at 100, an event of 40
    // that schedules another 30 later puts it at 70, and this same loop still runs it.
    now_ = event->at("when");
    run(*event);
  }
  now_ = present;
}

}  // namespace realm
