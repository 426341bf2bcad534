// The event center: timed contests that the realm runs by its own clock. Each week brings a might tournament,
// scored by the might that each ruler gains while it runs and ranked over every ruler of the realm; the week after
// it ends, its best rulers claim their prizes once.
#include <algorithm>

#include "realm/Feature.h"
#include "realm/features/EventKinds.h"
#include "realm/features/Rankings.h"
#include "realm/world/Tile.h"

namespace realm {
namespace {

constexpr Time kWeek = 7 * kDay;
/// The unix epoch fell on a Thursday; the tournaments begin on Mondays.
constexpr Time kFirstMonday = 4 * kDay;
constexpr int kPageSize = 20;
constexpr int kMightTournament = 8, kRankedPrize = 1;
constexpr int kNoPrize = 0, kPrize = 1, kClaimed = 2;
constexpr int kRewardsProcessed = 2;
/// The dragon hunt that the world's dragons belong to.
constexpr int kDragonHunt = 1, kDragonBossEvent = 27;
constexpr int kPrizedRanks = 10;

Time weekStart(Time when) { return when - (when - kFirstMonday) % kWeek; }

/// A tournament is known by the week it began in, counted from the first Monday.
struct Tournament {
  int id;
  Time start, end, rewardEnd;
};

// Far from the ids of the other weekly contests.
constexpr int kFirstTournamentId = 500'000;

Tournament tournamentOf(Time weekBegins) {
  const int id = kFirstTournamentId + static_cast<int>((weekBegins - kFirstMonday) / kWeek % 100'000);
  return {id, weekBegins, weekBegins + 6 * kDay, weekBegins + kWeek + 6 * kDay};
}

Tournament running(Time now) { return tournamentOf(weekStart(now)); }
Tournament lastWeeks(Time now) { return tournamentOf(weekStart(now) - kWeek); }

struct Entry {
  int id;
  Amount score;
};

std::vector<Entry> standings(World& world, const Tournament& event) {
  computerLords(world);
  std::vector<Entry> entries;
  // Whole days count, up to today while the tournament runs.
  const Time until = std::min(world.now() + kDay, event.end);
  for (const int id : world.playerIds())
    entries.push_back({id, tallyBetween(world.player(id), Tally::MightGained, event.start, until)});
  std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) { return a.score > b.score; });
  return entries;
}

int rankOf(const std::vector<Entry>& entries, int playerId) {
  const auto mine = std::ranges::find(entries, playerId, &Entry::id);
  return mine == entries.end() || mine->score <= 0 ? 0 : static_cast<int>(mine - entries.begin()) + 1;
}

struct Prize {
  std::vector<std::pair<int, Amount>> items;
  Amount glory;
};

Prize prizeOf(int rank) {
  if (rank == 1) return {{{10007, 2}, {10006, 1}}, 300};
  if (rank >= 2 && rank <= 3) return {{{10007, 1}}, 200};
  if (rank >= 4 && rank <= kPrizedRanks) return {{{10005, 2}}, 100};
  return {{}, 0};
}

bool claimed(Player& player, int eventId) {
  return integer(at(player.own("events"), "claimed"), std::to_string(eventId)) > 0;
}

int prizeState(Player& player, const Tournament& event, const std::vector<Entry>& entries) {
  if (player.now() <= event.end) return kNoPrize;
  if (claimed(player, event.id)) return kClaimed;
  return prizeOf(rankOf(entries, player.id())).glory > 0 ? kPrize : kNoPrize;
}

Json eventTree(Player& player, const Tournament& event, const std::vector<Entry>& entries) {
  const bool over = player.now() > event.end;
  return {{"eventId", event.id},
          {"name", "Might Tournament"},
          {"image", "event_might"},
          {"scoreName", "EventCenter.MightGained"},
          {"desc1", "Gain the most might while the tournament runs."},
          {"desc2",
           "Every point of might that you gain while the tournament runs counts. The ten best rulers "
           "of the realm win chests and glory, which they claim in the week after it ends."},
          {"eventType", kMightTournament},
          {"rewardType", kRankedPrize},
          {"startTime", event.start},
          {"endTime", event.end},
          {"rewardEndTime", event.rewardEnd},
          {"status", over ? kRewardsProcessed : 1},
          {"prize", prizeState(player, event, entries)},
          {"priority", 1},
          {"ineligible", false},
          {"isCrossWorld", false}};
}

/// The tournaments that the player sees: this week's, and last week's while its prizes may be claimed.
std::vector<Tournament> tournaments(Player& player) {
  std::vector<Tournament> shown{running(player.now())};
  // A new realm shows only what is running; rulers who played last week see how it ended.
  if (player.scenario() != Scenario::Fresh) shown.push_back(lastWeeks(player.now()));
  return shown;
}

std::optional<Tournament> tournamentNamed(Player& player, int eventId) {
  for (const Tournament& event : tournaments(player))
    if (event.id == eventId) return event;
  return std::nullopt;
}

Json rankPage(World& world, const std::vector<Entry>& entries, int page) {
  const int pages = std::max(1, static_cast<int>((entries.size() + kPageSize - 1) / kPageSize));
  page = std::clamp(page, 1, pages);
  Json ranks = Json::array();
  for (std::size_t at = (page - 1) * kPageSize; at < entries.size() && at < std::size_t(page * kPageSize); ++at) {
    Player& ruler = world.player(entries[at].id);
    ranks.push_back({{"rank", at + 1}, {"name", ruler.name()}, {"score", entries[at].score}, {"userId", ruler.id()}});
  }
  return {{"page", page}, {"total", pages}, {"ranks", ranks}};
}

Json list(Call& call) {
  Player& player = call.player();
  Json events = Json::array();
  for (const Tournament& event : tournaments(player))
    events.push_back(eventTree(player, event, standings(call.world, event)));
  return {{"events", events}};
}

/// The answer of the feature that runs this event, if another one does.
std::optional<Json> otherKind(Call& call, const std::string& type) {
  const int eventId = call.form.numberOr("eventId", 0);
  for (const EventKind& kind : eventKinds())
    if (auto answer = kind.answer ? kind.answer(call, eventId, type) : std::nullopt) return answer;
  return std::nullopt;
}

Json dragonHunt(Call& call) {
  const Tournament week = running(call.now());
  return {{"event",
           {{"eventId", kDragonHunt},
            {"name", "Dragon Hunt"},
            {"eventType", kDragonBossEvent},
            {"startTime", week.start},
            {"endTime", week.end},
            {"rewardEndTime", week.rewardEnd},
            {"status", 1},
            {"prize", kNoPrize}}}};
}

Json detail(Call& call) {
  const int eventId = call.form.number("eventId");
  if (eventId == kDragonHunt) {
    Json answer = dragonHunt(call);
    for (const EventKind& kind : eventKinds())
      if (kind.decorate) kind.decorate(call, answer["event"]);
    return answer;
  }
  if (auto other = otherKind(call, "detail")) return *other;
  Player& player = call.player();
  const auto event = tournamentNamed(player, eventId);
  require(event.has_value(), "no such event");
  const auto entries = standings(call.world, *event);
  Json tree = eventTree(player, *event, entries);
  const int rank = rankOf(entries, player.id());
  tree["ranking"] = rankPage(call.world, entries, rank > 0 ? (rank - 1) / kPageSize + 1 : 1);
  const auto mine = std::ranges::find(entries, player.id(), &Entry::id);
  tree["ranking"]["myScore"] = mine == entries.end() ? 0 : mine->score;
  tree["ranking"]["lastUpdateTime"] = call.now();
  return {{"event", tree}};
}

Json ranking(Call& call) {
  if (auto other = otherKind(call, "ranking")) return *other;
  const auto event = tournamentNamed(call.player(), call.form.number("eventId"));
  require(event.has_value(), "no such event");
  return {{"ranking", rankPage(call.world, standings(call.world, *event), call.form.number("page"))}};
}

Json claim(Call& call) {
  if (auto other = otherKind(call, "claim")) return *other;
  Player& player = call.player();
  const auto event = tournamentNamed(player, call.form.number("eventId"));
  require(event.has_value(), "no such event");
  require(call.now() > event->end, "the event has not ended");
  require(call.now() <= event->rewardEnd, "the prizes of this event can no longer be claimed");
  require(!claimed(player, event->id), "this prize has already been claimed");
  const Prize prize = prizeOf(rankOf(standings(call.world, *event), player.id()));
  require(prize.glory > 0, "no prize was won in this event");
  Json rewards = Json::array();
  for (const auto& [item, count] : prize.items) {
    player.addItems(item, count);
    rewards.push_back({{"itemId", item}, {"quantity", count}});
  }
  tally(player, Tally::Glory, prize.glory);
  player.own("events")["claimed"][std::to_string(event->id)] = 1;
  return {{"reward", rewards}, {"glory", prize.glory}, {"eventId", event->id}, {"prize", kClaimed}};
}

/// This realm is a single world: no event spans several.
Json crossWorldList(Call&) { return {{"events", Json::array()}}; }

Json noCrossWorldEvent(Call&) {
  require(false, "no event spans the worlds");
  return {};
}

const Feature events("events", [](Feature& feature) {
  feature.after = {"rankings"};
  feature.endpoint("eventcenter.php", "type", "list", list);
  feature.endpoint("eventcenter.php", "type", "detail", detail);
  feature.endpoint("eventcenter.php", "type", "ranking", ranking);
  feature.endpoint("eventcenter.php", "type", "claim", claim);
  feature.endpoint("crossworld.php", "type", "list", crossWorldList);
  for (const char* type : {"detail", "ranking", "claim"})
    feature.endpoint("crossworld.php", "type", type, noCrossWorldEvent);
});

}  // namespace
}  // namespace realm
