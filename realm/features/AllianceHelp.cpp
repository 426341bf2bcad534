// Alliance help. A member asks his alliance to help with the construction or the research of a city; the request
// shows in the alliance's chat, a minute later he may call again for those who missed it, and each ally may help once.
// Every help takes a hundredth of the job's time off, a minute at least, until the job has had the helps that it
// allows. The asker hears of each help with his next chat poll.
#include "realm/features/AllianceHelp.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "realm/features/Alliances.h"
#include "realm/features/Buildings.h"
#include "realm/features/Chat.h"

namespace realm::allianceHelp {

namespace {

enum Kind { Construction = 1, Research = 2 };
constexpr int kNoAlliance = 9181, kHelpedAlready = 9191, kAskedMomentAgo = 9192, kNeedsNoHelp = 9194,
              kNoLongerAlly = 9198;
/// The client offers to call the allies again once this has passed.
constexpr Time kAskPause = 60;
constexpr int kFewestHelps = 5, kMostHelps = 10;
constexpr Time kLeastCut = 60;

/// Where a kind of job keeps its times in the city's seed, and which event ends it.
struct Layout {
  const char* queue;
  const char* topic;
  std::size_t id, level, start, end, duration, helped, allowed;
};
constexpr Layout kConstruction{"queue_con", "construction", 2, 1, 3, 4, 5, 7, 8};
constexpr Layout kResearch{"queue_tch", "research", 0, 1, 2, 3, 5, 7, 8};

const Layout& layoutOf(int kind) { return kind == Construction ? kConstruction : kResearch; }

/// The running job of that kind, or null.
Json* jobOf(City city, int kind) {
  Json& queue = city.seed(layoutOf(kind).queue);
  if (kind == Construction) return queue.is_array() && !queue.empty() ? &queue[0] : nullptr;
  return queue.is_object() && queue.contains("a0") ? &queue["a0"] : nullptr;
}

std::string requestKey(int asker, int city, int kind, Amount job) {
  return std::to_string(asker) + "_" + std::to_string(city) + "_" + std::to_string(kind) + "_" + std::to_string(job);
}

/// The asks that still matter: one for each job under way, at the level under way, in each of the asker's cities.
/// The save is read as it stands, adding no queue to a city that has none.
std::set<std::string> askedKeysOfRunningJobs(Player& player) {
  const Json& seed = player.seed();
  std::set<std::string> keys;
  for (const City city : player.cities())
    for (const int kind : {Construction, Research}) {
      const Layout& layout = layoutOf(kind);
      const auto table = seed.find(layout.queue);
      if (table == seed.end() || !table->contains(city.key())) continue;
      const Json& queue = (*table)[city.key()];
      const Json* job = kind == Construction ? (queue.is_array() && !queue.empty() ? &queue[0] : nullptr)
                                             : (queue.is_object() && queue.contains("a0") ? &queue["a0"] : nullptr);
      if (job)
        keys.insert(fmt::format("{}_{}", requestKey(player.id(), city.id(), kind, integer((*job)[layout.id])),
                                integer((*job)[layout.level])));
    }
  return keys;
}

/// An ask whose job has ended and whose pause has passed can hold back no further call, so it is forgotten, and the
/// record keeps no more than the jobs under way and the asks of the last minute. Who helped is kept with the
/// alliance's request.
void forgetEndedAsks(Player& player, Json& asked, Time now) {
  if (!asked.is_object()) return;
  const std::set<std::string> running = askedKeysOfRunningJobs(player);
  for (auto entry = asked.begin(); entry != asked.end();) {
    if (!running.contains(entry.key()) && now - integer(entry.value()) >= kAskPause)
      entry = asked.erase(entry);
    else
      ++entry;
  }
}

Json& requests(Player& player) {
  const int id = allianceOf(player);
  require(id > 0, "not in an alliance", kNoAlliance);
  Json& help = allianceRecord(player.world(), id)["help"];
  if (!help.is_object()) help = Json::object();
  return help;
}

/// A member asks for help with a running job; asking again calls the allies once more, and keeps who helped.
Json ask(Call& call) {
  Player& player = call.player();
  Json& open = requests(player);
  const City city = call.city();
  const int kind = call.form.number("dtype", Construction, Research);
  const Amount job = call.form.amount("did");
  const Layout& layout = layoutOf(kind);
  const Json* running = jobOf(city, kind);
  require(running && integer((*running)[layout.id]) == job, "that job is not running");
  require(integer((*running)[layout.helped]) < integer((*running)[layout.allowed]), "that job takes no more help");
  Json& asked = player.own("allianceHelp");
  const std::string key = requestKey(player.id(), city.id(), kind, job);
  const Amount level = integer((*running)[layout.level]);
  // A building keeps its place and a research its id from one level to the next, so the pause and the helpers
  // belong to the level that is under way: the next level is a new request.
  const std::string askedKey = fmt::format("{}_{}", key, level);
  const bool again = asked.is_object() && asked.contains(askedKey);
  require(!again || call.now() - integer(asked[askedKey]) >= kAskPause, "help was asked for a moment ago",
          kAskedMomentAgo);
  const Amount type = kind == Construction ? integer((*running)[0]) : job;
  forgetEndedAsks(player, asked, call.now());
  asked[askedKey] = call.now();
  if (!open.contains(key) || integer(open[key], "level") != level)
    open[key] = {{"asker", player.id()}, {"city", city.id()}, {"kind", kind},
                 {"job", job},           {"level", level},    {"helpers", Json::array()}};
  // The request reaches the allies as a line of their chat, which their clients draw with a Help button.
  addChatLine(call.world, player,
              {.channel = 2,
               .text = fmt::format("{}:{}:{}:{}:{}", city.id(), kind, job, level, type),
               .tag = "hConfirm",
               .fromGame = true});
  return {};
}

/// An ally helps: the asker's job ends sooner on the realm's clock.
Json give(Call& call) {
  Player& helper = call.player();
  Json& open = requests(helper);
  Player& asker = call.world.player(call.form.number("inviterId", 1));
  require(asker.id() != helper.id(), "nobody helps himself");
  // He may have left, or been turned out, since his call showed in the chat.
  require(allianceOf(asker) == allianceOf(helper), "the asker is no ally", kNoLongerAlly);
  const int cityId = call.form.number("cid", 1);
  const int kind = call.form.number("dtype", Construction, Research);
  const Amount job = call.form.amount("did");
  const std::string key = requestKey(asker.id(), cityId, kind, job);
  require(open.contains(key), "nobody asks for that help any more", kNeedsNoHelp);
  Json& request = open[key];
  const City city = asker.city(cityId);
  const Layout& layout = layoutOf(kind);
  Json* running = jobOf(city, kind);
  // The level asked for may have ended while the same building or research went on to its next.
  const bool otherLevel =
      running && request.contains("level") && integer((*running)[layout.level]) != integer(request, "level");
  if (!running || integer((*running)[layout.id]) != job || otherLevel) {
    open.erase(key);
    require(false, "that job has ended", kNeedsNoHelp);
  }
  require(std::ranges::count(request["helpers"], Json(helper.id())) == 0, "each ally helps once", kHelpedAlready);
  Json& entry = *running;
  const Time cut = std::max(kLeastCut, integer(entry[layout.duration]) / 100);
  const Time end = std::max(call.now(), integer(entry[layout.end]) - cut);
  add(entry[layout.start], end - integer(entry[layout.end]));
  entry[layout.end] = end;
  const Amount helped = add(entry[layout.helped], 1), allowed = integer(entry[layout.allowed]);
  call.world.reschedule(integer(city.own(layout.topic), "event"), end);
  request["helpers"].push_back(helper.id());
  if (helped >= allowed) open.erase(key);

  Json record{{kind == Construction ? "bid" : "tid", job},
              {"beginTime", entry[layout.start]},
              {"endTime", end},
              {"help_cur", helped},
              {"help_max", allowed},
              {"helperName", helper.name()}};
  Json& arrived =
      asker.own("helpArrived")[keyOf("city", cityId)][(kind == Construction ? "b_" : "t_") + std::to_string(job)];
  arrived.push_back(std::move(record));
  return {{"inviterName", asker.name()}};
}

const Feature feature("allianceHelp", [](Feature& feature) {
  feature.after = {"alliances"};
  feature.endpoint("allianceHelp.php", "htype", "help", ask);
  feature.endpoint("allianceHelp.php", "htype", "giveHelp", give);
  feature.seed = [](Player&, Json& seed) { seed["config"]["allianceHelp"] = 1; };
});

}  // namespace

int helpsAllowed(City city) { return std::min(kMostHelps, kFewestHelps + city.buildingLevel(buildings::Embassy) / 2); }

Json takeArrived(Player& player) {
  Json& arrived = player.own("helpArrived");
  Json taken = arrived.is_object() ? arrived : Json::object();
  arrived = Json::object();
  // Each ledger is an array node of the client's kind: "a0", "a1", ...
  for (auto& [city, queues] : taken.items())
    for (auto& [queue, records] : queues.items()) {
      Json node = Json::object();
      for (const Json& record : records) node[keyOf("a", static_cast<Amount>(node.size()))] = record;
      records = node;
    }
  return taken;
}

bool answerable(Player& reader, const Json& line) {
  int city = 0, kind = 0;
  long long job = 0;
  if (std::sscanf(line.value("text", std::string()).c_str(), "%d:%d:%lld", &city, &kind, &job) != 3) return true;
  const int alliance = allianceOf(reader);
  if (alliance <= 0) return true;
  const Json& record = allianceRecord(reader.world(), alliance);
  const auto help = record.find("help");
  const std::string key = requestKey(static_cast<int>(integer(line, "from")), city, kind, job);
  // As the realm would answer his Help: nobody asks for it any more, or he has helped already.
  if (help == record.end() || !help->is_object() || !help->contains(key)) return false;
  const Json& helpers = help->at(key).value("helpers", Json::array());
  return std::ranges::count(helpers, Json(reader.id())) == 0;
}

}  // namespace realm::allianceHelp
